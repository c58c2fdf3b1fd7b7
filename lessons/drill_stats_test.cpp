// Tests of the drill statistics: the figures and their formatted lines, the box with its title,
// and the wait for Enter with and without a keyboard diagram (prompt, blinking Enter key, F2,
// and the question before leaving a lesson).
#include "lessons/drill_stats.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "lessons/lesson_file.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "tests/support/test_support.h"
#include "toolkit/fields.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

// What the windows showed the last time the screen was presented with them open.
std::vector<std::string> g_box;
// The screen row of the box's top edge, where the title is looked for, kept apart because g_box
// holds only the interior.
std::string g_box_border;
std::vector<std::string> g_question;

// Declared ahead of its body because stats_test_reset installs it as the present hook.
void stats_test_watch();

// Puts every record the box touches back to its start values, and watches the windows.
void stats_test_reset()
{
    // The captured windows are not cleared here, so a test that resets inside a loop has to clear
    // those it checks, or a look from the case before would still be there.
    reset_program_state();
    bind_draw_routines();
    g_virtual.on_present = stats_test_watch;
}

// ---- Figures and lines -----------------------------------------------------------------

struct FigureCase {
    const char* what;
    int characters;
    int typed_length;
    int errors;
    // Hundredths of a second: 6000 is one minute.
    std::uint16_t elapsed;
    // In the order of LINE_ROWS, which pairs each text with its interior row.
    const char* lines[6]; // rows 1, 2, 3, 5, 7 and 8
};

// clang-format off
constexpr FigureCase FIGURE_CASES[] = {
    {"a minute's drill", 60, 60, 3, 6000,
     {"Number of characters  60", "Number of errors       3", "Accuracy rating     95.0%",
      "Elapsed seconds     60.0", "Number of words       12", "Words per minute    12.0"}},
    {"a started word counts whole", 61, 61, 0, 6000,
     {"Number of characters  61", "Number of errors       0", "Accuracy rating    100.0%",
      "Elapsed seconds     60.0", "Number of words       13", "Words per minute    13.0"}},
    {"nothing typed: no speed", 0, 0, 0, 500,
     {"Number of characters   0", "Number of errors       0", "Accuracy rating    100.0%",
      "Elapsed seconds      5.0", "Number of words        0", "Words per minute     0.0"}},
    {"no time passed: no speed", 10, 10, 0, 0,
     {"Number of characters  10", "Number of errors       0", "Accuracy rating    100.0%",
      "Elapsed seconds      0.0", "Number of words        2", "Words per minute     0.0"}},
    {"wider figures print wider", 1500, 1500, 1500, 65530,
     {"Number of characters 1500", "Number of errors     1500", "Accuracy rating      0.0%",
      "Elapsed seconds    655.3", "Number of words      300", "Words per minute    27.5"}},
    {"a burst within a hundredth", 30000, 30000, 0, 1,
     {"Number of characters 30000", "Number of errors       0", "Accuracy rating    100.0%",
      "Elapsed seconds      0.0", "Number of words      6000", "Words per minute   99999.9"}},
};
// clang-format on

constexpr int LINE_ROWS[] = {1, 2, 3, 5, 7, 8};

// Each case goes through both steps, drill_figures and then drill_stats_line. With 61 typed, 61 /
// 5 is 12 with 1 left over, so 13 words, and over one minute 13.0. With 1500 typed in 65530
// hundredths, 300 words over 655.3 / 60 minutes give 27.5. With 30000 typed in one hundredth the
// speed would be 36000000, so drill_wpm_shown holds it at 99999.9, which just fills the 26
// characters of the line.
TEST(DrillStatsLines, FormatsTheSixLines)
{
    for (const FigureCase& c : FIGURE_CASES) {
        SCOPED_TRACE(c.what);
        DrillFigures f = drill_figures(c.characters, c.typed_length, c.errors, c.elapsed);
        for (int i = 0; i < 6; ++i) {
            char line[STATS_LINE_SIZE];
            EXPECT_TRUE(drill_stats_line(LINE_ROWS[i], c.characters, c.errors, f, line));
            EXPECT_STREQ(line, c.lines[i]);
        }
    }
}

TEST(DrillStatsLines, TheFiguresThemselves)
{
    // Accuracy is (60 - 3) / 60, and the 60 typed characters make 12 full words of five.
    DrillFigures f = drill_figures(60, 60, 3, 6000);
    EXPECT_FLOAT_EQ(f.accuracy, 95.0f);
    EXPECT_FLOAT_EQ(f.seconds, 60.0f);
    EXPECT_EQ(f.words, 12);
    EXPECT_FLOAT_EQ(f.words_per_minute, 12.0f);
    // Words come from the typed length alone, so a character count of 0 still gives them; the
    // sixth character starts the second word.
    EXPECT_EQ(drill_figures(0, 5, 0, 100).words, 1);
    EXPECT_EQ(drill_figures(0, 6, 0, 100).words, 2);
    // With no characters the accuracy is set to 100 outright, which avoids dividing by zero.
    EXPECT_FLOAT_EQ(drill_figures(0, 0, 0, 100).accuracy, 100.0f);
}

TEST(DrillStatsLines, NoFigureRunsPastTheLine)
{
    // Eight bytes more than a line may use; filled with '#', they show any write beyond
    // STATS_LINE_SIZE.
    char buffer[STATS_LINE_SIZE + 8];
    DrillFigures huge = drill_figures(-32768, 32767, -32768, 1);
    for (int row = 0; row < 9; ++row) {
        SCOPED_TRACE(row);
        std::memset(buffer, '#', sizeof buffer);
        bool shown = drill_stats_line(row, -32768, -32768, huge, buffer);
        // Rows 0, 4 and 6 have no entry in the table: they return false and leave an empty string,
        // so the length check below holds for them too.
        EXPECT_EQ(shown, row == 1 || row == 2 || row == 3 || row == 5 || row == 7 || row == 8);
        EXPECT_LE(std::strlen(buffer), STATS_LINE_SIZE - 1);
        for (std::size_t i = STATS_LINE_SIZE; i < sizeof buffer; ++i)
            EXPECT_EQ(buffer[i], '#');
    }
    std::memset(buffer, '#', sizeof buffer);
    drill_stats_line(1, -32768, 0, huge, buffer);
    // The full text would be 27 characters, ending in -32768; snprintf keeps 26 and the zero, so
    // the last 8 is lost.
    EXPECT_STREQ(buffer, "Number of characters -3276") << "cut at 26 characters";
}

// ---- The box and the wait --------------------------------------------------------------

void stats_test_watch()
{
    // Runs at every present and overwrites the capture only while a window has an interior to
    // show. The last look therefore outlives win_close, and the tests can read the box after the
    // call that showed it has returned.
    for (const char* name : {"STATA", "STATN"}) {
        std::vector<std::string> lines = window_interior(name);
        if (lines.empty())
            continue;
        g_box = lines;
        g_box_border = row_text(win_find(name)->open->top);
    }
    std::vector<std::string> question = window_interior("QUIT01");
    if (!question.empty())
        g_question = question;
}

// Each test starts without a diagram, so wait_for_enter takes the prompt path unless the test
// calls show_diagram first, which leads it to the blinking Enter key instead.
class StatsFlow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        stats_test_reset();
        g_box.clear();
        g_box_border.clear();
        g_question.clear();
    }
    // Draws the Enter key (and a few others) so that a diagram counts as shown.
    void show_diagram() { show_key_list(">Nasdf\\r\n"); }
    static std::string trimmed(const std::string& s)
    {
        std::size_t end = s.find_last_not_of(' ');
        // A line of blanks only has no last character to keep, so it becomes the empty string.
        return end == std::string::npos ? "" : s.substr(0, end + 1);
    }
};

TEST_F(StatsFlow, TheBoxShowsTheFiguresUnderItsTitleAndCloses)
{
    g_drill.elapsed = 6000;
    // Any value but 0 selects the drill title; 0 would give the practice title.
    g_drill.pending_drill = 1;
    std::vector<std::string> before = screen_lines(0, 0, 80, 25);
    cursor_move(12, 34);
    push_key('x', 1); // dropped
    push_key('\r', 1);
    show_drill_statistics(60, 60, 3);
    // Interior rows 0 to 8: row 0 is left for the coach's hint, and the last figure stands on row
    // 8.
    ASSERT_EQ(g_box.size(), 9u);
    EXPECT_EQ(trimmed(g_box[0]), "");
    // The leading blank is there because the lines are printed from column 1 of the interior.
    EXPECT_EQ(trimmed(g_box[1]), " Number of characters  60");
    EXPECT_EQ(trimmed(g_box[3]), " Accuracy rating     95.0%");
    EXPECT_EQ(trimmed(g_box[4]), "");
    EXPECT_EQ(trimmed(g_box[8]), " Words per minute    12.0");
    EXPECT_NE(g_box_border.find(" Drill Statistics "), std::string::npos);
    EXPECT_EQ(win_find("STATA")->open, nullptr);
    // The position packs the row into the high byte and the column into the low one, so the cursor
    // is back at row 12, column 34.
    EXPECT_EQ(cursor_get(0), 12 * 256 + 34);
    EXPECT_TRUE(virtual_script_done());
    // Without a diagram the prompt waits on the bottom row, and stays there.
    EXPECT_EQ(row_text(24).substr(28), "PRESS ENTER TO CONTINUE");
    EXPECT_EQ(attr_at(24, 0), g_scheme.prompt);
    EXPECT_EQ(attr_at(24, 30), g_scheme.prompt);
    std::vector<std::string> after = screen_lines(0, 0, 80, 24);
    // The snapshot before took 25 rows and the one after 24; the bottom row is left out because
    // the prompt stays on it.
    before.pop_back();
    EXPECT_EQ(after, before) << "the box leaves the screen as it found it";
}

TEST_F(StatsFlow, PracticeAndTheKeypadHaveTheirOwnTitleAndBox)
{
    // stats_window picks STATN for any keyboard letter but A. The drill is left unset, so the
    // title is that of practice.
    select_keyboard('N');
    push_key('\r', 1);
    show_drill_statistics(6, 6, 0);
    EXPECT_NE(g_box_border.find(" Practice Statistics "), std::string::npos);
    EXPECT_EQ(trimmed(g_box[2]), " Number of errors       0");
    EXPECT_EQ(win_find("STATN")->open, nullptr);
}

struct PlainWaitCase {
    const char* what;
    char key;
    // For keys without a character, such as F2, whose key is then 0.
    std::uint8_t scan;
    int flag;
    int result;
};

// clang-format off
constexpr PlainWaitCase PLAIN_WAIT_CASES[] = {
    {"Enter in the box",        '\r',   0,         1, 0},
    {"Esc in the box",          '\x1b', 0,         1, -1},
    {"Esc at a pause: no question without a diagram", '\x1b', 0, 0, -1},
    {"F2 works like Enter",     0,      scan::F2,  0, 0},
    {"Enter at a pause",        '\r',   0,         0, 0},
};
// clang-format on

TEST_F(StatsFlow, WithoutADiagramTheWaitEndsAtThePrompt)
{
    for (const PlainWaitCase& c : PLAIN_WAIT_CASES) {
        SCOPED_TRACE(c.what);
        stats_test_reset();
        g_question.clear();
        push_text("zq", 1); // other keys are read and dropped
        virtual_push(static_cast<std::uint8_t>(c.key), c.scan, 1);
        EXPECT_EQ(wait_for_enter(c.flag), c.result);
        // The script is empty only if the wait read z, q and the closing key, and so did not end
        // early on one of the first two.
        EXPECT_TRUE(virtual_script_done());
        EXPECT_EQ(row_text(24).substr(28), "PRESS ENTER TO CONTINUE");
        EXPECT_TRUE(g_question.empty());
    }
}

TEST_F(StatsFlow, TheEnterKeyBlinksAboutEveryHalfSecond)
{
    struct BlinkCase {
        // The number of idle polls allowed before the virtual clock gives up. With changes due
        // after about 46, 92 and 138 hundredths, 40 falls before the first, 70 after one, 120
        // after two and 160 after three.
        std::uint64_t polls;
        char state;
    };
    // The wait takes its blink stamp after one poll that drops type-ahead; each poll is a
    // hundredth, and the look changes once more than 45 hundredths have passed.
    constexpr BlinkCase BLINK_CASES[] = {
        {40,  'N'},
        {70,  'R'},
        {120, 'N'},
        {160, 'R'}
    };
    for (const BlinkCase& c : BLINK_CASES) {
        SCOPED_TRACE(c.polls);
        stats_test_reset();
        show_diagram();
        g_virtual.idle_cap = c.polls;
        // No key is scripted, so the wait cannot end by itself; the exception at the idle cap is
        // the way out, and the Enter key keeps the look it had then.
        EXPECT_THROW(wait_for_enter(1), ScriptExhausted);
        EXPECT_EQ(find_key(KEY_ENTER)->state, c.state);
        // The look is held in two places, the key's entry and the diagram record, and they must
        // agree: wait_blink falls back on the second when the key has no entry.
        EXPECT_EQ(g_diagram.enter_state, c.state);
        // Between two looks the polls sleep until the next one is due (46 hundredths at most)
        // rather than every hundredth, and never without an end.
        const std::vector<int>& waits = g_virtual.waits;
        EXPECT_EQ(std::count(waits.begin(), waits.end(), MACHINE_WAIT_FOREVER), 0);
        int longest = *std::max_element(waits.begin(), waits.end());
        EXPECT_GT(longest, 10);
        // The waits are in milliseconds: right after a change the poll may sleep 45 + 1 - 0
        // hundredths, which is 460.
        EXPECT_LE(longest, 460);
    }
}

TEST_F(StatsFlow, EnterEndsTheWaitWithTheEnterKeyReversed)
{
    show_diagram();
    // After 100 hundredths the key has changed its look about twice and is back to N, so the R
    // expected below comes from the show_key call that follows the wait, not from the blinking.
    push_key('\r', 100);
    EXPECT_EQ(wait_for_enter(1), 0);
    EXPECT_EQ(find_key(KEY_ENTER)->state, 'R');
    EXPECT_EQ(row_text(24), "") << "no prompt while the diagram is shown";
}

TEST_F(StatsFlow, TheWaitDropsTheTypeAheadWithoutWaitingForMore)
{
    show_diagram();
    clock_stamp(TimeStamp{});
    strike_key('H', 'a', 0);
    record_keystroke('a', 'R'); // the run's last key, still lit: its release is due later
    push_key('x');        // typed ahead: dropped
    push_key('\r', 3);    // comes once the wait is on: kept
    EXPECT_EQ(wait_for_enter(1), 0);
    ASSERT_GE(g_virtual.waits.size(), 2u);
    // The first look takes the x and the second finds nothing; both come from key_poll_now, which
    // must not sleep until the pending release is due.
    EXPECT_EQ(g_virtual.waits[0], 0);
    EXPECT_EQ(g_virtual.waits[1], 0) << "the look that finds no more keys does not wait either";
}

struct LeaveCase {
    const char* what;
    const char* answer; // the keys typed at the question
    // 13 is KEY_ENTER, which wait_ask_leave returns when the student stays; a pause ended by Enter
    // itself gives 0.
    int result;
};

// The letters y and n settle the question without Enter. In the last case Space has already put
// Yes in the answer, so the result rests on fields_run reporting the cancel, which is tested
// before the answer is looked at.
constexpr LeaveCase LEAVE_CASES[] = {
    {"yes leaves the lesson",         "y",      -1},
    {"Space shows Yes, Enter takes it", " \r",  -1},
    {"no stays",                      "n",      13},
    {"Esc out of the question stays", "\x1b",   13},
    {"Space shows Yes, Esc still stays", " \x1b", 13},
};

TEST_F(StatsFlow, EscAtAPauseAsksBeforeLeavingTheLesson)
{
    for (const LeaveCase& c : LEAVE_CASES) {
        SCOPED_TRACE(c.what);
        stats_test_reset();
        g_question.clear();
        show_diagram();
        push_key('\x1b', 1);
        for (const char* k = c.answer; *k != '\0'; ++k)
            push_key(*k, 1);
        EXPECT_EQ(wait_for_enter(0), c.result);
        EXPECT_TRUE(virtual_script_done());
        // Stops the test before the lines at 1 and 3 are indexed, should the question not have
        // been captured in full.
        ASSERT_GE(g_question.size(), 4u);
        EXPECT_NE(g_question[1].find("Exiting Current Lesson"), std::string::npos);
        EXPECT_NE(g_question[3].find("Are you sure "), std::string::npos);
        EXPECT_EQ(win_find("QUIT01")->open, nullptr);
    }
}

TEST_F(StatsFlow, EscInTheBoxAsksNothing)
{
    show_diagram();
    push_key('\x1b', 1);
    // Any flag but 0 returns -1 at once, without going through wait_ask_leave.
    EXPECT_EQ(wait_for_enter(1), -1);
    EXPECT_TRUE(g_question.empty());
}

TEST_F(StatsFlow, F2AtAPauseShowsTheLastRunAgain)
{
    show_diagram();
    g_drill.characters = 42;
    // Differs from the character count on purpose of the check below: 40 typed make 8 words, where
    // 42 would make 9.
    g_drill.typed_length = 40;
    g_drill.errors = 2;
    g_drill.elapsed = 1200;
    push_scan(scan::F2, 1);
    // The box runs its own wait inside that of the pause, so each of the two waits uses up one
    // Enter.
    push_key('\r', 1); // closes the box
    push_key('\r', 1); // ends the pause
    EXPECT_EQ(wait_for_enter(0), 0);
    EXPECT_TRUE(virtual_script_done());
    ASSERT_EQ(g_box.size(), 9u);
    EXPECT_EQ(trimmed(g_box[1]), " Number of characters  42");
    EXPECT_EQ(trimmed(g_box[2]), " Number of errors       2");
    EXPECT_EQ(trimmed(g_box[7]), " Number of words        8");
    EXPECT_EQ(win_find("STATA")->open, nullptr);
}

TEST_F(StatsFlow, F2InTheBoxRedrawsItAndOneEnterStillClosesIt)
{
    show_diagram();
    // A redraw after F2 reads its figures from g_drill and not from the arguments of
    // show_drill_statistics, so both must hold the same 7 characters.
    g_drill.characters = 7;
    g_drill.typed_length = 7;
    // If each F2 opened a further box with its own wait, the single Enter below would close just
    // the innermost one and the script would run out.
    for (int i = 0; i < 50; ++i)
        push_scan(scan::F2, 1);
    push_key('\r', 1);
    show_drill_statistics(7, 7, 0);
    EXPECT_TRUE(virtual_script_done());
    EXPECT_EQ(trimmed(g_box[1]), " Number of characters   7");
    EXPECT_EQ(win_find("STATA")->open, nullptr);
}

TEST_F(StatsFlow, KeysAtAPauseLightBrieflyAndFallBack)
{
    show_diagram();
    push_key('a', 1);
    // Leaves 50 hundredths of idle polls, in which release_keys can put the key back to the look
    // that record_keystroke was given.
    push_key('\r', 50);
    EXPECT_EQ(wait_for_enter(0), 0);
    const KeyEntry* a = find_key('a');
    EXPECT_EQ(a->state, 'N') << "back to the look it had";
    EXPECT_EQ(a->shifted_strokes + a->unshifted_strokes, 0) << "a pause counts no keystrokes";
    // No release may be left queued once the wait is over; wait_for_enter also calls
    // release_all_keys on its way out.
    EXPECT_EQ(g_release.count, 0);
}

} // namespace
