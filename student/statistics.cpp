// The statistics screen: the key records of the student's lesson slots added up by finger, one
// chart for the lesson recorded last and one for every lesson before it, each with strokes,
// words per minute and accuracy per finger. Drawn straight onto the cleared screen; the figures
// go through the standard output at the cursor and so keep the attribute already there.
// Only slots 0 to 11 are ever read, whatever last lesson a profile file claims. F3 opens the
// student's options over the screen while it waits; the subsystems above may add a hint line on
// row 23 and character keys that lead to screens of their own, after which the screen is drawn
// again.
#include "student/statistics.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "keyboard/colour_scheme.h"
#include "keyboard/keys.h"
#include "student/options_window.h"
#include "student/record.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

constexpr int FINGERS = 10;
constexpr int KEYPAD_THUMB = 5; // never shown: the main keyboard has no key of this finger
// Screen column of each finger's figures (finger 5 has none).
constexpr int FINGER_COLUMNS[FINGERS] = {12, 19, 26, 34, 43, -1, 51, 59, 66, 74};
constexpr int UPPER_CHART = 4;
constexpr int LOWER_CHART = 14;
constexpr int WORD_STROKES = 5;    // a word counts as five strokes
constexpr int FEWEST_STROKES = 10; // ten strokes or fewer give no speed and no accuracy base

constexpr const char* TITLE = "D I S P L A Y   S T A T I S T I C S";
constexpr const char* NONE_RECORDED = "NO STATISTICS AVAILABLE";
constexpr const char* PRIOR_HEADING = "PRIOR LESSON AVERAGES";
// Row 0 is blank on this screen: the hint of F3 goes to its right, as on the menu bar's screen.
constexpr int OPTIONS_HINT_COL = 70;
constexpr const char* OPTIONS_HINT = "F3 Options";
constexpr int HINT_ROW = 23; // blank on this screen, above the prompt
constexpr int SCREEN_WIDTH = 80;
constexpr const char* FINGER_HEADINGS =
    "Fourth  Third  Second  First   Thumbs   First  Second  Third  Fourth";

// Adds every key record of one slot to the totals of its finger (fingers 0 to 9 only).
void statistics_add_slot(const std::uint8_t* stats, int slot, FingerTotals* totals)
{
    for (int key = 0; key < MAIN_KEY_COUNT; ++key) {
        KeyRecord r = record_key(stats, slot, key);
        if (r.finger >= FINGERS)
            continue;
        FingerTotals& t = totals[r.finger];
        t.shifted_strokes += static_cast<std::int16_t>(r.shifted_strokes);
        t.unshifted_strokes += static_cast<std::int16_t>(r.unshifted_strokes);
        t.shifted_time =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(t.shifted_time) + r.shifted_time);
        t.unshifted_time = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.unshifted_time) +
                                                     r.unshifted_time);
        t.errors += static_cast<std::int16_t>(r.errors);
    }
}

// Writes a figure at (row, col) through the standard output.
void statistics_put(int row, int col, const char* format, double value)
{
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    cursor_move(row, col);
    stdout_write(text);
}

// F3 opens the options over the screen, its hint away while they are open (F3 does nothing
// there); a character key goes to the hook.
bool statistics_other_key(std::uint8_t key)
{
    if (!key_last_was_character()) {
        if (key == KEY_F3) {
            text_put(0, OPTIONS_HINT_COL, g_program.screen_attr,
                     std::string(std::strlen(OPTIONS_HINT), ' ').c_str());
            run_options_window();
            text_put(0, OPTIONS_HINT_COL, ATTR_BLACK_ON_CYAN, OPTIONS_HINT);
        }
        return false;
    }
    return g_statistics_hooks.key != nullptr && g_statistics_hooks.key(key);
}

// The wait for Enter handed down: 1 when a key of its own used the screen; 0 (leave) unset.
int statistics_wait()
{
    return g_statistics_hooks.wait != nullptr ? g_statistics_hooks.wait(statistics_other_key) : 0;
}

} // namespace

StatisticsHooks g_statistics_hooks;

void statistics_reset()
{
    g_statistics_hooks = StatisticsHooks{};
}

FingerFigures finger_figures(const FingerTotals& totals)
{
    FingerFigures figures{};
    // Strokes are a 16-bit figure: each sum taken as its low 16 bits, added with wrap-around.
    auto shifted = static_cast<std::uint16_t>(totals.shifted_strokes);
    auto unshifted = static_cast<std::uint16_t>(totals.unshifted_strokes);
    auto strokes = static_cast<std::int16_t>(static_cast<std::uint16_t>(shifted + unshifted));
    figures.strokes = strokes;
    int words = 0;
    if (strokes > FEWEST_STROKES)
        words = strokes / WORD_STROKES + (strokes % WORD_STROKES != 0 ? 1 : 0);
    std::uint32_t time = static_cast<std::uint32_t>(totals.shifted_time) +
                         static_cast<std::uint32_t>(totals.unshifted_time); // hundredths
    figures.speed = 0.0f;
    if (time != 0)
        figures.speed = static_cast<float>(words) / (static_cast<float>(time) / 100.0f / 60.0f);
    auto errors = static_cast<float>(totals.errors);
    auto counted = static_cast<float>(strokes > FEWEST_STROKES ? strokes : 0);
    if (totals.errors == 0)
        figures.accuracy = 100.0f;
    else if (counted == 0.0f || errors > counted)
        figures.accuracy = 0.0f;
    else
        figures.accuracy = 100.0f - errors / counted * 100.0f;
    return figures;
}

int draw_finger_chart(int base_row, const FingerTotals* totals)
{
    text_put(base_row + 2, 22, g_scheme.stats_title, "LEFT HAND");
    text_put(base_row + 2, 60, g_scheme.stats_title, "RIGHT HAND");
    text_put(base_row + 4, 12, g_scheme.heading, FINGER_HEADINGS);
    text_put(base_row + 6, 0, g_scheme.heading, "Strokes");
    text_put(base_row + 7, 0, g_scheme.heading, " W.P.M.");
    text_put(base_row + 8, 0, g_scheme.heading, "Accuracy");
    for (int f = 0; f < FINGERS; ++f) {
        if (f == KEYPAD_THUMB)
            continue;
        int col = FINGER_COLUMNS[f];
        FingerFigures figures = finger_figures(totals[f]);
        char strokes[16];
        std::snprintf(strokes, sizeof strokes, "%3d", figures.strokes);
        cursor_move(base_row + 6, col + 2);
        stdout_write(strokes);
        statistics_put(base_row + 7, col, "%5.1f", figures.speed);
        statistics_put(base_row + 8, col, "%5.1f", figures.accuracy);
    }
    return 0;
}

int show_statistics()
{
    const std::uint8_t* record = g_program.student_record;
    const std::uint8_t* stats = g_program.stats_table;
    for (;;) {
        clear_screen();
        text_put(2, 22, g_scheme.stats_title, TITLE);
        cursor_move(4, 33);
        // A profile claiming a lesson past the last counts as the whole course.
        int last = record_course_position(record);
        if (last < 0) {
            text_put(4, 28, g_scheme.warning, NONE_RECORDED);
        } else {
            char lesson[24];
            if (last == 0)
                std::snprintf(lesson, sizeof lesson, "TUTORIAL");
            else
                std::snprintf(lesson, sizeof lesson, "LESSON  %2d", last);
            stdout_write(lesson);
            FingerTotals totals[FINGERS] = {};
            statistics_add_slot(stats, last, totals);
            draw_finger_chart(UPPER_CHART, totals);
            FingerTotals prior[FINGERS] = {};
            text_put(14, 30, g_scheme.heading, PRIOR_HEADING);
            if (last == 0) {
                text_put(16, 28, g_scheme.stats_title, NONE_RECORDED);
            } else {
                for (int slot = 0; slot < last; ++slot)
                    statistics_add_slot(stats, slot, prior);
                draw_finger_chart(LOWER_CHART, prior);
            }
        }
        text_put(0, OPTIONS_HINT_COL, ATTR_BLACK_ON_CYAN, OPTIONS_HINT);
        if (g_statistics_hooks.hint != nullptr) {
            int length = static_cast<int>(std::strlen(g_statistics_hooks.hint));
            int col = length < SCREEN_WIDTH ? (SCREEN_WIDTH - length) / 2 : 0;
            text_put(HINT_ROW, col, g_scheme.heading, g_statistics_hooks.hint);
        }
        if (statistics_wait() != 1)
            break;
    }
    clear_bottom_row(g_program.screen_attr);
    return 0;
}
