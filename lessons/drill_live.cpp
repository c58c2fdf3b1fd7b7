// The running figures of a drill on the bottom row. The figures are the statistics box's own
// (drill_figures over the characters typed so far, the errors scored as the box scores them,
// charging no key), so the row at the end of a drill shows what the box shows. Work happens
// only in the idle polls between keys and at most every LIVE_EVERY hundredths: the echo of a
// key never waits for it. Nothing is drawn when the student did not ask for the figures, nor
// when a lesson put the drill or anything else on the cells the figures would take.
// Layer: lessons. Uses lessons/drill.h, lessons/drill_stats.h, student/options.h,
// student/colour_scheme.h, toolkit/screen.h.
#include "lessons/drill_live.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "keyboard/colour_scheme.h"
#include "lessons/drill.h"
#include "lessons/drill_stats.h"
#include "lessons/lesson_file.h"
#include "student/options.h"

DrillLive g_drill_live;

namespace {

constexpr const char* LIVE_FIGURES_FORMAT = " %5.1f wpm %5.1f%%";
constexpr const char* LIVE_SPEED_FORMAT = " %5.1f wpm";
constexpr const char* LIVE_TIME_FORMAT = " Time left %d:%02d";

// The clock now, leaving the last stamp (the drill's latency base) as it was.
TimeStamp live_now()
{
    TimeStamp kept = g_last_stamp;
    clock_stamp(TimeStamp{});
    TimeStamp now = g_last_stamp;
    g_last_stamp = kept;
    return now;
}

std::uint16_t live_elapsed(TimeStamp now)
{
    const TimeStamp& start = g_drill.start_stamp;
    return start.minutes == 0 && start.hundredths == 0 ? 0 : clock_elapsed(start, now);
}

// Hundredths left of a timed writing; the whole limit until the first keystroke.
int live_left(TimeStamp now)
{
    int left = g_drill_live.limit - live_elapsed(now);
    return left > 0 ? left : 0;
}

bool live_cells_blank(int col, int width)
{
    std::uint8_t cells[LIVE_FIGURES_WIDTH * 2];
    rect_save(LIVE_ROW, col, width, 1, cells);
    for (int i = 0; i < width; ++i)
        if (cells[2 * i] != ' ' && cells[2 * i] != 0)
            return false;
    return true;
}

// The drill's rows and the typing area stay clear of the bottom row in every lesson we ship;
// one that reaches it keeps it to itself.
bool live_row_free(bool timed)
{
    if (g_drill.last_drill_row >= LIVE_ROW || g_drill.typing_bottom >= LIVE_ROW ||
        g_drill.current_row >= LIVE_ROW)
        return false;
    return live_cells_blank(LIVE_FIGURES_COL, LIVE_FIGURES_WIDTH) &&
           (!timed || live_cells_blank(LIVE_TIME_COL, LIVE_TIME_WIDTH));
}

// Writes text over a part of the row, keeping the cursor where the drill has it.
void live_put(int col, int width, const char* text, std::uint8_t* shown)
{
    char line[LIVE_FIGURES_WIDTH + 1];
    std::snprintf(line, sizeof line, "%-*.*s", width, width, text);
    cursor_save_page0();
    text_put(LIVE_ROW, col, g_scheme.text, line);
    cursor_restore_page0();
    rect_save(LIVE_ROW, col, width, 1, shown);
}

// The errors of the typed text so far, scored as the box scores them: a timed writing over the
// stretch of its length, any other drill over the text passed so far.
int live_errors(std::size_t typed_length)
{
    const DrillLive& l = g_drill_live;
    std::size_t passed = l.expected > 0 ? static_cast<std::size_t>(l.expected) : 0;
    std::string expected = l.seconds != -1 ? std::string(l.text) : std::string(l.text, passed);
    std::string typed(lesson_typed_room() > 0 ? lesson_typed_text() : "", typed_length);
    strip_newlines(expected.data());
    expected.resize(std::strlen(expected.c_str()));
    if (l.seconds != -1 && expected.size() > typed_length)
        expected.resize(typed_length);
    return score_errors(expected.c_str(), typed.c_str());
}

// The figures for the keys taken so far, timed up to the last of them as the box times the
// run up to its end.
DrillFigures live_figures()
{
    int typed = static_cast<int>(drill_typed_length());
    std::uint16_t elapsed = live_elapsed(g_drill_live.key_stamp);
    if (g_drill_live.text == nullptr) {
        int characters = g_drill.characters + typed; // practice: the areas cleared, and this one
        return drill_figures(characters, characters, 0, elapsed);
    }
    int characters = g_drill_live.seconds > 0 ? typed : g_drill.characters;
    int errors = live_errors(static_cast<std::size_t>(typed));
    if (errors > characters)
        errors = characters;
    return drill_figures(characters, typed, errors, elapsed);
}

void live_show_figures(const DrillFigures& figures)
{
    char line[LIVE_FIGURES_WIDTH + 1];
    drill_live_figures_text(figures.words_per_minute, figures.accuracy,
                            g_drill_live.text != nullptr, line);
    live_put(LIVE_FIGURES_COL, LIVE_FIGURES_WIDTH, line, g_drill_live.shown_figures);
}

void live_show_time(int left)
{
    char line[LIVE_TIME_WIDTH + 1];
    drill_live_time_text(left, line);
    live_put(LIVE_TIME_COL, LIVE_TIME_WIDTH, line, g_drill_live.shown_time);
    g_drill_live.seconds_shown = (left + 99) / 100;
}

// Puts the cells under one part back where the row still shows what was drawn there.
void live_restore(int col, int width, const std::uint8_t* under, const std::uint8_t* shown)
{
    std::uint8_t now[LIVE_FIGURES_WIDTH * 2];
    rect_save(LIVE_ROW, col, width, 1, now);
    if (std::memcmp(now, shown, static_cast<std::size_t>(width) * 2) == 0)
        rect_restore(LIVE_ROW, col, width, 1, under);
}

} // namespace

void drill_live_figures_text(float wpm, float accuracy, bool with_accuracy, char* line)
{
    float shown = wpm > LIVE_WPM_SHOWN_MAX ? LIVE_WPM_SHOWN_MAX : wpm;
    if (with_accuracy)
        std::snprintf(line, LIVE_FIGURES_WIDTH + 1, LIVE_FIGURES_FORMAT,
                      static_cast<double>(shown), static_cast<double>(accuracy));
    else
        std::snprintf(line, LIVE_FIGURES_WIDTH + 1, LIVE_SPEED_FORMAT,
                      static_cast<double>(shown));
}

// Whole seconds, rounded up: a writing of 90 seconds reads 1:30 until its first hundredth has
// gone, and 0:00 only once the time is up.
void drill_live_time_text(int left, char* line)
{
    int seconds = (left + 99) / 100;
    char whole[32] = {}; // room for any int; the row takes its first LIVE_TIME_WIDTH characters
    std::snprintf(whole, sizeof whole, LIVE_TIME_FORMAT, seconds / 60, seconds % 60);
    std::memcpy(line, whole, LIVE_TIME_WIDTH);
    line[LIVE_TIME_WIDTH] = '\0';
}

void drill_live_begin(const char* text, std::int16_t seconds)
{
    g_drill_live = DrillLive{};
    bool timed = seconds >= 0;
    if (!g_options.live_figures || !live_row_free(timed))
        return;
    DrillLive& l = g_drill_live;
    l.on = true;
    l.text = text;
    l.seconds = seconds;
    l.limit = drill_limit_hundredths(seconds);
    rect_save(LIVE_ROW, LIVE_FIGURES_COL, LIVE_FIGURES_WIDTH, 1, l.under_figures);
    rect_save(LIVE_ROW, LIVE_TIME_COL, LIVE_TIME_WIDTH, 1, l.under_time);
    TimeStamp now = live_now();
    live_show_figures(live_figures());
    if (timed)
        live_show_time(live_left(now));
    l.drawn = now;
}

void drill_live_key_taken(int expected)
{
    g_drill_live.expected = expected;
    g_drill_live.key_stamp = g_last_stamp; // the drill has just read the clock for this key
    g_drill_live.due = g_drill_live.on;
}

void drill_live_idle()
{
    DrillLive& l = g_drill_live;
    bool timed = l.limit >= 0;
    if (!l.on || (!l.due && !timed))
        return;
    TimeStamp now = live_now();
    std::uint16_t since = clock_elapsed(l.drawn, now);
    if (since < LIVE_EVERY) {
        key_poll_wake_within(static_cast<std::uint16_t>(LIVE_EVERY - since));
        return;
    }
    bool drew = false;
    if (l.due) {
        live_show_figures(live_figures());
        l.due = false;
        drew = true;
    }
    int left = timed ? live_left(now) : 0;
    if (timed && (left + 99) / 100 != l.seconds_shown) {
        live_show_time(left);
        drew = true;
    }
    if (drew)
        l.drawn = now;
    // A running clock: wake when the next whole second is shown.
    if (timed && left > 0 && live_elapsed(now) > 0) {
        int to_next = left % 100 == 0 ? 100 : left % 100;
        key_poll_wake_within(static_cast<std::uint16_t>(to_next));
    }
}

void drill_live_final(int characters, int typed_length, int errors)
{
    if (!g_drill_live.on)
        return;
    live_show_figures(drill_figures(characters, typed_length, errors, g_drill.elapsed));
    int left = g_drill_live.limit - g_drill.elapsed;
    if (g_drill_live.limit >= 0)
        live_show_time(left > 0 ? left : 0);
}

void drill_live_end()
{
    DrillLive& l = g_drill_live;
    if (l.on) {
        live_restore(LIVE_FIGURES_COL, LIVE_FIGURES_WIDTH, l.under_figures, l.shown_figures);
        if (l.limit >= 0)
            live_restore(LIVE_TIME_COL, LIVE_TIME_WIDTH, l.under_time, l.shown_time);
    }
    l = DrillLive{};
}
