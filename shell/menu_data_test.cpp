// The program's menu tree as the student meets it: the bar's first screen, walking the six
// commands, the lesson pull-down under Choose Lesson with its letters, and help on every entry.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "help/help.h"
#include "keyboard/colour_scheme.h"
#include "platform/virtual_backend.h"
#include "shell/menu_data.h"
#include "shell/state.h"
#include "tests/support/key_script.h"
#include "tests/support/test_support.h"
#include "toolkit/menus.h"
#include "toolkit/windows.h"

namespace {

using namespace press;

class MenuDataTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        help_hooks_install();
        g_virtual.idle_cap = 100;
    }
    void TearDown() override { reset_program_state(); }

    // The code chosen on the main bar, or -99 when the keys ran out first.
    double run_bar(const std::vector<Key>& keys, int preselect = 0, int open_flag = 0)
    {
        press::keys(keys);
        MenuOutcome outcome;
        try {
            menu_bar_run(MAIN_MENU_ITEMS, preselect, open_flag, &outcome);
        } catch (const ScriptExhausted&) {
            return -99;
        }
        return outcome.code;
    }
};

const std::string RULE(80, '\xC4');

// The window table holds no menu of the program's own: the reset (as the start-up) attaches
// the lesson pull-down to its window.
TEST_F(MenuDataTest, TheResetAttachesTheLessonPullDown)
{
    EXPECT_EQ(win_find("LSNMEN")->items, LESSON_MENU_ITEMS);
    ASSERT_EQ(win_attach_items("LSNMEN", nullptr), WIN_OK);
    reset_program_state();
    EXPECT_EQ(win_find("LSNMEN")->items, LESSON_MENU_ITEMS);
}

TEST_F(MenuDataTest, FirstScreen)
{
    EXPECT_EQ(run_bar({}), -99);
    const std::vector<std::string> bar = {
        "\x1A \x1B \x19 \x18        F1  Help  Select this option to run your next lesson",
        RULE,
        " Keyloom :        Next Lesson  Choose Lesson  Statistics  Practice  Manual  Quit",
        RULE,
    };
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(row_text(r), bar[r]) << "row " << r;
    for (int c : {0, 2, 4, 6, 15, 16, 19, 22})
        EXPECT_EQ(attr_at(0, c), 0x30) << c;
    for (int c = 24; c < 80; ++c)
        EXPECT_EQ(attr_at(0, c), 0x70) << c;
    EXPECT_EQ(attr_at(1, 40), 0x07);
    EXPECT_EQ(attr_at(2, 1), 0x03);
    for (int c = 18; c < 29; ++c)
        EXPECT_EQ(attr_at(2, c), 0x40) << c; // Next Lesson highlighted
    for (int c : {31, 46, 58, 68, 76})
        EXPECT_EQ(attr_at(2, c), 0x07) << c;
    EXPECT_EQ(attr_at(3, 79), 0x07);
}

struct WalkCase {
    const char* what;
    std::vector<Key> keys;
    double code;
};

TEST_F(MenuDataTest, WalkingTheBar)
{
    const WalkCase cases[] = {
        {"Enter runs Next Lesson",                  {ENTER},                             100},
        {"Left from Next Lesson is Quit",           {LEFT, ENTER},                       500},
        {"Right from Quit wraps to Next Lesson",    {CTRL_END, RIGHT, ENTER},            100},
        {"Manual comes before Quit",                {RIGHT, RIGHT, RIGHT, RIGHT, ENTER}, 600},
        {"Esc does nothing",                        {ESC, ESC, UP, ENTER},               100},
        {"S is Statistics",                         {ch('s')},                           300},
        {"p is Practice",                           {ch('p')},                           400},
        {"m is Manual",                             {ch('m')},                           600},
        {"q is Quit",                               {ch('q')},                           500},
        {"the title is a decoration, never found",  {ch('k'), ENTER},                    100},
        {"the legend is a decoration, never found", {ch('h'), ch('f'), ENTER},           100},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EXPECT_EQ(run_bar(c.keys), c.code);
        EXPECT_TRUE(virtual_script_done());
    }
}

TEST_F(MenuDataTest, DescriptionFollowsTheHighlight)
{
    EXPECT_EQ(run_bar({CTRL_END}), -99);
    EXPECT_EQ(row_text(0).substr(24), " Leave the Keyloom");
    EXPECT_EQ(attr_at(2, 76), 0x40);
    EXPECT_EQ(attr_at(2, 18), 0x07);
}

TEST_F(MenuDataTest, ReopensTheLessonMenuOnTheLastEntry)
{
    // As the main loop calls it after lesson 4 was chosen; the waiting x has no effect.
    EXPECT_EQ(run_bar({ch('x')}, 200, 205), -99);
    EXPECT_EQ(attr_at(2, 31), 0x40); // Choose Lesson on the bar
    // "LSNMEN" has its frame at row 3, column 30: entry 205 is on interior row 4.
    EXPECT_EQ(virtual_text(8, 31, 36), " LESSON #4  FOURTH FINGER REACHES   ");
    EXPECT_EQ(attr_at(8, 31), 0x40);
    EXPECT_EQ(attr_at(8, 66), 0x40);
    EXPECT_EQ(attr_at(4, 31), 0x07); // the tutorial entry, not selected
    EXPECT_EQ(row_text(0).substr(24), "Select this lesson to learn fourth finger keys");
    EXPECT_EQ(virtual_text(24, 0, 19), "Press Esc to backup");
    EXPECT_EQ(run_bar({ch('x'), ENTER}, 200, 205), 205);
}

TEST_F(MenuDataTest, LessonEntriesUseTheSchemesAttribute)
{
    g_scheme.lesson_menu = 0x1E;
    EXPECT_EQ(run_bar({RIGHT, DOWN}), -99);
    EXPECT_EQ(attr_at(4, 31), 0x40); // the tutorial, selected
    EXPECT_EQ(attr_at(5, 31), 0x1E);
    EXPECT_EQ(attr_at(15, 66), 0x1E);
}

TEST_F(MenuDataTest, UpOnTheTutorialGoesBackToTheBar)
{
    EXPECT_EQ(run_bar({RIGHT, DOWN, UP}), -99);
    EXPECT_EQ(win_find("LSNMEN")->open, nullptr);
    for (int r = 4; r < 25; ++r)
        EXPECT_EQ(row_text(r), "") << "row " << r;
    EXPECT_EQ(row_text(3), RULE);
    EXPECT_EQ(row_text(0).substr(24), " Select this option to choose any lesson");
    EXPECT_EQ(attr_at(2, 31), 0x40);
}

TEST_F(MenuDataTest, LessonMenu)
{
    const WalkCase cases[] = {
        {"the entry on row 0 is the tutorial",           {RIGHT, DOWN, ENTER},                 201},
 // The tutorial's label begins " KEYLOOM", so its letter is K.
        {"K chooses the tutorial",                       {RIGHT, DOWN, DOWN, ch('k')},         201},
        {"L on the tutorial chooses lesson 1",           {RIGHT, DOWN, ch('l')},               202},
        {"L on a lesson chooses that lesson",            {RIGHT, DOWN, DOWN, DOWN, ch('L')},   203},
        {"Down on the last entry wraps to the tutorial", {RIGHT, DOWN, CTRL_END, DOWN, ENTER}, 201},
        {"Ctrl-End is lesson 11",                        {RIGHT, DOWN, CTRL_END, ENTER},       212},
        {"Right leaves for Statistics",                  {RIGHT, DOWN, DOWN, RIGHT, ENTER},    300},
        {"Left leaves for Next Lesson",                  {RIGHT, DOWN, LEFT, ENTER},           100},
        {"Esc goes back to Choose Lesson",               {RIGHT, DOWN, ESC, RIGHT, ENTER},     300},
        {"Enter on the bar opens it too",                {RIGHT, ENTER, DOWN, ENTER},          202},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EXPECT_EQ(run_bar(c.keys), c.code);
        EXPECT_TRUE(virtual_script_done());
    }
}

// Help files with one topic for every help key of the menus; each topic's text names its key,
// and no topic names a window of its own.
const char* const HELP_KEYS[] = {
    "NEXT",        "CHOOSE",   "STATS",    "PRACTICE", "MANUAL",   "QUITCMD",
    "KL.TUTORIAL", "KL.LSN01", "KL.LSN02", "KL.LSN03", "KL.LSN04", "KL.LSN05",
    "KL.LSN06",    "KL.LSN07", "KL.LSN08", "KL.LSN09", "KL.LSN10", "KL.LSN11",
};

void write_help_files(const TempDir& dir)
{
    std::string text,
        index = std::string("VKLM") + '\0' + std::to_string(std::size(HELP_KEYS)) + "\n";
    for (const char* key : HELP_KEYS) {
        index += std::string(key) + '\0' + std::to_string(text.size()) + '\0' + '\0' + '\0' + "\n";
        text += std::string("Topic ") + key + "\n@@\n";
    }
    dir.write("VKLM.HDX", index);
    dir.write("VKLM.HLP", text);
}

std::set<std::string> g_topics_in_help01;

void watch_topics()
{
    for (const std::string& line : window_interior("HELP01")) {
        std::size_t at = line.find("Topic ");
        if (at != std::string::npos)
            g_topics_in_help01.insert(line.substr(at + 6, line.find(' ', at + 6) - at - 6));
    }
}

TEST_F(MenuDataTest, F1ShowsTheTopicOfEveryEntry)
{
    TempDir dir;
    write_help_files(dir);
    locate_help_files();
    g_topics_in_help01.clear();
    g_virtual.on_present = watch_topics;
    std::vector<Key> keys;
    for (int i = 0; i < 6; ++i) // every bar entry; Esc dismisses each topic
        for (const Key& k : {F1, ESC, RIGHT})
            keys.push_back(k);
    keys.push_back(RIGHT); // Choose Lesson again
    keys.push_back(DOWN);
    for (int i = 0; i < 12; ++i) // every lesson entry
        for (const Key& k : {F1, ESC, DOWN})
            keys.push_back(k);
    keys.push_back(ENTER);
    EXPECT_EQ(run_bar(keys), 201);
    g_virtual.on_present = nullptr;
    std::set<std::string> expected(std::begin(HELP_KEYS), std::end(HELP_KEYS));
    EXPECT_EQ(g_topics_in_help01, expected);
}

} // namespace
