// Tests of sign-in: the name field offered until a usable name is given, names that would
// leave the current directory or name a device refused, the profile found whatever the letter
// case, both greetings, and the scheme chosen by the video mode.
#include "student/sign_in.h"

#include <gtest/gtest.h>
#include <string>

#include "platform/virtual_backend.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "student/colour_scheme.h"
#include "student/record.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"

namespace {

struct NameCase {
    const char* name;
    bool allowed;
};

constexpr NameCase NAME_CASES[] = {
    {"ann",     true },
    {"ANN",     true },
    {"Ann Lee", true },
    {"o'neil",  true },
    {"x.y",     true },
    {"console", true },
    {"com10",   true },
    {"lpt0",    true },
    {"../x",    false},
    {"a/b",     false},
    {"a\\b",    false},
    {"A:ANN",   false},
    {".hidden", false},
    {"a\tb",    false},
    {"a\x7f",   false},
    {"CON",     false},
    {"con",     false},
    {"Nul",     false},
    {"prn",     false},
    {"AUX",     false},
    {"COM1",    false},
    {"com9",    false},
    {"LPT1",    false},
    {"lpt9",    false},
    {"con.x",   false},
    {"CON ",    false},
    {"",        false},
};

TEST(SignInName, PathsDrivesHiddenNamesControlsAndDevicesAreRefused)
{
    for (const NameCase& c : NAME_CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sign_in_name_allowed(c.name), c.allowed);
    }
}

class SignInFlow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        screen_watch_start();
    }
    // Signs in with the scripted keys, a tenth of a second apart so that the field's flush of
    // type-ahead never takes one; the greeting is left to time out.
    void sign_in_with(const std::string& keys, int mode = 3)
    {
        push_text(keys, 10);
        sign_in(g_program.student_record, g_program.stats_table, mode);
        EXPECT_TRUE(virtual_script_done());
    }
    TempDir dir;
};

TEST_F(SignInFlow, EscapeAndEmptyEnterOfferTheFieldAgain)
{
    sign_in_with("\x1b\rann\r");
    EXPECT_STREQ(g_student.name, "ann");
    EXPECT_STREQ(g_student.file_name, "ann.pro");
    EXPECT_TRUE(screen_watch_saw("Enter your first name or nickname (1 - 8 characters)"));
    EXPECT_TRUE(screen_watch_saw("Version 1.3"));
    EXPECT_TRUE(screen_watch_saw("Select NEXT LESSON for the Electronic Tutorial"));
    EXPECT_EQ(record_last_lesson(g_program.student_record), -1);
    EXPECT_FALSE(dir.exists("ann.pro")); // a new profile is written only when saved
}

TEST_F(SignInFlow, TheEighthCharacterEndsTheField)
{
    sign_in_with("Abcdefgh");
    EXPECT_STREQ(g_student.file_name, "Abcdefgh.pro");
}

TEST_F(SignInFlow, UnsafeNamesAreRefusedAndTheFieldOfferedAgain)
{
    for (const char* name : {"../x", "CON", "a:b", ".pro"}) {
        SCOPED_TRACE(name);
        reset_program_state();
        screen_watch_start();
        int bells = g_virtual.bells;
        sign_in_with(std::string(name) + "\r ann\r"); // the blank closes the error box
        EXPECT_TRUE(screen_watch_saw("That name cannot be used, please choose another"));
        EXPECT_EQ(g_virtual.bells, bells + 1);
        EXPECT_STREQ(g_student.file_name, "ann.pro");
    }
}

TEST_F(SignInFlow, ReturningStudentIsGreetedWithTheLastAccessWhateverTheCase)
{
    std::string profile(STUDENT_RECORD_SIZE, '\0');
    profile[0] = 2; // last lesson 2
    profile.replace(RECORD_DATE, 12, "Mar  5, 1988");
    profile.replace(RECORD_WEEKDAY, 8, "Saturday");
    profile.replace(RECORD_TIME, 8, " 1:05:07");
    profile.replace(RECORD_AMPM, 2, "PM");
    dir.write("ANN.pro", profile);
    sign_in_with("aNN\r");
    EXPECT_STREQ(g_student.file_name, "aNN.pro"); // kept as typed; the file layer finds ANN.pro
    EXPECT_EQ(record_last_lesson(g_program.student_record), 2);
    EXPECT_TRUE(screen_watch_saw("Welcome back Ann."));
    EXPECT_TRUE(screen_watch_saw("Last access was on Saturday"));
    EXPECT_TRUE(screen_watch_saw("Mar  5, 1988 at  1:05:07 PM"));
}

TEST_F(SignInFlow, TheVideoModeChoosesTheScheme)
{
    sign_in_with("ann\r", 7);
    EXPECT_EQ(g_scheme.key_reverse, 0x70);
    EXPECT_EQ(g_program.screen_attr, 7);
    reset_program_state();
    sign_in_with("ann\r", 3);
    EXPECT_EQ(g_scheme.key_reverse, 0x30);
}

} // namespace
