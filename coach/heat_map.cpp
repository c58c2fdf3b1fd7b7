// The key heat map. The diagram draws every main key as a lesson would (frame and labels), then
// each key's face, the cells inside its frame, is painted over in the attribute of its step and
// given the step's glyph in its top right cell, which every face leaves blank; the frames keep
// their own colours, so the home keys stay marked. Rows 0 to 5 above the diagram hold the title,
// the keys of the screen, the five weakest keys and, beyond a line that keeps it apart from
// them, the legend under its heading, two steps a row.
// Everything the drawing changes in the diagram's state and the key tables' display states is
// put back on the way out; the keys' statistics are never touched.
#include "coach/heat_map.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "coach/history.h"
#include "help/help.h"
#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "student/record.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

// Columns: face attribute, glyph; one row per step in the order of HeatStep.
// clang-format off
constexpr HeatLook COLOUR_LOOKS[HEAT_STEPS] = {
    {0x07, ' '},  // too few: grey on black, as plain as a label gets
    {0x20, 0xB0}, // fine: black on green, light shade
    {0x30, 0xB1}, // fair: black on cyan, medium shade
    {0x60, 0xB2}, // weak: black on brown, dark shade
    {0x4F, 0xDB}, // weakest: bright white on red, full block
};
// Black and white: the attributes of the display states normal, struck (bright) and reverse.
constexpr HeatLook MONO_LOOKS[HEAT_STEPS] = {
    {0x07, ' '},
    {0x07, 0xB0},
    {0x0F, 0xB1},
    {0x70, 0xB2},
    {0x70, 0xDB},
};
// clang-format on

constexpr std::uint8_t HEAT_HINT_COLOUR = 0x30; // the keys of the screen: black on cyan
constexpr std::uint8_t HEAT_HINT_MONO = 0x70;   // reverse

constexpr const char* HEAT_TITLE = "K E Y   H E A T   M A P";
constexpr const char* HEAT_HINT = "W Weak-key drill  Esc Back  F1 Help";
// The hint ends one column before the right edge.
constexpr int HEAT_HINT_COL = 80 - 1 - static_cast<int>(std::char_traits<char>::length(HEAT_HINT));
constexpr const char* HEAT_NONE = "No key has been typed 5 times yet:";
constexpr const char* HEAT_NONE_MORE = "the map fills in as you type.";
constexpr int HEAT_LIST_ROW = 1;
constexpr int HEAT_RULE_COL = 50;        // a vertical line between the list and the legend
constexpr std::uint8_t HEAT_RULE = 0xB3; // light vertical
constexpr int HEAT_LEGEND_ROW = 1;       // the heading; the steps on the rows below it
constexpr int HEAT_LEGEND_COL = 52;
constexpr int HEAT_LEGEND_SECOND_COL = 64; // the second step of a row
constexpr const char* HEAT_LEGEND_HEADING = "Legend";
// Which figures the map shows, in the corner left of the space bar, which every board leaves
// blank: three lines of at most 15 characters.
constexpr int HEAT_WINDOW_ROW = 22;
constexpr const char* HEAT_WINDOW[] = {"Figures of your", "last 30 days or", "300 tries a key"};
constexpr const char* HEAT_WINDOW_OLDER[] = {"Older figures:", "strokes, errors", "as Statistics"};
constexpr std::uint64_t HEAT_ATTEMPTS_SHOWN_MAX = 999999; // the widest the list's column holds
constexpr double HEAT_SECONDS_SHOWN_MAX = 99.99;
constexpr int HEAT_FACE_CELLS = 64; // the largest face, the space bar's, has 44
// A listed key's column: its name and the keys most often struck in its place, "j \x1A h 8 g 3",
// as many of the first two as fit; the line then ends two columns before the rule.
constexpr std::size_t HEAT_NAME_WIDTH = 11;
constexpr int HEAT_CONFUSIONS_SHOWN = 2;
constexpr const char* HEAT_ARROW = " \x1A "; // the code page's right arrow

// Columns: step, name; in the order the legend lists them, left to right and row by row; the
// last stands alone on its row, its name being long.
struct HeatLegendRow {
    HeatStep step;
    const char* name;
};
constexpr HeatLegendRow HEAT_LEGEND[] = {
    {HeatStep::FINE,    "fine"                },
    {HeatStep::FAIR,    "fair"                },
    {HeatStep::WEAK,    "weak"                },
    {HeatStep::WEAKEST, "weakest"             },
    {HeatStep::FEW,     "fewer than 5 tries"  },
};
static_assert(std::size(HEAT_LEGEND) == HEAT_STEPS);

bool heat_colour()
{
    return g_program.video_mode == 3;
}

// Paints the face inside a frame: every cell in the look's attribute, the glyph top right.
void heat_paint_face(const KeyBox& box, const HeatLook& look)
{
    int width = box.width - 2;
    int height = box.height - 2;
    if (width <= 0 || height <= 0 || width * height > HEAT_FACE_CELLS)
        return;
    std::uint8_t cells[2 * HEAT_FACE_CELLS];
    rect_save(box.top + 1, box.left + 1, width, height, cells);
    for (int i = 0; i < width * height; ++i)
        cells[2 * i + 1] = look.attr;
    if (look.glyph != ' ')
        cells[2 * (width - 1)] = look.glyph;
    rect_restore(box.top + 1, box.left + 1, width, height, cells);
}

// Every key of the keyboard, by entry: a dead key that types nothing without Shift is drawn as
// well, and the keys beyond the table, which no history records, are painted as keys of too
// few strokes.
void heat_draw_keys(const std::vector<HeatStep>& steps)
{
    show_whole_keyboard('I');
    for (int i = 0; i < MAIN_KEY_COUNT - 1; ++i) {
        const KeyEntry& key = g_main_keys[i];
        HeatLook look = heat_look(steps[i]);
        heat_paint_face(diagram_key_box(key), look);
        if (key.kind == KIND_SHIFT)
            heat_paint_face(diagram_right_shift_box(), look);
    }
    for (const KeyEntry* e = g_main_extra_keys; e->kind != KIND_END; ++e)
        heat_paint_face(diagram_key_box(*e), heat_look(HeatStep::FEW));
}

// The keys struck in place of a listed key (none for older figures, which do not tell them).
std::vector<KeyConfusion> heat_confusions_of(const HeatConfusions& confusions, const WeakKey& w)
{
    auto key = static_cast<std::size_t>(w.figures.key);
    if (w.figures.older || w.figures.key < 0 || key >= confusions.size())
        return {};
    return confusions[key];
}

void heat_draw_list(const std::vector<WeakKey>& ranked, const HeatConfusions& confusions)
{
    int attr = g_scheme.text;
    if (ranked.empty()) {
        text_put(HEAT_LIST_ROW, 0, attr, HEAT_NONE);
        text_put(HEAT_LIST_ROW + 1, 0, attr, HEAT_NONE_MORE);
        return;
    }
    for (int i = 0; i < HEAT_LISTED && i < static_cast<int>(ranked.size()); ++i)
        text_put(HEAT_LIST_ROW + i, 0, attr,
                 heat_key_line(i + 1, ranked[i].figures, heat_confusions_of(confusions, ranked[i]))
                     .c_str());
}

// Which figures the map shows: the window, or the older figures of a history without any.
void heat_draw_window(const std::vector<KeyFigures>& totals)
{
    const char* const* lines = weakness_older(totals) ? HEAT_WINDOW_OLDER : HEAT_WINDOW;
    for (int i = 0; i < 3; ++i)
        text_put(HEAT_WINDOW_ROW + i, 0, g_scheme.text, lines[i]);
}

// The rule, the heading, then each step's sample (a blank and the glyph in the face's look)
// and its name.
void heat_draw_legend()
{
    const char rule[2] = {static_cast<char>(HEAT_RULE), '\0'};
    for (int row = HEAT_LIST_ROW; row < HEAT_LIST_ROW + HEAT_LISTED; ++row)
        text_put(row, HEAT_RULE_COL, g_scheme.text, rule);
    text_put(HEAT_LEGEND_ROW, HEAT_LEGEND_COL, g_scheme.heading, HEAT_LEGEND_HEADING);
    for (std::size_t i = 0; i < std::size(HEAT_LEGEND); ++i) {
        int row = HEAT_LEGEND_ROW + 1 + static_cast<int>(i / 2);
        int col = i % 2 == 0 ? HEAT_LEGEND_COL : HEAT_LEGEND_SECOND_COL;
        HeatLook look = heat_look(HEAT_LEGEND[i].step);
        char sample[3] = {' ', static_cast<char>(look.glyph), '\0'};
        text_put(row, col, look.attr, sample);
        text_put(row, col + 3, g_scheme.text, HEAT_LEGEND[i].name);
    }
}

// Waits for the keys of the screen; type-ahead from the screen before is dropped first.
int heat_wait()
{
    while (key_poll_now() != KEY_NONE) {
    }
    for (;;) {
        KeyCode got = key_poll();
        bool character = key_last_was_character();
        if (got == KEY_ESC || got == KEY_ENTER)
            return 0;
        if (character && (got == 'W' || got == 'w'))
            return HEAT_DRILL;
        if (got == KEY_F1 && !character)
            show_help(HEAT_HELP_KEY, nullptr); // its window puts back the cells it covered
    }
}

} // namespace

HeatStep heat_step(double score)
{
    if (score >= HEAT_WEAKEST_FROM)
        return HeatStep::WEAKEST;
    if (score >= HEAT_WEAK_FROM)
        return HeatStep::WEAK;
    if (score >= HEAT_FAIR_FROM)
        return HeatStep::FAIR;
    return HeatStep::FINE;
}

std::vector<HeatStep> heat_steps(const std::vector<WeakKey>& ranked)
{
    std::vector<HeatStep> steps(HISTORY_KEY_MAX, HeatStep::FEW);
    for (const WeakKey& w : ranked)
        if (w.figures.key >= 0 && w.figures.key < HISTORY_KEY_MAX)
            steps[w.figures.key] = w.no_hits ? HeatStep::WEAKEST : heat_step(w.score);
    return steps;
}

HeatLook heat_look(HeatStep step)
{
    auto i = static_cast<std::size_t>(step);
    return heat_colour() ? COLOUR_LOOKS[i] : MONO_LOOKS[i];
}

std::vector<KeyFigures> heat_gather(bool* stopped, HeatConfusions* confusions)
{
    std::vector<HistoryRecord> records;
    HistoryParse parse;
    if (g_student.name[0] != '\0')
        parse = history_load(student_path(history_file_name(g_student.name).c_str()).c_str(),
                             &records, stopped != nullptr ? history_stop_on_esc : nullptr);
    if (stopped != nullptr)
        *stopped = parse.stopped;
    if (parse.stopped)
        return {};
    if (confusions != nullptr)
        *confusions = weakness_window_confusions(records);
    return weakness_figures(records, g_program.stats_table);
}

std::string heat_key_column(const KeyFigures& key, const std::vector<KeyConfusion>& struck)
{
    std::string column = weakness_key_name(key.key);
    int shown = 0;
    for (const KeyConfusion& c : struck) {
        if (shown == HEAT_CONFUSIONS_SHOWN || c.count == 0)
            break;
        std::string piece = (shown == 0 ? HEAT_ARROW : " ") + weakness_key_name(c.struck) + " " +
                            std::to_string(c.count);
        if (column.size() + piece.size() > HEAT_NAME_WIDTH)
            break;
        column += piece;
        ++shown;
    }
    return column;
}

std::string heat_key_line(int place, const KeyFigures& key, const std::vector<KeyConfusion>& struck)
{
    // Misses per attempt, and the time of a hit, as wide as their columns at most; a key
    // never hit in time has no time to show.
    double attempts = key.attempts > 0 ? static_cast<double>(key.attempts) : 1;
    double missed = std::min(100.0 * static_cast<double>(key.misses) / attempts, 100.0);
    char seconds[16] = "   --";
    if (key.timed_hits > 0)
        std::snprintf(seconds, sizeof seconds, "%5.2f",
                      std::min(static_cast<double>(key.hit_hundredths) /
                                   static_cast<double>(key.timed_hits) / 100.0,
                               HEAT_SECONDS_SHOWN_MAX));
    unsigned long long shown = std::min<std::uint64_t>(key.attempts, HEAT_ATTEMPTS_SHOWN_MAX);
    char line[96];
    std::snprintf(line, sizeof line, "%d %-*s %6llu tries %5.1f%% missed %s s", place,
                  static_cast<int>(HEAT_NAME_WIDTH), heat_key_column(key, struck).c_str(), shown,
                  missed, seconds);
    return line;
}

void heat_draw(const std::vector<KeyFigures>& totals, const HeatConfusions& confusions)
{
    std::vector<WeakKey> ranked = weakness_rank(totals);
    clear_screen();
    select_keyboard('A');
    heat_draw_keys(heat_steps(ranked));
    text_put(0, 0, g_scheme.stats_title, HEAT_TITLE);
    text_put(0, HEAT_HINT_COL, heat_colour() ? HEAT_HINT_COLOUR : HEAT_HINT_MONO, HEAT_HINT);
    heat_draw_list(ranked, confusions);
    heat_draw_legend();
    heat_draw_window(totals);
}

int show_heat_map()
{
    bool stopped = false;
    HeatConfusions confusions;
    std::vector<KeyFigures> totals = heat_gather(&stopped, &confusions);
    if (stopped) {
        clear_screen(); // Esc while the history loaded: back at once, as Esc leaves the map
        return 0;
    }
    // The keyboard, the diagram's state and every key's display state are put back as they were.
    KeyTablesCopy saved;
    keys_copy_tables(&saved);
    heat_draw(totals, confusions);
    int result = heat_wait();
    clear_screen();
    keys_put_back_tables(saved);
    return result;
}
