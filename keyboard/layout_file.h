// Keyboard files: the text of a keyboard (<name>.kbd, its characters) and of the board it is
// built on (<name>.board, its physical keys) read into one plain record, checked whole, so
// that a damaged file is refused with its line and a reason and never half taken.
// Layer: keyboard. Uses platform/code_page.h.
//
// The format is described at the top of data/keyboards/pc.kbd. In short: a first line naming
// the program, the kind of file and the format version ("Vantorel Keyloom keyboard format 1",
// "Vantorel Keyloom board format 1"); "#" comment lines; then lines of blank-separated
// fields, each led by a word:
//   keyboard: name, description, language, board, chars KEY UNSHIFTED SHIFTED,
//             altgr KEY CHAR (the key's third level), compose ACCENT LETTER RESULT
//   board:    name, description,
//             key|pad KEY RECORD ROW COL TOP LEFT WIDTH HEIGHT SHAPE FINGER [CHAR|LABEL]
// RECORD is the key's entry of the key table (0-51 typewriter, 0-14 keypad) or "-" for a key
// outside the tables; TOP LEFT WIDTH HEIGHT are its frame on the screen. Characters are single
// UTF-8 characters, "none", or "dead:C" for a dead key showing C; they are kept in code page
// 437, and one the code page lacks is kept as none (0): the key types nothing there, and its
// picture shows a look-alike or a stand-in. A compose line says what a dead key and a letter
// make (the terminal composes them); one whose result the code page lacks is left out.
#pragma once

#include <cstdint>
#include <string_view>

constexpr int LAYOUT_NAME_MAX = 15;        // letters, digits and "-"
constexpr int LAYOUT_DESCRIPTION_MAX = 60; // characters of code page 437
constexpr int LAYOUT_LABEL_MAX = 8;        // the text on a picture key
constexpr int LAYOUT_MAX_KEYS = 64;        // key lines of a board, Shift and pictures included
constexpr int LAYOUT_MAX_PADS = 24;        // pad lines of a board
constexpr int LAYOUT_MAIN_RECORDS = 52;    // typewriter table entries a board places, 0-51
constexpr int LAYOUT_PAD_RECORDS = 15;     // keypad table entries a board places, 0-14
constexpr int LAYOUT_EXTRA_MAX = 4;        // keys outside a table (not pictures), per table
constexpr int LAYOUT_PICTURE_MAX = 4;      // picture keys per table
constexpr int LAYOUT_COMPOSE_MAX = 64;     // compose lines of a keyboard
constexpr std::int16_t LAYOUT_NO_RECORD = -1;
constexpr std::uint8_t LAYOUT_NO_CHAR = 0; // the key types nothing with that Shift state
constexpr std::uint8_t LAYOUT_STAND_IN = 0xFE; // the legend of a character the code page lacks

// How a key is drawn; each shape gives the key its kind in the key table.
enum class KeyShape : std::uint8_t {
    KEY,       // ordinary key (kind 0)
    HOME,      // ordinary key the fingers rest on (kind 0), framed in its own colour
    WIDE,      // ordinary key whose shifted character lights Shift with its labels only (6)
    SPACE,     // the space bar (1)
    TAB,       // Tab (2)
    SHIFT,     // one of the two Shift keys (3)
    BACKSPACE, // Backspace (4); on the keypad it has no picture
    ENTER,     // Enter (5)
    PAD,       // keypad key (0)
    PAD_ZERO,  // keypad key drawn two wide, "0" (7)
    PAD_POINT, // keypad key drawn two wide, "." (8)
    PAD_TALL,  // the tall keypad key "+" (9)
    PICTURE,   // only drawn, with a label: no table entry
    ALTGR,     // AltGr, with a label: no table entry, lit with the characters it types
};

// A key's frame on the screen: top line, left column, height and width, frame included.
struct KeyBox {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    bool operator==(const KeyBox&) const = default;
};

// One physical key as its board places it, with the characters its keyboard gives it.
struct LayoutKey {
    char name[LAYOUT_NAME_MAX + 1] = {};
    std::int16_t record = LAYOUT_NO_RECORD;
    std::int16_t row = 0;
    std::int16_t col = 0;
    KeyBox box;
    KeyShape shape = KeyShape::KEY;
    std::uint16_t finger = 0;
    std::uint8_t unshifted = LAYOUT_NO_CHAR; // code page 437
    std::uint8_t shifted = LAYOUT_NO_CHAR;
    bool unshifted_dead = false;
    bool shifted_dead = false;
    std::uint8_t unshifted_legend = LAYOUT_NO_CHAR; // what the picture shows: the character,
    std::uint8_t shifted_legend = LAYOUT_NO_CHAR;   // a dead key's accent or a stand-in
    std::uint32_t unshifted_accent = 0;             // a dead key's accent, as Unicode
    std::uint32_t shifted_accent = 0;
    std::uint8_t altgr = LAYOUT_NO_CHAR;            // the character typed with AltGr
    bool has_chars = false;                // a chars line (or a pad line) gave them
    char label[LAYOUT_LABEL_MAX + 1] = {}; // picture keys
    int line = 0;                          // of the board, for messages
};

// A chars line of a keyboard, kept until its board is read.
struct LayoutChars {
    char key[LAYOUT_NAME_MAX + 1] = {};
    std::uint8_t unshifted = LAYOUT_NO_CHAR;
    std::uint8_t shifted = LAYOUT_NO_CHAR;
    bool unshifted_dead = false;
    bool shifted_dead = false;
    std::uint8_t unshifted_legend = LAYOUT_NO_CHAR;
    std::uint8_t shifted_legend = LAYOUT_NO_CHAR;
    std::uint32_t unshifted_accent = 0;
    std::uint32_t shifted_accent = 0;
    int line = 0;
};

// An altgr line of a keyboard, kept until its board is read.
struct LayoutAltGr {
    char key[LAYOUT_NAME_MAX + 1] = {};
    std::uint8_t altgr = LAYOUT_NO_CHAR;
    int line = 0;
};

// A compose line: a dead key's accent and a letter make a character the terminal delivers as
// one. The dead key is found once the board is read.
struct LayoutCompose {
    std::uint32_t accent = 0;          // as Unicode, the accent of a dead: field
    std::uint8_t letter = 0;           // code page 437, typed by a key with Shift or without
    std::uint8_t result = 0;           // code page 437
    std::int16_t dead_key = -1;        // index in the layout's keys
    bool dead_shifted = false;         // the accent is on the key's Shift level
    int line = 0;
};

// A whole keyboard: what its file says of it and the keys of its board.
struct KeyboardLayout {
    char name[LAYOUT_NAME_MAX + 1] = {};
    char description[LAYOUT_DESCRIPTION_MAX + 1] = {}; // code page 437
    char language[3] = {};
    char board[LAYOUT_NAME_MAX + 1] = {};
    LayoutChars chars[LAYOUT_MAX_KEYS + LAYOUT_MAX_PADS];
    int chars_count = 0;
    LayoutAltGr altgrs[LAYOUT_MAX_KEYS];
    int altgr_count = 0;
    LayoutCompose composes[LAYOUT_COMPOSE_MAX]; // those the code page holds, in file order
    int compose_count = 0;
    LayoutKey keys[LAYOUT_MAX_KEYS]; // typewriter keyboard, in the board's order
    int key_count = 0;
    LayoutKey pads[LAYOUT_MAX_PADS]; // keypad
    int pad_count = 0;
};

// Why a text was refused: which file, which line (0: the file as a whole), what is wrong.
struct LayoutError {
    char file[LAYOUT_NAME_MAX + 8] = {}; // "de.kbd", "iso.board"
    int line = 0;
    char reason[96] = {};
};

// Reads a keyboard's text (name, description, language, board and chars lines) into a fresh
// layout; false with *error filled when the text is damaged.
bool layout_read_keyboard(std::string_view text, KeyboardLayout* layout, LayoutError* error);
// Reads the text of the board the layout names, gives its keys their characters and checks
// the whole; false with *error filled (the layout is then not to be used).
bool layout_read_board(std::string_view text, KeyboardLayout* layout, LayoutError* error);
// Both steps for a keyboard and its board text.
bool layout_read(std::string_view keyboard_text, std::string_view board_text,
                 KeyboardLayout* layout, LayoutError* error);
// The key table kind a shape gives.
std::int16_t layout_shape_kind(KeyShape shape);
// True for a name a keyboard or board may have: 1 to 15 of a-z, 0-9 and "-".
bool layout_name_valid(std::string_view name);
// "de.kbd line 12: no such key" (or without the line for the file as a whole).
void layout_error_text(const LayoutError& error, char* out, int size);
