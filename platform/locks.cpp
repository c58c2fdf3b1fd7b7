// Name locks over record locks. The lock file stays empty: a name's lock is a write lock on one
// byte at the name's hash, beyond the end of the file, so different names never wait for each
// other (two names that hash alike only share a lock, one chance in 2^31). Record locks work
// across machines on a network file system, and they die with their process, so a copy of the
// program that crashed leaves nothing behind that could shut a student out.
//
// The locks belong to the open file description (F_OFD_SETLK), so no other open of the same
// file, under any name, lets go of them. Where the host lacks those, process-wide POSIX record
// locks stand in; any close of the file would drop them, and the file layer refuses to open
// the lock file's inode for that reason too.
//
// Every account of a class writes the one lock file, so it is made with mode 0666 whatever the
// umask; a file someone else made is used as it is.
// Layer: platform. Uses platform/code_page.h, fcntl, fstat.
#include "platform/locks.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/code_page.h"

namespace {

constexpr mode_t LOCK_FILE_MODE = 0666; // every account may lock
constexpr int LOCK_OPEN_TRIES = 4;      // the file made and removed by others in between

// The open lock file (-1: none) and its identity.
struct LockState {
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    bool process_locks = false; // the host refused OFD locks: POSIX record locks instead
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

// Opens the lock file, making it when missing; -1 with errno set on failure, *existed telling
// whether the file was there. Only a file made here gets its mode set: another account's file
// is not this process's to change.
int lock_open_or_create(const char* lock_file, bool* existed)
{
    constexpr int FLAGS = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    *existed = false;
    for (int tries = 0; tries < LOCK_OPEN_TRIES; ++tries) {
        int fd = ::open(lock_file, FLAGS | O_CREAT | O_EXCL, LOCK_FILE_MODE);
        if (fd >= 0) {
            ::fchmod(fd, LOCK_FILE_MODE); // the umask took bits away; a failure changes nothing
            return fd;
        }
        if (errno != EEXIST)
            return -1;
        // Opened without O_CREAT: a sticky folder refuses O_CREAT on another account's file.
        *existed = true;
        fd = ::open(lock_file, FLAGS);
        if (fd >= 0 || errno != ENOENT)
            return fd;
    }
    return -1;
}

// Opens the lock file when it is not open yet: TAKEN when it is open, READ_ONLY when it is
// there but this account may not write it, UNSUPPORTED when it cannot be had, is no plain file
// (a link, a pipe or a directory planted at its name is never used) or holds data (it is then
// somebody's file linked there, not the program's lock file).
DosLock lock_open(const char* lock_file)
{
    if (lock_state.fd >= 0)
        return DosLock::TAKEN;
    bool existed = false;
    int fd = lock_open_or_create(lock_file, &existed);
    if (fd < 0)
        return existed && errno == EACCES ? DosLock::READ_ONLY : DosLock::UNSUPPORTED;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0) {
        ::close(fd);
        errno = EINVAL;
        return DosLock::UNSUPPORTED;
    }
    lock_state.fd = fd;
    lock_state.device = st.st_dev;
    lock_state.inode = st.st_ino;
    return DosLock::TAKEN;
}

// Sets the write lock on one byte: 0 or -1 with errno, as fcntl.
int lock_set(off_t offset)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = offset;
    lock.l_len = 1;
    lock.l_pid = 0; // an OFD lock requires it
#ifdef F_OFD_SETLK
    if (!lock_state.process_locks) {
        if (::fcntl(lock_state.fd, F_OFD_SETLK, &lock) == 0)
            return 0;
        if (errno != EINVAL)
            return -1;
        lock_state.process_locks = true; // a host from before OFD locks
    }
#endif
    return ::fcntl(lock_state.fd, F_SETLK, &lock);
}

} // namespace

std::int64_t dos_lock_offset(const char* name)
{
    return static_cast<std::int64_t>(lock_hash(code_page_fold(name)) %
                                     static_cast<std::uint64_t>(DOS_LOCK_RANGE));
}

DosLock dos_lock_name(const char* lock_file, const char* name)
{
    DosLock opened = lock_open(lock_file);
    if (opened != DosLock::TAKEN)
        return opened;
    if (lock_set(static_cast<off_t>(dos_lock_offset(name))) == 0)
        return DosLock::TAKEN;
    // EACCES and EAGAIN: another process has it. ENOLCK, EINVAL and the like: the host or its
    // file system keeps no record locks here.
    return errno == EACCES || errno == EAGAIN ? DosLock::IN_USE : DosLock::UNSUPPORTED;
}

bool dos_lock_file_is(std::uint64_t device, std::uint64_t inode)
{
    return lock_state.fd >= 0 && static_cast<std::uint64_t>(lock_state.device) == device &&
           static_cast<std::uint64_t>(lock_state.inode) == inode;
}

void dos_lock_reset()
{
    if (lock_state.fd >= 0)
        ::close(lock_state.fd);
    lock_state = LockState{};
}
