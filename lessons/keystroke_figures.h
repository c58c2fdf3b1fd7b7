// The coach's figures of a drill, taken keystroke by keystroke against the character expected
// at that moment: for each key expected, its attempts, its misses (and which keys were struck
// in its place), and the time of its hits. They are apart from the key table's statistics,
// which the statistics box and the profile keep as they always have.
//
// A keystroke that types a character is an attempt of the key expected then: a hit when it is
// that character, else a miss, noted against the key struck (none for a character no key of
// the keyboard types). A character typed with Shift counts for its key; Shift itself has no
// figures. Enter, Esc, Tab, Backspace, a blank at the start of a line (which is ignored) and
// the keys off the keyboard are no attempts, and the characters an Enter or an Esc leaves out
// are not attempted. After a Backspace the character typed again is a new attempt of the key
// expected then. A composed character (a dead key and a letter, which the terminal delivers as
// one) is an attempt of its letter's key and of its dead key, a character typed with AltGr an
// attempt of its key. A hit is timed from the keystroke before it, of any key; the first keystroke
// of a drill and one after a pause longer than KEYSTROKE_PAUSE are not timed.
// Layer: lessons. Uses keyboard/keys.h.
#pragma once

#include <cstdint>

constexpr int KEYSTROKE_KEY_MAX = 128;            // key numbers as results give them run below this
constexpr std::uint16_t KEYSTROKE_PAUSE = 500;     // hundredths: a longer gap is a pause, not a hit's time
constexpr int KEYSTROKE_CONFUSIONS = 64;           // pairs of keys kept a drill; more are counted as misses only
constexpr int KEYSTROKE_NO_KEY = -1;
constexpr int KEYSTROKE_PLACES = 256; // misses placed in the drill's lines; more are counted only
// The drill's lines as the drill ran them: 25 rows of 80 characters and their line breaks.
constexpr int KEYSTROKE_TEXT_SIZE = 25 * 81 + 1;

// Where a miss fell: the drill line and column of the character expected, and what was struck.
struct KeystrokePlace {
    std::uint8_t line = 0;
    std::uint8_t col = 0;
    std::uint8_t struck = 0;
};

// One key's figures over a drill.
struct KeystrokeKey {
    std::uint32_t attempts = 0;
    std::uint32_t misses = 0;
    std::uint32_t timed_hits = 0;     // hits that were timed
    std::uint32_t hit_hundredths = 0; // the time those hits took
};

// A key struck in place of the key expected, and how often.
struct KeystrokeConfusion {
    std::int16_t expected = 0;
    std::int16_t struck = 0;
    std::uint32_t count = 0;
};

struct KeystrokeFigures {
    KeystrokeKey keys[KEYSTROKE_KEY_MAX];
    // Shift's own, for those who teach it as a key: each character expected that is typed with
    // Shift (a capital, a shifted mark) is an attempt of it, missed when the character's key was
    // struck without Shift, timed as the hit of the character is.
    KeystrokeKey shifted;
    KeystrokeConfusion confusions[KEYSTROKE_CONFUSIONS];
    int confusion_count = 0;
    bool left = false; // the drill was left with Esc before its end
    KeystrokePlace places[KEYSTROKE_PLACES]; // every miss in the order struck, any character
    int place_count = 0;
};

// The figures of the drill running or last run (empty for a practice session), and the lines
// that drill showed (empty for practice), which its places point into.
extern KeystrokeFigures g_keystrokes;
extern char g_keystroke_text[KEYSTROKE_TEXT_SIZE];

// Forgets every figure and the lines: a drill starts.
void keystrokes_reset();
// Keeps the drill's lines (cut to KEYSTROKE_TEXT_SIZE - 1 bytes) for the places to point into.
void keystrokes_keep_text(const char* text);
// Notes a miss at line and column of the lines kept; places beyond the array or outside a
// line's 8-bit numbering are not kept.
void keystrokes_place(int line, int col, std::uint8_t struck);
// The number of the key that types c on the keyboard selected (main table index, or 64 plus
// the keypad table index), KEYSTROKE_NO_KEY when none of the table's keys types it.
int keystroke_key_number(std::uint8_t c);
// One keystroke that typed struck while expected was expected, latency hundredths after the
// keystroke before it (timed false for the first of a drill).
void keystrokes_take(std::uint8_t expected, std::uint8_t struck, std::uint16_t latency, bool timed);
