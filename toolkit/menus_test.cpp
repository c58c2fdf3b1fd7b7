// The menu engines on the virtual machine, over a small bar and pull-down of the tests' own:
// moving along the bar past decorations, letters, preselection, the pull-down's home item,
// skipped items, neighbours and flags, walking the bar with pull-downs open, and F1.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "help/help.h"
#include "platform/virtual_backend.h"
#include "tests/support/key_script.h"
#include "tests/support/test_support.h"
#include "toolkit/hooks.h"
#include "toolkit/menus.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

using namespace press;

// Short names for the case table of the pull-down.
constexpr int CHOSEN = MENU_CHOSEN, BACK = MENU_BACK, OUT_L = MENU_LEFT, OUT_R = MENU_RIGHT;

std::uint16_t NORMAL = 0x07, SELECTED = 0x40, DESCRIBED = 0x70, DECORATION = 0x30;

// clang-format off
// Columns: code, row, column, normal attr, selected attr, label, description row, column,
//          attr, description, pull-down window, help window, help key.
const BarItem BAR[] = {
    {0,    0, 0,  &DECORATION, &DECORATION, "Legend"},
    {0,    1, 0,  &DECORATION, &DECORATION, "Title"},
    {10,   2, 0,  &NORMAL, &SELECTED, "Alpha",
     0, 24, &DESCRIBED, " about Alpha", "",       "HELP02", "ALPHA"},
    {20,   2, 10, &NORMAL, &SELECTED, "Beta",
     0, 24, &DESCRIBED, " about Beta",  "LSNMEN", "HELP01", "BETA"},
    {30,   2, 20, &NORMAL, &SELECTED, " Gamma",
     0, 24, &DESCRIBED, " about Gamma", "LSNMEN", "HELP01", ""},
    {30.5, 2, 30, &NORMAL, &SELECTED, "Bravo",
     0, 24, &DESCRIBED, " about Bravo", "",       "HELP01", "BRAVO"},
    {-1},
};

// Columns: code, row, column, left, right, normal attr, label, description, help key.
// The end marker's magnitude 2 makes "One" the home item; the code-0 rows are passed over.
const MenuItem PULL[] = {
    {0,   0, 0, -1, -1, &NORMAL, " ------", "",          ""},
    {101, 1, 0, -1, 4,  &NORMAL, " One",    "first one", "ONE"},
    {102, 2, 0, -1, -1, &NORMAL, " Two",    "second",    "TWO"},
    {0,   3, 0, -1, -1, &NORMAL, " Zed",    "",          ""},
    {103, 4, 0, 1,  -1, &NORMAL, " Three",  "third",     ""},
    {-2},
};
// clang-format on

class MenusTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        virtual_reset();
        screen_reset();
        screen_mode_query();
        windows_reset();
        help_reset();
        help_hooks_install();
        g_virtual.idle_cap = 100;
        lsnmen_ = win_find("LSNMEN");
        if (lsnmen_->items != PULL) // a case table calls SetUp again: keep the first
            saved_items_ = lsnmen_->items;
        lsnmen_->items = PULL; // the bar's pull-down window carries the test menu
    }
    void TearDown() override
    {
        lsnmen_->items = saved_items_;
        g_virtual.on_present = nullptr;
        windows_reset();
        help_reset();
        toolkit_hooks_reset();
    }

    // Runs the bar over the test data; the outcome's code, or -99 when the keys ran out.
    double run_bar(const std::vector<Key>& keys, int preselect = 0, int open_flag = 0)
    {
        press::keys(keys);
        try {
            EXPECT_EQ(menu_bar_run(BAR, preselect, open_flag, &outcome_), 0);
        } catch (const ScriptExhausted&) {
            return -99;
        }
        return outcome_.code;
    }

    // Runs the test pull-down in a window of its own; the result, or -99 when the keys ran
    // out. A negative description row means the window has no description line.
    int run_pull(const std::vector<Key>& keys, int flags, int preselect = 0, int desc_row = 0)
    {
        window_ = window_create(5, 40, "", 20, 6, 0x07, 0x03, 0x07, 0x17, desc_row, 24, 0x70);
        press::keys(keys);
        try {
            return menu_pulldown_run(window_, PULL, preselect, flags, &outcome_);
        } catch (const ScriptExhausted&) {
            return -99;
        }
    }

    void destroy_pull()
    {
        if (window_ != nullptr)
            window_destroy(window_);
        window_ = nullptr;
    }

    MenuOutcome outcome_;
    WindowDef* lsnmen_ = nullptr;
    const MenuItem* saved_items_ = nullptr;
    Window* window_ = nullptr;
};

TEST_F(MenusTest, BarStartsOnTheFirstSelectableItem)
{
    EXPECT_EQ(run_bar({}), -99);
    EXPECT_EQ(row_text(0), "Legend" + std::string(18, ' ') + " about Alpha");
    EXPECT_EQ(attr_at(0, 0), 0x30);
    EXPECT_EQ(attr_at(0, 25), 0x70);
    EXPECT_EQ(attr_at(2, 0), 0x40);  // Alpha selected
    EXPECT_EQ(attr_at(2, 10), 0x07); // Beta normal
    EXPECT_EQ(virtual_text(24, 0, 19), std::string(19, ' '));
}

struct BarCase {
    const char* what;
    std::vector<Key> keys;
    double code;
};

TEST_F(MenusTest, BarMovesBetweenSelectableItemsOnly)
{
    // clang-format off
    // Columns: what, keys, code chosen (-99: still waiting, here in Beta's pull-down).
    const BarCase cases[] = {
        {"Enter chooses the first item",           {ENTER},                         10},
        {"Left from the first wraps to the last",  {LEFT, ENTER},                   30.5},
        {"Right from the last wraps to the first", {LEFT, RIGHT, ENTER},            10},
        {"Ctrl-End goes to the last",              {CTRL_END, ENTER},               30.5},
        {"Ctrl-Home goes to the first",            {LEFT, CTRL_HOME, ENTER},        10},
        {"Esc, Up, Space and digits do nothing",   {ESC, UP, SPACE, ch('7'), ENTER}, 10},
        {"a letter activates at once",             {ch('b')},                       -99},
        {"a letter search goes round the bar",     {LEFT, ch('a')},                 10},
        {"a letter search starts at the selected", {LEFT, ch('B')},                 30.5},
        {"an unknown letter does nothing",         {ch('z'), ENTER},                10},
    };
    // clang-format on
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EXPECT_EQ(run_bar(c.keys), c.code);
        EXPECT_TRUE(virtual_script_done());
        TearDown();
    }
}

TEST_F(MenusTest, LetterFindsALabelAfterItsLeadingBlank)
{
    EXPECT_EQ(run_bar({ch('g')}), -99); // " Gamma" is selected and opens its pull-down
    EXPECT_EQ(attr_at(2, 21), 0x40);
    EXPECT_NE(win_find("LSNMEN")->open, nullptr);
}

TEST_F(MenusTest, BarOutcomeHoldsLabelAndDescription)
{
    EXPECT_EQ(run_bar({LEFT, ENTER}), 30.5);
    EXPECT_STREQ(outcome_.label, "Bravo");
    EXPECT_STREQ(outcome_.description, " about Bravo");
    EXPECT_EQ(attr_at(2, 30), 0x40);
    EXPECT_EQ(attr_at(2, 0), 0x07);
}

TEST_F(MenusTest, PreselectTruncatesCodesAndTakesTheLastMatch)
{
    // 30 matches both Gamma (30) and Bravo (30.5, truncated): the last one starts selected.
    EXPECT_EQ(run_bar({ENTER}, 30), 30.5);
    EXPECT_EQ(run_bar({ENTER}, 99), 10); // no match: the first item
}

TEST_F(MenusTest, OpenFlagOpensThePullDownAtOnce)
{
    // The waiting x is consumed without effect; the pull-down opens on code 102.
    EXPECT_EQ(run_bar({ch('x'), ENTER}, 20, 102), 102);
    EXPECT_STREQ(outcome_.label, " Two");
    EXPECT_STREQ(outcome_.description, "second");
    EXPECT_NE(win_find("LSNMEN")->open, nullptr); // left open for the caller
    EXPECT_TRUE(virtual_script_done());
}

TEST_F(MenusTest, PullDownShowsTheBackupHint)
{
    EXPECT_EQ(run_bar({RIGHT, DOWN}), -99);
    EXPECT_EQ(virtual_text(24, 0, 19), "Press Esc to backup");
    // LSNMEN's frame is at row 3, column 30: "One", the home item, is highlighted.
    EXPECT_EQ(virtual_text(5, 31, 4), " One");
    EXPECT_EQ(attr_at(5, 31), 0x40);
    EXPECT_EQ(attr_at(4, 31), 0x07);
    EXPECT_EQ(row_text(0).substr(24), "first one");
}

TEST_F(MenusTest, BackingOutClearsTheWorkArea)
{
    // Something on the work area before: it is blank once the pull-down closes.
    text_put(20, 5, 0x1E, "left over");
    EXPECT_EQ(run_bar({RIGHT, DOWN, ESC}), -99);
    EXPECT_EQ(win_find("LSNMEN")->open, nullptr);
    for (int r = 4; r < 25; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(row_text(r), "");
        EXPECT_EQ(attr_at(r, 40), 0x07);
    }
    EXPECT_EQ(row_text(0).substr(24), " about Beta");
    EXPECT_EQ(row_text(3), ""); // the pull-down's frame is gone from the bar rows too
}

TEST_F(MenusTest, LeftAndRightWalkTheBarWithPullDownsOpen)
{
    // Right on "Two" in Beta's pull-down (no neighbour, flag bit 0) moves to Gamma and opens
    // its pull-down; Right there moves to Bravo, which has none, and waits on the bar.
    EXPECT_EQ(run_bar({RIGHT, DOWN, DOWN, RIGHT, CTRL_END, ENTER}), 103);
    EXPECT_EQ(attr_at(2, 21), 0x40); // Gamma selected on the bar
    EXPECT_EQ(attr_at(2, 10), 0x07);
    EXPECT_EQ(run_bar({RIGHT, DOWN, DOWN, RIGHT, DOWN, RIGHT}), -99);
    EXPECT_EQ(attr_at(2, 30), 0x40);
    EXPECT_EQ(win_find("LSNMEN")->open, nullptr);
    EXPECT_EQ(row_text(0).substr(24), " about Bravo");
    EXPECT_EQ(run_bar({RIGHT, DOWN, LEFT, ENTER}), 10); // Left from Beta: Alpha, no pull-down
}

struct PullCase {
    const char* what;
    std::vector<Key> keys;
    int flags;
    int result;
    double code;
};

TEST_F(MenusTest, PullDownKeys)
{
    // clang-format off
    // Columns: what, keys, flags, result, code in the outcome.
    const PullCase cases[] = {
        {"Enter chooses the home item",      {ENTER},                            0, CHOSEN, 101},
        {"Down passes over a code-0 item",   {DOWN, DOWN, ENTER},                0, CHOSEN, 103},
        {"Down past the last wraps to home", {CTRL_END, DOWN, ENTER},            0, CHOSEN, 101},
        {"Up on home goes to the last",      {UP, ENTER},                        0, CHOSEN, 103},
        {"Up on home leaves with bit 1",     {UP},                               2, BACK,   0},
        {"Up passes over a code-0 item",     {CTRL_END, UP, ENTER},              2, CHOSEN, 102},
        {"Ctrl-Home goes home",              {DOWN, CTRL_HOME, ENTER},           0, CHOSEN, 101},
        {"Right follows a neighbour",        {RIGHT, ENTER},                     1, CHOSEN, 103},
        {"Left follows a neighbour",         {CTRL_END, LEFT, ENTER},            1, CHOSEN, 101},
        {"no left neighbour, bit 0: leave",  {LEFT},                             1, OUT_L,  0},
        {"no right neighbour, bit 0: leave", {DOWN, RIGHT},                      1, OUT_R,  0},
        {"without bit 0 Left stays",         {LEFT, ENTER},                      2, CHOSEN, 101},
        {"Esc backs out",                    {DOWN, ESC},                        0, BACK,   0},
        {"a letter chooses at once",         {ch('t')},                          0, CHOSEN, 102},
        {"a letter starts at the selected",  {DOWN, ch('T')},                    0, CHOSEN, 102},
        {"the letter search wraps to home",  {CTRL_END, ch('o')},                0, CHOSEN, 101},
        {"no letter chooses a skipped item", {ch('z'), ch('x'), ENTER},          0, CHOSEN, 101},
        {"Space, Home, End, digits: nothing", {SPACE, HOME, END, ch('1'), ENTER}, 0, CHOSEN, 101},
    };
    // clang-format on
    for (const PullCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        outcome_.code = 55;
        EXPECT_EQ(run_pull(c.keys, c.flags), c.result);
        EXPECT_EQ(outcome_.code, c.code);
        EXPECT_TRUE(virtual_script_done());
        destroy_pull();
        TearDown();
    }
}

TEST_F(MenusTest, PullDownPreselectsByExactCode)
{
    EXPECT_EQ(run_pull({ENTER}, 0, 103), MENU_CHOSEN);
    EXPECT_EQ(outcome_.code, 103);
    destroy_pull();
    EXPECT_EQ(run_pull({ENTER}, 0, 104), MENU_CHOSEN); // no such code: the home item
    EXPECT_EQ(outcome_.code, 101);
    destroy_pull();
}

TEST_F(MenusTest, PullDownDrawsInTheWindowAttributes)
{
    // Window frame at row 5, column 40; highlight 0x17; labels in their normal attribute.
    EXPECT_EQ(run_pull({DOWN}, 0), -99);
    EXPECT_EQ(virtual_text(8, 41, 4), " Two");
    EXPECT_EQ(attr_at(8, 41), 0x17);
    EXPECT_EQ(attr_at(7, 41), 0x07); // One, selected before, redrawn normal
    EXPECT_EQ(row_text(0).substr(24), "second");
    destroy_pull();
}

TEST_F(MenusTest, PullDownWithoutDescriptionLine)
{
    std::strcpy(outcome_.description, "kept");
    EXPECT_EQ(run_pull({ENTER}, 0, 0, -1), MENU_CHOSEN);
    EXPECT_STREQ(outcome_.label, " One");
    EXPECT_STREQ(outcome_.description, "kept");
    EXPECT_EQ(row_text(0), "");
    destroy_pull();
}

TEST_F(MenusTest, OpenRunReportsAnUnknownWindow)
{
    outcome_.code = 7;
    std::strcpy(outcome_.label, "old");
    EXPECT_EQ(menu_open_run("NOSUCH", 0, &outcome_), WIN_UNKNOWN);
    EXPECT_EQ(outcome_.code, 0);
    EXPECT_STREQ(outcome_.label, "");
}

// The pull-down run by name is the one attached to the window; without items there is none.
TEST_F(MenusTest, OpenRunRunsTheItemsAttachedToTheWindow)
{
    ASSERT_EQ(win_attach_items("LSNMEN", nullptr), WIN_OK);
    EXPECT_EQ(menu_open_run("LSNMEN", 0, &outcome_), MENU_BACK);
    win_close("LSNMEN");
    ASSERT_EQ(win_attach_items("lsnmen", PULL), WIN_OK);
    press::keys({DOWN, ENTER});
    EXPECT_EQ(menu_open_run("LSNMEN", 0, &outcome_), MENU_CHOSEN);
    EXPECT_EQ(outcome_.code, 102);
    EXPECT_STREQ(outcome_.label, " Two");
    EXPECT_TRUE(virtual_script_done());
}

// F1: the help shows the message for missing help files in the window it was given.
std::string g_help_seen;

void watch_help_window()
{
    for (const char* name : {"HELP01", "HELP02", "LSNMEN"}) {
        for (const std::string& line : window_interior(name))
            if (line.find("Help files could not be found") != std::string::npos)
                g_help_seen = name;
    }
}

TEST_F(MenusTest, F1PassesTheBarItemsHelpWindow)
{
    g_help_seen.clear();
    g_virtual.on_present = watch_help_window;
    EXPECT_EQ(run_bar({F1, ESC, ENTER}), 10);
    EXPECT_EQ(g_help_seen, "HELP02");
    EXPECT_EQ(win_find("HELP02")->open, nullptr);
}

TEST_F(MenusTest, F1WithoutHelpKeyDoesNothing)
{
    g_help_seen.clear();
    g_virtual.on_present = watch_help_window;
    // Gamma has no help key: were help shown, Enter would only dismiss it.
    EXPECT_EQ(run_bar({CTRL_END, LEFT, F1, RIGHT, ENTER}), 30.5);
    EXPECT_EQ(g_help_seen, "");
}

TEST_F(MenusTest, F1InAPullDownPassesNoWindow)
{
    g_help_seen.clear();
    g_virtual.on_present = watch_help_window;
    EXPECT_EQ(run_bar({RIGHT, DOWN, F1, ESC, ENTER}), 101);
    EXPECT_EQ(g_help_seen, "HELP01"); // the default, not the pull-down's own window
}

} // namespace
