// Tests of the practice session: the menu's practice under the whole keyboard, line ends at
// Enter and at the right edge, a full typing area counted and reused, Backspace, and the
// keypad taking only its own keys.
#include "lessons/practice.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "lessons/lesson_file.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "tests/support/test_support.h"
#include "toolkit/fields.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

// The statistics box as it was last shown while waiting.
std::vector<std::string> g_box;
std::string g_box_border;

void practice_test_watch()
{
    for (const char* name : {"STATA", "STATN"}) {
        std::vector<std::string> lines = window_interior(name);
        if (lines.empty())
            continue;
        g_box = lines;
        g_box_border = row_text(win_find(name)->open->top);
    }
}

std::string practice_trimmed(const std::string& s)
{
    std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? "" : s.substr(0, end + 1);
}

class PracticeFlow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        bind_draw_routines();
        g_virtual.on_present = practice_test_watch;
        g_program.screen_attr = 7;
        g_box.clear();
        g_box_border.clear();
    }
    // Practises from the menu with the keys typed so far, then Esc; the Enter that closes
    // the box comes a hundredth later, so the box's flush of type-ahead leaves it.
    void practise_from_menu()
    {
        push_key('\x1b');
        push_key('\r', 1);
        EXPECT_EQ(practice_from_menu(), 0);
        EXPECT_TRUE(virtual_script_done());
    }
    std::string box_line(int row) const
    {
        return row < static_cast<int>(g_box.size()) ? practice_trimmed(g_box[row]) : "";
    }
};

TEST_F(PracticeFlow, FromTheMenuTheWholeKeyboardIsShownAndHelloCountsSix)
{
    push_text("hello\r");
    practise_from_menu();
    EXPECT_EQ(row_text(0),
              "         PRACTICE SESSION - Type any words or characters then press ESC");
    EXPECT_EQ(attr_at(0, 0), g_scheme.drill_text);
    EXPECT_EQ(attr_at(0, 79), g_scheme.drill_text);
    EXPECT_EQ(row_text(1), "hello");
    EXPECT_EQ(attr_at(1, 0), g_scheme.text);
    EXPECT_EQ(g_drill.characters, 6);
    EXPECT_EQ(g_drill.typed_length, 6);
    EXPECT_EQ(g_drill.errors, 0);
    EXPECT_EQ(g_drill.current_row, 1) << "the typing area begins below the title";
    EXPECT_EQ(box_line(1), " Number of characters   6");
    EXPECT_EQ(box_line(2), " Number of errors       0");
    EXPECT_EQ(box_line(3), " Accuracy rating    100.0%");
    EXPECT_EQ(box_line(7), " Number of words        2");
    EXPECT_NE(g_box_border.find(" Practice Statistics "), std::string::npos);
    // Every key of the main keyboard was drawn framed and reversed, then struck keys fell back.
    for (const KeyEntry* k = g_main_keys; k->kind != KIND_END; ++k) {
        SCOPED_TRACE(static_cast<int>(k->unshifted));
        EXPECT_TRUE(k->state == 'I' || k->state == 'R');
    }
    EXPECT_EQ(find_key('h')->state, 'R');
    EXPECT_EQ(find_key('h')->unshifted_strokes, 1);
    EXPECT_EQ(g_diagram.enter_state, ' ') << "the diagram counts as gone afterwards";
    EXPECT_EQ(g_virtual.bells, 1);
}

TEST_F(PracticeFlow, OnTheGermanKeyboardEveryKeyIsShownAndUmlautsCount)
{
    dos_set_data_directory((source_path("data") + "/").c_str());
    ASSERT_EQ(keyboard_choose("de"), 0);
    push_text("Gr\x81\xE1" "e #");
    practise_from_menu();
    EXPECT_EQ(row_text(1), "Gr\x81\xE1" "e #");
    EXPECT_EQ(g_drill.characters, 7);
    for (KeyEntry* table : {g_main_keys, g_main_extra_keys})
        for (const KeyEntry* k = table; k->kind != KIND_END; ++k) {
            SCOPED_TRACE(static_cast<int>(k->unshifted));
            EXPECT_TRUE(k->state == 'I' || k->state == 'R');
        }
    // The umlaut and sharp s keys stand where [ and - stand on the PC keyboard.
    EXPECT_EQ(g_main_keys[35].unshifted_strokes, 1);
    EXPECT_EQ(g_main_keys[0].unshifted_strokes, 1);
    EXPECT_EQ(g_main_extra_keys[0].unshifted, '#');
    EXPECT_EQ(g_main_extra_keys[0].unshifted_strokes, 1);
    EXPECT_EQ(virtual_text(16, 63, 3), " \x84 ") << "the a-umlaut key's face";
}

TEST_F(PracticeFlow, EscFirstGivesAllZeros)
{
    practise_from_menu();
    EXPECT_EQ(g_drill.characters, 0);
    EXPECT_EQ(g_drill.elapsed, 0);
    EXPECT_EQ(box_line(3), " Accuracy rating    100.0%");
    EXPECT_EQ(box_line(5), " Elapsed seconds      0.0");
    EXPECT_EQ(box_line(8), " Words per minute     0.0");
}

TEST_F(PracticeFlow, TheSixthLineStartsAgainOnRowOne)
{
    push_text("l1\rl2\rl3\rl4\r");
    push_text("l5\r");
    push_text("six");
    practise_from_menu();
    EXPECT_EQ(row_text(1), "six");
    for (int row = 2; row <= 5; ++row)
        EXPECT_EQ(row_text(row), "") << row;
    EXPECT_EQ(g_drill.characters, 5 * 3 + 3) << "the cleared lines were counted first";
}

TEST_F(PracticeFlow, ALineReachingColumn79ContinuesOnTheNextRow)
{
    push_text(std::string(79, 'a'));
    push_key('b');
    practise_from_menu();
    EXPECT_EQ(row_text(1), std::string(79, 'a'));
    EXPECT_EQ(row_text(2), "b");
    EXPECT_EQ(g_drill.characters, 79 + 1 + 1) << "the line break counts";
}

TEST_F(PracticeFlow, BackspaceErasesOverTheLineEnd)
{
    push_text("ab\r");
    push_key('\b'); // the line break: back to the end of the first line
    push_key('\b'); // the b
    push_text("c d");
    practise_from_menu();
    EXPECT_EQ(row_text(1), "ac d");
    EXPECT_EQ(row_text(2), "");
    EXPECT_EQ(std::string(lesson_typed_text()), "ac d");
    EXPECT_EQ(g_drill.characters, 4);
}

TEST_F(PracticeFlow, TabAndABlankAtColumnZeroAreIgnored)
{
    push_text(" \ta\tb");
    practise_from_menu();
    EXPECT_EQ(row_text(1), "ab");
    EXPECT_EQ(g_drill.characters, 2);
    EXPECT_EQ(find_key(KEY_TAB)->shifted_strokes, 2) << "Tab still lights and counts";
}

TEST_F(PracticeFlow, BackspaceAtTheTopOfAFreshAreaKeepsWhatWasCounted)
{
    push_text("ab\rab\rab\rab\rab\r"); // fills rows 1 to 5; the area is counted and cleared
    push_key('\b');
    push_key('c');
    practise_from_menu();
    EXPECT_EQ(row_text(1), "c");
    EXPECT_EQ(g_drill.characters, 5 * 3 + 1);
}

TEST_F(PracticeFlow, TheKeypadTakesOnlyItsOwnKeys)
{
    // A lesson's B command on the keypad: no diagram, the lesson's typing area.
    select_keyboard('N');
    g_drill.current_row = 10;
    g_drill.typing_bottom = 12;
    push_text("a1.-+z");
    push_scan(scan::LEFT);
    push_text("\b2\r9");
    push_key('\x1b');
    push_key('\r', 1);
    EXPECT_EQ(run_practice_session(), 0);
    EXPECT_TRUE(virtual_script_done());
    EXPECT_EQ(row_text(10),
              "       PRACTICE SESSION - Type numbers on numeric keypad then press ESC");
    EXPECT_EQ(row_text(11), "1.-2");
    EXPECT_EQ(row_text(12), "9");
    EXPECT_EQ(g_drill.current_row, 11);
    EXPECT_EQ(g_drill.characters, 6); // "1.-2", the line break and "9"
    EXPECT_EQ(find_key('+')->shifted_strokes, 1);
    EXPECT_EQ(row_text(24).substr(28), "PRESS ENTER TO CONTINUE");
    EXPECT_NE(g_box_border.find(" Practice Statistics "), std::string::npos);
}

} // namespace
