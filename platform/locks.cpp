// Name locks over POSIX record locks. The lock file stays empty: a name's lock is a write lock
// on one byte at the name's hash, beyond the end of the file, so different names never wait
// for each other (two names that hash alike only share a lock, one chance in 2^31). Record
// locks work across machines on a network file system, and they die with their process, so a
// copy of the program that crashed leaves nothing behind that could shut a student out.
//
// A record lock belongs to the process and goes when the process closes any descriptor of the
// file, so the file is opened once and kept open; nothing else in the program opens it.
// Layer: platform. Uses platform/code_page.h, fcntl, fstat.
#include "platform/locks.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/code_page.h"

namespace {

// The open lock file, or -1.
struct LockState {
    int fd = -1;
};

LockState lock_state;

// FNV-1a over the folded name.
std::uint64_t lock_hash(const std::string& folded)
{
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (char c : folded) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 0x100000001B3u;
    }
    return hash;
}

// Opens the lock file when it is not open yet; false when it cannot be had or is not a plain
// file (a link, a pipe or a directory planted at its name is never used).
bool lock_open(const char* lock_file)
{
    if (lock_state.fd >= 0)
        return true;
    int fd = ::open(lock_file, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    lock_state.fd = fd;
    return true;
}

} // namespace

std::int64_t dos_lock_offset(const char* name)
{
    return static_cast<std::int64_t>(lock_hash(code_page_fold(name)) %
                                     static_cast<std::uint64_t>(DOS_LOCK_RANGE));
}

DosLock dos_lock_name(const char* lock_file, const char* name)
{
    if (!lock_open(lock_file))
        return DosLock::UNSUPPORTED;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(dos_lock_offset(name));
    lock.l_len = 1;
    if (::fcntl(lock_state.fd, F_SETLK, &lock) == 0)
        return DosLock::TAKEN;
    // EACCES and EAGAIN: another process has it. ENOLCK, EINVAL and the like: the host or its
    // file system keeps no record locks here.
    return errno == EACCES || errno == EAGAIN ? DosLock::IN_USE : DosLock::UNSUPPORTED;
}

void dos_lock_reset()
{
    if (lock_state.fd >= 0)
        ::close(lock_state.fd);
    lock_state = LockState{};
}
