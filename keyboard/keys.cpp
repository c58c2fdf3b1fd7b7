// The key tables of the typewriter keyboard and the numeric keypad, lookup by character, and
// the keystroke statistics gathered on each key: strokes and time per character, errors.
// The main table's order is part of the student record (53 key records per lesson slot), so
// an entry always means the same physical key: a keyboard's board gives every key its entry.
// Only display states, statistics and draw routines change while a keyboard is in use.
//
// The tables are built from a keyboard's data (keys_install). The PC keyboard, the default,
// is built into the program as the very text of data/keyboards/pc.kbd and pc.board (embedded
// at build time) and read by the same reader as every other keyboard when the program starts:
// one source for the default, no file to find, and what the tests check of the data is what
// runs. Reading it takes some 20 microseconds, once; building the tables from it well under
// one, at every reset (bench/keyboard_bench.cpp).
// Layer: keyboard. Uses keyboard/layout_file.h and keyboard/pc_keyboard.h.
#include "keyboard/keys.h"

#include <cassert>
#include <cstring>
#include <functional>
#include <initializer_list>

#include "keyboard/pc_keyboard.h"

namespace {

constexpr std::uint8_t KEY_END_CHAR = 255;

KeyboardLayout keys_pc; // the built-in PC keyboard, read once
bool keys_pc_read = false;
RoutineOfKind keys_main_routine = nullptr; // handed over by the diagram
RoutineOfKind keys_keypad_routine = nullptr;

void keys_clear_entry(KeyEntry& e)
{
    e.shifted_strokes = 0;
    e.unshifted_strokes = 0;
    e.shifted_time = 0;
    e.unshifted_time = 0;
    e.errors = 0;
}

KeyEntry keys_end_entry()
{
    KeyEntry e;
    e.shifted = KEY_END_CHAR;
    e.unshifted = KEY_END_CHAR;
    e.kind = KIND_END;
    return e;
}

// The table entry a layout key becomes; the statistics come from the entry it replaces.
KeyEntry keys_entry(const LayoutKey& key, const KeyEntry& old)
{
    KeyEntry e = old;
    e.shifted = key.shifted;
    e.unshifted = key.unshifted;
    e.altgr = key.altgr;
    e.state = ' ';
    e.row = key.row;
    e.col = key.col;
    e.finger = key.finger;
    e.kind = layout_shape_kind(key.shape);
    e.draw = nullptr;
    return e;
}

KeyPlace keys_place(const LayoutKey& key)
{
    return KeyPlace{key.box, key.shape == KeyShape::HOME, key.unshifted_dead || key.shifted_dead,
                    key.unshifted_legend, key.shifted_legend};
}

void keys_add_picture(KeyPicture* pictures, int* count, const LayoutKey& key)
{
    assert(*count < LAYOUT_PICTURE_MAX); // the reader refuses more
    KeyPicture& p = pictures[(*count)++];
    p.box = key.box;
    std::memcpy(p.label, key.label, sizeof p.label);
}

// One table and its extras from the board's keys of that table; entry_of, when given, gets the
// entry of every key (nullptr for the pictures and AltGr).
void keys_install_table(const LayoutKey* keys, int count, KeyEntry* table, KeyPlace* places,
                        int table_count, KeyEntry* extras, KeyPlace* extra_places,
                        KeyPicture* pictures, int* picture_count, KeyEntry** entry_of = nullptr)
{
    int extra = 0;
    bool first_shift = true;
    for (int i = 0; i < count; ++i) {
        const LayoutKey& key = keys[i];
        if (entry_of != nullptr)
            entry_of[i] = nullptr;
        if (key.shape == KeyShape::PICTURE) {
            keys_add_picture(pictures, picture_count, key);
        } else if (key.shape == KeyShape::ALTGR) {
            g_keyboard.altgr.box = key.box;
            std::memcpy(g_keyboard.altgr.label, key.label, sizeof key.label);
        } else if (key.record == LAYOUT_NO_RECORD) {
            assert(extra < EXTRA_KEY_COUNT - 1);
            if (entry_of != nullptr)
                entry_of[i] = &extras[extra];
            extras[extra] = keys_entry(key, KeyEntry{});
            extra_places[extra++] = keys_place(key);
        } else if (key.shape == KeyShape::SHIFT && !first_shift) {
            g_keyboard.right_shift = key.box;
        } else {
            assert(key.record >= 0 && key.record < table_count - 1);
            if (entry_of != nullptr)
                entry_of[i] = &table[key.record];
            table[key.record] = keys_entry(key, table[key.record]);
            places[key.record] = keys_place(key);
            if (key.shape == KeyShape::SHIFT) {
                // One entry stands for both Shift keys; their lines hold the two positions.
                table[key.record].row = 0;
                table[key.record].col = 0;
                first_shift = false;
            }
        }
    }
    table[table_count - 1] = keys_end_entry();
    places[table_count - 1] = KeyPlace{};
    for (int i = extra; i < EXTRA_KEY_COUNT; ++i) {
        extras[i] = keys_end_entry();
        extra_places[i] = KeyPlace{};
    }
}

void keys_bind_table(KeyEntry* table, RoutineOfKind routine)
{
    for (KeyEntry* e = table; e->kind != KIND_END; ++e)
        e->draw = routine(e->kind);
}

void keys_bind_all()
{
    if (keys_main_routine == nullptr || keys_keypad_routine == nullptr)
        return;
    keys_bind_table(g_main_keys, keys_main_routine);
    keys_bind_table(g_main_extra_keys, keys_main_routine);
    keys_bind_table(g_keypad_keys, keys_keypad_routine);
    keys_bind_table(g_keypad_extra_keys, keys_keypad_routine);
}

// An entry's index in a table, or -1 when it is not one of the table's keys.
int keys_index_in(const KeyEntry* key, const KeyEntry* table, int count)
{
    std::less<const KeyEntry*> before;
    if (before(key, table) || !before(key, table + count - 1))
        return -1; // the end entry is no key
    return static_cast<int>(key - table);
}

} // namespace

KeyEntry g_main_keys[MAIN_KEY_COUNT];
KeyEntry g_keypad_keys[KEYPAD_KEY_COUNT];
KeyEntry g_main_extra_keys[EXTRA_KEY_COUNT];
KeyEntry g_keypad_extra_keys[EXTRA_KEY_COUNT];
KeyboardGeometry g_keyboard;
DiagramState g_diagram;
char g_keyboard_letter = 'A';

const KeyboardLayout& keys_pc_layout()
{
    if (!keys_pc_read) {
        LayoutError error;
        bool read = layout_read(PC_KEYBOARD_TEXT, PC_BOARD_TEXT, &keys_pc, &error);
        assert(read && "the built-in PC keyboard must read"); // tested with the data
        (void)read;
        keys_pc_read = true;
    }
    return keys_pc;
}

void keys_install(const KeyboardLayout& layout)
{
    g_keyboard = KeyboardGeometry{};
    std::memcpy(g_keyboard.name, layout.name, sizeof g_keyboard.name);
    std::memcpy(g_keyboard.description, layout.description, sizeof g_keyboard.description);
    std::memcpy(g_keyboard.language, layout.language, sizeof g_keyboard.language);
    KeyEntry* entry_of[LAYOUT_MAX_KEYS];
    keys_install_table(layout.keys, layout.key_count, g_main_keys, g_keyboard.main, MAIN_KEY_COUNT,
                       g_main_extra_keys, g_keyboard.main_extra, g_keyboard.main_pictures,
                       &g_keyboard.main_picture_count, entry_of);
    bool altgr = false;
    for (int i = 0; i < layout.key_count; ++i)
        altgr = altgr || layout.keys[i].altgr != LAYOUT_NO_CHAR;
    if (!altgr)
        g_keyboard.altgr = KeyPicture{}; // the key is drawn where it types something
    for (int i = 0; i < layout.compose_count; ++i) {
        const LayoutCompose& c = layout.composes[i];
        assert(c.dead_key >= 0 && entry_of[c.dead_key] != nullptr); // the reader checked it
        g_keyboard.compose[g_keyboard.compose_count++] =
            KeyCompose{c.result, c.letter, entry_of[c.dead_key], c.dead_shifted};
    }
    keys_install_table(layout.pads, layout.pad_count, g_keypad_keys, g_keyboard.keypad,
                       KEYPAD_KEY_COUNT, g_keypad_extra_keys, g_keyboard.keypad_extra,
                       g_keyboard.keypad_pictures, &g_keyboard.keypad_picture_count);
    keys_bind_all();
}

void keys_copy_tables(KeyTablesCopy* copy)
{
    std::memcpy(copy->main, g_main_keys, sizeof g_main_keys);
    std::memcpy(copy->keypad, g_keypad_keys, sizeof g_keypad_keys);
    std::memcpy(copy->main_extra, g_main_extra_keys, sizeof g_main_extra_keys);
    std::memcpy(copy->keypad_extra, g_keypad_extra_keys, sizeof g_keypad_extra_keys);
    copy->geometry = g_keyboard;
    copy->diagram = g_diagram;
    copy->letter = g_keyboard_letter;
}

void keys_put_back_tables(const KeyTablesCopy& copy)
{
    std::memcpy(g_main_keys, copy.main, sizeof g_main_keys);
    std::memcpy(g_keypad_keys, copy.keypad, sizeof g_keypad_keys);
    std::memcpy(g_main_extra_keys, copy.main_extra, sizeof g_main_extra_keys);
    std::memcpy(g_keypad_extra_keys, copy.keypad_extra, sizeof g_keypad_extra_keys);
    g_keyboard = copy.geometry;
    g_diagram = copy.diagram;
    g_keyboard_letter = copy.letter;
}

void keys_bind(RoutineOfKind main_routine, RoutineOfKind keypad_routine)
{
    keys_main_routine = main_routine;
    keys_keypad_routine = keypad_routine;
    keys_bind_all();
}

void keys_reset()
{
    keys_install(keys_pc_layout());
    for (KeyEntry& e : g_main_keys)
        keys_clear_entry(e);
    for (KeyEntry& e : g_keypad_keys)
        keys_clear_entry(e);
    g_keyboard_letter = 'A';
}

namespace {

// The key typing c with Shift or without, in the current table and the keys beyond it; with
// AltGr when altgr.
KeyEntry* keys_typing(std::uint8_t c, bool altgr)
{
    bool main = g_keyboard_letter == 'A';
    for (KeyEntry* e :
         {main ? g_main_keys : g_keypad_keys, main ? g_main_extra_keys : g_keypad_extra_keys})
        for (; e->kind != KIND_END; ++e)
            if (altgr ? e->altgr == c : e->shifted == c || e->unshifted == c)
                return e;
    return nullptr;
}

// One stroke of a key: counted in its Shift state and timed. The 16-bit counters wrap
// silently, as the record stores them.
void keys_count_stroke(KeyEntry* e, bool shifted, std::uint16_t t)
{
    if (shifted) {
        e->shifted_strokes = static_cast<std::uint16_t>(e->shifted_strokes + 1);
        e->shifted_time += t;
    } else {
        e->unshifted_strokes = static_cast<std::uint16_t>(e->unshifted_strokes + 1);
        e->unshifted_time += t;
    }
}

} // namespace

// Plain and shifted characters come first, as they always have; a character is typed one way
// only (the reader sees to it). The end entry is never returned, so character 255 is found on
// neither keyboard; nor is 0, which a key holds where it types nothing.
KeyStroke key_stroke(std::uint8_t c)
{
    KeyStroke k;
    if (c == LAYOUT_NO_CHAR)
        return k;
    if ((k.key = keys_typing(c, false)) != nullptr) {
        k.asked = c;
        return k;
    }
    if ((k.key = keys_typing(c, true)) != nullptr) {
        k.asked = c;
        k.altgr = true;
        return k;
    }
    for (int i = 0; i < g_keyboard.compose_count && g_keyboard_letter == 'A'; ++i) {
        const KeyCompose& m = g_keyboard.compose[i];
        if (m.result != c)
            continue;
        k.key = keys_typing(m.letter, false);
        k.asked = m.letter;
        k.dead = m.dead;
        k.dead_shifted = m.dead_shifted;
        k.dead_asked = m.dead_shifted ? m.dead->shifted : m.dead->unshifted;
        break;
    }
    return k;
}

KeyEntry* find_key(std::uint8_t c)
{
    return key_stroke(c).key;
}

// A key whose two characters are equal always counts as shifted; a character typed with AltGr
// counts as unshifted (Shift is not held).
int strike_key(char s, std::uint8_t c, std::uint16_t latency)
{
    KeyStroke k = key_stroke(c);
    KeyEntry* e = k.key;
    if (e == nullptr)
        return -1;
    bool shown = g_diagram.enter_state != ' ';
    std::uint16_t t = latency > KEY_LATENCY_CAP ? KEY_LATENCY_CAP : latency;
    if (k.dead != nullptr) {
        // The program sees one keystroke for the two the student made: each has half the time.
        if (shown && k.dead->draw != nullptr)
            k.dead->draw(s, k.dead, k.dead_asked);
        k.dead->state = s;
        auto half = static_cast<std::uint16_t>(t / 2);
        keys_count_stroke(k.dead, k.dead_shifted, half);
        t = static_cast<std::uint16_t>(t - half);
    }
    if (shown && e->draw != nullptr)
        e->draw(s, e, k.asked);
    e->state = s;
    keys_count_stroke(e, !k.altgr && k.asked == e->shifted, t);
    return e->kind;
}

void count_key_error(std::uint8_t c)
{
    KeyStroke k = key_stroke(c);
    for (KeyEntry* e : {k.key, k.dead})
        if (e != nullptr)
            e->errors = static_cast<std::uint16_t>(e->errors + 1);
}

// The keypad's statistics are never recorded, so only the main table is cleared (with the
// keys beyond it, which are counted alike).
void clear_key_statistics()
{
    for (KeyEntry& e : g_main_keys)
        keys_clear_entry(e);
    for (KeyEntry& e : g_main_extra_keys)
        keys_clear_entry(e);
}

void select_keyboard(char letter)
{
    g_keyboard_letter = letter;
}

const KeyPlace* key_place(const KeyEntry* key)
{
    if (int i = keys_index_in(key, g_main_keys, MAIN_KEY_COUNT); i >= 0)
        return &g_keyboard.main[i];
    if (int i = keys_index_in(key, g_keypad_keys, KEYPAD_KEY_COUNT); i >= 0)
        return &g_keyboard.keypad[i];
    if (int i = keys_index_in(key, g_main_extra_keys, EXTRA_KEY_COUNT); i >= 0)
        return &g_keyboard.main_extra[i];
    if (int i = keys_index_in(key, g_keypad_extra_keys, EXTRA_KEY_COUNT); i >= 0)
        return &g_keyboard.keypad_extra[i];
    return nullptr;
}

KeyBox key_box(const KeyEntry* key)
{
    const KeyPlace* place = key_place(key);
    return place != nullptr ? place->box : KeyBox{};
}

namespace {

// The tables hold the PC keyboard before anything else runs.
[[maybe_unused]] const bool keys_started = (keys_reset(), true);

} // namespace
