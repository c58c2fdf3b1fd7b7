// Advisory locks on names, so that one student is signed in at most once at a time in a
// directory: one byte of a shared lock file per name, held until the process ends.
// Layer: platform. Uses platform/code_page.h and the host's record locks (inside locks.cpp).
#pragma once

#include <cstdint>

// What an attempt to take a name's lock came to.
enum class DosLock {
    TAKEN,       // this process holds it now (or already did)
    IN_USE,      // another process holds it
    UNSUPPORTED, // no lock can be taken here (no lock file, or the host has no record locks)
    READ_ONLY,   // the lock file is there, but this account may not write it
};

// The bytes of the lock file that names are spread over; a name's byte is a hash of the name.
constexpr std::int64_t DOS_LOCK_RANGE = std::int64_t{1} << 31;

// Takes the lock of a name (letter case folded, as file names match) in the lock file, which
// is created when missing, writable by every account; the lock lasts until dos_lock_reset or
// the end of the process.
DosLock dos_lock_name(const char* lock_file, const char* name);
// The byte of the lock file that stands for a name: the same for Ann, ANN and ann.
std::int64_t dos_lock_offset(const char* name);
// True when the file of these device and inode numbers is the lock file this process has open:
// the file layer opens no such file under any name.
bool dos_lock_file_is(std::uint64_t device, std::uint64_t inode);
// Closes the lock file, which lets go of every lock taken through it (tests).
void dos_lock_reset();
