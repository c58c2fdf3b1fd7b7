// Tests of the key tables: the order the student record depends on, lookups on both
// keyboards, striking (kinds, shifted and unshifted counting, the latency cap), errors and
// clearing.
#include "keyboard/keys.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "keyboard/diagram.h"
#include "platform/virtual_backend.h"
#include "student/colour_scheme.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"

namespace {

class Keys : public ::testing::Test {
  protected:
    void SetUp() override
    {
        virtual_reset();
        screen_reset();
        screen_mode_query();
        keys_reset();
        diagram_reset();
        colour_scheme_reset();
        bind_draw_routines();
    }
};

int main_index(const KeyEntry* e)
{
    return static_cast<int>(e - g_main_keys);
}

TEST_F(Keys, MainTableKeepsTheRecordOrder)
{
    // The unshifted characters of entries 0 to 46, as the lesson slots of a profile store them.
    const std::string order = "-=;'`\\,./0123456789abcdefghijklmnop[]qrstuvwxyz";
    ASSERT_EQ(order.size(), 47u);
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_main_keys[i].unshifted, static_cast<std::uint8_t>(order[i]));
    }
    const std::uint8_t specials[] = {' ', '\t', '\n', '\b', '\r', 255};
    for (std::size_t i = 0; i < std::size(specials); ++i)
        EXPECT_EQ(g_main_keys[47 + i].unshifted, specials[i]) << 47 + i;
    EXPECT_EQ(g_main_keys[MAIN_KEY_COUNT - 1].kind, KIND_END);
    EXPECT_EQ(g_keypad_keys[KEYPAD_KEY_COUNT - 1].kind, KIND_END);
}

TEST_F(Keys, EveryPrintableCharacterHasOneKeyAndEveryKeyItsOwnPlace)
{
    for (int c = 32; c < 127; ++c) {
        SCOPED_TRACE(c);
        int owners = 0;
        for (const KeyEntry& e : g_main_keys)
            owners += (e.shifted == c || e.unshifted == c) ? 1 : 0;
        EXPECT_EQ(owners, 1);
    }
    // Two keys in one place would draw over each other (the Shift entry has no place).
    std::set<std::pair<int, int>> places;
    for (const KeyEntry& e : g_main_keys)
        if (e.kind != KIND_END && e.kind != KIND_SHIFT) {
            EXPECT_TRUE(places.insert({e.row, e.col}).second) << e.unshifted;
        }
    places.clear();
    for (const KeyEntry& e : g_keypad_keys)
        if (e.kind != KIND_END) {
            EXPECT_TRUE(places.insert({e.row, e.col}).second) << e.unshifted;
        }
}

struct StrikeCase {
    const char* what;
    char keyboard;
    std::uint8_t ch;
    int kind;  // strike_key's result
    int entry; // in the current table; -1 none
    bool shifted;
    int finger;
};

constexpr StrikeCase STRIKE_CASES[] = {
    {"capital A",         'A', 'A',  0,  19, true,  0},
    {"small a",           'A', 'a',  0,  19, false, 0},
    {"blank",             'A', ' ',  1,  47, true,  4},
    {"Tab",               'A', '\t', 2,  48, true,  4},
    {"Backspace",         'A', '\b', 4,  50, true,  9},
    {"Enter",             'A', '\r', 5,  51, true,  9},
    {"right bracket",     'A', ']',  6,  36, false, 9},
    {"right brace",       'A', '}',  6,  36, true,  9},
    {"vertical bar",      'A', '|',  0,  5,  true,  0},
    {"Esc",               'A', 27,   -1, -1, false, 0},
    {"end marker",        'A', 255,  -1, -1, false, 0},
    {"keypad 5",          'N', '5',  0,  5,  true,  7},
    {"keypad plus",       'N', '+',  9,  12, true,  9},
    {"keypad 0",          'N', '0',  7,  0,  true,  5},
    {"keypad point",      'N', '.',  8,  10, true,  8},
    {"keypad Enter",      'N', '\r', 5,  14, true,  5},
    {"letter on keypad",  'N', 'a',  -1, -1, false, 0},
    {"end marker keypad", 'N', 255,  -1, -1, false, 0},
};

TEST_F(Keys, StrikeCountsOnTheKeyOfTheCharacter)
{
    for (const StrikeCase& c : STRIKE_CASES) {
        SCOPED_TRACE(c.what);
        keys_reset();
        select_keyboard(c.keyboard);
        EXPECT_EQ(strike_key('H', c.ch, 120), c.kind);
        KeyEntry* table = c.keyboard == 'A' ? g_main_keys : g_keypad_keys;
        int count = c.keyboard == 'A' ? MAIN_KEY_COUNT : KEYPAD_KEY_COUNT;
        int touched = 0;
        for (int i = 0; i < count; ++i) {
            const KeyEntry& e = table[i];
            if (e.shifted_strokes + e.unshifted_strokes != 0 || e.state != ' ')
                ++touched;
        }
        if (c.entry < 0) {
            EXPECT_EQ(find_key(c.ch), nullptr);
            EXPECT_EQ(touched, 0);
            continue;
        }
        const KeyEntry& e = table[c.entry];
        EXPECT_EQ(find_key(c.ch), &e);
        EXPECT_EQ(touched, 1);
        EXPECT_EQ(e.state, 'H');
        EXPECT_EQ(e.finger, c.finger);
        EXPECT_EQ(e.shifted_strokes, c.shifted ? 1 : 0);
        EXPECT_EQ(e.unshifted_strokes, c.shifted ? 0 : 1);
        EXPECT_EQ(e.shifted_time, c.shifted ? 120u : 0u);
        EXPECT_EQ(e.unshifted_time, c.shifted ? 0u : 120u);
    }
}

TEST_F(Keys, LatencyIsCappedAtThirtySeconds)
{
    const std::pair<std::uint16_t, std::uint32_t> cases[] = {
        {4500,  3000},
        {3000,  3000},
        {3001,  3000},
        {2999,  2999},
        {65535, 3000},
        {0,     0   }
    };
    for (auto [latency, added] : cases) {
        SCOPED_TRACE(latency);
        keys_reset();
        strike_key('H', 'q', latency);
        strike_key('H', 'Q', latency);
        EXPECT_EQ(g_main_keys[37].unshifted_time, added);
        EXPECT_EQ(g_main_keys[37].shifted_time, added);
    }
}

TEST_F(Keys, CountersWrapAtSixteenBits)
{
    g_main_keys[19].unshifted_strokes = 65535;
    g_main_keys[19].errors = 65535;
    strike_key('H', 'a', 10);
    count_key_error('A');
    EXPECT_EQ(g_main_keys[19].unshifted_strokes, 0);
    EXPECT_EQ(g_main_keys[19].errors, 0);
    EXPECT_EQ(g_main_keys[19].unshifted_time, 10u);
}

TEST_F(Keys, ErrorsAreChargedToTheKeyOfTheCharacter)
{
    count_key_error('\n');
    EXPECT_EQ(g_main_keys[49].errors, 1);
    EXPECT_EQ(g_main_keys[49].finger, 0);
    count_key_error('"');
    count_key_error('\'');
    EXPECT_EQ(g_main_keys[3].errors, 2);

    // Nothing on the keypad types a letter; the error goes nowhere.
    select_keyboard('N');
    count_key_error('x');
    count_key_error('7');
    int keypad_errors = 0;
    for (const KeyEntry& e : g_keypad_keys)
        keypad_errors += e.errors;
    EXPECT_EQ(keypad_errors, 1);
    EXPECT_EQ(g_keypad_keys[7].errors, 1);
    EXPECT_EQ(g_main_keys[44].errors, 0); // "x" on the main keyboard is not charged either
}

TEST_F(Keys, ClearingZeroesTheMainStatisticsOnly)
{
    for (std::uint8_t c : {'a', 'A', ' ', '\r', '~'})
        strike_key('R', c, 500);
    count_key_error('\n');
    g_main_keys[52].errors = 3; // the end entry's record is stored with the others
    select_keyboard('N');
    strike_key('H', '5', 40);
    clear_key_statistics();
    for (const KeyEntry& e : g_main_keys) {
        SCOPED_TRACE(e.unshifted);
        EXPECT_EQ(e.shifted_strokes, 0);
        EXPECT_EQ(e.unshifted_strokes, 0);
        EXPECT_EQ(e.shifted_time, 0u);
        EXPECT_EQ(e.unshifted_time, 0u);
        EXPECT_EQ(e.errors, 0);
    }
    EXPECT_EQ(g_main_keys[19].state, 'R');
    EXPECT_EQ(g_main_keys[4].state, 'R');
    // The keypad's statistics are never recorded, so they are kept.
    EXPECT_EQ(g_keypad_keys[5].shifted_strokes, 1);
    EXPECT_EQ(g_keypad_keys[5].state, 'H');
}

TEST_F(Keys, StrikeDrawsOnlyWhenADiagramIsShown)
{
    // No diagram: the state is stored, the screen is left alone.
    strike_key('H', 'a', 5);
    EXPECT_EQ(g_main_keys[19].state, 'H');
    EXPECT_EQ(virtual_text(15, 12, 5), "     ");

    g_diagram.enter_state = 'I';
    strike_key('H', 'a', 5);
    EXPECT_EQ(virtual_text(15, 13, 3), " A ");
    EXPECT_EQ(virtual_text(16, 13, 3), " a ");
    EXPECT_EQ(attr_at(16, 14), g_scheme.key_struck);
}

TEST_F(Keys, SelectKeyboardSwitchesTables)
{
    select_keyboard('N');
    EXPECT_EQ(g_keyboard_letter, 'N');
    EXPECT_EQ(find_key('5'), &g_keypad_keys[5]);
    select_keyboard('A');
    EXPECT_EQ(find_key('5'), &g_main_keys[14]);
    EXPECT_EQ(main_index(find_key('%')), 14);
    // Any letter other than "A" means the keypad, lower-case "a" included.
    select_keyboard('a');
    EXPECT_EQ(find_key('5'), &g_keypad_keys[5]);
}

TEST_F(Keys, ResetKeepsTheDrawRoutines)
{
    DrawRoutine before = g_main_keys[19].draw;
    ASSERT_NE(before, nullptr);
    strike_key('H', 'a', 5);
    select_keyboard('N');
    keys_reset();
    EXPECT_EQ(g_main_keys[19].draw, before);
    EXPECT_EQ(g_main_keys[19].state, ' ');
    EXPECT_EQ(g_main_keys[19].unshifted_strokes, 0);
    EXPECT_EQ(g_keyboard_letter, 'A');
}

} // namespace
