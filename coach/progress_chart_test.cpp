// Tests of the progress chart: the columns and the scales from the records (a day, a result or
// a group a column; one result, 70, 10,000), the steps of the bars and points, the trend of the
// last ten, and the screen: a small history drawn, the notes instead of a chart, the two series
// told apart in black and white, and the keys that leave it or ask for help.
#include "coach/progress_chart.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "coach/history.h"
#include "help/help.h"
#include "keyboard/colour_scheme.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/key_script.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

using namespace std::chrono;

constexpr sys_days FIRST_DAY = sys_days{year{2026} / 1 / 1};

// A result `days` days after the first of January 2026.
HistoryRecord result_on(int days, int wpm_tenths, int accuracy_tenths = 955)
{
    year_month_day date{FIRST_DAY + std::chrono::days{days}};
    HistoryRecord r;
    r.year = static_cast<int>(date.year());
    r.month = static_cast<int>(static_cast<unsigned>(date.month()));
    r.day = static_cast<int>(static_cast<unsigned>(date.day()));
    r.section = "LESSON01";
    r.number = 1;
    r.wpm_tenths = wpm_tenths;
    r.accuracy_tenths = accuracy_tenths;
    return r;
}

// n results, per_day of them on each day that has any, gap days from one such day to the next.
std::vector<HistoryRecord> results(int n, int per_day, int gap)
{
    std::vector<HistoryRecord> records;
    for (int i = 0; i < n; ++i)
        records.push_back(result_on(i / per_day * gap, 350));
    return records;
}

// ---- layout

struct GroupingCase {
    const char* what;
    int n;
    int per_day;
    int gap;
    ChartGrouping grouping;
    int columns;
    int per_column;
    int days;
};

// clang-format off
constexpr GroupingCase GROUPING_CASES[] = {
    {"one result",                         1,     1,  1, ChartGrouping::RESULTS, 1,  1,   1},
    {"a single day of 70",                 70,    70, 1, ChartGrouping::RESULTS, 70, 1,   1},
    {"a single day of 71",                 71,    71, 1, ChartGrouping::GROUPS,  36, 2,   1},
    {"ten results on five days",           10,    2,  1, ChartGrouping::DAYS,    5,  1,   5},
    {"every other day: empty days kept",   35,    1,  2, ChartGrouping::DAYS,    69, 1,   69},
    {"70 days, one result each",           70,    1,  1, ChartGrouping::DAYS,    70, 1,   70},
    {"71 days, one result each",           71,    1,  1, ChartGrouping::GROUPS,  36, 2,   71},
    {"weekly: 20 results over 134 days",   20,    1,  7, ChartGrouping::RESULTS, 20, 1,   134},
    {"10,000 results over 1000 days",      10000, 10, 1, ChartGrouping::GROUPS,  70, 143, 1000},
};
// clang-format on

TEST(ChartLayout, AColumnIsADayAResultOrAGroupWhicheverFits)
{
    for (const GroupingCase& c : GROUPING_CASES) {
        SCOPED_TRACE(c.what);
        ChartLayout layout = chart_layout(results(c.n, c.per_day, c.gap));
        EXPECT_EQ(layout.grouping, c.grouping);
        ASSERT_EQ(static_cast<int>(layout.columns.size()), c.columns);
        EXPECT_EQ(layout.per_column, c.per_column);
        EXPECT_EQ(layout.days, c.days);
        EXPECT_EQ(layout.results, c.n);
        int total = 0;
        for (const ChartColumn& column : layout.columns) {
            total += column.results;
            if (column.results > 0) {
                EXPECT_EQ(column.wpm_tenths, 350);
                EXPECT_EQ(column.accuracy_tenths, 955);
            }
        }
        EXPECT_EQ(total, c.n);
        if (c.grouping == ChartGrouping::GROUPS) {
            EXPECT_EQ(layout.columns.back().results, c.n - c.per_column * (c.columns - 1));
        }
        if (c.grouping == ChartGrouping::DAYS && c.gap == 2) {
            EXPECT_EQ(layout.columns[1].results, 0); // the day between two results
        }
        EXPECT_EQ(layout.wpm_top, 40);
        EXPECT_EQ(layout.accuracy_bottom, 90);
    }
}

TEST(ChartLayout, AColumnShowsTheMeanOfItsResultsAndTheScalesFollowTheColumns)
{
    // Day 0: 30.0 and 51.0 (mean 40.5); day 1: 20.0. The best single result is past 50, but the
    // columns reach 40.5 only, so the scale ends at 50.
    std::vector<HistoryRecord> records = {result_on(0, 300, 955), result_on(0, 510, 960),
                                          result_on(1, 200, 870)};
    ChartLayout layout = chart_layout(records);
    ASSERT_EQ(layout.grouping, ChartGrouping::DAYS);
    ASSERT_EQ(layout.columns.size(), 2u);
    EXPECT_EQ(layout.columns[0].results, 2);
    EXPECT_EQ(layout.columns[0].wpm_tenths, 405);
    EXPECT_EQ(layout.columns[0].accuracy_tenths, 958); // 957.5 rounded half up
    EXPECT_EQ(layout.columns[1].wpm_tenths, 200);
    EXPECT_EQ(layout.wpm_top, 50);
    EXPECT_EQ(layout.accuracy_bottom, 80);
    EXPECT_EQ(layout.best.index, 1);
    EXPECT_EQ(layout.best.wpm_tenths, 510);
    EXPECT_EQ(layout.latest.index, 2);
    EXPECT_EQ(layout.latest.accuracy_tenths, 870);
}

TEST(ChartLayout, DatesOutOfOrderStillFallInsideTheDays)
{
    // The clock was put back between two results: the chart runs from the earliest day.
    std::vector<HistoryRecord> records = {result_on(10, 300), result_on(3, 400),
                                          result_on(12, 500)};
    ChartLayout layout = chart_layout(records);
    ASSERT_EQ(layout.grouping, ChartGrouping::DAYS);
    EXPECT_EQ(layout.days, 10);
    ASSERT_EQ(layout.columns.size(), 10u);
    EXPECT_EQ(layout.columns[0].wpm_tenths, 400);
    EXPECT_EQ(layout.columns[7].wpm_tenths, 300);
    EXPECT_EQ(layout.columns[9].wpm_tenths, 500);
    EXPECT_EQ(layout.first.day, 4);
    EXPECT_EQ(layout.last.day, 13);
    EXPECT_EQ(layout.latest.index, 2);
}

TEST(ChartLayout, FiguresFarOutOfRangeAreHeldToTheScale)
{
    // What a damaged but readable line may hold: no overflow, the scale at its greatest.
    std::vector<HistoryRecord> records = {result_on(0, 200000000, 20000000), result_on(0, 300, 0)};
    ChartLayout layout = chart_layout(records);
    EXPECT_EQ(layout.wpm_top, CHART_WPM_MAX);
    EXPECT_EQ(layout.accuracy_bottom, 0);
    EXPECT_EQ(layout.best.wpm_tenths, CHART_WPM_MAX * 10);
    EXPECT_EQ(layout.best.accuracy_tenths, 1000);
    EXPECT_EQ(chart_layout({}).columns.size(), 0u);
}

TEST(ChartLayout, DayNumbersCountCalendarDays)
{
    for (int days : {0, 58, 59, 365, 789, 20000}) {
        SCOPED_TRACE(days);
        HistoryRecord r = result_on(days, 0);
        int expected =
            static_cast<int>((FIRST_DAY + std::chrono::days{days}).time_since_epoch().count());
        EXPECT_EQ(chart_day_number(r.year, r.month, r.day), expected);
    }
}

// ---- scales and steps

// A figure and what a scale function makes of it.
struct ScaleCase {
    int value;
    int scale; // the top or foot the figure is drawn against, where one is needed
    int expected;
};

// clang-format off
constexpr ScaleCase WPM_TOPS[] = {
    {0, 0, 10}, {1, 0, 10}, {100, 0, 10}, {101, 0, 20}, {500, 0, 50}, {501, 0, 60},
    {1234, 0, 130}, {200000000, 0, CHART_WPM_MAX},
};
constexpr ScaleCase ACCURACY_FEET[] = {
    {1000, 0, 90}, {900, 0, 90}, {899, 0, 80}, {800, 0, 80}, {799, 0, 50}, {500, 0, 50},
    {499, 0, 0}, {0, 0, 0},
};
// wpm against a top of 10: twenty half rows; any result above nothing shows one.
constexpr ScaleCase WPM_HALVES[] = {
    {0, 10, 0}, {1, 10, 1}, {50, 10, 10}, {74, 10, 15}, {100, 10, 20}, {900, 10, 20},
    {400, 60, 13},
};
// accuracy from a foot of 90: ten half rows of one per cent, each point where the top of a bar
// of its value would be, 100% in the top one.
constexpr ScaleCase ACCURACY_HALVES[] = {
    {900, 90, 0}, {914, 90, 0}, {915, 90, 1}, {950, 90, 4}, {955, 90, 5}, {1000, 90, 9},
    {500, 90, 0}, {500, 0, 4},
};
// clang-format on

TEST(ChartScale, TopsAndFeet)
{
    for (const ScaleCase& c : WPM_TOPS) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(chart_wpm_top(c.value), c.expected);
    }
    for (const ScaleCase& c : ACCURACY_FEET) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(chart_accuracy_bottom(c.value), c.expected);
    }
}

TEST(ChartScale, BarsAndPointsInHalfRows)
{
    for (const ScaleCase& c : WPM_HALVES) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(chart_wpm_halves(c.value, c.scale), c.expected);
    }
    for (const ScaleCase& c : ACCURACY_HALVES) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(chart_accuracy_half(c.value, c.scale), c.expected);
    }
    // A bar of three half rows: a full cell, a lower half above it, nothing higher.
    EXPECT_EQ(chart_bar_glyph(3, 0), 219);
    EXPECT_EQ(chart_bar_glyph(3, 1), 220);
    EXPECT_EQ(chart_bar_glyph(3, 2), ' ');
    EXPECT_EQ(chart_bar_glyph(0, 0), ' ');
    // A point in half row 5: the upper half of row 2, nothing in the rows around it.
    EXPECT_EQ(chart_point_glyph(5, 2), 223);
    EXPECT_EQ(chart_point_glyph(4, 2), 220);
    EXPECT_EQ(chart_point_glyph(5, 1), ' ');
    EXPECT_EQ(chart_point_glyph(5, 3), ' ');
    EXPECT_EQ(chart_column_width(1), 3);
    EXPECT_EQ(chart_column_width(23), 3);
    EXPECT_EQ(chart_column_width(24), 2);
    EXPECT_EQ(chart_column_width(36), 1);
    EXPECT_EQ(chart_column_width(70), 1);
}

// ---- trend

struct TrendCase {
    const char* what;
    std::vector<int> wpm;
    std::vector<int> accuracy; // empty: 95.0 throughout
    int results;
    int wpm_tenths;
    int accuracy_tenths;
    const char* text;
};

TEST(ChartTrend, SlopeOfTheLastTen)
{
    std::vector<int> fast_then_level = {900, 900, 900, 900, 900};
    fast_then_level.insert(fast_then_level.end(), 10, 300);
    // clang-format off
    const TrendCase cases[] = {
        {"one result", {300}, {}, 1, 0, 0, "Trend: none yet, it takes two results"},
        {"two results, ten apart", {400, 300}, {}, 2, -100, 0,
         "Trend of the last 2: -10.0 wpm a result (falling), accuracy 0.0%"},
        {"a word a minute more each time", {300, 310, 320, 330, 340, 350, 360, 370, 380, 390}, {},
         10, 10, 0, "Trend of the last 10: +1.0 wpm a result (rising), accuracy 0.0%"},
        {"only the last ten count", fast_then_level, {}, 10, 0, 0,
         "Trend of the last 10: 0.0 wpm a result (steady), accuracy 0.0%"},
        // 0.46 wpm lost over the ten: within the noise, steady and never falling
        {"a fraction of a word over ten", {304, 304, 304, 300, 300, 300, 300, 300, 300, 300}, {},
         10, -1, 0, "Trend of the last 10: -0.1 wpm a result (steady), accuracy 0.0%"},
        {"a sawtooth leans up a little", {300, 320, 300, 320, 300, 320, 300, 320, 300, 320}, {},
         10, 1, 0, "Trend of the last 10: +0.1 wpm a result (rising), accuracy 0.0%"},
        {"accuracy slipping", {300, 300, 300, 300}, {990, 985, 980, 975}, 4, 0, -5,
         "Trend of the last 4: 0.0 wpm a result (steady), accuracy -0.5%"},
    };
    // clang-format on
    for (const TrendCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<HistoryRecord> records;
        for (std::size_t i = 0; i < c.wpm.size(); ++i)
            records.push_back(result_on(0, c.wpm[i], c.accuracy.empty() ? 950 : c.accuracy[i]));
        ChartTrend trend = chart_trend(records);
        EXPECT_EQ(trend.results, c.results);
        EXPECT_EQ(trend.wpm_tenths, c.wpm_tenths);
        EXPECT_EQ(trend.accuracy_tenths, c.accuracy_tenths);
        EXPECT_EQ(chart_trend_text(trend), c.text);
    }
}

// ---- the screen

// Columns: the character a picture below writes, the glyph it stands for.
// clang-format off
constexpr std::pair<char, std::uint8_t> PICTURE_GLYPHS[] = {
    {'#', 219}, {'_', 220}, {'^', 223}, {'|', 179}, {'+', 180}, {'L', 192}, {'-', 196},
};
// clang-format on

// The chart's glyphs written as plain characters, so that a picture reads in the source.
std::string glyphs(std::string text)
{
    for (char& c : text)
        for (const auto& [plain, glyph] : PICTURE_GLYPHS)
            if (c == plain) {
                c = static_cast<char>(glyph);
                break;
            }
    return text;
}

class ChartScreen : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        use_mode(3);
        std::snprintf(g_student.name, sizeof g_student.name, "Ann");
    }
    void use_mode(int mode)
    {
        g_program.video_mode = static_cast<std::int16_t>(mode);
        install_colour_scheme(mode);
    }
    void write_history(const std::vector<HistoryRecord>& records)
    {
        std::string text = history_head();
        for (const HistoryRecord& r : records)
            text += history_format(r);
        dir.write("Ann.csv", text);
    }
    void draw()
    {
        std::vector<HistoryRecord> records;
        HistoryParse parse = history_load("Ann.csv", &records);
        chart_draw(chart_layout(records), parse, "Ann.csv");
    }
    TempDir dir;
};

// Three results on two days: 30.0 and 40.0 on the 4th (a mean of 35.0 and 96.0%), 50.0 at
// 100% on the 5th. Two columns, each a bar two wide and a gap.
std::vector<HistoryRecord> three_results()
{
    return {result_on(62, 300, 950), result_on(62, 400, 970), result_on(63, 500, 1000)};
}

TEST_F(ChartScreen, ASmallHistoryDrawnWithItsScalesAndFigures)
{
    write_history(three_results());
    draw();
    // clang-format off
    const std::vector<std::string> picture = {
        "                          P R O G R E S S   C H A R T                   F1 Help",
        "        3 results, 2026-03-04 to 2026-03-05; each column a day's mean",
        "        WORDS PER MINUTE",
        "     50+   ##",
        "       |   ##",
        "     40+   ##",
        "       |## ##",
        "     30+## ##",
        "       |## ##",
        "     20+## ##",
        "       |## ##",
        "     10+## ##",
        "       |## ##",
        "      0L----------------------------------------------------------------------",
        "        ACCURACY %",
        "    100+   ^^",
        "     98+",
        "     96+^^",
        "     94+",
        "     92+",
        "     90L----------------------------------------------------------------------",
        "        2026-03-04  2026-03-05",
        "        Best 50.0 wpm 100.0% 2026-03-05   Latest 50.0 wpm 100.0% 2026-03-05",
        "        Trend of the last 3: +10.0 wpm a result (rising), accuracy +2.5%",
        "                          PRESS ENTER OR ESC TO RETURN",
    };
    // clang-format on
    for (int row = 0; row < 25; ++row) {
        SCOPED_TRACE(row);
        bool chart_row = row >= 3 && row <= 20;
        EXPECT_EQ(row_text(row), chart_row ? glyphs(picture[row]) : picture[row]);
    }
    EXPECT_EQ(attr_at(3, 11), 0x0B);  // a bar in bright cyan
    EXPECT_EQ(attr_at(15, 11), 0x0E); // a point in yellow
    EXPECT_EQ(attr_at(24, 0), g_scheme.prompt);
}

struct NoteCase {
    const char* what;
    const char* file; // nullptr: no history file at all
    const char* first;
    const char* second;
};

TEST_F(ChartScreen, WithoutResultsANoteInsteadOfAChart)
{
    // clang-format off
    const NoteCase cases[] = {
        {"no history yet", nullptr,
         "No results yet: every drill, timed writing and practice session",
         "you finish is added to this chart."},
        {"a header only", "Vantorel Keyloom history format 1\r\n",
         "No results yet: every drill, timed writing and practice session",
         "you finish is added to this chart."},
        {"not ours", "name,score\r\nAnn,3\r\n", "Ann.csv is not a history file of Keyloom,",
         "so there are no results to chart."},
        {"a later format", "Vantorel Keyloom history format 9\r\n",
         "Ann.csv was written by a later Keyloom", "and cannot be read by this one."},
    };
    // clang-format on
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove("Ann.csv");
        if (c.file != nullptr)
            dir.write("Ann.csv", c.file);
        draw();
        EXPECT_EQ(row_text(0).find("P R O G R E S S"), 26u);
        auto centred = [](const std::string& text) {
            return std::string((80 - text.size()) / 2, ' ') + text;
        };
        EXPECT_EQ(row_text(11), centred(c.first));
        EXPECT_EQ(row_text(12), centred(c.second));
        EXPECT_EQ(row_text(3), ""); // no scale
        EXPECT_EQ(row_text(22), "");
    }
}

TEST_F(ChartScreen, DamagedLinesAreCountedUnderTheChart)
{
    write_history(three_results());
    std::string text = dir.read("Ann.csv") + "2026-03-05T10:00:00,drill,broken\r\n";
    dir.write("Ann.csv", text);
    draw();
    EXPECT_NE(row_text(21).find("1 damaged line passed over"), std::string::npos);
    EXPECT_NE(row_text(1).find("3 results"), std::string::npos);
}

// Every cell of the wpm panel that is not blank is part of a bar standing on the foot; every
// screen column of the accuracy panel holds exactly one point; and the two differ in glyphs
// and in attribute, in every mode.
TEST_F(ChartScreen, TheTwoSeriesDifferInShapeAndAttributeInEveryMode)
{
    std::vector<HistoryRecord> records;
    for (int i = 0; i < 40; ++i)
        records.push_back(result_on(i / 8, 200 + 7 * i, 900 + (i * 37) % 100));
    write_history(records);
    for (int mode : {3, 2, 7}) {
        SCOPED_TRACE(mode);
        use_mode(mode);
        draw();
        std::vector<std::uint8_t> bar_attrs;
        std::vector<std::uint8_t> point_attrs;
        int bars = 0;
        for (int col = 8; col < 78; ++col) {
            bool standing = true; // every cell below is full
            for (int row = 12; row >= 3; --row) {
                std::uint8_t ch = virtual_char(row, col);
                if (ch == ' ') {
                    standing = false;
                    continue;
                }
                EXPECT_TRUE(standing) << "a bar cell above a gap at " << row << "," << col;
                EXPECT_TRUE(ch == 219 || ch == 220);
                standing = ch == 219;
                bar_attrs.push_back(attr_at(row, col));
                bars += row == 12 ? 1 : 0;
            }
            int points = 0;
            for (int row = 15; row <= 19; ++row) {
                std::uint8_t ch = virtual_char(row, col);
                if (ch == ' ')
                    continue;
                EXPECT_TRUE(ch == 220 || ch == 223);
                point_attrs.push_back(attr_at(row, col));
                ++points;
            }
            EXPECT_EQ(points, virtual_char(12, col) != ' ' ? 1 : 0) << "column " << col;
        }
        EXPECT_EQ(bars, 5 * 2); // five days, bars two wide
        ASSERT_FALSE(bar_attrs.empty());
        ASSERT_FALSE(point_attrs.empty());
        for (std::uint8_t a : bar_attrs)
            EXPECT_EQ(a, bar_attrs[0]);
        for (std::uint8_t a : point_attrs)
            EXPECT_EQ(a, point_attrs[0]);
        EXPECT_NE(bar_attrs[0], point_attrs[0]);
        if (mode != 3) {
            // Black and white shows normal, bright and reverse only.
            for (int row = 0; row < 25; ++row)
                for (int col = 0; col < 80; ++col) {
                    std::uint8_t a = attr_at(row, col);
                    EXPECT_TRUE(a == 0x07 || a == 0x0F || a == 0x70)
                        << "attribute " << int(a) << " at " << row << "," << col;
                }
        }
    }
}

// A help pair holding one topic under the chart's help name.
void write_chart_help(const TempDir& dir)
{
    std::string hlp = "Keyloom help text\r\n";
    std::string hdx = std::string("VKLM help index") + '\0' + "1\r\n";
    hdx += std::string(CHART_HELP_TOPIC) + '\0' + std::to_string(hlp.size()) + '\0' + '\0' + '\0' +
           "\r\n";
    hlp += "How to read the chart.\r\n@@\r\n";
    dir.write("VKLM.HLP", hlp);
    dir.write("VKLM.HDX", hdx);
}

TEST_F(ChartScreen, EnterOrEscLeavesWithTheScreenBeneathPutBack)
{
    write_history(three_results());
    for (press::Key key : {press::ENTER, press::ESC}) {
        SCOPED_TRACE(key.ch);
        clear_screen();
        text_put(5, 10, 0x07, "the statistics");
        cursor_move(7, 3);
        press::keys({press::ch('x'), key});
        EXPECT_EQ(show_progress_chart(), 0);
        EXPECT_TRUE(virtual_script_done());
        EXPECT_EQ(row_text(5), "          the statistics");
        EXPECT_EQ(row_text(0), "");
        EXPECT_EQ(cursor_get(0), 7 * 256 + 3);
    }
}

TEST_F(ChartScreen, F1ShowsTheChartsHelpAndTheChartComesBack)
{
    write_history(three_results());
    write_chart_help(dir);
    locate_help_files();
    ASSERT_EQ(g_help.state, HelpState::READY);
    screen_watch_start();
    press::keys({press::F1, press::ENTER, press::ESC});
    EXPECT_EQ(show_progress_chart(), 0);
    EXPECT_TRUE(virtual_script_done());
    EXPECT_TRUE(screen_watch_saw("How to read the chart."));
    // The last screen seen at a key wait is the chart again, the help closed.
    const std::string& last = screen_watch_screens().back();
    EXPECT_NE(last.find("P R O G R E S S"), std::string::npos);
    EXPECT_EQ(last.find("How to read the chart."), std::string::npos);
}

} // namespace

namespace {

// A drill left with Esc is no result; one result far below the rest does not throw the accuracy
// scale to 0, and is drawn at its foot.
TEST(ChartLayout, LeftDrillsAreNoResultsAndAnOutlierLeavesTheScale)
{
    std::vector<HistoryRecord> records;
    for (int i = 0; i < 12; ++i)
        records.push_back(result_on(i, 300 + i, 950));
    records[5].accuracy_tenths = 0; // one bad result among a dozen
    HistoryRecord left = result_on(12, 0, 1000);
    left.left = true;
    records.push_back(left);
    chart_drop_left(&records);
    ASSERT_EQ(records.size(), 12u);
    ChartLayout layout = chart_layout(records);
    EXPECT_EQ(layout.latest.wpm_tenths, 311);
    EXPECT_EQ(layout.best.wpm_tenths, 311);
    EXPECT_EQ(layout.accuracy_bottom, 90);
    // Fewer results than the bulk needs: every one is on the scale.
    records.resize(4);
    records[1].accuracy_tenths = 0;
    EXPECT_EQ(chart_layout(records).accuracy_bottom, 0);
}

} // namespace
