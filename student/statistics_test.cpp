// Tests of the statistics screen: the per-finger figures (strokes with 16-bit wrap, words per
// minute of keying time, accuracy with its ten-stroke floor) and the screen drawn from the
// record's slots, the last lesson above and every earlier one summed below.
#include "student/statistics.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "keyboard/colour_scheme.h"
#include "lessons/drill_stats.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/options.h"
#include "student/record.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

struct FigureCase {
    const char* what;
    FingerTotals totals; // shifted, unshifted strokes; shifted, unshifted time; errors
    const char* strokes; // as the chart writes them: "%3d", "%5.1f", "%5.1f"
    const char* speed;
    const char* accuracy;
};

const FigureCase FIGURE_CASES[] = {
    {"11 strokes in 600",                     {6, 5, 300, 300, 0},        " 11",    " 30.0", "100.0"},
    {"15 strokes, 3 errors, 1200",            {0, 15, 0, 1200, 3},        " 15",    " 15.0", " 80.0"},
    {"10 strokes, one error",                 {10, 0, 500, 0, 1},         " 10",    "  0.0", "  0.0"},
    {"10 strokes, no error",                  {10, 0, 500, 0, 0},         " 10",    "  0.0", "100.0"},
    {"strokes without time",                  {20, 0, 0, 0, 0},           " 20",    "  0.0", "100.0"},
    {"more errors than strokes",              {12, 0, 600, 0, 13},        " 12",    " 30.0", "  0.0"},
    {"16 strokes round up to 4 words",        {16, 0, 600, 0, 4},         " 16",    " 40.0", " 75.0"},
    {"sums over 16 bits keep their low bits", {40000, 30000, 6000, 0, 0}, "4464",   "893.0", "100.0"},
    {"a wrapped negative sum",                {0x8000, 0, 6000, 0, 1},    "-32768", "  0.0", "  0.0"},
};

std::string shown(const char* format, double value)
{
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

TEST(FingerFigures, SpeedAndAccuracyRules)
{
    for (const FigureCase& c : FIGURE_CASES) {
        SCOPED_TRACE(c.what);
        FingerFigures f = finger_figures(c.totals);
        char strokes[16];
        std::snprintf(strokes, sizeof strokes, "%3d", f.strokes);
        EXPECT_EQ(std::string(strokes), c.strokes);
        EXPECT_EQ(shown("%5.1f", f.speed), c.speed);
        EXPECT_EQ(shown("%5.1f", f.accuracy), c.accuracy);
    }
}

// Places text at col in an 80-column row (trailing blanks dropped, as row_text gives them).
std::string& place(std::string& row, int col, const std::string& text)
{
    row.resize(80, ' ');
    row.replace(static_cast<std::size_t>(col), text.size(), text);
    std::size_t end = row.find_last_not_of(' ');
    row.resize(end == std::string::npos ? 0 : end + 1);
    return row;
}

// A row holding one text, or two.
std::string row_with(int col, const std::string& text, int col2 = 0, const std::string& text2 = "")
{
    std::string row;
    place(row, col, text);
    return place(row, col2, text2);
}

constexpr int COLUMNS[] = {12, 19, 26, 34, 43, 51, 59, 66, 74}; // fingers 0-4 and 6-9

// The three figure rows of a chart, all fingers at zero except the one at finger_col.
std::vector<std::string> chart_rows(int finger_col, const char* strokes, const char* speed,
                                    const char* accuracy)
{
    std::string s = "Strokes", w = " W.P.M.", a = "Accuracy";
    for (int col : COLUMNS) {
        bool given = col == finger_col;
        place(s, col + 2, given ? strokes : "  0");
        place(w, col, given ? speed : "  0.0");
        place(a, col, given ? accuracy : "100.0");
    }
    return {s, w, a};
}

class StatisticsScreen : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        drill_stats_hooks_install();
        install_colour_scheme(3);
        init_student_record(g_program.student_record);
        clear_screen();
    }
    void put(int slot, int key, const KeyRecord& value)
    {
        record_set_key(g_program.stats_table, slot, key, value);
    }
    void run_screen()
    {
        push_key(13, 1); // after the wait has dropped any type-ahead
        show_statistics();
        EXPECT_TRUE(virtual_script_done());
    }
};

TEST_F(StatisticsScreen, LastLessonAboveEarlierLessonsSummedBelow)
{
    record_set_last_lesson(g_program.student_record, 3);
    put(3, 19, {0, 6, 5, 300, 300, 0}); // 'a', left fourth finger: 11 strokes in 600
    put(0, 40, {6, 0, 5, 0, 400, 1});   // three earlier slots, right first finger:
    put(1, 41, {6, 5, 0, 400, 0, 1});   // 15 strokes, 3 errors, 1200 hundredths
    put(2, 42, {6, 0, 5, 0, 400, 1});
    put(4, 40, {6, 0, 99, 0, 9999, 0});  // after the last lesson: never counted
    put(3, 50, {12, 0, 99, 0, 9999, 0}); // a finger outside 0-9: left out
    put(2, 51, {5, 0, 99, 0, 9999, 0});  // the keypad thumb: never shown
    run_screen();

    EXPECT_EQ(row_text(2), row_with(22, "D I S P L A Y   S T A T I S T I C S"));
    EXPECT_EQ(row_text(4), row_with(33, "LESSON   3"));
    EXPECT_EQ(row_text(6), row_with(22, "LEFT HAND", 60, "RIGHT HAND"));
    EXPECT_EQ(row_text(8),
              row_with(12, "Fourth  Third  Second  First   Thumbs   First  Second  Third  Fourth"));
    std::vector<std::string> upper{row_text(10), row_text(11), row_text(12)};
    EXPECT_EQ(upper, chart_rows(12, " 11", " 30.0", "100.0"));
    EXPECT_EQ(row_text(14), row_with(30, "PRIOR LESSON AVERAGES"));
    EXPECT_EQ(row_text(16), row_with(22, "LEFT HAND", 60, "RIGHT HAND"));
    std::vector<std::string> lower{row_text(20), row_text(21), row_text(22)};
    EXPECT_EQ(lower, chart_rows(51, " 15", " 15.0", " 80.0"));
    EXPECT_EQ(row_text(24), ""); // the prompt is cleared on the way out

    EXPECT_EQ(attr_at(2, 22), g_scheme.stats_title);
    EXPECT_EQ(attr_at(4, 33), g_program.screen_attr); // written at the cursor
    EXPECT_EQ(attr_at(6, 60), g_scheme.stats_title);
    EXPECT_EQ(attr_at(8, 12), g_scheme.heading);
    EXPECT_EQ(attr_at(11, 0), g_scheme.heading);
    EXPECT_EQ(attr_at(14, 30), g_scheme.heading);
    EXPECT_EQ(attr_at(10, 15), g_program.screen_attr);
}

TEST_F(StatisticsScreen, NothingRecordedShowsOnlyTheWarning)
{
    run_screen();
    EXPECT_EQ(row_text(4), row_with(28, "NO STATISTICS AVAILABLE"));
    EXPECT_EQ(attr_at(4, 28), g_scheme.warning);
    for (int row = 5; row < 25; ++row)
        EXPECT_EQ(row_text(row), "") << "row " << row;
}

TEST_F(StatisticsScreen, TutorialOnlyHasNoPriorAverages)
{
    record_set_last_lesson(g_program.student_record, 0);
    run_screen();
    EXPECT_EQ(row_text(4), row_with(33, "TUTORIAL"));
    EXPECT_EQ(row_text(14), row_with(30, "PRIOR LESSON AVERAGES"));
    EXPECT_EQ(row_text(16), row_with(28, "NO STATISTICS AVAILABLE"));
    EXPECT_EQ(attr_at(16, 28), g_scheme.stats_title);
    EXPECT_EQ(row_text(20), "");
}

TEST_F(StatisticsScreen, LastLessonPastTheCourseReadsAsLessonEleven)
{
    record_set_last_lesson(g_program.student_record, 300);
    put(11, 19, {0, 6, 5, 300, 300, 0});
    put(10, 40, {6, 0, 15, 0, 1200, 3});
    run_screen();
    EXPECT_EQ(row_text(4), row_with(33, "LESSON  11"));
    std::vector<std::string> upper{row_text(10), row_text(11), row_text(12)};
    EXPECT_EQ(upper, chart_rows(12, " 11", " 30.0", "100.0"));
    std::vector<std::string> lower{row_text(20), row_text(21), row_text(22)};
    EXPECT_EQ(lower, chart_rows(51, " 15", " 15.0", " 80.0"));
}

TEST_F(StatisticsScreen, F3OpensTheOptionsOverTheScreenWhileItWaits)
{
    TempDir dir;
    std::snprintf(g_student.name, sizeof g_student.name, "ann");
    screen_watch_start();
    push_scan(scan::F3, 1);
    push_key(' ', 10);        // show errors: Yes
    push_scan(scan::F2, 10);  // kept
    push_key('\xD4', 10);     // the same code as a character: nothing
    push_key(13, 10);
    show_statistics();
    EXPECT_TRUE(virtual_script_done());
    EXPECT_TRUE(screen_watch_saw("Show errors as you type"));
    EXPECT_EQ(win_find("OPTION")->open, nullptr);
    EXPECT_TRUE(g_options.show_errors);
    EXPECT_NE(dir.read("ann.opt").find("show_errors=on"), std::string::npos);
    EXPECT_EQ(row_text(0), std::string(70, ' ') + "F3 Options");
    EXPECT_EQ(row_text(4), std::string(28, ' ') + "NO STATISTICS AVAILABLE") << "restored";
    // The hint is away while the options are open, where F3 does nothing.
    for (const std::string& screen : screen_watch_screens())
        EXPECT_EQ(screen.find("Show errors as you type") != std::string::npos,
                  screen.find("F3 Options") == std::string::npos)
            << screen;
}

} // namespace

namespace {

int g_hook_calls = 0;

// Takes "x" and leaves a mark over the whole screen, as a screen of its own would.
bool take_x(std::uint8_t key)
{
    if (key != 'x')
        return false;
    ++g_hook_calls;
    text_put(4, 0, 0x07, "another screen was here");
    return true;
}

TEST_F(StatisticsScreen, HookedKeysLeadAwayAndTheScreenIsDrawnAgain)
{
    g_hook_calls = 0;
    g_statistics_hooks.hint = "X Somewhere else";
    g_statistics_hooks.key = take_x;
    push_key('y', 1);  // not the hook's: the wait goes on
    push_key('x', 10); // taken: drawn again
    push_key(13, 10);
    show_statistics();
    g_statistics_hooks = StatisticsHooks{};
    EXPECT_TRUE(virtual_script_done());
    EXPECT_EQ(g_hook_calls, 1);
    EXPECT_EQ(row_text(23), std::string(32, ' ') + "X Somewhere else");
    EXPECT_EQ(row_text(4), std::string(28, ' ') + "NO STATISTICS AVAILABLE") << "drawn again";
}

TEST_F(StatisticsScreen, WithoutHooksRow23StaysBlank)
{
    push_key('x', 1);
    push_key(13, 10);
    show_statistics();
    EXPECT_TRUE(virtual_script_done());
    EXPECT_EQ(row_text(23), "");
}

// The wait for Enter is the drills' own, handed down at start-up; without it the screen is
// drawn and left at once, and the key meant for it stays unread.
TEST_F(StatisticsScreen, WithoutTheWaitHandedDownTheScreenDoesNotWait)
{
    g_statistics_hooks = StatisticsHooks{};
    push_key(13, 1);
    EXPECT_EQ(show_statistics(), 0);
    EXPECT_FALSE(virtual_script_done());
    EXPECT_EQ(row_text(4), std::string(28, ' ') + "NO STATISTICS AVAILABLE");
}

} // namespace
