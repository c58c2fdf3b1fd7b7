// The key tables: every key of the typewriter keyboard and of the numeric keypad with its
// characters, place on the diagram, finger, kind and keystroke statistics; lookup by character.
// Layer: keyboard. Uses nothing above the standard library.
#pragma once

#include <cstdint>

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

constexpr int MAIN_KEY_COUNT = 53;   // the end entry included
constexpr int KEYPAD_KEY_COUNT = 16; // the end entry included

struct KeyEntry;
// Draws a key in a state; the asked character is the one the key was looked up with.
using DrawRoutine = void (*)(char state, KeyEntry* key, std::uint8_t asked);

// One key of a key table.
struct KeyEntry {
    std::uint8_t shifted = 0;
    std::uint8_t unshifted = 0;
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

// A place on the diagram that belongs to no table (the Shift keys).
struct KeyPosition {
    std::int16_t row;
    std::int16_t col;
};

extern KeyEntry g_main_keys[MAIN_KEY_COUNT];
extern KeyEntry g_keypad_keys[KEYPAD_KEY_COUNT];
extern const KeyPosition LEFT_SHIFT_POSITION;  // row 3, column -1
extern const KeyPosition RIGHT_SHIFT_POSITION; // row 3, column 11
extern char g_keyboard_letter;                 // "A" main keyboard, else the keypad

// Puts both tables and the keyboard letter back to their start values (draw routines kept).
void keys_reset();
// The key of the current table that types c, or nullptr.
KeyEntry* find_key(std::uint8_t c);
// Strikes the key typing c: drawn in state s when a diagram is shown, counted and timed.
// Returns its kind, or -1 when the current table has no such key.
int strike_key(char s, std::uint8_t c, std::uint16_t latency);
// Charges one error to the key typing c.
void count_key_error(std::uint8_t c);
// Zeroes the statistics of all 53 main entries.
void clear_key_statistics();
// Selects the keyboard and the diagram's origin tables.
void select_keyboard(char letter);
