// The key tables of the typewriter keyboard and the numeric keypad, lookup by character, and
// the keystroke statistics gathered on each key: strokes and time per character, errors.
// The main table's order is part of the student record (53 key records per lesson slot), so
// rows must never be moved. Only display states, statistics and draw routines change at run
// time. Uses keyboard/diagram.h to draw struck keys and to switch the diagram's origins.
#include "keyboard/keys.h"

#include <iterator>

#include "keyboard/diagram.h"

namespace {

constexpr std::uint16_t KEY_LATENCY_CAP = 3000; // hundredths: a pause over 30 s counts as 30 s

// One table row in reading order: the unshifted character first, as a keyboard is labelled.
constexpr KeyEntry key(std::uint8_t unshifted, std::uint8_t shifted, std::int16_t row,
                       std::int16_t col, std::uint16_t finger, std::int16_t kind)
{
    KeyEntry e;
    e.shifted = shifted;
    e.unshifted = unshifted;
    e.row = row;
    e.col = col;
    e.finger = finger;
    e.kind = kind;
    return e;
}

void keys_clear_entry(KeyEntry& e)
{
    e.shifted_strokes = 0;
    e.unshifted_strokes = 0;
    e.shifted_time = 0;
    e.unshifted_time = 0;
    e.errors = 0;
}

} // namespace

// clang-format off
// Columns: unshifted, shifted, diagram row, column, finger, kind.
KeyEntry g_main_keys[] = {
    key('-',  '_',  0, 10, 9, KIND_ORDINARY), //  0
    key('=',  '+',  0, 11, 9, KIND_ORDINARY),
    key(';',  ':',  2,  9, 9, KIND_ORDINARY),
    key('\'', '"',  2, 10, 9, KIND_ORDINARY),
    key('`',  '~',  2, 11, 9, KIND_ORDINARY),
    key('\\', '|',  3,  0, 0, KIND_ORDINARY), //  5
    key(',',  '<',  3,  8, 7, KIND_ORDINARY),
    key('.',  '>',  3,  9, 8, KIND_ORDINARY),
    key('/',  '?',  3, 10, 9, KIND_ORDINARY),
    key('0',  ')',  0,  9, 8, KIND_ORDINARY),
    key('1',  '!',  0,  0, 0, KIND_ORDINARY), // 10
    key('2',  '@',  0,  1, 1, KIND_ORDINARY),
    key('3',  '#',  0,  2, 2, KIND_ORDINARY),
    key('4',  '$',  0,  3, 3, KIND_ORDINARY),
    key('5',  '%',  0,  4, 3, KIND_ORDINARY),
    key('6',  '^',  0,  5, 6, KIND_ORDINARY), // 15
    key('7',  '&',  0,  6, 6, KIND_ORDINARY),
    key('8',  '*',  0,  7, 7, KIND_ORDINARY),
    key('9',  '(',  0,  8, 8, KIND_ORDINARY),
    key('a',  'A',  2,  0, 0, KIND_ORDINARY),
    key('b',  'B',  3,  5, 3, KIND_ORDINARY), // 20
    key('c',  'C',  3,  3, 2, KIND_ORDINARY),
    key('d',  'D',  2,  2, 2, KIND_ORDINARY),
    key('e',  'E',  1,  2, 2, KIND_ORDINARY),
    key('f',  'F',  2,  3, 3, KIND_ORDINARY),
    key('g',  'G',  2,  4, 3, KIND_ORDINARY), // 25
    key('h',  'H',  2,  5, 6, KIND_ORDINARY),
    key('i',  'I',  1,  7, 7, KIND_ORDINARY),
    key('j',  'J',  2,  6, 6, KIND_ORDINARY),
    key('k',  'K',  2,  7, 7, KIND_ORDINARY),
    key('l',  'L',  2,  8, 8, KIND_ORDINARY), // 30
    key('m',  'M',  3,  7, 6, KIND_ORDINARY),
    key('n',  'N',  3,  6, 6, KIND_ORDINARY),
    key('o',  'O',  1,  8, 8, KIND_ORDINARY),
    key('p',  'P',  1,  9, 9, KIND_ORDINARY),
    key('[',  '{',  1, 10, 9, KIND_ORDINARY), // 35
    key(']',  '}',  1, 11, 9, KIND_WIDE),
    key('q',  'Q',  1,  0, 0, KIND_ORDINARY),
    key('r',  'R',  1,  3, 3, KIND_ORDINARY),
    key('s',  'S',  2,  1, 1, KIND_ORDINARY),
    key('t',  'T',  1,  4, 3, KIND_ORDINARY), // 40
    key('u',  'U',  1,  6, 6, KIND_ORDINARY),
    key('v',  'V',  3,  4, 3, KIND_ORDINARY),
    key('w',  'W',  1,  1, 1, KIND_ORDINARY),
    key('x',  'X',  3,  2, 1, KIND_ORDINARY),
    key('y',  'Y',  1,  5, 6, KIND_ORDINARY), // 45
    key('z',  'Z',  3,  1, 0, KIND_ORDINARY),
    key(' ',  ' ',  4,  0, 4, KIND_SPACE),
    key('\t', '\t', 1, -1, 4, KIND_TAB),
    key('\n', '\n', 0,  0, 0, KIND_SHIFT),    // stands for both Shift keys
    key('\b', '\b', 0, 12, 9, KIND_BACKSPACE), // 50
    key('\r', '\r', 2, 12, 9, KIND_ENTER),
    key(255,  255,  0,  0, 0, KIND_END),
};

// Columns: character (both fields), diagram row, column, finger, kind.
KeyEntry g_keypad_keys[] = {
    key('0',  '0',  4, 3, 5, KIND_KEYPAD_WIDE),
    key('1',  '1',  3, 4, 6, KIND_ORDINARY),
    key('2',  '2',  3, 5, 7, KIND_ORDINARY),
    key('3',  '3',  3, 6, 8, KIND_ORDINARY),
    key('4',  '4',  2, 4, 6, KIND_ORDINARY),
    key('5',  '5',  2, 5, 7, KIND_ORDINARY),
    key('6',  '6',  2, 6, 8, KIND_ORDINARY),
    key('7',  '7',  1, 4, 6, KIND_ORDINARY),
    key('8',  '8',  1, 5, 7, KIND_ORDINARY),
    key('9',  '9',  1, 6, 8, KIND_ORDINARY),
    key('.',  '.',  4, 5, 8, KIND_KEYPAD_WIDE_POINT),
    key('-',  '-',  1, 7, 9, KIND_ORDINARY),
    key('+',  '+',  2, 7, 9, KIND_KEYPAD_TALL),
    key('\b', '\b', 0, 3, 6, KIND_BACKSPACE),  // has no picture
    key('\r', '\r', 2, 3, 5, KIND_ENTER),
    key(255,  255,  0, 0, 0, KIND_END),
};
// clang-format on

static_assert(std::size(g_main_keys) == MAIN_KEY_COUNT);
static_assert(std::size(g_keypad_keys) == KEYPAD_KEY_COUNT);

const KeyPosition LEFT_SHIFT_POSITION = {3, -1};
const KeyPosition RIGHT_SHIFT_POSITION = {3, 11};
char g_keyboard_letter = 'A';

void keys_reset()
{
    for (KeyEntry& e : g_main_keys) {
        keys_clear_entry(e);
        e.state = ' ';
    }
    for (KeyEntry& e : g_keypad_keys) {
        keys_clear_entry(e);
        e.state = ' ';
    }
    g_keyboard_letter = 'A';
}

// The end entry is never returned, so character 255 is found on neither keyboard.
KeyEntry* find_key(std::uint8_t c)
{
    KeyEntry* e = g_keyboard_letter == 'A' ? g_main_keys : g_keypad_keys;
    for (; e->kind != KIND_END; ++e)
        if (e->shifted == c || e->unshifted == c)
            return e;
    return nullptr;
}

// A key whose two characters are equal always counts as shifted.
int strike_key(char s, std::uint8_t c, std::uint16_t latency)
{
    KeyEntry* e = find_key(c);
    if (e == nullptr)
        return -1;
    if (g_diagram.enter_state != ' ' && e->draw != nullptr)
        e->draw(s, e, c);
    e->state = s;
    std::uint16_t t = latency > KEY_LATENCY_CAP ? KEY_LATENCY_CAP : latency;
    // The 16-bit counters wrap silently, as the record stores them.
    if (c == e->shifted) {
        e->shifted_strokes = static_cast<std::uint16_t>(e->shifted_strokes + 1);
        e->shifted_time += t;
    } else {
        e->unshifted_strokes = static_cast<std::uint16_t>(e->unshifted_strokes + 1);
        e->unshifted_time += t;
    }
    return e->kind;
}

void count_key_error(std::uint8_t c)
{
    if (KeyEntry* e = find_key(c))
        e->errors = static_cast<std::uint16_t>(e->errors + 1);
}

// The keypad's statistics are never recorded, so only the main table is cleared.
void clear_key_statistics()
{
    for (KeyEntry& e : g_main_keys)
        keys_clear_entry(e);
}

void select_keyboard(char letter)
{
    g_keyboard_letter = letter;
    diagram_select_origins(letter);
}
