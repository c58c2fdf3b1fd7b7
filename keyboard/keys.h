// The key tables: every key of the typewriter keyboard and of the numeric keypad with its
// characters, place, finger, kind and keystroke statistics; lookup by character; the frame of
// every key on the screen as the current keyboard places it; the Enter-key state that tells
// whether a diagram is on the screen. The tables are built from a keyboard's data.
// Layer: keyboard. Uses keyboard/layout_file.h and the PC keyboard built into the program.
#pragma once

#include <cstdint>

#include "keyboard/layout_file.h"

constexpr std::int16_t KIND_ORDINARY = 0;
constexpr std::int16_t KIND_SPACE = 1;
constexpr std::int16_t KIND_TAB = 2;
constexpr std::int16_t KIND_SHIFT = 3;
constexpr std::int16_t KIND_BACKSPACE = 4;
constexpr std::int16_t KIND_ENTER = 5;
constexpr std::int16_t KIND_WIDE = 6;
constexpr std::int16_t KIND_KEYPAD_WIDE = 7;
constexpr std::int16_t KIND_KEYPAD_WIDE_POINT = 8;
constexpr std::int16_t KIND_KEYPAD_TALL = 9;
constexpr std::int16_t KIND_END = -1;

constexpr int MAIN_KEY_COUNT = 53;                    // the end entry included
constexpr int KEYPAD_KEY_COUNT = 16;                  // the end entry included
constexpr int EXTRA_KEY_COUNT = LAYOUT_EXTRA_MAX + 1; // keys outside a table, and an end entry
constexpr std::uint16_t KEY_LATENCY_CAP = 3000; // hundredths: a pause over 30 s counts as 30 s

struct KeyEntry;
// Draws a key in a state; the asked character is the one the key was looked up with.
using DrawRoutine = void (*)(char state, KeyEntry* key, std::uint8_t asked);
// The draw routine of a kind (the diagram hands one for each table to keys_bind).
using RoutineOfKind = DrawRoutine (*)(std::int16_t kind);

// One key of a key table.
struct KeyEntry {
    std::uint8_t shifted = 0;
    std::uint8_t unshifted = 0;
    std::uint8_t altgr = 0; // typed with AltGr; 0 for nothing
    char state = ' ';
    std::int16_t row = 0;
    std::int16_t col = 0;
    std::uint16_t finger = 0;
    std::uint16_t shifted_strokes = 0;
    std::uint16_t unshifted_strokes = 0;
    std::uint32_t shifted_time = 0;
    std::uint32_t unshifted_time = 0;
    std::uint16_t errors = 0;
    std::int16_t kind = 0;
    DrawRoutine draw = nullptr;
};

// Where a key of the tables stands on the screen.
struct KeyPlace {
    KeyBox box;
    bool home = false;                              // framed in the home-key colour
    bool dead = false;                              // a dead key with Shift or without
    std::uint8_t unshifted_legend = LAYOUT_NO_CHAR; // what its picture shows (layout_file.h)
    std::uint8_t shifted_legend = LAYOUT_NO_CHAR;
};

// A key that is only drawn (Caps Lock, Num Lock), with the frame of its table's Enter key.
struct KeyPicture {
    KeyBox box;
    char label[LAYOUT_LABEL_MAX + 1] = {};
};

// A character the terminal composes from a dead key and a letter: found on the letter's key.
struct KeyCompose {
    std::uint8_t result = 0;
    std::uint8_t letter = 0;
    KeyEntry* dead = nullptr; // an entry of the main table or of the keys beyond it
    bool dead_shifted = false;
};

// How the current keyboard types a character: the key, the character that key types for it
// (the letter of a composed one), whether with AltGr, and the dead key struck before it.
struct KeyStroke {
    KeyEntry* key = nullptr;
    std::uint8_t asked = 0;
    bool altgr = false;
    KeyEntry* dead = nullptr;
    std::uint8_t dead_asked = 0; // the dead key's character in its level (0 for none)
    bool dead_shifted = false;
};

// The current keyboard: its name and language, and the place of every key of the tables. The
// place arrays run parallel to the tables they are named after.
struct KeyboardGeometry {
    char name[LAYOUT_NAME_MAX + 1] = {};
    char description[LAYOUT_DESCRIPTION_MAX + 1] = {};
    char language[3] = {};
    KeyPlace main[MAIN_KEY_COUNT];
    KeyPlace keypad[KEYPAD_KEY_COUNT];
    KeyPlace main_extra[EXTRA_KEY_COUNT];
    KeyPlace keypad_extra[EXTRA_KEY_COUNT];
    KeyBox right_shift; // the main table's Shift entry stands for both keys; this is the second
    KeyPicture main_pictures[LAYOUT_PICTURE_MAX];
    int main_picture_count = 0;
    KeyPicture keypad_pictures[LAYOUT_PICTURE_MAX];
    int keypad_picture_count = 0;
    KeyPicture altgr; // its box empty when the keyboard types nothing with AltGr
    KeyCompose compose[LAYOUT_COMPOSE_MAX];
    int compose_count = 0;
};

// The diagram's program-wide state, kept here because striking a key reads it.
struct DiagramState {
    char enter_state = ' ';     // blank: no keyboard diagram on the screen
    std::int16_t shift_lit = 0; // both Shift keys show reverse labels
};

// Everything a keyboard's install changes, kept aside to be put back exactly (a keyboard
// shown for a moment): the four tables, the geometry, the keyboard letter and the diagram.
struct KeyTablesCopy {
    KeyEntry main[MAIN_KEY_COUNT];
    KeyEntry keypad[KEYPAD_KEY_COUNT];
    KeyEntry main_extra[EXTRA_KEY_COUNT];
    KeyEntry keypad_extra[EXTRA_KEY_COUNT];
    KeyboardGeometry geometry;
    DiagramState diagram;
    char letter = 'A';
};

extern KeyEntry g_main_keys[MAIN_KEY_COUNT];
extern KeyEntry g_keypad_keys[KEYPAD_KEY_COUNT];
// Keys the current keyboard has beyond the tables (the ISO board's key beside the home row,
// the keypad's / and *): found, drawn and counted like the others, never recorded in a
// profile; their frames come with the Enter key's frame alone as well, since the key lists of
// a course written for the PC keyboard cannot name them. Each list ends with an end entry; the PC
// keyboard has none.
extern KeyEntry g_main_extra_keys[EXTRA_KEY_COUNT];
extern KeyEntry g_keypad_extra_keys[EXTRA_KEY_COUNT];
extern KeyboardGeometry g_keyboard;
extern DiagramState g_diagram;
extern char g_keyboard_letter; // "A" main keyboard, else the keypad

// Puts the PC keyboard back with both tables and the keyboard letter at their start values
// (draw routines kept).
void keys_reset();
// Builds the tables and the geometry from a checked layout; the statistics of the tables'
// entries are kept (a record means the same key on every keyboard), display states cleared.
void keys_install(const KeyboardLayout& layout);
// Copies the current keyboard's tables and state into *copy.
void keys_copy_tables(KeyTablesCopy* copy);
// Puts a copy back: the keyboard, its statistics and its display states as they were.
void keys_put_back_tables(const KeyTablesCopy& copy);
// The PC keyboard as its data reads (the built-in copy).
const KeyboardLayout& keys_pc_layout();
// Binds every entry's draw routine by its kind, now and after every install.
void keys_bind(RoutineOfKind main_routine, RoutineOfKind keypad_routine);
// How the current table types c: with Shift or without, with AltGr, or as a dead key and a
// letter (main keyboard only); key nullptr when it does not.
KeyStroke key_stroke(std::uint8_t c);
// The key of the current table that types c (the letter's key of a composed character), or
// nullptr.
KeyEntry* find_key(std::uint8_t c);
// Strikes the key typing c: drawn in state s when a diagram is shown, counted and timed; a
// composed character strikes its dead key as well, each counted with half the time. Returns
// its kind, or -1 when the current table has no such key.
int strike_key(char s, std::uint8_t c, std::uint16_t latency);
// Charges one error to the key typing c, and to the dead key of a composed character.
void count_key_error(std::uint8_t c);
// Zeroes the statistics of all 53 main entries (and of the keys beyond the main table).
void clear_key_statistics();
// Selects the keyboard (its table and its diagram).
void select_keyboard(char letter);
// Where a key of any table stands, or nullptr for an entry of no table (an end entry).
const KeyPlace* key_place(const KeyEntry* key);
// The frame of a key on the screen (the left Shift for the Shift entry); empty for none.
KeyBox key_box(const KeyEntry* key);
