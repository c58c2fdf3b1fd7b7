// A hostile student links the lock file, soft or hard, at every name of Ann's files and at
// another student's profile, then Ann signs in, opens her progress chart and is saved. Through
// it all a second copy of the program finds Ann signed in; Ann is greeted as the new student
// she is, her profile is saved as a file of its own, and the lock file stays the empty file it
// was. Each flow shows its keys, its fixture folder and what must hold afterwards.
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "coach/progress_chart.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "student/sign_in.h"
#include "tests/support/lock_holder.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

constexpr const char* LOCK_FILE = "VKLM.LCK";
constexpr const char* LINKED_NAMES[] = {"Ann.pro", "Ann.opt", "Ann.csv", "Bob.pro"};

TEST(LockLinksFlow, ALinkAtAnyFileNameNeverLetsASecondCopySignInAsAnn)
{
    for (bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard links" : "symbolic links");
        TempDir dir;
        reset_program_state();
        screen_watch_start();
        dir.write(LOCK_FILE, "");
        for (const char* name : LINKED_NAMES)
            ASSERT_EQ(hard ? ::link(LOCK_FILE, name) : ::symlink(LOCK_FILE, name), 0);

        // Keys: the name, then Esc to leave the chart; the greeting times out.
        push_text("Ann\r", 10);
        sign_in(g_program.student_record, g_program.stats_table, 3);
        EXPECT_TRUE(screen_watch_saw("Select NEXT LESSON for the Electronic Tutorial"));
        EXPECT_EQ(lock_in_child(LOCK_FILE, "ANN"), DosLock::IN_USE);
        push_key('\x1b', 10);
        show_progress_chart();
        EXPECT_TRUE(virtual_script_done());
        EXPECT_EQ(lock_in_child(LOCK_FILE, "ANN"), DosLock::IN_USE);
        ASSERT_EQ(save_student_record(g_program.student_record), 0);
        EXPECT_EQ(lock_in_child(LOCK_FILE, "ANN"), DosLock::IN_USE);

        EXPECT_EQ(std::filesystem::symlink_status("Ann.pro").type(),
                  std::filesystem::file_type::regular);
        EXPECT_EQ(dir.read("Ann.pro").size(), STUDENT_RECORD_SIZE);
        EXPECT_EQ(std::filesystem::symlink_status(LOCK_FILE).type(),
                  std::filesystem::file_type::regular);
        EXPECT_EQ(dir.read(LOCK_FILE), "");
        reset_program_state();
    }
}

} // namespace
