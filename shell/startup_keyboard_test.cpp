// Tests of the keyboard at start-up: --keyboard taken out of the arguments wherever it stands,
// the one-line refusals naming where the name came from, the order in which the command line,
// KEYLOOM_KEYBOARD and the student's options file choose, the choice kept for the next start,
// and the list --keyboards prints.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "keyboard/keyboards.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "student/options.h"
#include "student/record.h"
#include "student/sign_in.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

// Follows a keyboard's name from the command line or the variable, through sign-in, to the
// keyboard in use and the student's options file. startup_use_keyboard only checks the name and
// leaves it in g_student.keyboard_asked; sign_in puts it to use, so tests of the keyboard in use
// make the two calls in that order, with the key presses scripted beforehand. Program state is
// global, and each reset is followed by naming the data directory again before keyboards are
// looked up. The last test swaps in a copy of the keyboards folder to damage files in it.
constexpr const char* HEADER = "Vantorel Keyloom options, format 1\n";

// The trailing slash matters: a folder name is appended to the result as it stands.
std::string shipped_folder()
{
    return source_path("data") + "/";
}

TEST(StartupKeyboard, TakesKeyboardOutOfTheArgumentsWhereverItStands)
{
    // "--keyboards" shares all ten characters of "--keyboard", but the next one is 's' and not
    // '=', so it is kept as an argument of its own.
    const struct {
        const char* what;
        std::vector<const char*> args; // after the program's name
        std::vector<const char*> left;
        const char* keyboard; // nullptr: none named
    } cases[] = {
        {"before the first",   {"--keyboard", "us", "b"},        {"b"},           "us"     },
        {"after the first",    {"b", "--keyboard=de"},           {"b"},           "de"     },
        {"the last one wins",  {"--keyboard=us", "--keyboard", "fr"}, {},         "fr"     },
        {"without its name",   {"b", "--keyboard"},              {"b"},           ""       },
        {"--keyboards is not", {"--keyboards"},                  {"--keyboards"}, nullptr  },
        {"nor --keyboardx",    {"--keyboardx", "us"},            {"--keyboardx", "us"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<char*> argv = {const_cast<char*>("keyloom")};
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        argv.push_back(nullptr);
        // Must be overwritten in each case, with null when the option is absent.
        const char* keyboard = "untouched";
        int argc = startup_take_value(static_cast<int>(argv.size()) - 1, argv.data(),
                                      "--keyboard", &keyboard);
        ASSERT_EQ(argc, static_cast<int>(c.left.size()) + 1);
        for (std::size_t i = 0; i < c.left.size(); ++i)
            EXPECT_STREQ(argv[i + 1], c.left[i]);
        EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
        if (c.keyboard == nullptr)
            EXPECT_EQ(keyboard, nullptr);
        else
            EXPECT_STREQ(keyboard, c.keyboard);
    }
    // The argument left in place above still has to reach startup_choice as the request for the
    // list.
    EXPECT_EQ(startup_choice("--keyboards").action, StartupAction::KEYBOARDS);
}

class StartupKeyboardTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        dos_set_data_directory(shipped_folder().c_str());
        screen_watch_start();
    }
    void TearDown() override { reset_program_state(); }
    // Scripts the keys first, then signs in. Running out of scripted keys throws ScriptExhausted,
    // which is swallowed here, so a sign-in that stops early is not reported by this helper;
    // callers have to check the keyboard or the file afterwards.
    void sign_in_as(const char* name)
    {
        push_text(std::string(name) + "\r", 10);
        push_key('\r', 10); // the greeting
        push_key('\r', 10); // a note, when there is one
        try {
            sign_in(g_program.student_record, g_program.stats_table, 3);
        } catch (const ScriptExhausted&) {
        }
    }
    TempDir dir;
};

TEST_F(StartupKeyboardTest, ANameThatCannotBeHadGetsOneLineSayingWhereItCameFrom)
{
    const struct {
        const char* arg;
        const char* env;
        const char* line; // "" when the keyboard is found
        const char* asked;
    } cases[] = {
        {nullptr,  nullptr,  "", ""},
        {nullptr,  "",       "", ""}, // an empty variable names nothing
        {"dvorak", "nonesuch", "", "us-dvorak"}, // the variable is not looked at
        {nullptr,  "Colemak", "", "us-colemak"},
        {"",       "us",     "keyloom: --keyboard needs the name of a keyboard\n", ""},
        {"qwerty", nullptr,
         "keyloom: --keyboard qwerty: no keyboard of that name; the keyboards are pc, de, es, "
         "fr, it, sv, uk, us, us-colemak, us-dvorak\n", ""},
        {nullptr,  "xx",
         "keyloom: KEYLOOM_KEYBOARD=xx: no keyboard of that name; the keyboards are pc, de, es, "
         "fr, it, sv, uk, us, us-colemak, us-dvorak\n", ""},
        {"\x1B]0;x\x07\xFF", nullptr,
         "keyloom: --keyboard ?]0;x??: no keyboard of that name; the keyboards are pc, de, es, "
         "fr, it, sv, uk, us, us-colemak, us-dvorak\n", ""},
        {nullptr,  "x\ny",
         "keyloom: KEYLOOM_KEYBOARD=x?y: no keyboard of that name; the keyboards are pc, de, es, "
         "fr, it, sv, uk, us, us-colemak, us-dvorak\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.arg ? c.arg : "(none)") + " / " + (c.env ? c.env : "(none)"));
        // A stale name shows that the call clears the field both when nothing is named and when
        // the name is refused.
        g_student.keyboard_asked = "left over";
        EXPECT_EQ(startup_use_keyboard(c.arg, c.env), c.line);
        EXPECT_EQ(g_student.keyboard_asked, c.asked);
    }
}

// Columns: --keyboard, KEYLOOM_KEYBOARD, the keyboard line of the options file (nullptr: no
// file), the keyboard in use after the sign-in, and the keyboard line of the file afterwards
// (nullptr: still no file). The file also holds show_errors=on, which must survive.
TEST_F(StartupKeyboardTest, TheCommandLineThenTheVariableThenTheOptionsFileThenPc)
{
    // Whatever wins is also written back: "fr" over "de" over "us" leaves "fr" in the file. "PC"
    // replaces a stored "uk" with "pc", yet "pc" with no file creates none, since it is the
    // default already.
    const struct {
        const char* arg;
        const char* env;
        const char* file;
        const char* used;
        const char* kept;
    } cases[] = {
        {nullptr,  nullptr, nullptr,     "pc",         nullptr    },
        {nullptr,  nullptr, "us",        "us",         "us"       },
        {nullptr,  "de",    nullptr,     "de",         "de"       },
        {nullptr,  "de",    "us",        "de",         "de"       },
        {"fr",     "de",    "us",        "fr",         "fr"       },
        {"dvorak", nullptr, "us-dvorak", "us-dvorak",  "us-dvorak"},
        {"PC",     nullptr, "uk",        "pc",         "pc"       },
        {"pc",     nullptr, nullptr,     "pc",         nullptr    }, // the default: nothing to keep
        {nullptr,  "",      "uk",        "uk",         "uk"       },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.arg ? c.arg : "-") + " " + (c.env ? c.env : "-") + " " +
                     (c.file ? c.file : "-"));
        // SetUp runs once for the whole test, so each row has to start from fresh state itself.
        reset_program_state();
        dos_set_data_directory(shipped_folder().c_str());
        // Drops the file the previous row may have left; removing a file that is not there is no
        // error.
        std::filesystem::remove(dir.path() + "/ann.opt");
        if (c.file != nullptr)
            dir.write("ann.opt", std::string(HEADER) + "show_errors=on\nkeyboard=" + c.file + "\n");
        ASSERT_EQ(startup_use_keyboard(c.arg, c.env), "");
        sign_in_as("ann");
        EXPECT_STREQ(keyboard_current(), c.used);
        EXPECT_EQ(dir.exists("ann.opt"), c.kept != nullptr);
        if (c.kept != nullptr) {
            std::string file = dir.read("ann.opt");
            // The newlines on both sides pin a whole line: without the last one, "keyboard=us"
            // would also match "keyboard=us-dvorak".
            EXPECT_NE(file.find(std::string("\nkeyboard=") + c.kept + "\n"), std::string::npos)
                << file;
            // First and last occurrence coincide only when there is exactly one, so the old line
            // was replaced and not added to.
            EXPECT_EQ(file.find("keyboard="), file.rfind("keyboard=")) << "one keyboard line";
            // show_errors=on is expected just where the row wrote a file; a file newly made by the
            // sign-in must not contain it.
            EXPECT_EQ(file.find("show_errors=on\n") != std::string::npos, c.file != nullptr);
        }
    }
}

// The next start without the option finds the keyboard the last one was asked for.
TEST_F(StartupKeyboardTest, AKeyboardAskedForIsTheStudentsAtTheNextStart)
{
    ASSERT_EQ(startup_use_keyboard("dvorak", nullptr), "");
    sign_in_as("ann");
    ASSERT_STREQ(keyboard_current(), "us-dvorak");
    // Stands for ending the program: the state in memory goes, while ann.opt stays in the
    // temporary directory.
    reset_program_state();
    dos_set_data_directory(shipped_folder().c_str());
    // Proves the reset forgot the keyboard, so finding us-dvorak after the second sign-in means it
    // was read back from the file.
    ASSERT_STREQ(keyboard_current(), "pc");
    ASSERT_EQ(startup_use_keyboard(nullptr, nullptr), "");
    sign_in_as("ann");
    EXPECT_STREQ(keyboard_current(), "us-dvorak");
    EXPECT_FALSE(dir.exists("ann.pro")) << "the profile is not where the keyboard is kept";
}

TEST_F(StartupKeyboardTest, TheListHasEveryKeyboardInUtf8AndTellsOfAFileLeftOut)
{
    std::string problems;
    std::string text = startup_keyboards_text(&problems);
    EXPECT_EQ(problems, "");
    // rfind with position 0 tests for a prefix. Names are padded to 12 columns, so "pc" is
    // followed by ten spaces, and the umlauts are expected as two-byte UTF-8.
    EXPECT_EQ(text.rfind("pc          The PC keyboard: backslash left of Z, a tall Enter\n"
                         "de          German QWERTZ: \xC3\xA4 \xC3\xB6 \xC3\xBC \xC3\x9F, Z and Y "
                         "swapped\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\nus-dvorak   Dvorak on the US keyboard"), std::string::npos) << text;
    // One line for each of the ten names that the refusal of an unknown keyboard lists.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);

    // Works on a copy so that the shipped files stay as they are. The relative target lands in the
    // temporary directory, which becomes the data directory two lines below.
    std::filesystem::copy(shipped_folder() + "keyboards", "keyboards");
    std::ofstream("keyboards/de.kbd", std::ios::binary) << "not a keyboard\n";
    dos_set_data_directory((dir.path() + "/").c_str());
    problems.clear();
    text = startup_keyboards_text(&problems);
    // The trailing spaces match the padded name column, not just any "de" inside a description.
    EXPECT_EQ(text.find("de  "), std::string::npos) << text;
    EXPECT_EQ(problems.rfind("keyloom: not listed: de.kbd line 1: not a keyboard file", 0), 0u)
        << problems;
    EXPECT_EQ(std::count(problems.begin(), problems.end(), '\n'), 1);
    // Asking for the damaged keyboard by name gives the reason its file was rejected, not "no
    // keyboard of that name".
    EXPECT_EQ(startup_use_keyboard("de", nullptr)
                  .rfind("keyloom: --keyboard de: de.kbd line 1: not a keyboard file", 0),
              0u);

    // A file name and a line of a keyboard file are quoted harmlessly, one line each.
    std::ofstream("keyboards/\x1B[2J\xFF.kbd", std::ios::binary) << "x\n";
    // Replaces the damaged file with one whose first line starts like a real header, so that the
    // message quotes text from inside the file.
    std::ofstream("keyboards/de.kbd", std::ios::binary)
        << "Vantorel Keyloom keyboard format \x1B[31m\xC3\n";
    // Needed because startup_keyboards_text appends to the string; the earlier line would spoil
    // the count of two below.
    problems.clear();
    startup_keyboards_text(&problems);
    EXPECT_NE(problems.find("keyloom: not listed: ?[2J?.kbd: no keyboard of that name\n"),
              std::string::npos)
        << problems;
    EXPECT_NE(problems.find("de.kbd line 1: a format this version does not know: ?[31m?\n"),
              std::string::npos)
        << problems;
    EXPECT_EQ(problems.find('\x1B'), std::string::npos);
    // Two bad files, two line ends: nothing quoted from a name or a file adds a line of its own.
    EXPECT_EQ(std::count(problems.begin(), problems.end(), '\n'), 2);
}

} // namespace
