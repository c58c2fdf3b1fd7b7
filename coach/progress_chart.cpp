// The progress chart. A column is one calendar day when the days from the earliest result to
// the latest fit the 70 screen columns (days without results stay empty); otherwise, and when
// all results fall on a single day, one result when they fit; otherwise as many results in a
// row as make them fit. A column of several results shows their mean speed and accuracy. Few
// columns are drawn wider, a bar and a gap, so that a handful of results still reads as a chart.
//
// Speed is drawn as bars, accuracy as a line of points, each in a panel of its own with its
// scale to the left, in half-row steps (the lower and upper half blocks), so that the two
// series differ in place and in shape, not only in colour, and read alike in black and white.
// The wpm scale runs from 0 to the next ten above the fastest column, the accuracy scale from
// 90, 80, 50 or 0 (whichever first holds the least accurate column) to 100. Under the chart:
// the best single result and the latest, and the slope of the least-squares line through the
// last ten results, a result at a time.
// Layer: coach. Uses coach/history.h, student/record.h, keyboard/colour_scheme.h, help/help.h,
// toolkit/screen.h, toolkit/settings.h.
#include "coach/progress_chart.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "help/help.h"
#include "keyboard/colour_scheme.h"
#include "student/record.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

constexpr int SCREEN_COLUMNS = 80;
constexpr int SCREEN_ROWS = 25;
constexpr std::size_t LINE_SIZE = 160; // a row of text before chart_put cuts it at the edge
constexpr int CHART_LEFT = 8;          // the first screen column of the results
constexpr int CHART_AXIS = 7;          // the scale's line, its figures to the left of it
constexpr int CHART_LABEL_WIDTH = 6;
constexpr int CHART_WIDEST = 3; // screen columns of a chart column at most
constexpr int TITLE_ROW = 0;
constexpr int INFO_ROW = 1;
constexpr int WPM_HEADING_ROW = 2;
constexpr int WPM_TOP_ROW = 3; // rows 3 to 12, the foot line on 13
constexpr int ACCURACY_HEADING_ROW = 14;
constexpr int ACCURACY_TOP_ROW = 15; // rows 15 to 19, the foot line on 20
constexpr int X_LABEL_ROW = 21;
constexpr int FIGURES_ROW = 22;
constexpr int TREND_ROW = 23;
constexpr int PROMPT_ROW = 24;
constexpr int EMPTY_ROW = 11;
constexpr int HINT_COL = 72;
constexpr int ACCURACY_SPANS[] = {10, 20, 50, 100}; // per cent below 100 the scale may reach

constexpr std::uint8_t GLYPH_FULL = 219;
constexpr std::uint8_t GLYPH_LOWER = 220;
constexpr std::uint8_t GLYPH_UPPER = 223;
constexpr std::uint8_t GLYPH_BLANK = ' ';
constexpr std::uint8_t GLYPH_AXIS = 179;   // │
constexpr std::uint8_t GLYPH_TICK = 180;   // ┤ where a figure stands
constexpr std::uint8_t GLYPH_CORNER = 192; // └
constexpr std::uint8_t GLYPH_FOOT = 196;   // ─
constexpr std::uint8_t GLYPH_BELOW = 25;   // ↓ on the foot row: an accuracy below the scale

constexpr const char* TITLE = "P R O G R E S S   C H A R T";
constexpr int TITLE_COL = 26;
constexpr const char* HINT = "F1 Help";
constexpr const char* PROMPT = "PRESS ENTER OR ESC TO RETURN";
constexpr int PROMPT_COL = 26;
constexpr const char* WPM_HEADING = "WORDS PER MINUTE";
constexpr const char* ACCURACY_HEADING = "ACCURACY %";
constexpr const char* EMPTY_LINES[] = {
    "No results yet: every drill, timed writing and practice session",
    "you finish is added to this chart.",
};
constexpr const char* FOREIGN_LINES[] = {
    "%s is not a history file of Keyloom,",
    "so there are no results to chart.",
};
constexpr const char* LATER_LINES[] = {
    "%s was written by a later Keyloom",
    "and cannot be read by this one.",
};

// The attributes of the chart: one set for colour, one for black and white.
struct ChartColours {
    std::uint8_t wpm;
    std::uint8_t accuracy;
    std::uint8_t axis;
    std::uint8_t figures;
    std::uint8_t hint;
};

// Columns: wpm, accuracy, axis, figures, hint.
constexpr ChartColours COLOUR_CHART = {0x0B, 0x0E, 0x07, 0x0F, 0x30};
constexpr ChartColours MONO_CHART = {0x07, 0x0F, 0x07, 0x0F, 0x70};

const ChartColours& chart_colours()
{
    return g_program.video_mode == 3 ? COLOUR_CHART : MONO_CHART;
}

// --- layout

int chart_clamp_wpm(int wpm_tenths)
{
    return std::clamp(wpm_tenths, 0, CHART_WPM_MAX * 10);
}

int chart_clamp_accuracy(int accuracy_tenths)
{
    return std::clamp(accuracy_tenths, 0, 1000);
}

int chart_record_day(const HistoryRecord& r)
{
    return chart_day_number(r.year, r.month, r.day);
}

ChartDate chart_date_of(const HistoryRecord& r)
{
    return ChartDate{r.year, r.month, r.day};
}

ChartResult chart_result_of(const std::vector<HistoryRecord>& records, int index)
{
    const HistoryRecord& r = records[static_cast<std::size_t>(index)];
    return ChartResult{index, chart_clamp_wpm(r.wpm_tenths),
                       chart_clamp_accuracy(r.accuracy_tenths), chart_date_of(r)};
}

// The grouping and the column count, from the number of results and the days they span.
void chart_choose_grouping(ChartLayout* layout)
{
    int n = layout->results;
    if (layout->days >= 2 && layout->days <= CHART_COLUMNS) {
        layout->grouping = ChartGrouping::DAYS;
        layout->columns.resize(static_cast<std::size_t>(layout->days));
    } else if (n <= CHART_COLUMNS) {
        layout->grouping = ChartGrouping::RESULTS;
        layout->columns.resize(static_cast<std::size_t>(n));
    } else {
        layout->grouping = ChartGrouping::GROUPS;
        layout->per_column = (n + CHART_COLUMNS - 1) / CHART_COLUMNS;
        layout->columns.resize(
            static_cast<std::size_t>((n + layout->per_column - 1) / layout->per_column));
    }
}

// Sums every record into its column, then makes the sums means (rounded half up).
void chart_fill_columns(const std::vector<HistoryRecord>& records, int first_day,
                        ChartLayout* layout)
{
    struct Sum {
        long long wpm = 0;
        long long accuracy = 0;
    };
    std::vector<Sum> sums(layout->columns.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const HistoryRecord& r = records[i];
        std::size_t c = layout->grouping == ChartGrouping::DAYS
                            ? static_cast<std::size_t>(chart_record_day(r) - first_day)
                            : i / static_cast<std::size_t>(layout->per_column);
        ++layout->columns[c].results;
        sums[c].wpm += chart_clamp_wpm(r.wpm_tenths);
        sums[c].accuracy += chart_clamp_accuracy(r.accuracy_tenths);
    }
    for (std::size_t c = 0; c < sums.size(); ++c) {
        ChartColumn& column = layout->columns[c];
        if (column.results == 0)
            continue;
        long long n = column.results;
        column.wpm_tenths = static_cast<int>((sums[c].wpm + n / 2) / n);
        column.accuracy_tenths = static_cast<int>((sums[c].accuracy + n / 2) / n);
    }
}

// The two scales: from the fastest column that holds results, and from the least accurate
// of the bulk of them, a tenth of the columns at most left below the foot.
void chart_scale(ChartLayout* layout)
{
    int fastest = 0;
    std::vector<int> accuracies;
    for (const ChartColumn& c : layout->columns) {
        if (c.results == 0)
            continue;
        fastest = std::max(fastest, c.wpm_tenths);
        accuracies.push_back(c.accuracy_tenths);
    }
    layout->wpm_top = chart_wpm_top(fastest);
    if (accuracies.empty())
        return;
    std::sort(accuracies.begin(), accuracies.end());
    int n = static_cast<int>(accuracies.size());
    int below = n < CHART_BULK_FROM ? 0 : std::max(1, n / 10);
    layout->accuracy_bottom = chart_accuracy_bottom(accuracies[below]);
}

// The slope of the least-squares line through y over x = 0, 1, ... n - 1.
double chart_slope(const std::vector<double>& y)
{
    double n = static_cast<double>(y.size());
    double mean_x = (n - 1) / 2;
    double mean_y = 0;
    for (double v : y)
        mean_y += v / n;
    double num = 0;
    double den = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        double dx = static_cast<double>(i) - mean_x;
        num += dx * (y[i] - mean_y);
        den += dx * dx;
    }
    return den == 0 ? 0 : num / den;
}

// --- drawing

// Text at (row, col), cut at the end of the row instead of running into the next.
void chart_put(int row, int col, int attr, const char* text)
{
    if (col < 0 || col >= SCREEN_COLUMNS)
        return;
    char line[SCREEN_COLUMNS + 1];
    std::snprintf(line, sizeof line, "%.*s", SCREEN_COLUMNS - col, text);
    text_put(row, col, attr, line);
}

void chart_put_glyph(int row, int col, int attr, std::uint8_t glyph)
{
    char text[2] = {static_cast<char>(glyph), '\0'};
    text_put(row, col, attr, text);
}

// "2026-03-05"
void chart_date_text(const ChartDate& d, char* text, std::size_t size)
{
    std::snprintf(text, size, "%04d-%02d-%02d", d.year, d.month, d.day);
}

// Tenths as "12.3", with a sign when signed and not zero.
void chart_tenths_text(int tenths, bool sign, char* text, std::size_t size)
{
    const char* mark = tenths < 0 ? "-" : sign && tenths > 0 ? "+" : "";
    int whole = std::abs(tenths);
    std::snprintf(text, size, "%s%d.%d", mark, whole / 10, whole % 10);
}

// The scale of a panel: the line, ticks and figures at the given rows, and the foot line.
void chart_draw_scale(int top_row, int rows, int label_every, int top, int bottom)
{
    const ChartColours& colours = chart_colours();
    char figure[16];
    for (int i = 0; i <= rows; ++i) {
        int row = top_row + i;
        bool labelled = i == rows || i % label_every == 0;
        if (labelled) {
            std::snprintf(figure, sizeof figure, "%*d", CHART_LABEL_WIDTH,
                          top - (top - bottom) * i / rows);
            chart_put(row, CHART_AXIS - CHART_LABEL_WIDTH, colours.axis, figure);
        }
        std::uint8_t glyph = i == rows ? GLYPH_CORNER : labelled ? GLYPH_TICK : GLYPH_AXIS;
        chart_put_glyph(row, CHART_AXIS, colours.axis, glyph);
    }
    for (int col = CHART_LEFT; col < CHART_LEFT + CHART_COLUMNS; ++col)
        chart_put_glyph(top_row + rows, col, colours.axis, GLYPH_FOOT);
}

// The bars and the points of every column holding results.
void chart_draw_columns(const ChartLayout& layout)
{
    const ChartColours& colours = chart_colours();
    int width = chart_column_width(static_cast<int>(layout.columns.size()));
    int drawn = width == 1 ? 1 : width - 1; // the last screen column of a wide one is a gap
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        const ChartColumn& column = layout.columns[c];
        if (column.results == 0)
            continue;
        int halves = chart_wpm_halves(column.wpm_tenths, layout.wpm_top);
        int half = chart_accuracy_half(column.accuracy_tenths, layout.accuracy_bottom);
        int left = CHART_LEFT + static_cast<int>(c) * width;
        for (int x = left; x < left + drawn; ++x) {
            for (int up = 0; up < CHART_WPM_ROWS; ++up) {
                std::uint8_t glyph = chart_bar_glyph(halves, up);
                if (glyph != GLYPH_BLANK)
                    chart_put_glyph(WPM_TOP_ROW + CHART_WPM_ROWS - 1 - up, x, colours.wpm, glyph);
            }
            int up = half / 2;
            bool below = column.accuracy_tenths < layout.accuracy_bottom * 10;
            chart_put_glyph(ACCURACY_TOP_ROW + CHART_ACCURACY_ROWS - 1 - up, x, colours.accuracy,
                            below ? GLYPH_BELOW : chart_point_glyph(half, up));
        }
    }
}

// The line above the chart: how many results, from when to when, and what a column is.
void chart_draw_info(const ChartLayout& layout)
{
    char first[16];
    char last[16];
    chart_date_text(layout.first, first, sizeof first);
    chart_date_text(layout.last, last, sizeof last);
    char span[40];
    if (std::strcmp(first, last) == 0)
        std::snprintf(span, sizeof span, "%s", first);
    else
        std::snprintf(span, sizeof span, "%s to %s", first, last);
    char column[40];
    if (layout.grouping == ChartGrouping::DAYS)
        std::snprintf(column, sizeof column, "each column a day's mean");
    else if (layout.grouping == ChartGrouping::RESULTS)
        std::snprintf(column, sizeof column, "each column one result");
    else
        std::snprintf(column, sizeof column, "each column the mean of %d", layout.per_column);
    char info[LINE_SIZE];
    std::snprintf(info, sizeof info, "%d result%s, %s; %s", layout.results,
                  layout.results == 1 ? "" : "s", span, column);
    chart_put(INFO_ROW, CHART_LEFT, chart_colours().axis, info);
}

// Under the chart: the first and the last day, or the first and the last result's number,
// the second ending under the last column (but never over the first).
void chart_draw_x_labels(const ChartLayout& layout)
{
    char left[16];
    char right[16];
    if (layout.grouping == ChartGrouping::DAYS) {
        chart_date_text(layout.first, left, sizeof left);
        chart_date_text(layout.last, right, sizeof right);
    } else {
        std::snprintf(left, sizeof left, "1");
        std::snprintf(right, sizeof right, "%d", layout.results);
    }
    const ChartColours& colours = chart_colours();
    chart_put(X_LABEL_ROW, CHART_LEFT, colours.axis, left);
    if (layout.columns.size() < 2)
        return;
    int width = chart_column_width(static_cast<int>(layout.columns.size()));
    int end = CHART_LEFT + static_cast<int>(layout.columns.size()) * width - (width == 1 ? 0 : 1);
    int col = std::max(end - static_cast<int>(std::strlen(right)),
                       CHART_LEFT + static_cast<int>(std::strlen(left)) + 2);
    chart_put(X_LABEL_ROW, col, colours.axis, right);
}

// "52.3 wpm 98.1% 2026-03-01"
void chart_result_text(const ChartResult& r, char* text, std::size_t size)
{
    char wpm[16];
    char accuracy[16];
    char date[16];
    chart_tenths_text(r.wpm_tenths, false, wpm, sizeof wpm);
    chart_tenths_text(r.accuracy_tenths, false, accuracy, sizeof accuracy);
    chart_date_text(r.date, date, sizeof date);
    std::snprintf(text, size, "%s wpm %s%% %s", wpm, accuracy, date);
}

void chart_draw_results(const ChartLayout& layout)
{
    char best[64];
    char latest[64];
    chart_result_text(layout.best, best, sizeof best);
    chart_result_text(layout.latest, latest, sizeof latest);
    char text[LINE_SIZE];
    std::snprintf(text, sizeof text, "Best %s   Latest %s", best, latest);
    chart_put(FIGURES_ROW, CHART_LEFT, chart_colours().figures, text);
}

// Where the history could not be read whole, how many lines were passed over.
void chart_draw_skipped(int skipped)
{
    if (skipped <= 0)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "%d damaged line%s passed over", skipped,
                  skipped == 1 ? "" : "s");
    int col = CHART_LEFT + (CHART_COLUMNS - static_cast<int>(std::strlen(text))) / 2;
    chart_put(X_LABEL_ROW, col, chart_colours().axis, text);
}

// A message of two lines in the middle of the screen instead of a chart.
void chart_draw_message(const char* const* lines, const char* file_name)
{
    for (int i = 0; i < 2; ++i) {
        char text[SCREEN_COLUMNS + 1];
        std::snprintf(text, sizeof text, lines[i], file_name);
        int col = std::max(0, (SCREEN_COLUMNS - static_cast<int>(std::strlen(text))) / 2);
        chart_put(EMPTY_ROW + i, col, g_scheme.text, text);
    }
}

void chart_draw_frame()
{
    clear_screen();
    text_put(TITLE_ROW, TITLE_COL, g_scheme.stats_title, TITLE);
    text_put(TITLE_ROW, HINT_COL, chart_colours().hint, HINT);
    clear_bottom_row(g_scheme.prompt);
    text_put(PROMPT_ROW, PROMPT_COL, g_scheme.prompt, PROMPT);
}

// Waits for Enter or Esc; F1 shows the chart's help over it.
void chart_wait()
{
    // Type-ahead already waiting is dropped, as on the program's other screens.
    while (key_poll_now() != KEY_NONE) {
    }
    for (;;) {
        KeyCode key = key_poll();
        if (key == KEY_ENTER || key == KEY_ESC)
            return;
        if (key == KEY_F1 && !key_last_was_character())
            show_help(CHART_HELP_TOPIC, nullptr);
    }
}

} // namespace

int chart_day_number(int year, int month, int day)
{
    // Days from the civil calendar: the year counted from March, so that February ends it.
    int y = year - (month <= 2 ? 1 : 0);
    int era = (y >= 0 ? y : y - 399) / 400;
    int yoe = y - era * 400;
    int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int chart_wpm_top(int wpm_tenths)
{
    int tenths = chart_clamp_wpm(wpm_tenths);
    return std::max(10, (tenths + 99) / 100 * 10);
}

int chart_accuracy_bottom(int accuracy_tenths)
{
    for (int span : ACCURACY_SPANS)
        if ((100 - span) * 10 <= accuracy_tenths)
            return 100 - span;
    return 0;
}

int chart_column_width(int columns)
{
    if (columns <= 0)
        return CHART_WIDEST;
    return std::clamp(CHART_COLUMNS / columns, 1, CHART_WIDEST);
}

int chart_wpm_halves(int wpm_tenths, int wpm_top)
{
    int tenths = chart_clamp_wpm(wpm_tenths);
    if (tenths == 0 || wpm_top <= 0)
        return 0;
    long long steps = 2LL * CHART_WPM_ROWS;
    long long top = wpm_top * 10LL;
    long long halves = (tenths * steps + top / 2) / top;
    return static_cast<int>(std::clamp(halves, 1LL, steps));
}

int chart_accuracy_half(int accuracy_tenths, int accuracy_bottom)
{
    int steps = 2 * CHART_ACCURACY_ROWS;
    int span = (100 - accuracy_bottom) * 10;
    if (span <= 0)
        return steps - 1;
    // The top half row of a bar of the same height, so that a point reads on the scale as a
    // bar's top does: on the row of a figure, the value is that figure or up to a step above.
    int above = std::max(0, chart_clamp_accuracy(accuracy_tenths) - accuracy_bottom * 10);
    int halves = (above * steps + span / 2) / span;
    return std::clamp(halves - 1, 0, steps - 1);
}

std::uint8_t chart_bar_glyph(int halves, int up)
{
    if (halves >= 2 * (up + 1))
        return GLYPH_FULL;
    return halves == 2 * up + 1 ? GLYPH_LOWER : GLYPH_BLANK;
}

std::uint8_t chart_point_glyph(int half, int up)
{
    if (half / 2 != up || half < 0)
        return GLYPH_BLANK;
    return half % 2 == 0 ? GLYPH_LOWER : GLYPH_UPPER;
}

ChartTrend chart_trend(const std::vector<HistoryRecord>& records)
{
    ChartTrend trend;
    std::size_t n = std::min(records.size(), static_cast<std::size_t>(CHART_TREND_RESULTS));
    trend.results = static_cast<int>(n);
    if (n < 2)
        return trend;
    std::vector<double> wpm;
    std::vector<double> accuracy;
    for (std::size_t i = records.size() - n; i < records.size(); ++i) {
        wpm.push_back(chart_clamp_wpm(records[i].wpm_tenths));
        accuracy.push_back(chart_clamp_accuracy(records[i].accuracy_tenths));
    }
    double slope = chart_slope(wpm);
    trend.wpm_tenths = static_cast<int>(std::lround(slope));
    trend.steady = std::fabs(slope * static_cast<double>(n - 1)) < CHART_STEADY_TENTHS;
    trend.accuracy_tenths = static_cast<int>(std::lround(chart_slope(accuracy)));
    return trend;
}

std::string chart_trend_text(const ChartTrend& trend)
{
    if (trend.results < 2)
        return "Trend: none yet, it takes two results";
    char wpm[16];
    char accuracy[16];
    chart_tenths_text(trend.wpm_tenths, true, wpm, sizeof wpm);
    chart_tenths_text(trend.accuracy_tenths, true, accuracy, sizeof accuracy);
    const char* way = trend.steady ? "steady" : trend.wpm_tenths > 0 ? "rising" : "falling";
    char text[LINE_SIZE];
    std::snprintf(text, sizeof text, "Trend of the last %d: %s wpm a result (%s), accuracy %s%%",
                  trend.results, wpm, way, accuracy);
    return text;
}

void chart_drop_left(std::vector<HistoryRecord>* records)
{
    std::erase_if(*records, [](const HistoryRecord& r) { return r.left; });
}

ChartLayout chart_layout(const std::vector<HistoryRecord>& records)
{
    ChartLayout layout;
    layout.results = static_cast<int>(records.size());
    if (records.empty())
        return layout;
    int first_day = INT_MAX;
    int last_day = INT_MIN;
    int best = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const HistoryRecord& r = records[i];
        int day = chart_record_day(r);
        if (day < first_day) {
            first_day = day;
            layout.first = chart_date_of(r);
        }
        if (day > last_day) {
            last_day = day;
            layout.last = chart_date_of(r);
        }
        if (chart_clamp_wpm(r.wpm_tenths) >= chart_clamp_wpm(records[best].wpm_tenths))
            best = static_cast<int>(i);
    }
    layout.days = last_day - first_day + 1;
    chart_choose_grouping(&layout);
    chart_fill_columns(records, first_day, &layout);
    chart_scale(&layout);
    layout.best = chart_result_of(records, best);
    layout.latest = chart_result_of(records, layout.results - 1);
    layout.trend = chart_trend(records);
    return layout;
}

void chart_draw(const ChartLayout& layout, const HistoryParse& parse, const char* file_name)
{
    chart_draw_frame();
    if (parse.read == HistoryRead::FOREIGN) {
        chart_draw_message(FOREIGN_LINES, file_name);
        return;
    }
    if (parse.read == HistoryRead::LATER) {
        chart_draw_message(LATER_LINES, file_name);
        return;
    }
    if (layout.results == 0) {
        chart_draw_message(EMPTY_LINES, file_name);
        chart_draw_skipped(parse.skipped);
        return;
    }
    const ChartColours& colours = chart_colours();
    chart_draw_info(layout);
    chart_put(WPM_HEADING_ROW, CHART_LEFT, colours.wpm, WPM_HEADING);
    chart_draw_scale(WPM_TOP_ROW, CHART_WPM_ROWS, 2, layout.wpm_top, 0);
    chart_put(ACCURACY_HEADING_ROW, CHART_LEFT, colours.accuracy, ACCURACY_HEADING);
    chart_draw_scale(ACCURACY_TOP_ROW, CHART_ACCURACY_ROWS, 1, 100, layout.accuracy_bottom);
    chart_draw_columns(layout);
    chart_draw_x_labels(layout);
    chart_draw_skipped(parse.skipped);
    chart_draw_results(layout);
    chart_put(TREND_ROW, CHART_LEFT, colours.figures, chart_trend_text(layout.trend).c_str());
}

int show_progress_chart()
{
    std::vector<std::uint8_t> beneath(SCREEN_COLUMNS * SCREEN_ROWS * 2);
    rect_save(0, 0, SCREEN_COLUMNS, SCREEN_ROWS, beneath.data());
    int cursor = cursor_get(0);

    std::string file_name = history_file_name(g_student.name);
    std::vector<HistoryRecord> records;
    HistoryParse parse;
    if (g_student.name[0] != '\0')
        parse = history_load(student_path(file_name.c_str()).c_str(), &records,
                             history_stop_on_esc);
    // Esc while a long history loads goes back at once, the screen untouched.
    if (!parse.stopped) {
        chart_drop_left(&records);
        chart_draw(chart_layout(records), parse, file_name.c_str());
        chart_wait();
    }

    rect_restore(0, 0, SCREEN_COLUMNS, SCREEN_ROWS, beneath.data());
    cursor_move(cursor / 256, cursor % 256);
    return 0;
}
