// The main menu loop on the virtual machine: where the bar comes back after each command, the
// quit question, the tidy-up between passes, and the course-completion notice.
// Each flow shows its keys, its fixture lesson file and what must hold afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "keyboard/colour_scheme.h"
#include "lessons/lesson_file.h"
#include "platform/virtual_backend.h"
#include "shell/main_menu.h"
#include "shell/state.h"
#include "student/options.h"
#include "student/record.h"
#include "tests/support/key_script.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/boxes.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

using namespace press;

// Two short sections that show a line and end.
constexpr const char* LESSONS = "@@TUTORIAL\n"
                                "Welcome to the tutorial\n"
                                "@@LESSON03\n"
                                "Third finger reaches\n";

// The bottom row while the bar waits: the hints of its own keys, F4 and F3.
const std::string BAR_HINTS = std::string(50, ' ') + "F4 Guided practice  F3 Options";

class MainMenuTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        g_virtual.idle_cap = 1000; // a flow that runs out of keys ends quickly
        screen_watch_start();
        install_colour_scheme(3);
        init_student_record(g_program.student_record);
        std::strcpy(g_student.name, "ann");
        std::strcpy(g_student.file_name, "ann.pro");
        dir_.write("VKLM.LSN", LESSONS);
    }
    void TearDown() override { reset_program_state(); }

    // Runs the loop until it returns (true) or the keys run out at the bar (false).
    bool run_loop(const std::vector<Key>& keys)
    {
        press::keys(keys);
        try {
            run_main_menu();
        } catch (const ScriptExhausted&) {
            return false;
        }
        return true;
    }

    TempDir dir_;
};

TEST_F(MainMenuTest, ChosenLessonBringsBackItsPullDownEntry)
{
    // Choose Lesson, down to the fourth entry (LESSON03), Enter.
    EXPECT_FALSE(run_loop({RIGHT, DOWN, DOWN, DOWN, DOWN, ENTER}));
    EXPECT_TRUE(virtual_script_done());
    EXPECT_STREQ(g_lesson.name, "LESSON03");
    EXPECT_EQ(g_lesson.index, -1); // nothing is recorded
    EXPECT_GT(g_lesson.read_pos, 0u);
    EXPECT_FALSE(dir_.exists("ann.pro"));
    EXPECT_EQ(g_main_menu.menu_code, 2);
    EXPECT_EQ(g_main_menu.item_code, 4);
    // The bar is back on Choose Lesson with the pull-down open on that entry (frame at row
    // 3, column 30: interior row 3 is screen row 7).
    EXPECT_EQ(attr_at(2, 31), 0x40);
    ASSERT_NE(win_find("LSNMEN")->open, nullptr);
    EXPECT_EQ(virtual_text(7, 31, 36), " LESSON #3  THIRD  FINGER REACHES   ");
    EXPECT_EQ(attr_at(7, 31), 0x40);
    EXPECT_EQ(attr_at(4, 31), 0x07);
}

TEST_F(MainMenuTest, ChosenLessonThatIsMissingStillReturnsToItsEntry)
{
    // LESSON05 is not in the file: the loader says so, nothing runs, the pull-down returns.
    EXPECT_FALSE(run_loop({RIGHT, DOWN, CTRL_HOME, DOWN, DOWN, DOWN, DOWN, DOWN, ENTER}));
    EXPECT_STREQ(g_lesson.name, "LESSON05");
    EXPECT_EQ(g_main_menu.item_code, 6);
    ASSERT_NE(win_find("LSNMEN")->open, nullptr);
    EXPECT_EQ(attr_at(3 + 5 + 1, 31), 0x40); // entry 206 is on interior row 5
}

TEST_F(MainMenuTest, PullDownIsDrawnAfreshAfterEveryCommand)
{
    // Without the lesson file the loader only shows its notice (Esc closes it), and the
    // chosen pull-down is still open when the command ends; the bar's next pass must still
    // find a framed pull-down on the cleared screen.
    std::remove("VKLM.LSN");
    EXPECT_FALSE(run_loop({RIGHT, DOWN, DOWN, ENTER, ESC}));
    EXPECT_TRUE(virtual_script_done());
    EXPECT_TRUE(screen_watch_saw("VKLM.LSN"));
    EXPECT_EQ(g_main_menu.item_code, 2);
    EXPECT_EQ(virtual_char(3, 30), 0xC9); // the frame's corner
    EXPECT_EQ(virtual_text(5, 31, 36), " LESSON #1  HOME ROW KEYS           ");
    EXPECT_EQ(attr_at(5, 31), 0x40);
    EXPECT_EQ(row_text(20), ""); // nothing of the notice is left
}

// F3 at the bar: the options window over the bar, Space to change a field, Down to the next,
// F2 to keep what the fields show, Esc to leave everything as it was.
TEST_F(MainMenuTest, F3OpensTheOptionsWhichF2KeepsAndEscLeaves)
{
    const struct {
        const char* what;
        std::vector<Key> keys;
        bool kept;
    } cases[] = {
        {"F2 keeps",   {F3, SPACE, DOWN, DOWN, SPACE, F2}, true },
        {"Esc leaves", {F3, SPACE, DOWN, DOWN, SPACE, ESC}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        std::remove("ann.opt"); // the fixture folder outlives the cases
        EXPECT_FALSE(run_loop(c.keys));
        EXPECT_TRUE(virtual_script_done());
        EXPECT_TRUE(screen_watch_saw("Show errors as you type"));
        EXPECT_TRUE(screen_watch_saw("Keyboard ........................... pc"));
        EXPECT_EQ(win_find("OPTION")->open, nullptr);
        EXPECT_EQ(g_options.show_errors, c.kept);
        EXPECT_FALSE(g_options.error_bell);
        EXPECT_EQ(g_options.enter_after_line, c.kept);
        EXPECT_EQ(dir_.exists("ann.opt"), c.kept);
        if (c.kept) {
            std::string file = dir_.read("ann.opt");
            EXPECT_NE(file.find("show_errors=on\n"), std::string::npos) << file;
            EXPECT_NE(file.find("enter_after_line=on\n"), std::string::npos) << file;
        }
        EXPECT_FALSE(dir_.exists("ann.pro")) << "the profile is not written by the options";
        // The bar is as it was under the window, its hint included.
        EXPECT_EQ(attr_at(2, 18), 0x40);
        EXPECT_NE(row_text(2).find("Next Lesson"), std::string::npos);
        for (int r = 4; r < 24; ++r)
            EXPECT_EQ(row_text(r), "") << "row " << r;
        EXPECT_EQ(row_text(24), BAR_HINTS);
        EXPECT_EQ(attr_at(24, 70), 0x30);
    }
}

TEST_F(MainMenuTest, OnlyTheF3KeyOpensTheOptions)
{
    // Byte 212 as a character (an accented letter's place in the code page) is not F3.
    EXPECT_FALSE(run_loop({ch('\xD4'), ENTER}));
    EXPECT_FALSE(screen_watch_saw("Show errors as you type"));
}

// F4 runs guided practice over the whole screen and gives the bar back as it was; without a
// word list it cannot start, and says so.
TEST_F(MainMenuTest, F4RunsGuidedPracticeAndTheBarComesBack)
{
    std::vector<std::uint8_t> before(80 * 25 * 2);
    EXPECT_FALSE(run_loop({}));
    rect_save(0, 0, 80, 25, before.data());
    screen_watch_start();
    EXPECT_FALSE(run_loop({F4, ESC}));
    EXPECT_TRUE(virtual_script_done());
    EXPECT_TRUE(screen_watch_saw("Guided practice is made of its words"));
    std::vector<std::uint8_t> after(80 * 25 * 2);
    rect_save(0, 0, 80, 25, after.data());
    EXPECT_EQ(after, before);
    EXPECT_EQ(row_text(24), BAR_HINTS);
    EXPECT_EQ(attr_at(24, 50), 0x30);
    EXPECT_EQ(attr_at(24, 70), 0x30);
    // Byte 213 as a character (an accented letter's place in the code page) is not F4.
    screen_watch_start();
    EXPECT_FALSE(run_loop({ch('\xD5'), ENTER}));
    EXPECT_FALSE(screen_watch_saw("Guided practice is made of its words"));
}

TEST_F(MainMenuTest, TheHintStaysWhenAPullDownCloses)
{
    EXPECT_FALSE(run_loop({RIGHT, DOWN, ESC}));
    EXPECT_EQ(row_text(24), BAR_HINTS);
}

// The F3 hint shows only where F3 acts: at the bar, not while a pull-down is open (also one
// that reopens at once after a chosen lesson) nor while the options window is.
TEST_F(MainMenuTest, TheF3HintShowsOnlyWhereF3Acts)
{
    // LESSON05 is missing: a notice, then its pull-down again; Esc to the bar, F3, Esc.
    EXPECT_FALSE(run_loop({RIGHT, DOWN, CTRL_HOME, DOWN, DOWN, DOWN, DOWN, DOWN, ENTER, ESC, F3,
                           ESC}));
    EXPECT_TRUE(virtual_script_done());
    int pulldowns = 0, options = 0, bars = 0;
    for (const std::string& screen : screen_watch_screens()) {
        bool hint = screen.find("F3 Options") != std::string::npos ||
                    screen.find("F4 Guided practice") != std::string::npos;
        if (screen.find("Press Esc to backup") != std::string::npos) {
            ++pulldowns;
            EXPECT_FALSE(hint) << screen;
        } else if (screen.find("Show errors as you type") != std::string::npos) {
            ++options;
            EXPECT_FALSE(hint) << screen;
        } else {
            // The bar waiting for keys (the one that opens its pull-down at once has none).
            bars += hint ? 1 : 0;
        }
    }
    EXPECT_GE(pulldowns, 2);
    EXPECT_GE(options, 1);
    EXPECT_GE(bars, 2) << "at the start and back from the pull-down";
    EXPECT_EQ(row_text(24), BAR_HINTS) << "back with the bar";
}

struct CommandCase {
    const char* what;
    std::vector<Key> keys; // the command and whatever its screen needs to end
};

TEST_F(MainMenuTest, OtherCommandsReturnToNextLesson)
{
    const CommandCase cases[] = {
        {"Next Lesson",        {ENTER}              },
        {"Statistics",         {ch('s'), ENTER}     },
        {"Practice",           {ch('p'), ESC, ENTER}},
        {"Manual",             {ch('m'), ESC}       },
        {"Quit declined",      {ch('q'), ch('n')}   },
        {"Quit left with Esc", {ch('q'), ESC}       },
        {"Quit showing Yes, left with Esc", {ch('q'), ch(' '), ESC}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // A pass through the lesson pull-down first, so that the codes have something to
        // forget: Choose Lesson, the tutorial.
        std::vector<Key> keys = {RIGHT, DOWN, ENTER, ESC, LEFT};
        keys.insert(keys.end(), c.keys.begin(), c.keys.end());
        EXPECT_FALSE(run_loop(keys));
        EXPECT_TRUE(virtual_script_done());
        EXPECT_EQ(g_main_menu.menu_code, 0);
        EXPECT_EQ(g_main_menu.item_code, 0);
        EXPECT_FALSE(g_main_menu.quit);
        EXPECT_EQ(attr_at(2, 18), 0x40); // Next Lesson highlighted
        EXPECT_EQ(win_find("LSNMEN")->open, nullptr);
        EXPECT_EQ(win_find("QUIT01")->open, nullptr);
        for (int r = 4; r < 24; ++r) // the command's screen has been cleared away
            EXPECT_EQ(row_text(r), "") << "row " << r;
        EXPECT_EQ(row_text(24), BAR_HINTS) << "only the bar's hint";
    }
}

TEST_F(MainMenuTest, NextLessonForANewStudentIsTheTutorial)
{
    EXPECT_FALSE(run_loop({ENTER}));
    EXPECT_STREQ(g_lesson.name, "TUTORIAL");
    EXPECT_EQ(g_lesson.index, 0);
    EXPECT_GT(g_lesson.read_pos, 0u);
}

TEST_F(MainMenuTest, QuitAsksAndYesEndsTheLoop)
{
    const CommandCase cases[] = {
        {"y",                               {ch('q'), ch('y')}                      },
        {"Space shows Yes, Enter takes it", {ch('q'), ch(' '), ENTER}               },
        {"No first, then yes",              {ch('q'), ch('n'), ch('q'), ch('Y')}    },
        {"Esc first, then yes",             {ch('q'), ESC, CTRL_END, ENTER, ch('y')}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        EXPECT_TRUE(run_loop(c.keys));
        EXPECT_TRUE(virtual_script_done());
        EXPECT_TRUE(g_main_menu.quit);
        EXPECT_TRUE(screen_watch_saw("Exiting Keyloom"));
        EXPECT_TRUE(screen_watch_saw("Are you sure No "));
        EXPECT_TRUE(screen_watch_saw("<SPACE to Select, F2 to Accept>"));
        for (int r = 0; r < 25; ++r) // the last pass ended with a cleared screen
            EXPECT_EQ(row_text(r), "") << "row " << r;
        EXPECT_EQ(win_find("QUIT01")->open, nullptr);
    }
}

TEST_F(MainMenuTest, QuitQuestionLayout)
{
    press::keys({ch('q')});
    EXPECT_THROW(run_main_menu(), ScriptExhausted);
    // "QUIT01": frame at row 9, column 10, 60 columns; the question on interior row 3.
    EXPECT_EQ(virtual_text(11, 11, 60),
              std::string(22, ' ') + "Exiting Keyloom" + std::string(23, ' '));
    EXPECT_EQ(virtual_text(13, 32, 16), "Are you sure No ");
    EXPECT_EQ(attr_at(13, 45), 0x17);
    EXPECT_EQ(cursor_get(0), 13 * 256 + 45);
}

// The notice as the end of the course shows it, seen while it waits.
std::vector<std::string> g_notice_lines;

void watch_notice()
{
    std::vector<std::string> lines = window_interior("ERROR");
    if (!lines.empty())
        g_notice_lines = lines;
}

TEST_F(MainMenuTest, NoticeShowsItsLinesForFiveSeconds)
{
    g_notice_lines.clear();
    g_virtual.on_present = watch_notice;
    text_put(24, 0, 0x70, "old bottom row");
    show_notice("Congratulations! You have completed;the Vantorel Keyloom course");
    g_virtual.on_present = nullptr;
    const std::vector<std::string> shown = {
        std::string(7, ' ') + "Congratulations! You have completed" + std::string(8, ' '),
        std::string(11, ' ') + "the Vantorel Keyloom course" + std::string(12, ' '),
        std::string(50, ' '),
    };
    EXPECT_EQ(g_notice_lines, shown);
    EXPECT_EQ(win_find("ERROR")->open, nullptr);
    EXPECT_EQ(row_text(24), "");
    EXPECT_GE(g_virtual.clock, 500u); // five seconds with no key
    EXPECT_LT(g_virtual.clock, 700u);
    EXPECT_EQ(g_virtual.bells, 0);
}

TEST_F(MainMenuTest, NoticeEndsOnAKeyAndKeepsFurtherSeparatorsInItsLastLine)
{
    g_notice_lines.clear();
    g_virtual.on_present = watch_notice;
    virtual_push('x', 0, 20);
    show_notice("one;two;three;four;five");
    g_virtual.on_present = nullptr;
    EXPECT_LT(g_virtual.clock, 100u);
    EXPECT_TRUE(virtual_script_done());
    // Four lines in three rows: the first has scrolled away.
    ASSERT_EQ(g_notice_lines.size(), 3u);
    EXPECT_NE(g_notice_lines[0].find("two"), std::string::npos);
    EXPECT_NE(g_notice_lines[2].find("four;five"), std::string::npos);
}

} // namespace
