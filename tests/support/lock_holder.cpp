// Child processes for the name-lock tests. Each child reports through a pipe (the holder) or
// its exit status (the one-off try), and ends with _exit so that nothing of the test runner's
// own state is run down twice.
// Layer: tests. Uses platform/locks.h, fork, pipe, waitpid.
#include "tests/support/lock_holder.h"

#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child's side: takes the lock afresh (a record lock is never inherited).
DosLock lock_holder_take(const char* lock_file, const char* name)
{
    dos_lock_reset();
    return dos_lock_name(lock_file, name);
}

} // namespace

LockHolder::LockHolder(const char* lock_file, const char* name)
{
    int report[2];
    int hold[2];
    if (::pipe(report) != 0 || ::pipe(hold) != 0)
        throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("fork");
    if (pid_ == 0) {
        ::close(report[0]);
        ::close(hold[1]);
        auto result = static_cast<char>(lock_holder_take(lock_file, name));
        if (::write(report[1], &result, 1) != 1)
            ::_exit(1);
        char byte;
        while (::read(hold[0], &byte, 1) > 0) {
        } // until the test closes its end or kills the child
        ::_exit(0);
    }
    ::close(report[1]);
    ::close(hold[0]);
    char result = 0;
    if (::read(report[0], &result, 1) == 1)
        taken_ = static_cast<DosLock>(result);
    ::close(report[0]);
    hold_fd_ = hold[1];
}

LockHolder::~LockHolder()
{
    die();
}

void LockHolder::die()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    ::close(hold_fd_);
    pid_ = -1;
}

DosLock lock_in_child(const char* lock_file, const char* name)
{
    pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork");
    if (pid == 0)
        ::_exit(static_cast<int>(lock_holder_take(lock_file, name)));
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        throw std::runtime_error("the child did not end");
    return static_cast<DosLock>(WEXITSTATUS(status));
}
