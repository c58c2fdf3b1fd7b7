// The practice session: free typing with no drill text, every keystroke echoed and lit on the
// keyboard diagram, until Esc; then the statistics box with the characters and the speed. The
// typed text keeps a line break for every line end, and a full typing area is counted, cleared
// and used again. The main menu's Practice command runs one under the whole keyboard.
// Layer: lessons. Uses lessons/drill.h, lessons/drill_stats.h, lessons/lesson_file.h,
// keyboard/*, toolkit/screen.h, toolkit/settings.h, keyboard/colour_scheme.h.
#include "lessons/practice.h"

#include <cstring>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "lessons/drill_live.h"
#include "lessons/drill_stats.h"
#include "lessons/lesson_file.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

constexpr int PRACTICE_LAST_COL = 78; // past it the line ends by itself
constexpr std::int16_t PRACTICE_BOTTOM = 5;

// Every key of the main keyboard, drawn framed and reversed: the space bar, Shift, Tab,
// Backspace, Enter, the letters, the digits and the punctuation keys.
constexpr const char* PRACTICE_KEY_LIST =
    ">I \\s\\t\\b\\rabcdefghijklmnopqrstuvwxyz0123456789,./;'-=`[]~|";

// Columns: title, column.
struct PracticeTitle {
    const char* text;
    int col;
};
constexpr PracticeTitle MAIN_TITLE = {
    "PRACTICE SESSION - Type any words or characters then press ESC", 9};
constexpr PracticeTitle KEYPAD_TITLE = {
    "PRACTICE SESSION - Type numbers on numeric keypad then press ESC", 7};

// The screen place of the next echo and the column where the last line ended.
struct PracticeCursor {
    int row = 0;
    int col = 0;
    int saved_col = -1;
};

// ASCII from the blank up, and the letters and signs of the code page above it (a keyboard
// other than the PC's has keys for some: \x84 a-umlaut, \xE1 sharp s ...); 255 is no character.
bool practice_printable(std::uint8_t key)
{
    return (key >= 32 && key <= 126) || (key >= 128 && key < 255);
}

int practice_last_row()
{
    return g_drill.typing_bottom < g_drill.current_row ? g_drill.current_row
                                                       : g_drill.typing_bottom;
}

void practice_echo(int row, int col, char c)
{
    if (row < 0 || row >= g_video.rows || col < 0 || col >= g_video.columns)
        return;
    char cell[2] = {c, '\0'};
    text_put(row, col, g_scheme.text, cell);
}

// Blanks the typing area, then puts the title of the keyboard on its first row.
void practice_show_title()
{
    int row = g_drill.current_row;
    drill_blank_rows(row, g_drill.typing_bottom, g_scheme.text);
    drill_blank_rows(row, row, g_scheme.drill_text);
    const PracticeTitle& title = g_keyboard_letter == 'A' ? MAIN_TITLE : KEYPAD_TITLE;
    text_put(row, title.col, g_scheme.drill_text, title.text);
}

KeyCode practice_wait_key(int row, int col)
{
    KeyCode key;
    while ((key = key_poll()) == KEY_NONE) {
        release_keys();
        drill_live_idle();
        cursor_move(row, col);
    }
    return key;
}

// Backspace: erases the last typed character (a line break included), over the line end when
// the column runs out. Above the first row it starts over there; what earlier, cleared areas
// held stays counted.
void practice_backspace(PracticeCursor& at)
{
    std::size_t length = drill_typed_length();
    if (length > 0)
        drill_typed_cut(length - 1);
    if (--at.col < 0) {
        at.col = at.saved_col;
        --at.row;
        if (at.row < g_drill.current_row) {
            at.row = g_drill.current_row;
            at.col = 0;
            drill_typed_cut(0);
        }
    }
    practice_echo(at.row, at.col, ' ');
}

// A key that types: echoed; Enter or the right edge ends the line, and a full area is counted
// and cleared for the next lines.
void practice_character(PracticeCursor& at, std::uint8_t key, int kind)
{
    if (practice_printable(key)) {
        practice_echo(at.row, at.col, static_cast<char>(key));
        ++at.col;
    }
    if (kind != KIND_ENTER && at.col <= PRACTICE_LAST_COL)
        return;
    ++at.row;
    at.saved_col = at.col;
    at.col = 0;
    drill_typed_append('\n');
    if (at.row > practice_last_row()) {
        drill_blank_rows(g_drill.current_row, g_drill.typing_bottom, g_scheme.text);
        g_drill.characters =
            static_cast<std::int16_t>(g_drill.characters + static_cast<int>(drill_typed_length()));
        drill_typed_cut(0);
        at.row = g_drill.current_row;
    }
}

void practice_take_key(PracticeCursor& at, KeyCode key, bool first)
{
    if (first) {
        clock_stamp(g_last_stamp);
        g_drill.start_stamp = g_last_stamp;
    }
    std::uint16_t latency = clock_stamp(g_last_stamp);
    char release_state = release_state_of(key);
    int kind = strike_key('H', key, latency);
    if (kind < 0)
        return; // not on the selected keyboard
    std::size_t before = drill_typed_length();
    record_keystroke(key, release_state);
    if (kind == KIND_TAB || (kind == KIND_SPACE && at.col == 0))
        drill_typed_cut(before);
    else if (kind == KIND_BACKSPACE)
        practice_backspace(at);
    else
        practice_character(at, key, kind);
}

} // namespace

int practice_from_menu()
{
    clear_screen();
    // The PC keyboard by its list, as always; another keyboard has keys the list does not
    // name (ä, ß, é …), so it is drawn whole from its table.
    if (std::strcmp(keyboard_current(), KEYBOARD_DEFAULT) == 0)
        show_key_list(PRACTICE_KEY_LIST);
    else
        show_whole_keyboard('I');
    g_diagram.enter_state = 'I';
    // The typed text takes the lesson area from its start: a section loaded earlier is gone.
    g_lesson.typed_start = 0;
    g_drill.current_row = 0;
    g_drill.typing_bottom = PRACTICE_BOTTOM;
    run_practice_session();
    g_diagram.enter_state = ' ';
    clear_bottom_row(g_program.screen_attr);
    return 0;
}

int run_practice_session()
{
    practice_show_title();
    ++g_drill.current_row; // the typing area now begins below the title
    cursor_move(g_drill.current_row, 0);
    cursor_show();

    g_drill.start_stamp = TimeStamp{};
    g_drill.errors = 0;
    g_drill.characters = 0;
    g_last_stamp = TimeStamp{};
    g_release.count = 0;
    drill_typed_cut(0);
    PracticeCursor at{g_drill.current_row, 0, -1};
    bool first = true;
    drill_live_begin(nullptr, -1);
    for (;;) {
        KeyCode key = practice_wait_key(at.row, at.col);
        if (key == KEY_ESC)
            break;
        practice_take_key(at, key, first);
        drill_live_key_taken(0);
        first = false;
        cursor_move(at.row, at.col);
    }

    release_all_keys();
    tty_put('\a');
    cursor_hide();
    g_drill.elapsed = clock_stamp(g_drill.start_stamp);
    g_drill.characters =
        static_cast<std::int16_t>(g_drill.characters + static_cast<int>(drill_typed_length()));
    g_drill.typed_length = g_drill.characters;
    drill_live_final(g_drill.characters, g_drill.typed_length, g_drill.errors);
    show_drill_statistics(g_drill.characters, g_drill.typed_length, g_drill.errors);
    drill_live_end();
    return 0;
}
