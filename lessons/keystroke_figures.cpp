// The coach's keystroke figures of a drill.
// Layer: lessons. Uses keyboard/keys.h.
#include "lessons/keystroke_figures.h"

#include <cstring>

#include "keyboard/keys.h"

KeystrokeFigures g_keystrokes;
char g_keystroke_text[KEYSTROKE_TEXT_SIZE];

namespace {

constexpr int KEYPAD_NUMBER_BASE = 64; // as results number the keypad's keys

// Adds one to a count that never wraps.
void keystroke_count(std::uint32_t* count, std::uint32_t add = 1)
{
    *count = *count > UINT32_MAX - add ? UINT32_MAX : *count + add;
}

void keystroke_confusion(int expected, int struck)
{
    for (int i = 0; i < g_keystrokes.confusion_count; ++i) {
        KeystrokeConfusion& c = g_keystrokes.confusions[i];
        if (c.expected == expected && c.struck == struck) {
            keystroke_count(&c.count);
            return;
        }
    }
    if (g_keystrokes.confusion_count >= KEYSTROKE_CONFUSIONS)
        return;
    g_keystrokes.confusions[g_keystrokes.confusion_count++] =
        KeystrokeConfusion{static_cast<std::int16_t>(expected), static_cast<std::int16_t>(struck), 1};
}

// The number of a key of the tables, as keystroke_key_number gives it.
int keystroke_entry_number(const KeyEntry* e)
{
    if (e == nullptr)
        return KEYSTROKE_NO_KEY;
    bool main = g_keyboard_letter == 'A';
    const KeyEntry* table = main ? g_main_keys : g_keypad_keys;
    int count = (main ? MAIN_KEY_COUNT : KEYPAD_KEY_COUNT) - 1; // the end entry is no key
    if (e < table || e >= table + count)
        return KEYSTROKE_NO_KEY; // a key beyond the table: results do not number it
    int index = static_cast<int>(e - table);
    return main ? index : KEYPAD_NUMBER_BASE + index;
}

// A composed character expected is an attempt of its dead key as well: a hit when the
// character struck was made with that dead key in that Shift state, whatever its letter.
// The program never sees the dead key alone, so its hits are not timed.
void keystroke_dead_attempt(const KeyStroke& want, std::uint8_t struck)
{
    int dead = keystroke_entry_number(want.dead);
    if (dead < 0 || dead >= KEYSTROKE_KEY_MAX)
        return;
    KeyStroke got = key_stroke(struck);
    KeystrokeKey& k = g_keystrokes.keys[dead];
    keystroke_count(&k.attempts);
    if (got.dead != want.dead || got.dead_shifted != want.dead_shifted)
        keystroke_count(&k.misses);
}

} // namespace

void keystrokes_reset()
{
    g_keystrokes = KeystrokeFigures{};
    g_keystroke_text[0] = '\0';
}

void keystrokes_keep_text(const char* text)
{
    std::size_t length = strnlen(text, KEYSTROKE_TEXT_SIZE - 1);
    std::memcpy(g_keystroke_text, text, length);
    g_keystroke_text[length] = '\0';
}

void keystrokes_place(int line, int col, std::uint8_t struck)
{
    if (g_keystrokes.place_count >= KEYSTROKE_PLACES || line < 0 || line > UINT8_MAX || col < 0 ||
        col > UINT8_MAX)
        return;
    g_keystrokes.places[g_keystrokes.place_count++] =
        KeystrokePlace{static_cast<std::uint8_t>(line), static_cast<std::uint8_t>(col), struck};
}

int keystroke_key_number(std::uint8_t c)
{
    return keystroke_entry_number(find_key(c));
}

void keystrokes_take(std::uint8_t expected, std::uint8_t struck, std::uint16_t latency, bool timed)
{
    int key = keystroke_key_number(expected);
    if (key < 0 || key >= KEYSTROKE_KEY_MAX)
        return; // a character no key types cannot be practised as a key
    KeyStroke want = key_stroke(expected);
    if (want.dead != nullptr)
        keystroke_dead_attempt(want, struck);
    bool shifted = want.key != nullptr && !want.altgr && want.key->shifted == want.asked &&
                   want.key->unshifted != want.asked;
    KeystrokeKey& k = g_keystrokes.keys[key];
    keystroke_count(&k.attempts);
    if (shifted)
        keystroke_count(&g_keystrokes.shifted.attempts);
    if (struck != expected) {
        keystroke_count(&k.misses);
        int other = keystroke_key_number(struck);
        if (shifted && struck == want.key->unshifted)
            keystroke_count(&g_keystrokes.shifted.misses); // Shift forgotten
        // The same key struck for the other of its two characters (Shift forgotten or held too
        // long) is a miss of the key alone; a character no key types is struck by no key.
        if (other != key && other != KEYSTROKE_NO_KEY)
            keystroke_confusion(key, other);
        return;
    }
    if (timed && latency <= KEYSTROKE_PAUSE) {
        keystroke_count(&k.timed_hits);
        keystroke_count(&k.hit_hundredths, latency);
        if (shifted) {
            keystroke_count(&g_keystrokes.shifted.timed_hits);
            keystroke_count(&g_keystrokes.shifted.hit_hundredths, latency);
        }
    }
}
