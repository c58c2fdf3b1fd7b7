// A second copy of the program, as far as name locks go: a child process that holds a name's
// lock while a test runs, or one that only tries to take it.
// Layer: tests. Uses platform/locks.h.
#pragma once

#include <sys/types.h>

#include "platform/locks.h"

// A child process holding the lock of a name in the lock file from construction until die()
// or destruction; taken() says whether it got the lock.
class LockHolder {
  public:
    LockHolder(const char* lock_file, const char* name);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    DosLock taken() const { return taken_; }
    // Kills the child (SIGKILL, as a crash would end it) and waits for it.
    void die();

  private:
    pid_t pid_ = -1;
    int hold_fd_ = -1; // the child holds on until this closes
    DosLock taken_ = DosLock::UNSUPPORTED;
};

// What a child process gets when it tries to take the lock of a name; the child then ends.
DosLock lock_in_child(const char* lock_file, const char* name);
