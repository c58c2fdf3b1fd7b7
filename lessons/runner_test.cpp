// Tests of the lesson runner's own commands: frames in their three shapes, clearing rows (and
// with row 14 the keyboard diagram), text lines with and without tabs, drill blocks collected
// into the lesson area, and chaining to another section.
#include "lessons/runner.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "lessons/lesson_file.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

// Frame characters in the pictures below, as (code-page-437 byte, letter).
constexpr std::pair<unsigned char, char> FRAME_LETTERS[] = {
    {0xCD, '='},
    {0xB3, '|'},
    {0xD5, 'r'},
    {0xB8, 'q'},
    {0xD4, 'L'},
    {0xBE, 'J'},
};

std::string frame_picture(int row, int col, int width)
{
    std::string text = virtual_text(row, col, width);
    for (char& c : text)
        for (auto [byte, letter] : FRAME_LETTERS)
            if (static_cast<unsigned char>(c) == byte)
                c = letter;
    return text;
}

struct FrameCase {
    const char* line;
    std::vector<std::string> picture; // from the current row down, 12 columns, one row extra
};

const FrameCase FRAME_CASES[] = {
    {">S3,10\n", {"r========q  ", "|        |  ", "|        |  ", "L========J  ", "            "}},
    {">S2,2\n",  {"rq          ", "||          ", "LJ          ", "            "}                },
    {">S1,4\n",  {"r==q        ", "L==J        ", "            "}                                },
    {">S0,5\n",  {"=====       ", "            "}                                                },
    {">S0,0\n",  {"|           ", "|           ", "            "}                                },
    {">S1,0\n",  {"|           ", "|           ", "            "}                                },
    {">S3,0\n",  {"|           ", "|           ", "|           ", "|           ", "            "}},
    {">S\n",     {"|           ", "|           ", "            "}                                },
};

class RunnerTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        install_colour_scheme(3);
        screen_watch_start();
    }
    // Writes the lesson file and loads one of its sections.
    void load(const std::string& file, const char* section)
    {
        dir.write("VKLM.LSN", file);
        std::snprintf(g_lesson.name, sizeof g_lesson.name, "%s", section);
        ASSERT_EQ(load_lesson_section(), 0);
    }
    TempDir dir;
};

TEST_F(RunnerTest, FramesInAllThreeShapesLeaveTheRowWhereItWas)
{
    for (const FrameCase& c : FRAME_CASES) {
        SCOPED_TRACE(c.line);
        clear_screen();
        g_drill.current_row = 5;
        g_drill.current_col = 3;
        draw_frame(c.line);
        for (std::size_t i = 0; i < c.picture.size(); ++i)
            EXPECT_EQ(frame_picture(5 + static_cast<int>(i), 3, 12), c.picture[i]) << "row " << i;
        EXPECT_EQ(virtual_text(4, 0, 80), std::string(80, ' '));
        EXPECT_EQ(attr_at(5, 3), g_scheme.text);
        EXPECT_EQ(g_drill.current_row, 5);
    }
}

TEST_F(RunnerTest, FrameReachingPastTheRightEdgeIsCutThere)
{
    g_drill.current_row = 2;
    g_drill.current_col = 75;
    draw_frame(">S1,10\n");
    EXPECT_EQ(frame_picture(2, 75, 5), "r====");
    EXPECT_EQ(frame_picture(3, 75, 5), "L====");
    EXPECT_EQ(row_text(3).size(), 80u);
    EXPECT_EQ(row_text(4), ""); // nothing wrapped onto the next row
}

TEST_F(RunnerTest, ClearingRowsBlanksThemAndRowFourteenRemovesTheDiagram)
{
    for (int row = 0; row < 25; ++row)
        text_put(row, 0, 0x1F, std::string(80, 'x').c_str());
    g_diagram.enter_state = 'N';
    clear_rows(">C5,3\n"); // first after last: nothing
    clear_rows(">C3,5\n");
    EXPECT_EQ(g_diagram.enter_state, 'N');
    clear_rows(">C10,20\n");
    EXPECT_EQ(g_diagram.enter_state, ' ');
    for (int row = 0; row < 25; ++row) {
        bool cleared = (row >= 3 && row <= 5) || (row >= 10 && row <= 20);
        EXPECT_EQ(row_text(row), cleared ? "" : std::string(80, 'x')) << "row " << row;
    }
    EXPECT_EQ(attr_at(10, 0), g_scheme.text);
    // Rows off the screen are passed over (a minus sign makes the second number 3 here).
    clear_rows(">C-3,2\n");
    clear_rows(">C21,999\n");
    EXPECT_EQ(row_text(0), "");
    EXPECT_EQ(row_text(24), "");
}

TEST_F(RunnerTest, TextLinesGoOnConsecutiveRowsAndTabsThroughTheStandardOutput)
{
    load("@@TEXT\n>P3,2\nfirst line\nsecond line\nab\tcd\n", "TEXT");
    text_put(5, 0, 0x1E, std::string(80, ' ').c_str()); // the tab line keeps this attribute
    text_put(24, 0, 0x70, "bottom");
    ASSERT_EQ(run_lesson(), 0);
    EXPECT_EQ(row_text(3), "  first line");
    EXPECT_EQ(row_text(4), "  second line");
    EXPECT_EQ(row_text(5), "  ab    cd");
    EXPECT_EQ(attr_at(3, 2), g_scheme.text);
    EXPECT_EQ(attr_at(5, 8), 0x1E);
    EXPECT_EQ(g_drill.current_row, 6);
    EXPECT_EQ(row_text(24), ""); // the end of the section clears the bottom row
    EXPECT_EQ(g_diagram.enter_state, ' ');
}

TEST_F(RunnerTest, TextLinesAreCutAtEightyCharacters)
{
    g_drill.current_row = 7;
    g_drill.current_col = 0;
    std::string line(82, 'y');
    show_text_line((line + "\n").c_str());
    EXPECT_EQ(row_text(7), std::string(80, 'y'));
    EXPECT_EQ(row_text(8), "");
}

TEST_F(RunnerTest, DrillBlocksCollectTheirLinesWithTabsAsEightBlanks)
{
    load("@@DRILL\nx\n", "DRILL");
    toggle_drill_block(">D2,4\n");
    EXPECT_EQ(g_drill.first_drill_row, 2);
    EXPECT_EQ(g_drill.last_drill_row, 4);
    show_text_line("ab\tc\n");
    show_text_line("second\n");
    toggle_drill_block(">D\n");
    EXPECT_EQ(g_drill.pending_drill, 1);
    EXPECT_STREQ(lesson_drill_text(), "ab        c\nsecond\n");
    EXPECT_EQ(lesson_typed_text(), lesson_drill_text() + std::strlen(lesson_drill_text()) + 1);
    for (int row = 0; row < 25; ++row)
        EXPECT_EQ(row_text(row), "") << "drill lines are not shown when read";

    // A second block before any drill replaces the first one's text.
    toggle_drill_block(">D6,6\n");
    show_text_line("new\n");
    toggle_drill_block(">D\n");
    EXPECT_STREQ(lesson_drill_text(), "new\n");
    EXPECT_EQ(g_drill.first_drill_row, 6);
}

TEST_F(RunnerTest, DrillTextNeverCrowdsOutTheTypedText)
{
    load("@@DRILL\nx\n", "DRILL");
    toggle_drill_block(">D2,4\n");
    std::string line = std::string(9, '\t') + "z\n";
    for (int i = 0; i < 400; ++i)
        show_text_line(line.c_str());
    toggle_drill_block(">D\n");
    std::size_t length = std::strlen(lesson_drill_text());
    EXPECT_EQ(length % 74, 0u); // whole lines only
    EXPECT_GE(lesson_typed_room(), 1024u);
    EXPECT_EQ(lesson_drill_text()[length - 1], '\n');
}

TEST_F(RunnerTest, CommandLettersReachTheirUnitsInEitherCase)
{
    load("@@CMDS\n"
         ">u7,9\n" // the typing area
         ">mk\n"   // the keypad, by a letter folded to upper case
         ">MA\n"   // and back to the main keyboard
         ">Kab\n"  // key states: the letter as written
         ">b\n"    // no drill pending: a practice session
         ">D2,2\nxyz\n>D\n"
         ">T0\n" // a drill with no time at all: ends before any keystroke
         ">Q\n"  // an unknown letter: nothing
         "done\n",
         "CMDS");
    push_key(27, 10); // ends the practice
    push_key(13, 10); // its statistics box
    push_key(13, 10); // the timed drill's statistics box
    select_keyboard('A');
    ASSERT_EQ(run_lesson(), 0);
    EXPECT_TRUE(virtual_script_done());
    EXPECT_EQ(g_drill.typing_bottom, 9);
    EXPECT_EQ(g_keyboard_letter, 'A');
    EXPECT_EQ(find_key('a')->state, 'K');
    EXPECT_EQ(find_key('b')->state, 'K');
    EXPECT_TRUE(screen_watch_saw(" Practice Statistics "));
    EXPECT_TRUE(screen_watch_saw(" Drill Statistics "));
    EXPECT_EQ(g_drill.pending_drill, 0);
    bool done_shown = false;
    for (int row = 0; row < 25; ++row)
        done_shown = done_shown || row_text(row).find("done") != std::string::npos;
    EXPECT_TRUE(done_shown) << "the lesson went on after the unknown letter";
}

TEST_F(RunnerTest, AnLCommandChainsToTheNamedSection)
{
    std::string long_name(25, 'N');
    load("@@START\none\n>LNEXT\nnever\n@@NEXT\ntwo\n>L" + long_name + "\n@@" + long_name +
             "\nthree\n",
         "START");
    g_drill.current_row = 0;
    ASSERT_EQ(run_lesson(), 0);
    EXPECT_EQ(row_text(0), "one");
    EXPECT_EQ(row_text(1), "two");
    EXPECT_EQ(row_text(2), "three"); // a name too long for the lesson name still finds it
    EXPECT_EQ(row_text(3), "");
}

TEST_F(RunnerTest, AnLCommandToAMissingSectionEndsTheLesson)
{
    load("@@START\none\n>LNOWHERE\nafter\n", "START");
    g_drill.current_row = 0;
    text_put(24, 0, 0x70, "bottom");
    ASSERT_EQ(run_lesson(), 0);
    EXPECT_EQ(row_text(0), "one");
    EXPECT_EQ(row_text(1), "");
    EXPECT_EQ(row_text(24), "");
}

TEST_F(RunnerTest, SectionsChainingInALoopWithoutADrillOrPauseEndTheLesson)
{
    // Without a limit this never returns: nothing in the loop waits for a key.
    load("@@A\n>LB\n@@B\n>LA\n", "A");
    g_drill.current_row = 0;
    text_put(24, 0, 0x70, "bottom");
    ASSERT_EQ(run_lesson(), 0);
    EXPECT_EQ(row_text(24), ""); // ended as at the end of a section
    EXPECT_EQ(g_diagram.enter_state, ' ');
}

TEST_F(RunnerTest, AnLCommandWithoutTheLessonFileGoesOnInTheSection)
{
    load("@@START\none\n>LNEXT\nafter\n@@NEXT\ntwo\n", "START");
    ASSERT_EQ(dos_remove("VKLM.LSN"), 0); // the section stays in the lesson area
    g_drill.current_row = 0;
    ASSERT_EQ(run_lesson(), 0);
    EXPECT_TRUE(screen_watch_saw("Cannot find VKLM.LSN"));
    EXPECT_EQ(row_text(0), "one");
    EXPECT_EQ(row_text(1), "after");
    EXPECT_EQ(link_lesson_section(">LNEXT\n"), 1);
}

} // namespace
