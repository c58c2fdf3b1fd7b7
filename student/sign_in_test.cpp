// Tests of sign-in: the name field offered until a usable name is given, names that would
// leave the current directory, name a device or hold a character no name may have refused with
// their reason, accented names kept, the profile found whatever the letter case, a name signed
// in by another copy refused, both greetings, and the scheme chosen by the video mode.
#include "student/sign_in.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "keyboard/colour_scheme.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/lock_holder.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

// Messages of the error box.
constexpr const char* REFUSED = "That name cannot be used, please choose another";
constexpr const char* UNKNOWN = "The name has a character the program lacks";

struct NameCase {
    const char* typed;
    const char* name;    // the name taken (blanks around it dropped)
    const char* refusal; // "" when the name is allowed
};

// Names in code page 437, as the field hands them over: "Jos\x82" is José.
constexpr NameCase NAME_CASES[] = {
    {"ann",              "ann",              ""                                      },
    {"ANN",              "ANN",              ""                                      },
    {"Ann Lee",          "Ann Lee",          ""                                      },
    {"o'neil",           "o'neil",           ""                                      },
    {"x.y",              "x.y",              ""                                      },
    {"console",          "console",          ""                                      },
    {"com10",            "com10",            ""                                      },
    {"lpt0",             "lpt0",             ""                                      },
    {"ann ",             "ann",              ""                                      },
    {"  ann  ",          "ann",              ""                                      },
    {"Jos\x82",          "Jos\x82",          ""                                      }, // José
    {"JOS\x90",          "JOS\x90",          ""                                      }, // JOSÉ
    {"Stra\341e",        "Stra\341e",        ""                                      }, // Straße
    {"\x80\x87\xa4\xa5", "\x80\x87\xa4\xa5", ""                                      }, // Çç ñÑ
    {"../x",             "../x",             REFUSED                                 },
    {"a/b",              "a/b",              REFUSED                                 },
    {"a\\b",             "a\\b",             REFUSED                                 },
    {"A:ANN",            "A:ANN",            REFUSED                                 },
    {".hidden",          ".hidden",          REFUSED                                 },
    {" .pro",            ".pro",             REFUSED                                 },
    {"a\tb",             "a\tb",             REFUSED                                 },
    {"a\x7f",            "a\x7f",            REFUSED                                 },
    {"CON",              "CON",              REFUSED                                 },
    {"con",              "con",              REFUSED                                 },
    {"Nul",              "Nul",              REFUSED                                 },
    {"prn",              "prn",              REFUSED                                 },
    {"AUX",              "AUX",              REFUSED                                 },
    {"COM1",             "COM1",             REFUSED                                 },
    {"com9",             "com9",             REFUSED                                 },
    {"LPT1",             "LPT1",             REFUSED                                 },
    {"lpt9",             "lpt9",             REFUSED                                 },
    {"con.x",            "con.x",            REFUSED                                 },
    {"CON ",             "CON",              REFUSED                                 },
    {" con",             "con",              REFUSED                                 },
    {"",                 "",                 REFUSED                                 },
    {" ",                "",                 REFUSED                                 },
    {"        ",         "",                 REFUSED                                 },
    {"a;b",              "a;b",              "The character ; cannot be in a name"   },
    {";",                ";",                "The character ; cannot be in a name"   },
    {"5\x9c",            "5\x9c",            "The character \x9c cannot be in a name"}, // £
    {"\xe0x",            "\xe0x",            "The character \xe0 cannot be in a name"}, // α
    {"\xc4\xc4",         "\xc4\xc4",         "The character \xc4 cannot be in a name"}, // ─
    {"Zo\xff",           "Zo\xff",           UNKNOWN                                 }, // a character the code page lacks
};

TEST(SignInName, UnsafeNamesAndCharactersAreRefusedWithTheirReason)
{
    for (const NameCase& c : NAME_CASES) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(sign_in_trim_name(c.typed), c.name);
        EXPECT_EQ(sign_in_name_refusal(c.typed), c.refusal);
        EXPECT_EQ(sign_in_name_allowed(c.typed), c.refusal[0] == '\0');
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
    // Eight blanks fill the field and end it; the Enter after them closes the box.
    const std::pair<const char*, const char*> cases[] = {
        {"../x",     REFUSED                                 },
        {"CON",      REFUSED                                 },
        {"a:b",      REFUSED                                 },
        {".pro",     REFUSED                                 },
        {" ",        REFUSED                                 },
        {"        ", REFUSED                                 },
        {"Ann;Lee",  "The character ; cannot be in a name"   },
        {"Jo\x9c",   "The character \x9c cannot be in a name"},
    };
    for (auto [name, message] : cases) {
        SCOPED_TRACE(name);
        reset_program_state();
        screen_watch_start();
        int bells = g_virtual.bells;
        sign_in_with(std::string(name) + "\r ann\r"); // the blank closes the error box
        EXPECT_TRUE(screen_watch_saw(message));
        EXPECT_EQ(g_virtual.bells, bells + 1);
        EXPECT_STREQ(g_student.file_name, "ann.pro");
    }
}

TEST_F(SignInFlow, BlanksAroundTheNameAreNotPartOfIt)
{
    sign_in_with("  Ann  \r");
    EXPECT_STREQ(g_student.name, "Ann");
    EXPECT_STREQ(g_student.file_name, "Ann.pro");
}

TEST_F(SignInFlow, ACharacterTheCodePageLacksIsRefusedWithTheReason)
{
    push_text("Zo", 10);
    push_scan(0, 10); // a key the PC does not have types nothing
    push_key('\xff', 10); // how Ł or € arrives
    sign_in_with("\r ann\r");
    EXPECT_TRUE(screen_watch_saw(UNKNOWN));
    EXPECT_STREQ(g_student.file_name, "ann.pro");
}

// The names of the profiles in the directory, as the host spells them.
std::vector<std::string> profiles_on_host(const TempDir& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().extension() == ".pro")
            names.push_back(entry.path().filename().string());
    return names;
}

TEST_F(SignInFlow, AnAccentedNameIsKeptAndItsProfileIsUtf8OnTheHost)
{
    sign_in_with("Jos\x82\r"); // José, as the keyboard gives é
    EXPECT_STREQ(g_student.name, "Jos\x82");
    EXPECT_STREQ(g_student.file_name, "Jos\x82.pro");
    ASSERT_EQ(save_student_record(g_program.student_record), 0);
    EXPECT_EQ(profiles_on_host(dir), std::vector<std::string>{"Jos\xc3\xa9.pro"});
    EXPECT_EQ(dir.read("Jos\xc3\xa9.pro").size(), STUDENT_RECORD_SIZE);
}

TEST_F(SignInFlow, AccentedCapitalsFindTheProfileAndSaveIntoIt)
{
    std::string profile(STUDENT_RECORD_SIZE, '\0');
    profile[0] = 3;
    dir.write("Jos\xc3\xa9.pro", profile); // José.pro
    sign_in_with("JOS\x90\r");             // JOSÉ
    EXPECT_EQ(record_last_lesson(g_program.student_record), 3);
    EXPECT_TRUE(screen_watch_saw("Welcome back Jos\x82."));
    ASSERT_EQ(save_student_record(g_program.student_record), 0);
    EXPECT_EQ(profiles_on_host(dir), std::vector<std::string>{"Jos\xc3\xa9.pro"});
}

TEST_F(SignInFlow, ANameSignedInByAnotherCopyIsRefusedAndTheFieldOfferedAgain)
{
    LockHolder other("VKLM.LCK", "ANN");
    ASSERT_EQ(other.taken(), DosLock::TAKEN);
    int bells = g_virtual.bells;
    sign_in_with("Ann\r aNN\r bob\r");
    EXPECT_TRUE(screen_watch_saw("Ann is already signed in"));
    EXPECT_EQ(g_virtual.bells, bells + 2);
    EXPECT_STREQ(g_student.file_name, "bob.pro");
    EXPECT_EQ(lock_in_child("VKLM.LCK", "BOB"), DosLock::IN_USE); // held for the run
    other.die();
    EXPECT_EQ(lock_in_child("VKLM.LCK", "ann"), DosLock::TAKEN); // never taken here
}

TEST_F(SignInFlow, WithoutLocksTheStudentIsToldOnceAndSignedIn)
{
    std::filesystem::create_directory("VKLM.LCK");
    sign_in_with("ann\r");
    EXPECT_TRUE(screen_watch_saw("Sign-ins cannot be locked in this directory"));
    EXPECT_TRUE(screen_watch_saw("Select NEXT LESSON for the Electronic Tutorial"));
    EXPECT_STREQ(g_student.file_name, "ann.pro");
    EXPECT_TRUE(std::filesystem::is_directory("VKLM.LCK"));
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
