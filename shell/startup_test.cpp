// Tests of start-up: what the first argument asks for, the informational texts, and the
// key-code screen of --keys driven through the program's own start-up.
#include "shell/startup.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

struct ArgumentCase {
    const char* arg; // the first argument, nullptr for none
    StartupAction action;
    int mode;
};

constexpr ArgumentCase ARGUMENT_CASES[] = {
    {nullptr,     StartupAction::RUN,       3},
    {"",          StartupAction::RUN,       3},
    {"b",         StartupAction::RUN,       2},
    {"B",         StartupAction::RUN,       2},
    {"bw",        StartupAction::RUN,       2},
    {"Black",     StartupAction::RUN,       2},
    {"-b",        StartupAction::RUN,       3}, // its first character is the minus sign
    {"c",         StartupAction::RUN,       3},
    {"-u",        StartupAction::PRINT,     3},
    {"-U",        StartupAction::PRINT,     3},
    {"-u2",       StartupAction::RUN,       3},
    {"u",         StartupAction::RUN,       3},
    {"--help",    StartupAction::USAGE,     3},
    {"-h",        StartupAction::USAGE,     3},
    {"--version", StartupAction::VERSION,   3},
    {"-V",        StartupAction::VERSION,   3},
    {"--keys",    StartupAction::KEY_CODES, 3},
    {"--KEYS",    StartupAction::UNKNOWN,   3}, // long options are matched exactly
    {"--keys2",   StartupAction::UNKNOWN,   3},
    {"--help=1",  StartupAction::UNKNOWN,   3},
    {"--",        StartupAction::UNKNOWN,   3},
    {"--b",       StartupAction::UNKNOWN,   3},
    {"-H",        StartupAction::RUN,       3}, // other short arguments are still ignored
    {"-v",        StartupAction::RUN,       3},
    {"-help",     StartupAction::RUN,       3},
    {"-",         StartupAction::RUN,       3},
    {"b--help",   StartupAction::RUN,       2},
    {"B-V",       StartupAction::RUN,       2},
};

TEST(Startup, TheFirstArgumentChoosesWhatToDoAndTheMode)
{
    for (const ArgumentCase& c : ARGUMENT_CASES) {
        SCOPED_TRACE(c.arg ? c.arg : "(none)");
        StartupChoice choice = startup_choice(c.arg);
        EXPECT_EQ(choice.action, c.action);
        EXPECT_EQ(choice.mode, c.mode);
    }
}

TEST(Startup, VersionAndUsageTexts)
{
    // The version line, then the copyright and the licence as GNU programs give them.
    std::string version = startup_version_text();
    EXPECT_EQ(version.rfind("Vantorel Keyloom 1.3\nCopyright (C) ", 0), 0u) << version;
    EXPECT_NE(version.find("\nLicense GPLv3+: GNU GPL version 3 or later "
                           "<https://gnu.org/licenses/gpl.html>.\n"),
              std::string::npos);
    EXPECT_TRUE(version.ends_with("There is NO WARRANTY, to the extent permitted by law.\n"));
    std::string usage = startup_usage_text();
    EXPECT_EQ(usage.rfind("Usage: keyloom", 0), 0u);
    for (const char* option : {"-u", "--keys", "-h", "--help", "-V", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// The key-code screen lists each key with its code, character and scan code, and ends with
// status 0 only on two Esc in a row.
TEST(Startup, KeysArgumentShowsEveryKeyUntilEscTwiceInARow)
{
    reset_program_state();
    TempDir tmp;
    push_scan(scan::F1);
    push_key('a');
    push_key(27);
    push_scan(scan::CTRL_HOME); // an Esc followed by another key does not end it
    push_key(27);
    push_key(27);
    push_text("never read");
    EXPECT_EQ(run_program("--keys"), 0);
    EXPECT_EQ(g_virtual.next, 6u); // nothing after the second Esc was taken
    EXPECT_EQ(g_program.video_mode, 3);
    EXPECT_EQ(g_machine.cursor_shape, 0x0F00);
    EXPECT_EQ(row_text(0), ""); // the screen is left clear
    reset_program_state();
}

TEST(Startup, KeysScreenLinesShowCodeCharacterAndScanCode)
{
    reset_program_state();
    TempDir tmp;
    push_scan(scan::F1);
    push_key('a');
    push_scan(scan::SHIFT_TAB);
    push_key(25);  // Ctrl-Y: the same key code, told apart by its character byte
    push_scan(30); // Alt-A: not in the table
    push_key(27);
    // The last wait for a key sees the finished list; the script then runs out.
    EXPECT_THROW(run_program("--keys"), ScriptExhausted);
    EXPECT_EQ(row_text(18), "     1        210           0          59   F1");
    EXPECT_EQ(row_text(19), "     2         97          97           0   'a'");
    EXPECT_EQ(row_text(20), "     3         25           0          15   Shift-Tab");
    EXPECT_EQ(row_text(21), "     4         25          25           0   Ctrl-Y");
    EXPECT_EQ(row_text(22), "     5        255           0          30   other extended key");
    EXPECT_EQ(row_text(23), "     6         27          27           0   Esc");
    EXPECT_EQ(row_text(24), " Press Esc once more to end.");
    EXPECT_EQ(row_text(0), " Vantorel Keyloom - key codes");
    reset_program_state();
}

TEST(Startup, KeysScreenWithoutColoursRunsInTheMonochromeMode)
{
    reset_program_state();
    TempDir tmp;
    g_virtual.colour = false;
    push_key(27);
    push_key(27);
    EXPECT_EQ(run_program("--keys"), 0);
    EXPECT_EQ(g_program.video_mode, 7);
    reset_program_state();
}

} // namespace
