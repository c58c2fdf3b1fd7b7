// The statistics box after every drill and practice session: characters, errors, accuracy,
// elapsed seconds, words and words per minute, until Enter. Also the wait for Enter that the
// box and a lesson's pause share: a prompt on the bottom row when no keyboard diagram is on the
// screen, otherwise the Enter key blinking on the diagram; at a pause Esc offers to leave the
// lesson.
// Layer: lessons. Uses lessons/drill.h, keyboard/*, toolkit/windows.h, toolkit/fields.h,
// toolkit/screen.h, toolkit/settings.h, keyboard/colour_scheme.h, student/statistics.h (the
// statistics screen is handed its wait).
#include "lessons/drill_stats.h"

#include <cstdio>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "student/statistics.h"
#include "toolkit/fields.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

DrillStatsHooks g_drill_stats_hooks;

namespace {

constexpr std::uint16_t BLINK_AFTER = 45; // hundredths between two looks of the Enter key
constexpr int PROMPT_ROW = 24;
constexpr int PROMPT_COL = 28;
constexpr int LEAVE_ROW = 3;
constexpr int LEAVE_COL = 21;
constexpr int STATS_BOX_FLAG = 2; // wait_for_enter's flag 1 from the box itself: the coach's key too

// What one line of the box shows, besides its format.
struct StatsValues {
    int characters;
    int errors;
    DrillFigures figures;
};

// One line of the box: interior row, format, and its figure (whole or decimal).
struct StatsLine {
    int row;
    const char* format;
    int (*whole)(const StatsValues&) = nullptr;
    float (*decimal)(const StatsValues&) = nullptr;
};

// clang-format off
constexpr StatsLine STATS_LINES[] = {
    {1, "Number of characters %3d",   [](const StatsValues& v) { return v.characters; }},
    {2, "Number of errors     %3d",   [](const StatsValues& v) { return v.errors; }},
    {3, "Accuracy rating    %5.1f%%", nullptr, [](const StatsValues& v) { return v.figures.accuracy; }},
    {5, "Elapsed seconds    %5.1f",   nullptr, [](const StatsValues& v) { return v.figures.seconds; }},
    {7, "Number of words      %3d",   [](const StatsValues& v) { return v.figures.words; }},
    {8, "Words per minute   %5.1f",   nullptr, [](const StatsValues& v) { return drill_wpm_shown(v.figures); }},
};
// clang-format on

constexpr const char* LEAVE_WINDOW = "QUIT01";
constexpr const char* LEAVE_TEXT = "Exiting Current Lesson";
constexpr const char* LEAVE_PROMPT = "Are you sure ";
constexpr const char* LEAVE_HELP = "WAITEXIT.YORN";
constexpr const char* PROMPT_TEXT = "PRESS ENTER TO CONTINUE";
constexpr const char* DRILL_TITLE = " Drill Statistics ";
constexpr const char* PRACTICE_TITLE = " Practice Statistics ";

// The box of the selected keyboard.
const char* stats_window()
{
    return g_keyboard_letter == 'A' ? "STATA" : "STATN";
}

// Opens the box (again, when it is open) with its title and the six lines.
void stats_draw(int characters, int typed_length, int errors)
{
    const char* name = stats_window();
    win_open(name);
    win_title(name, g_drill.pending_drill != 0 ? DRILL_TITLE : PRACTICE_TITLE);
    DrillFigures figures = drill_figures(characters, typed_length, errors, g_drill.elapsed);
    char line[STATS_LINE_SIZE];
    for (const StatsLine& l : STATS_LINES) {
        drill_stats_line(l.row, characters, errors, figures, line);
        win_print_at(name, l.row, 1, line);
    }
}

// The coach's hint after this run, or nullptr.
const char* stats_hint()
{
    const DrillStatsHooks& h = g_drill_stats_hooks;
    return h.hint != nullptr && h.open != nullptr ? h.hint() : nullptr;
}

// The box with the coach's hint on its empty top row, when it has one.
void stats_draw_box(int characters, int typed_length, int errors)
{
    stats_draw(characters, typed_length, errors);
    const char* hint = stats_hint();
    if (hint != nullptr) {
        char line[STATS_LINE_SIZE];
        std::snprintf(line, sizeof line, "%s", hint);
        win_print_at(stats_window(), 0, 1, line);
    }
}

// A key the box does not take: the coach's, when it offers one now. The box goes while the
// coach's screen is up and comes back after.
void stats_other_key(KeyCode key)
{
    std::uint8_t own = g_drill_stats_hooks.key;
    bool named = own != 0 && key_last_was_character() &&
                 (key == own || (own >= 'A' && own <= 'Z' && key == own + ('a' - 'A')));
    if (!named || stats_hint() == nullptr)
        return;
    win_close(stats_window());
    g_drill_stats_hooks.open();
    stats_draw_box(g_drill.characters, g_drill.typed_length, g_drill.errors);
}

bool stats_wanted(KeyCode key)
{
    return key == KEY_ENTER || key == KEY_ESC || key == KEY_F2;
}

// Without a diagram: the prompt on the bottom row, then Enter, Esc or F2; from the box the
// coach's key too.
int wait_at_prompt(int flag)
{
    clear_bottom_row(g_scheme.prompt);
    text_put(PROMPT_ROW, PROMPT_COL, g_scheme.prompt, PROMPT_TEXT);
    for (;;) {
        KeyCode key = key_poll();
        if (stats_wanted(key))
            return key == KEY_ESC ? -1 : 0;
        if (key != KEY_NONE && flag == STATS_BOX_FLAG)
            stats_other_key(key);
    }
}

// Shows the Enter key in its other look.
void wait_blink()
{
    const KeyEntry* enter = find_key(KEY_ENTER);
    char now = enter != nullptr ? enter->state : g_diagram.enter_state;
    show_key(now == 'N' ? 'R' : 'N', KEY_ENTER);
}

// With a diagram: polls until Enter, Esc or F2 while the Enter key blinks. At a pause other
// keys light briefly and fall back; in the box they are dropped.
KeyCode wait_blinking(int flag)
{
    g_last_stamp = TimeStamp{};
    clock_stamp(g_last_stamp);
    TimeStamp blink = g_last_stamp;
    for (;;) {
        KeyCode key = key_poll();
        std::uint16_t shown = clock_stamp(blink);
        if (shown > BLINK_AFTER) {
            wait_blink();
            blink = g_last_stamp;
            shown = 0;
        }
        key_poll_wake_within(static_cast<std::uint16_t>(BLINK_AFTER + 1 - shown));
        if (stats_wanted(key))
            return key;
        if (flag != 0) {
            if (key != KEY_NONE && flag == STATS_BOX_FLAG)
                stats_other_key(key);
            continue;
        }
        if (key == KEY_NONE) {
            release_keys();
        } else {
            int before = show_key('H', key);
            if (before >= 0)
                record_keystroke(key, static_cast<char>(before));
        }
    }
}

// Esc at a pause: asks whether to leave the lesson; -1 to leave, 13 to stay.
int wait_ask_leave()
{
    char answer[4] = "   ";
    win_open(LEAVE_WINDOW);
    win_puts(LEAVE_WINDOW, "");
    win_center(LEAVE_WINDOW, LEAVE_TEXT);
    field_define_prompted(LEAVE_WINDOW, LEAVE_ROW, LEAVE_COL, LEAVE_PROMPT, answer, 3, LEAVE_HELP,
                          YES_NO_CHOICES);
    // Esc out of the field stays in the lesson, whichever choice it left in the answer.
    bool answered = fields_run() != FIELD_CANCEL;
    win_close(LEAVE_WINDOW);
    return answered && answer[0] == 'Y' ? -1 : KEY_ENTER;
}

} // namespace

DrillFigures drill_figures(int characters, int typed_length, int errors, std::uint16_t elapsed)
{
    DrillFigures f{};
    f.accuracy = characters == 0 ? 100.0f
                                 : static_cast<float>(characters - errors) /
                                       static_cast<float>(characters) * 100.0f;
    f.seconds = static_cast<float>(elapsed) / 100.0f;
    f.words = typed_length / 5 + (typed_length % 5 != 0 ? 1 : 0);
    f.words_per_minute = typed_length == 0 || elapsed == 0
                             ? 0.0f
                             : static_cast<float>(f.words) / (f.seconds / 60.0f);
    return f;
}

float drill_wpm_shown(const DrillFigures& figures)
{
    return figures.words_per_minute > STATS_WPM_SHOWN_MAX ? STATS_WPM_SHOWN_MAX
                                                          : figures.words_per_minute;
}

bool drill_stats_line(int row, int characters, int errors, const DrillFigures& figures, char* line)
{
    StatsValues values{characters, errors, figures};
    for (const StatsLine& l : STATS_LINES) {
        if (l.row != row)
            continue;
        // Wider figures than the fields (a negative count, say) are cut at the line's end.
        if (l.whole != nullptr)
            std::snprintf(line, STATS_LINE_SIZE, l.format, l.whole(values));
        else
            std::snprintf(line, STATS_LINE_SIZE, l.format, static_cast<double>(l.decimal(values)));
        return true;
    }
    line[0] = '\0';
    return false;
}

void show_drill_statistics(int characters, int typed_length, int errors)
{
    if (g_drill_stats_hooks.quiet)
        return;
    cursor_save_page0();
    stats_draw_box(characters, typed_length, errors);
    wait_for_enter(STATS_BOX_FLAG);
    win_close(stats_window());
    cursor_restore_page0();
}

int wait_for_enter(int flag)
{
    // Type-ahead already waiting is dropped; a key that comes once the wait is on counts.
    while (key_poll_now() != KEY_NONE) {
    }
    if (g_diagram.enter_state == ' ')
        return wait_at_prompt(flag);
    for (;;) {
        KeyCode key = wait_blinking(flag);
        release_all_keys();
        show_key('R', KEY_ENTER);
        if (key == KEY_ENTER)
            return 0;
        if (key == KEY_ESC)
            return flag != 0 ? -1 : wait_ask_leave();
        // F2: the box of the last run again. In the box itself it is drawn afresh in place, so
        // that F2 never stacks boxes (nor waits) inside each other.
        if (flag != 0)
            stats_draw_box(g_drill.characters, g_drill.typed_length, g_drill.errors);
        else
            show_drill_statistics(g_drill.characters, g_drill.typed_length, g_drill.errors);
    }
}

int wait_for_enter_or(bool (*other)(std::uint8_t key))
{
    if (g_diagram.enter_state != ' ')
        return wait_for_enter(1);
    while (key_poll_now() != KEY_NONE) {
    }
    clear_bottom_row(g_scheme.prompt);
    text_put(PROMPT_ROW, PROMPT_COL, g_scheme.prompt, PROMPT_TEXT);
    for (;;) {
        KeyCode got = key_poll();
        if (stats_wanted(got))
            return got == KEY_ESC ? -1 : 0;
        if (got != KEY_NONE && other(got))
            return 1;
    }
}

void drill_stats_hooks_install()
{
    g_statistics_hooks.wait = wait_for_enter_or;
}

int wait_enter_escape_f2()
{
    for (;;) {
        KeyCode key = key_poll();
        if (stats_wanted(key))
            return key;
    }
}
