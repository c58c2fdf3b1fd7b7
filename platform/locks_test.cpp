// Tests of name locks with a second process: a name held there cannot be taken here in any
// letter case, another name can, a holder that dies leaves the name free, no other open and
// close of the lock file lets go of a lock, a new lock file is writable by every account, and a
// lock file that cannot be had (a directory, a link, a pipe at its name, a file holding data)
// gives "unsupported" and is left alone.
#include "platform/locks.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/lock_holder.h"
#include "tests/support/test_support.h"

namespace {

constexpr const char* LOCK_FILE = "VKLM.LCK";

class NameLocks : public ::testing::Test {
  protected:
    void SetUp() override { dos_lock_reset(); }
    void TearDown() override { dos_lock_reset(); }
    TempDir dir;
};

TEST_F(NameLocks, ANameHeldElsewhereIsInUseInEveryLetterCase)
{
    LockHolder ann(LOCK_FILE, "Ann");
    ASSERT_EQ(ann.taken(), DosLock::TAKEN);
    for (const char* name : {"Ann", "ANN", "ann", "aNn"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dos_lock_name(LOCK_FILE, name), DosLock::IN_USE);
        EXPECT_EQ(lock_in_child(LOCK_FILE, name), DosLock::IN_USE);
    }
    EXPECT_EQ(dos_lock_name(LOCK_FILE, "Bob"), DosLock::TAKEN);
    EXPECT_EQ(lock_in_child(LOCK_FILE, "bob"), DosLock::IN_USE); // now this process holds Bob
    EXPECT_EQ(dos_lock_name(LOCK_FILE, "Bob"), DosLock::TAKEN);  // and may ask again
    EXPECT_EQ(std::filesystem::file_size(LOCK_FILE), 0u);        // locks beyond the end
}

TEST_F(NameLocks, AccentedCapitalsFoldToTheSameLock)
{
    LockHolder jose(LOCK_FILE, "Jos\x82"); // José in code page 437
    ASSERT_EQ(jose.taken(), DosLock::TAKEN);
    EXPECT_EQ(dos_lock_name(LOCK_FILE, "JOS\x90"), DosLock::IN_USE); // JOSÉ
    EXPECT_EQ(dos_lock_name(LOCK_FILE, "Jose"), DosLock::TAKEN);     // another student
    EXPECT_EQ(dos_lock_offset("Jos\x82"), dos_lock_offset("JOS\x90"));
    EXPECT_NE(dos_lock_offset("Jos\x82"), dos_lock_offset("Jose"));
}

TEST_F(NameLocks, AHolderThatDiesLeavesTheNameFree)
{
    LockHolder ann(LOCK_FILE, "ann");
    ASSERT_EQ(ann.taken(), DosLock::TAKEN);
    EXPECT_EQ(dos_lock_name(LOCK_FILE, "ANN"), DosLock::IN_USE);
    ann.die();
    EXPECT_EQ(dos_lock_name(LOCK_FILE, "ANN"), DosLock::TAKEN);
    // Letting go here (the process ending, in the program) frees it for the next copy.
    EXPECT_EQ(lock_in_child(LOCK_FILE, "Ann"), DosLock::IN_USE);
    dos_lock_reset();
    EXPECT_EQ(lock_in_child(LOCK_FILE, "Ann"), DosLock::TAKEN);
}

TEST_F(NameLocks, OffsetsStayInTheirRange)
{
    for (const char* name : {"", "a", "Ann", "Jonathan", "\xff\xff\xff\xff\xff\xff\xff\xff"}) {
        SCOPED_TRACE(name);
        std::int64_t offset = dos_lock_offset(name);
        EXPECT_GE(offset, 0);
        EXPECT_LT(offset, DOS_LOCK_RANGE);
    }
    EXPECT_NE(dos_lock_offset("Ann"), dos_lock_offset("Anne"));
}

TEST_F(NameLocks, ALockFileThatCannotBeHadIsUnsupportedAndLeftAlone)
{
    dir.write("target", "kept");
    ASSERT_EQ(::symlink("target", "link"), 0);
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    ASSERT_EQ(::mkdir("folder", 0700), 0);
    ASSERT_EQ(::link("target", "profile"), 0); // somebody's file linked at the lock file's name
    for (const char* planted : {"link", "fifo", "folder", "missing/VKLM.LCK", "profile"}) {
        SCOPED_TRACE(planted);
        dos_lock_reset();
        EXPECT_EQ(dos_lock_name(planted, "ann"), DosLock::UNSUPPORTED);
    }
    EXPECT_EQ(dir.read("target"), "kept");
    if (::geteuid() != 0) { // the superuser writes into a read-only directory all the same
        ASSERT_EQ(::mkdir("readonly", 0500), 0);
        dos_lock_reset();
        EXPECT_EQ(dos_lock_name("readonly/VKLM.LCK", "ann"), DosLock::UNSUPPORTED);
        ::chmod("readonly", 0700);
    }
}

// Another open of the lock file, under its own name or a link's, and its close: a record
// lock of the process would go with that close, the lock of the open file description stays.
TEST_F(NameLocks, ALockOutlivesEveryOtherOpenAndCloseOfItsFile)
{
    ASSERT_EQ(dos_lock_name(LOCK_FILE, "Ann"), DosLock::TAKEN);
    ASSERT_EQ(::symlink(LOCK_FILE, "soft"), 0);
    ASSERT_EQ(::link(LOCK_FILE, "hard"), 0);
    for (const char* name : {LOCK_FILE, "soft", "hard"}) {
        SCOPED_TRACE(name);
        int fd = ::open(name, O_RDONLY);
        ASSERT_GE(fd, 0);
        ::close(fd);
        EXPECT_EQ(lock_in_child(LOCK_FILE, "ann"), DosLock::IN_USE);
    }
    EXPECT_EQ(dos_lock_name(LOCK_FILE, "Ann"), DosLock::TAKEN);
}

TEST_F(NameLocks, TheLockFileIsKnownByItsIdentityWhileOpen)
{
    dir.write("other", "");
    struct stat lock {};
    struct stat other {};
    EXPECT_EQ(dos_lock_name(LOCK_FILE, "Ann"), DosLock::TAKEN);
    ASSERT_EQ(::stat(LOCK_FILE, &lock), 0);
    ASSERT_EQ(::stat("other", &other), 0);
    EXPECT_TRUE(dos_lock_file_is(lock.st_dev, lock.st_ino));
    EXPECT_FALSE(dos_lock_file_is(other.st_dev, other.st_ino));
    dos_lock_reset();
    EXPECT_FALSE(dos_lock_file_is(lock.st_dev, lock.st_ino));
}

// A lock file made under a umask that keeps others from writing is writable by all the same;
// one that is there already keeps the mode its owner gave it.
TEST_F(NameLocks, ANewLockFileIsWritableByEveryAccountAndAnOldOneKeepsItsMode)
{
    mode_t old_mask = ::umask(022);
    EXPECT_EQ(dos_lock_name(LOCK_FILE, "Ann"), DosLock::TAKEN);
    ::umask(old_mask);
    struct stat st {};
    ASSERT_EQ(::stat(LOCK_FILE, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u);

    dos_lock_reset();
    ASSERT_EQ(::chmod(LOCK_FILE, 0640), 0);
    EXPECT_EQ(dos_lock_name(LOCK_FILE, "Ann"), DosLock::TAKEN);
    ASSERT_EQ(::stat(LOCK_FILE, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

} // namespace
