// The drill engine: shows the drill text on the drill rows, takes the student's keystrokes into
// the typing area below, echoes and lights each one, times them from the first keystroke, and
// scores the typed text against the drill text, charging every error to the key that should
// have been struck. The release queue lets struck keys stay lit for a moment and fall back
// during the idle polls, so no keystroke ever waits for the diagram.
//
// The drill text and the typed text live in the lesson area, one after the other: the drill
// lines each end in a line break, the typed text holds the printable characters typed and not
// erased, with no line breaks. Every write into the typed text is bounded by the room the
// lesson area has left behind it.
// Layer: lessons. Uses lessons/lesson_file.h, keyboard/keys.h, keyboard/diagram.h,
// toolkit/screen.h, lessons/drill_stats.h, keyboard/colour_scheme.h.
#include "lessons/drill.h"

#include <cassert>
#include <cstring>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "lessons/drill_live.h"
#include "lessons/drill_stats.h"
#include "lessons/keystroke_figures.h"
#include "lessons/lesson_file.h"
#include "platform/machine.h"
#include "student/options.h"
#include "toolkit/settings.h"

DrillState g_drill;
ReleaseQueue g_release;

namespace {

constexpr int DRILL_LINE_MAX = MACHINE_COLS; // a drill line fills at most one screen row
constexpr int DRILL_LAST_ROW = MACHINE_ROWS - 1;
constexpr std::int16_t DRILL_SECONDS_MAX = 327; // 32700 hundredths: the most 16 bits hold
constexpr std::uint16_t RELEASE_AFTER = 10;     // hundredths a struck key stays lit when idle
constexpr int RELEASE_CROWD = 5;                // more waiting keys than this go at once
constexpr int SCORE_WINDOW = 20;                // typed characters tried for a realignment
constexpr int SCORE_PATTERN = 3;                // characters that must agree to realign
constexpr std::uint16_t ERROR_MONOCHROME = 0x70; // a wrong character in black and white: reverse

// Where the student is: the screen place of the next echo, the column where the last line
// ended, the offset in the drill text of the character expected next, and whether this line
// began by itself with no key struck on it yet.
struct DrillCursor {
    int row = 0;
    int col = 0;
    int saved_col = -1;
    int expected = 0;
    bool line_began_itself = false;
};

// ASCII from the blank up, and the letters and signs of the code page above it (a keyboard
// other than the PC's has keys for some: \x84 a-umlaut, \xE1 sharp s ...); 255 is no character.
bool drill_printable(std::uint8_t key)
{
    return (key >= 32 && key <= 126) || (key >= 128 && key < 255);
}

// The last row of a band of rows that starts at first: last, but never above first nor below
// the screen.
int drill_band_end(int first, int last)
{
    if (last < first)
        last = first;
    return last > DRILL_LAST_ROW ? DRILL_LAST_ROW : last;
}

// Rows from first to its band end that lie on the screen's side of the bottom edge.
int drill_band_rows(int first, int last)
{
    return first > DRILL_LAST_ROW ? 0 : drill_band_end(first, last) - first + 1;
}

// Keeps the drill text within what the screen can show and the student can type: empty lines
// are dropped (they have nothing to type), lines are cut at 80 characters, and only as many
// lines are kept as both the drill rows and the typing area hold. The text only shrinks.
void drill_fit_text(char* text, int max_lines)
{
    char* out = text;
    const char* in = text;
    int lines = 0;
    while (*in != '\0' && lines < max_lines) {
        std::size_t length = std::strcspn(in, "\n");
        const char* next = in + length + (in[length] == '\n' ? 1 : 0);
        if (length > 0) {
            std::size_t kept = length > DRILL_LINE_MAX ? DRILL_LINE_MAX : length;
            std::memmove(out, in, kept);
            out += kept;
            if (in[length] == '\n')
                *out++ = '\n';
            ++lines;
        }
        in = next;
    }
    *out = '\0';
}

// Shows the drill lines, one a row, on the blanked drill rows.
void drill_show_text(const char* text)
{
    int first = g_drill.first_drill_row;
    drill_blank_rows(first, g_drill.last_drill_row, g_scheme.drill_text);
    char line[DRILL_LINE_MAX + 1];
    for (int row = first; *text != '\0'; ++row) {
        std::size_t length = std::strcspn(text, "\n");
        std::memcpy(line, text, length); // the text was fitted: at most 80 characters
        line[length] = '\0';
        text_put(row, 0, g_scheme.drill_text, line);
        text += length + (text[length] == '\n' ? 1 : 0);
    }
}

// Writes one character of the typing area; places outside the area are left alone.
void drill_echo(int row, int col, char c, int attr = g_scheme.text)
{
    int last = drill_band_end(g_drill.current_row, g_drill.typing_bottom);
    if (row < g_drill.current_row || row > last || row < 0 || col < 0 || col >= MACHINE_COLS)
        return;
    char cell[2] = {c, '\0'};
    text_put(row, col, attr, cell);
}

// Waits for a key, releasing lit keys and keeping the cursor in place meanwhile.
KeyCode drill_wait_key(int row, int col)
{
    KeyCode key;
    while ((key = key_poll()) == KEY_NONE) {
        release_keys();
        drill_live_idle();
        cursor_move(row, col);
    }
    return key;
}

// The offset of the first character of the drill line after the one holding pos.
int drill_next_line(const char* text, int pos)
{
    const char* end = std::strchr(text + pos, '\n');
    return end != nullptr ? static_cast<int>(end - text) + 1
                          : pos + static_cast<int>(std::strlen(text + pos));
}

// Backspace: erases the last typed character, over a line end when the column runs out; at the
// top of the typing area, or before the start of the drill text, the drill starts over.
void drill_backspace(DrillCursor& at)
{
    std::size_t length = drill_typed_length();
    if (length > 0)
        drill_typed_cut(length - 1);
    g_drill.characters = static_cast<std::int16_t>(g_drill.characters - 1);
    --at.expected;
    --at.col;
    if (at.col < 0) {
        // Only one line-end column is remembered: over two line ends in a row the cursor lands
        // where the later line ended.
        at.col = at.saved_col;
        --at.expected;
        --at.row;
    }
    if (at.row < g_drill.current_row || at.expected < 0) {
        at = DrillCursor{g_drill.current_row, 0, at.saved_col, 0};
        drill_typed_cut(0);
        g_drill.characters = 0;
    }
    drill_echo(at.row, at.col, ' ');
}

// The error colour: the warning attribute in colour, reverse in black and white.
int drill_error_attr()
{
    return g_program.video_mode == 3 ? g_scheme.warning : ERROR_MONOCHROME;
}

// Echoes a typed character, a wrong one in the error colour (and with the bell) when the
// student asked to see errors as they are typed.
void drill_echo_typed(const DrillCursor& at, char typed, char expected)
{
    if (!g_options.show_errors || typed == expected) {
        drill_echo(at.row, at.col, typed);
        return;
    }
    drill_echo(at.row, at.col, typed, drill_error_attr());
    if (g_options.error_bell)
        tty_put('\a');
}

// Any key that types: counted and echoed; the line ends at its last character or at Enter.
void drill_character(DrillCursor& at, const char* text, std::uint8_t key, int kind)
{
    g_drill.characters = static_cast<std::int16_t>(g_drill.characters + 1);
    if (drill_printable(key))
        drill_echo_typed(at, static_cast<char>(key), text[at.expected]);
    at.line_began_itself = kind != KIND_ENTER && text[at.expected + 1] == '\n';
    if (kind == KIND_ENTER || text[at.expected + 1] == '\n') {
        ++at.row;
        at.saved_col = at.col;
        at.col = 0;
        at.expected = drill_next_line(text, at.expected);
    } else {
        ++at.expected;
        ++at.col;
    }
}

// True for an Enter that the student asked to be dropped: the first key of a line that began
// by itself, when the line before was typed to its end.
bool drill_drops_enter(const DrillCursor& at, KeyCode key)
{
    return g_options.enter_after_line && at.line_began_itself && key == KEY_ENTER;
}

// On a keyboard other than the PC's, a character none of its keys types (a letter a dead key
// made, one typed with AltGr) is a wrong character: taken, echoed and scored, and charged to no
// key. The PC keyboard passes over it, as it always has; so do both a key the code page lacks.
bool drill_takes_stray(KeyCode key)
{
    return drill_printable(key) && std::strcmp(keyboard_current(), KEYBOARD_DEFAULT) != 0;
}

// Notes a miss at the line and column of the drill text's character at offset.
void drill_place_miss(const char* text, int offset, std::uint8_t struck)
{
    int line = 0;
    int start = 0;
    for (int i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            start = i + 1;
        }
    keystrokes_place(line, offset - start, struck);
}

// The coach's figures of a keystroke that types struck where the cursor stands.
void drill_note_keystroke(const DrillCursor& at, const char* text, KeyCode struck,
                          std::uint16_t latency, bool first)
{
    auto expected = static_cast<std::uint8_t>(text[at.expected]);
    if (drill_printable(expected))
        keystrokes_take(expected, static_cast<std::uint8_t>(struck), latency, !first);
    if (static_cast<KeyCode>(expected) != struck)
        drill_place_miss(text, at.expected, static_cast<std::uint8_t>(struck));
}

// Steps 2 to 6 of one keystroke: the start stamp, the latency, the strike and the record.
void drill_take_key(DrillCursor& at, const char* text, KeyCode key, bool first)
{
    bool dropped = drill_drops_enter(at, key);
    at.line_began_itself = false;
    if (dropped)
        return; // as if never struck: not lit, counted, timed nor typed
    if (first) {
        clock_stamp(g_last_stamp);
        g_drill.start_stamp = g_last_stamp;
    }
    std::uint16_t latency = clock_stamp(g_last_stamp);
    char release_state = release_state_of(key);
    int kind = strike_key('H', key, latency);
    if (kind < 0) {
        if (drill_takes_stray(key)) {
            drill_note_keystroke(at, text, key, latency, first);
            record_keystroke(key, release_state);
            drill_character(at, text, key, KIND_ORDINARY);
        }
        return; // not on this keyboard (Esc included): it only ends the loop, if anything
    }
    std::size_t before = drill_typed_length();
    record_keystroke(key, release_state);
    if (kind == KIND_TAB || (kind == KIND_SPACE && at.col == 0))
        drill_typed_cut(before); // ignored; a blank just stored goes again
    else if (kind == KIND_BACKSPACE)
        drill_backspace(at);
    else {
        if (kind != KIND_ENTER)
            drill_note_keystroke(at, text, key, latency, first);
        drill_character(at, text, key, kind);
    }
}

// Steps 7 to 14: the figures, the score, the statistics box, and the drill consumed.
void drill_finish(char* text, std::int16_t seconds)
{
    release_all_keys();
    tty_put('\a');
    cursor_hide();
    g_drill.elapsed = clock_stamp(g_drill.start_stamp);
    if (seconds > 0)
        g_drill.characters = static_cast<std::int16_t>(drill_typed_length());
    char none[1] = {'\0'};
    char* typed = lesson_typed_room() > 0 ? lesson_typed_text() : none;
    int errors = score_drill(text, typed, seconds != -1);
    if (errors > g_drill.characters)
        errors = g_drill.characters;
    g_drill.errors = static_cast<std::int16_t>(errors);
    g_drill.typed_length = static_cast<std::int16_t>(drill_typed_length());
    drill_live_final(g_drill.characters, g_drill.typed_length, g_drill.errors);
    show_drill_statistics(g_drill.characters, g_drill.typed_length, g_drill.errors);
    drill_live_end();
    g_drill.pending_drill = 0;
    text[0] = '\0';
}

// The place of the best realignment of the typed text after a slip: the typed characters to
// pass over, the expected characters to skip, and how far the two agree from there.
struct ScoreStep {
    int offset = 0;
    int distance = 0;
    int run = 0;
};

int score_run(const char* expected, const char* typed)
{
    int run = 0;
    while (expected[run] != '\0' && expected[run] == typed[run])
        ++run;
    return run;
}

// Tries every three typed characters of the window against the rest of the expected text.
ScoreStep score_realign(const char* expected, const char* typed, int window)
{
    ScoreStep best;
    for (int i = 0; i + SCORE_PATTERN < window; ++i) {
        char pattern[SCORE_PATTERN + 1] = {typed[i], typed[i + 1], typed[i + 2], '\0'};
        int distance = find_text(expected, pattern);
        if (distance < 1)
            continue; // not there, or right here: no run
        int run = score_run(expected + distance, typed + i);
        if (run > best.run)
            best = ScoreStep{i, distance, run};
    }
    return best;
}

// Every character left over counts as an error, charged to the key that types it when charge.
int score_charge_rest(const char* text, bool charge)
{
    int errors = 0;
    for (; *text != '\0'; ++text, ++errors)
        if (charge)
            count_key_error(static_cast<std::uint8_t>(*text));
    return errors;
}

// The walk of the scoring over texts without line breaks; the keys are charged when charge.
int score_walk(const char* e, const char* t, bool charge)
{
    if (*e == '\0')
        return 0;
    int errors = 0;
    for (;;) {
        while (*e != '\0' && *e == *t) {
            ++e;
            ++t;
        }
        if (*e == '\0' || *t == '\0')
            return errors + score_charge_rest(*e == '\0' ? t : e, charge);
        int window = static_cast<int>(strnlen(t, SCORE_WINDOW));
        ScoreStep step = score_realign(e, t, window);
        if (step.run == 0) {
            t += window; // no way back in: the typed stretch is passed over uncounted
            continue;
        }
        errors += step.distance;
        for (int i = 0; charge && i < step.distance; ++i)
            count_key_error(static_cast<std::uint8_t>(e[i]));
        t += step.offset;
        e += step.distance;
    }
}

} // namespace

void drill_reset()
{
    g_drill = DrillState{};
    g_release = ReleaseQueue{};
    g_drill_live = DrillLive{};
}

bool within_time_limit(std::int16_t limit, TimeStamp start)
{
    if (limit < 0)
        return true;
    TimeStamp kept = g_last_stamp;
    std::uint16_t spent = clock_stamp(start);
    g_last_stamp = kept;
    return spent < static_cast<std::uint16_t>(limit);
}

std::size_t drill_typed_length()
{
    return strnlen(lesson_typed_text(), lesson_typed_room());
}

bool drill_typed_append(char c)
{
    std::size_t length = drill_typed_length();
    if (length + 1 >= lesson_typed_room())
        return false; // full: the character and its zero must both fit
    char* typed = lesson_typed_text();
    typed[length] = c;
    typed[length + 1] = '\0';
    return true;
}

void drill_typed_cut(std::size_t length)
{
    if (length < lesson_typed_room())
        lesson_typed_text()[length] = '\0';
}

// A key not taught yet is a frame, and stays one when the student asked to keep keys as they
// were; otherwise every struck key turns reverse.
char release_state_of(std::uint8_t key)
{
    if (!g_options.keep_key_states)
        return 'R';
    const KeyEntry* e = find_key(key);
    return e != nullptr ? e->state : 'R';
}

void record_keystroke(std::uint8_t key, char state)
{
    if (drill_printable(key))
        drill_typed_append(static_cast<char>(key));
    if (g_diagram.enter_state == ' ')
        return; // no diagram: nothing to release later
    if (g_release.count > RELEASE_QUEUE_SIZE - 1)
        release_keys();
    assert(g_release.count < RELEASE_QUEUE_SIZE);
    g_release.entries[g_release.count++] = ReleaseEntry{key, state, g_last_stamp};
    key_poll_wake_within(RELEASE_AFTER + 1); // the new key is on top and falls due first
}

int release_keys()
{
    if (g_release.count == 0) {
        key_poll_wake_within(KEY_POLL_NOTHING_DUE);
        return 0;
    }
    // One look at the clock serves the whole call; the last stamp is the caller's again after.
    TimeStamp kept = g_last_stamp;
    clock_stamp(TimeStamp{});
    TimeStamp now = g_last_stamp;
    g_last_stamp = kept;
    do {
        if (g_release.count > 0) {
            const ReleaseEntry& top = g_release.entries[g_release.count - 1];
            if (g_release.count > RELEASE_CROWD || clock_elapsed(top.stamp, now) > RELEASE_AFTER) {
                --g_release.count;
                show_key(top.state, top.key);
            }
        }
    } while (g_release.count >= RELEASE_QUEUE_SIZE - 1);
    // The next poll may sleep until the key now on top falls due, or as long as it likes when
    // none is left.
    if (g_release.count > 0) {
        std::uint16_t lit = clock_elapsed(g_release.entries[g_release.count - 1].stamp, now);
        key_poll_wake_within(
            lit > RELEASE_AFTER ? 0 : static_cast<std::uint16_t>(RELEASE_AFTER + 1 - lit));
    } else {
        key_poll_wake_within(KEY_POLL_NOTHING_DUE);
    }
    return g_release.count;
}

// The run is over and nothing more is typed, so waiting out the last keys' moment of light
// would only hold the box back: every key goes back to its stored state now, newest first.
void release_all_keys()
{
    while (g_release.count > 0) {
        --g_release.count;
        const ReleaseEntry& top = g_release.entries[g_release.count];
        show_key(top.state, top.key);
    }
}

void drill_blank_rows(int first, int last, int attr)
{
    if (first > DRILL_LAST_ROW)
        return;
    last = drill_band_end(first, last);
    for (int row = first < 0 ? 0 : first; row <= last; ++row) {
        cursor_move(row, 0);
        line_clear_attr(attr);
        cursor_back();
    }
}

std::int16_t drill_limit_hundredths(std::int16_t seconds)
{
    if (seconds < 0)
        return -1;
    if (seconds > DRILL_SECONDS_MAX)
        seconds = DRILL_SECONDS_MAX;
    return static_cast<std::int16_t>(seconds * 100);
}

int run_drill(std::int16_t seconds)
{
    if (seconds < -1)
        seconds = -1; // any negative limit means none
    std::int16_t limit = drill_limit_hundredths(seconds);
    char* text = lesson_drill_text();
    int drill_rows = drill_band_rows(g_drill.first_drill_row, g_drill.last_drill_row);
    int typing_rows = drill_band_rows(g_drill.current_row, g_drill.typing_bottom);
    drill_fit_text(text, drill_rows < typing_rows ? drill_rows : typing_rows);
    drill_show_text(text);
    drill_blank_rows(g_drill.current_row, g_drill.typing_bottom, g_scheme.text);
    cursor_move(g_drill.current_row, 0);
    cursor_show();

    g_drill.characters = 0;
    g_last_stamp = TimeStamp{};
    g_drill.start_stamp = TimeStamp{};
    g_release.count = 0;
    drill_typed_cut(0);
    keystrokes_reset();
    keystrokes_keep_text(text);
    DrillCursor at{g_drill.current_row, 0, -1, 0};
    KeyCode key = KEY_NONE;
    bool first = true;
    drill_live_begin(text, seconds);
    while (text[at.expected] != '\0' && key != KEY_ESC &&
           within_time_limit(limit, g_drill.start_stamp)) {
        key = drill_wait_key(at.row, at.col);
        drill_take_key(at, text, key, first);
        drill_live_key_taken(at.expected);
        first = false;
        cursor_move(at.row, at.col);
    }
    g_keystrokes.left = key == KEY_ESC; // Esc ends a drill only before its end
    drill_finish(text, seconds);
    return 0;
}

int score_drill(char* expected, char* typed, bool timed)
{
    strip_newlines(expected);
    strip_newlines(typed);
    std::size_t typed_length = std::strlen(typed);
    if (timed) {
        // Only the stretch the student reached in the time is scored.
        g_drill.characters = static_cast<std::int16_t>(typed_length);
        if (std::strlen(expected) > typed_length)
            expected[typed_length] = '\0';
    }
    return score_walk(expected, typed, true);
}

int score_errors(const char* expected, const char* typed)
{
    return score_walk(expected, typed, false);
}

void strip_newlines(char* text)
{
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in)
        if (*in != '\n')
            *out++ = *in;
    *out = '\0';
}

int find_text(const char* text, const char* pattern)
{
    const char* found = std::strstr(text, pattern);
    return found != nullptr ? static_cast<int>(found - text) : -1;
}
