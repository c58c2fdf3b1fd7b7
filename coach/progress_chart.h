// The progress chart: words per minute and accuracy over the student's results, oldest to
// newest, in two panels of block characters with their scales, the best and the latest result
// and the trend of the last ten. The layout is a pure function of the records; drawing is apart.
// Layer: coach. Uses coach/history.h, student/record.h, keyboard/colour_scheme.h, help/help.h,
// toolkit/screen.h, toolkit/settings.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "coach/history.h"

constexpr int CHART_COLUMNS = 70;      // screen columns the results are drawn in
constexpr int CHART_WPM_ROWS = 10;     // rows of the wpm panel, two steps a row
constexpr int CHART_ACCURACY_ROWS = 5; // rows of the accuracy panel, two steps a row
constexpr int CHART_WPM_MAX = 10000;   // the highest the wpm scale goes; faster is drawn full
constexpr int CHART_TREND_RESULTS = 10;
constexpr const char* CHART_HELP_TOPIC = "COACH.CHART";

// What one column of the chart stands for.
enum class ChartGrouping {
    DAYS,    // a calendar day, the first result's to the last's; days without results stay empty
    RESULTS, // one result
    GROUPS,  // per_column results in a row (the last column may hold fewer)
};

// One column: how many results it holds and their means.
struct ChartColumn {
    int results = 0; // 0 for a day without any
    int wpm_tenths = 0;
    int accuracy_tenths = 0;
};

struct ChartDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// A result the chart names: the best and the latest.
struct ChartResult {
    int index = -1; // in the records
    int wpm_tenths = 0;
    int accuracy_tenths = 0;
    ChartDate date;
};

// The trend of the last results: the slope of a least-squares line through them.
struct ChartTrend {
    int results = 0;         // how many it was drawn through (fewer than two: no trend)
    int wpm_tenths = 0;      // change a result, tenths of a word a minute
    int accuracy_tenths = 0; // change a result, tenths of a per cent
    bool steady = true; // the line changes by less than CHART_STEADY_TENTHS over all of them
};
// A change of speed smaller than this over the trend's results (tenths) is noise: steady.
constexpr int CHART_STEADY_TENTHS = 5;
// The accuracy scale is made for the bulk of the columns: the least accurate tenth of them (one
// at least, once there are CHART_BULK_FROM) may lie below its foot, and is marked there.
constexpr int CHART_BULK_FROM = 5;

// Everything the chart shows, from the records alone.
struct ChartLayout {
    ChartGrouping grouping = ChartGrouping::RESULTS;
    int results = 0;
    int per_column = 1; // results a column holds (GROUPS); 1 otherwise
    int days = 0;       // calendar days from the earliest result's to the latest's, both counted
    std::vector<ChartColumn> columns;
    int wpm_top = 10;         // whole words a minute at the top of the wpm scale; it starts at 0
    int accuracy_bottom = 90; // per cent at the foot of the accuracy scale; it ends at 100
    ChartDate first;          // the earliest date and the latest
    ChartDate last;
    ChartResult best;   // the highest wpm (of equals, the later)
    ChartResult latest; // the last record
    ChartTrend trend;
};

// Takes out the drills left before their end: they are no results.
void chart_drop_left(std::vector<HistoryRecord>* records);
// Lays the records (in the order of the history) out as the chart.
ChartLayout chart_layout(const std::vector<HistoryRecord>& records);
// The trend of the last CHART_TREND_RESULTS records.
ChartTrend chart_trend(const std::vector<HistoryRecord>& records);
// The trend as the chart words it: "+1.2 wpm a result (rising), accuracy -0.3".
std::string chart_trend_text(const ChartTrend& trend);
// Days since 1 January 1970 of a date (any month and day the history reader lets through).
int chart_day_number(int year, int month, int day);
// The top of the wpm scale for the fastest column: a multiple of ten, at least 10.
int chart_wpm_top(int wpm_tenths);
// The foot of the accuracy scale for the least accurate column: 90, 80, 50 or 0.
int chart_accuracy_bottom(int accuracy_tenths);
// Screen columns a chart column takes: 1, or up to 3 (a bar and a gap) when there are few.
int chart_column_width(int columns);
// The height of a wpm bar in half rows, 0 to 2 * CHART_WPM_ROWS; any result above 0 shows.
int chart_wpm_halves(int wpm_tenths, int wpm_top);
// The half row of an accuracy point, 0 (lowest) to 2 * CHART_ACCURACY_ROWS - 1: where the
// top of a bar of the same value would be.
int chart_accuracy_half(int accuracy_tenths, int accuracy_bottom);
// The glyph of a bar of halves half rows in the panel row `up` rows from the foot.
std::uint8_t chart_bar_glyph(int halves, int up);
// The glyph of a point at half row half in the panel row `up` rows from the foot.
std::uint8_t chart_point_glyph(int half, int up);
// Draws the chart of the records over the whole screen (parse: how the history was read,
// file_name: the history's name for the notes).
void chart_draw(const ChartLayout& layout, const HistoryParse& parse, const char* file_name);
// The progress chart of the student signed in, until Enter or Esc; F1 shows its help. The
// screen beneath is put back as it was; Esc while a long history loads goes back at once.
// Returns 0.
int show_progress_chart();
