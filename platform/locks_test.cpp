// Tests of name locks with a second process: a name held there cannot be taken here in any
// letter case, another name can, a holder that dies leaves the name free, and a lock file that
// cannot be had (a directory, a link, a pipe at its name) gives "unsupported" and is left alone.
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
    for (const char* planted : {"link", "fifo", "folder", "missing/VKLM.LCK"}) {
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

} // namespace
