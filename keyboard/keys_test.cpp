// Tests of the key tables: the order the student record depends on, lookups on both
// keyboards, striking (kinds, shifted and unshifted counting, the latency cap), errors and
// clearing.
#include "keyboard/keys.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "platform/virtual_backend.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"

namespace {

// The tables, the selected keyboard and the diagram state are globals, so strokes, states or a
// keypad selection left by one test would change the results of the next. Tests are therefore
// written as if each starts on the main keyboard with zero counts and blank states.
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
        // keys_reset keeps whatever draw routines the entries hold and does not supply them, so
        // they are bound here; the tests that draw or compare routines need them set.
        bind_draw_routines();
    }
};

// Pointer subtraction gives the index, so it is valid only for an entry of g_main_keys; a keypad
// entry or nullptr must not be passed.
int main_index(const KeyEntry* e)
{
    return static_cast<int>(e - g_main_keys);
}

// The PC keyboard as it always was, written out: every built table must match it entry by
// entry, so the default keyboard and the profile's 53 key records keep their meaning.
struct ReferenceKey {
    // Unshifted comes first here, while KeyEntry declares shifted first; the tests therefore
    // compare field by name, and a row cannot be copied into a KeyEntry by position.
    std::uint8_t unshifted;
    std::uint8_t shifted;
    std::int16_t row;
    std::int16_t col;
    std::uint16_t finger;
    std::int16_t kind;
};

// clang-format off
// Columns: unshifted, shifted, diagram row, column, finger, kind.
constexpr ReferenceKey REFERENCE_MAIN[] = {
    {'-',  '_',  0, 10, 9, KIND_ORDINARY}, //  0
    {'=',  '+',  0, 11, 9, KIND_ORDINARY},
    {';',  ':',  2,  9, 9, KIND_ORDINARY},
    {'\'', '"',  2, 10, 9, KIND_ORDINARY},
    {'`',  '~',  2, 11, 9, KIND_ORDINARY},
    {'\\', '|',  3,  0, 0, KIND_ORDINARY}, //  5
    {',',  '<',  3,  8, 7, KIND_ORDINARY},
    {'.',  '>',  3,  9, 8, KIND_ORDINARY},
    {'/',  '?',  3, 10, 9, KIND_ORDINARY},
    {'0',  ')',  0,  9, 8, KIND_ORDINARY},
    {'1',  '!',  0,  0, 0, KIND_ORDINARY}, // 10
    {'2',  '@',  0,  1, 1, KIND_ORDINARY},
    {'3',  '#',  0,  2, 2, KIND_ORDINARY},
    {'4',  '$',  0,  3, 3, KIND_ORDINARY},
    {'5',  '%',  0,  4, 3, KIND_ORDINARY},
    {'6',  '^',  0,  5, 6, KIND_ORDINARY}, // 15
    {'7',  '&',  0,  6, 6, KIND_ORDINARY},
    {'8',  '*',  0,  7, 7, KIND_ORDINARY},
    {'9',  '(',  0,  8, 8, KIND_ORDINARY},
    {'a',  'A',  2,  0, 0, KIND_ORDINARY},
    {'b',  'B',  3,  5, 3, KIND_ORDINARY}, // 20
    {'c',  'C',  3,  3, 2, KIND_ORDINARY},
    {'d',  'D',  2,  2, 2, KIND_ORDINARY},
    {'e',  'E',  1,  2, 2, KIND_ORDINARY},
    {'f',  'F',  2,  3, 3, KIND_ORDINARY},
    {'g',  'G',  2,  4, 3, KIND_ORDINARY}, // 25
    {'h',  'H',  2,  5, 6, KIND_ORDINARY},
    {'i',  'I',  1,  7, 7, KIND_ORDINARY},
    {'j',  'J',  2,  6, 6, KIND_ORDINARY},
    {'k',  'K',  2,  7, 7, KIND_ORDINARY},
    {'l',  'L',  2,  8, 8, KIND_ORDINARY}, // 30
    {'m',  'M',  3,  7, 6, KIND_ORDINARY},
    {'n',  'N',  3,  6, 6, KIND_ORDINARY},
    {'o',  'O',  1,  8, 8, KIND_ORDINARY},
    {'p',  'P',  1,  9, 9, KIND_ORDINARY},
    {'[',  '{',  1, 10, 9, KIND_ORDINARY}, // 35
    {']',  '}',  1, 11, 9, KIND_WIDE},
    {'q',  'Q',  1,  0, 0, KIND_ORDINARY},
    {'r',  'R',  1,  3, 3, KIND_ORDINARY},
    {'s',  'S',  2,  1, 1, KIND_ORDINARY},
    {'t',  'T',  1,  4, 3, KIND_ORDINARY}, // 40
    {'u',  'U',  1,  6, 6, KIND_ORDINARY},
    {'v',  'V',  3,  4, 3, KIND_ORDINARY},
    {'w',  'W',  1,  1, 1, KIND_ORDINARY},
    {'x',  'X',  3,  2, 1, KIND_ORDINARY},
    {'y',  'Y',  1,  5, 6, KIND_ORDINARY}, // 45
    {'z',  'Z',  3,  1, 0, KIND_ORDINARY},
    {' ',  ' ',  4,  0, 4, KIND_SPACE},
    {'\t', '\t', 1, -1, 4, KIND_TAB},
    {'\n', '\n', 0,  0, 0, KIND_SHIFT},    // stands for both Shift keys
    {'\b', '\b', 0, 12, 9, KIND_BACKSPACE}, // 50
    {'\r', '\r', 2, 12, 9, KIND_ENTER},
    {255,  255,  0,  0, 0, KIND_END},
};

// Columns: character (both fields), diagram row, column, finger, kind.
constexpr ReferenceKey REFERENCE_KEYPAD[] = {
    {'0',  '0',  4, 3, 5, KIND_KEYPAD_WIDE},
    {'1',  '1',  3, 4, 6, KIND_ORDINARY},
    {'2',  '2',  3, 5, 7, KIND_ORDINARY},
    {'3',  '3',  3, 6, 8, KIND_ORDINARY},
    {'4',  '4',  2, 4, 6, KIND_ORDINARY},
    {'5',  '5',  2, 5, 7, KIND_ORDINARY},
    {'6',  '6',  2, 6, 8, KIND_ORDINARY},
    {'7',  '7',  1, 4, 6, KIND_ORDINARY},
    {'8',  '8',  1, 5, 7, KIND_ORDINARY},
    {'9',  '9',  1, 6, 8, KIND_ORDINARY},
    {'.',  '.',  4, 5, 8, KIND_KEYPAD_WIDE_POINT},
    {'-',  '-',  1, 7, 9, KIND_ORDINARY},
    {'+',  '+',  2, 7, 9, KIND_KEYPAD_TALL},
    {'\b', '\b', 0, 3, 6, KIND_BACKSPACE},  // has no picture
    {'\r', '\r', 2, 3, 5, KIND_ENTER},
    {255,  255,  0, 0, 0, KIND_END},
};
// clang-format on
static_assert(std::size(REFERENCE_MAIN) == MAIN_KEY_COUNT);
// The comparison loop takes its bound from the table sizes in keys.h and indexes these arrays with
// it, so a missing row would be read past the end. The asserts stop that at compile time.
static_assert(std::size(REFERENCE_KEYPAD) == KEYPAD_KEY_COUNT);

// The frame of a key as the diagram always placed it: an anchor from the row's origin and a
// pitch of 5 columns per key and 4 lines per row (Tab 7, the left Shift 9), the frame one
// line up and one column left of it, in the size of the key's routine.
KeyBox reference_box(bool keypad, const ReferenceKey& k, bool right_shift = false)
{
    // Each main row starts at its own column, which gives the stagger of the board; the index is
    // the row, 0 to 4, the last being the space bar's.
    constexpr int MAIN_COL_ORIGIN[5] = {9, 11, 13, 10, 17};
    int row = k.row;
    int col = k.col;
    // The Shift entry carries row 0 and column 0 in the table, which is the place of the 1 key, so
    // its real place is set here. Left: 9 * -1 + 10 = 1, frame from column 0. Right: 5 * 11 + 10 =
    // 65, frame from column 64.
    if (!keypad && k.kind == KIND_SHIFT) {
        row = 3;
        col = right_shift ? 11 : -1;
    }
    // The wider pitches matter because Tab and the left Shift stand in column -1 and must end
    // where column 0 begins. Tab: 7 * -1 + 11 = 4, so its frame covers columns 3 to 9, and the Q
    // key's frame starts at 10.
    int pitch = keypad ? 5 : k.kind == KIND_TAB ? 7 : k.kind == KIND_SHIFT && !right_shift ? 9 : 5;
    int y = 4 * row + (keypad ? 4 : 7);
    int x = pitch * col + (keypad ? 13 : MAIN_COL_ORIGIN[row]);
    struct Size {
        int top, width, height;
    };
    Size size = {y - 1, 5, 4};
    switch (k.kind) {
    case KIND_SPACE: size = {y - 1, 46, 3}; break;
    case KIND_TAB: size = {y - 1, 7, 4}; break;
    case KIND_SHIFT: size = {y - 1, 9, 4}; break;
    case KIND_BACKSPACE: size = {y - 1, 9, 4}; break;
    case KIND_ENTER: size = {y - 5, 5, 8}; break;
    case KIND_WIDE: size = {y - 1, 7, 4}; break;
    case KIND_KEYPAD_WIDE:
    case KIND_KEYPAD_WIDE_POINT: size = {y - 1, 10, 4}; break;
    case KIND_KEYPAD_TALL: size = {y - 1, 5, 12}; break;
    default: break;
    }
    // Size holds width before height, but KeyBox takes top, left, height, width; swapping the last
    // two would still compile.
    return KeyBox{size.top, x - 1, size.height, size.width};
}

// Checks the edges one by one, so a failure names the edge that moved and the other three are
// still checked. The key itself is named by the caller's SCOPED_TRACE.
void expect_box(const KeyBox& actual, const KeyBox& expected)
{
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(actual.width, expected.width);
}

TEST_F(Keys, ThePcDataBuildsTheTablesAsTheyAlwaysWere)
{
    for (bool keypad : {false, true}) {
        const KeyEntry* table = keypad ? g_keypad_keys : g_main_keys;
        const ReferenceKey* reference = keypad ? REFERENCE_KEYPAD : REFERENCE_MAIN;
        int count = keypad ? KEYPAD_KEY_COUNT : MAIN_KEY_COUNT;
        // The count includes the end entry, so its characters, finger and kind are checked too,
        // before the skip below leaves out its frame.
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(testing::Message() << (keypad ? "keypad " : "main ") << i);
            const KeyEntry& e = table[i];
            const ReferenceKey& r = reference[i];
            EXPECT_EQ(e.unshifted, r.unshifted);
            EXPECT_EQ(e.shifted, r.shifted);
            EXPECT_EQ(e.row, r.row);
            EXPECT_EQ(e.col, r.col);
            EXPECT_EQ(e.finger, r.finger);
            EXPECT_EQ(e.kind, r.kind);
            EXPECT_EQ(e.state, ' ');
            // The skip must come before the frame checks: key_place gives nullptr for an end
            // entry, and the home check below dereferences its result. The Shift entry is not
            // skipped; key_box gives its left key, and the right one is checked after the loop.
            if (r.kind == KIND_END || (keypad && r.kind == KIND_BACKSPACE))
                continue; // no picture
            expect_box(key_box(&e), reference_box(keypad, r));
            // The home keys are the eight whose unshifted characters are "asdfjkl;".
            bool home = !keypad && std::string("asdfjkl;").find(static_cast<char>(r.unshifted)) !=
                                       std::string::npos;
            EXPECT_EQ(key_place(&e)->home, home);
        }
    }
    expect_box(g_keyboard.right_shift, reference_box(false, REFERENCE_MAIN[49], true));
    EXPECT_EQ(g_main_extra_keys[0].kind, KIND_END);
    EXPECT_EQ(g_keypad_extra_keys[0].kind, KIND_END);
    EXPECT_EQ(g_keyboard.main_picture_count + g_keyboard.keypad_picture_count, 0);
    EXPECT_STREQ(g_keyboard.name, "pc");
    EXPECT_STREQ(g_keyboard.language, "en");
    EXPECT_EQ(key_place(&g_main_keys[MAIN_KEY_COUNT - 1]), nullptr);
}

TEST_F(Keys, MainTableKeepsTheRecordOrder)
{
    // The unshifted characters of entries 0 to 46, as the lesson slots of a profile store them.
    const std::string order = "-=;'`\\,./0123456789abcdefghijklmnop[]qrstuvwxyz";
    // Together with the six special entries this makes 47 + 6 = 53, the whole table. It is an
    // ASSERT because a string of another length would shift every comparison that follows.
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
    // Codes 32 to 126 are printable ASCII, 95 characters: two on each of the 47 character keys,
    // and the blank. The blank fills both fields of its entry but counts once, since the two
    // matches are joined with "or".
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
            // insert reports false in second when the pair is already in the set, so the failure
            // falls on the later of two colliding keys.
            EXPECT_TRUE(places.insert({e.row, e.col}).second) << e.unshifted;
        }
    // Rows and columns of the keypad are counted separately from the main table's: G and the
    // keypad 4 both have row 2, column 4, which is no clash.
    places.clear();
    for (const KeyEntry& e : g_keypad_keys)
        if (e.kind != KIND_END) {
            EXPECT_TRUE(places.insert({e.row, e.col}).second) << e.unshifted;
        }
}

// One strike and the single entry it should change. When entry is -1, the shifted and finger
// fields are not looked at.
struct StrikeCase {
    const char* what;
    char keyboard;
    std::uint8_t ch;
    int kind;  // strike_key's result
    int entry; // in the current table; -1 none
    bool shifted;
    int finger;
};

// Keys with the same character in both fields, such as the blank, Tab, Enter and the whole keypad,
// are expected to count as shifted. The 255 cases check that the end entry, which holds that
// character, is not taken for a key.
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
        // Needed in each round, because strokes of earlier cases would raise the touched count. It
        // also sets the keyboard letter back to "A", so it has to come before select_keyboard.
        keys_reset();
        select_keyboard(c.keyboard);
        EXPECT_EQ(strike_key('H', c.ch, 120), c.kind);
        KeyEntry* table = c.keyboard == 'A' ? g_main_keys : g_keypad_keys;
        int count = c.keyboard == 'A' ? MAIN_KEY_COUNT : KEYPAD_KEY_COUNT;
        // Counts entries with a stroke or a changed state, so a strike that also marked a second
        // key of the table fails, even when the right key was counted.
        int touched = 0;
        for (int i = 0; i < count; ++i) {
            const KeyEntry& e = table[i];
            if (e.shifted_strokes + e.unshifted_strokes != 0 || e.state != ' ')
                ++touched;
        }
        if (c.entry < 0) {
            EXPECT_EQ(find_key(c.ch), nullptr);
            EXPECT_EQ(touched, 0);
            // Leaves before table[c.entry] would be indexed with -1.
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
    // Latency and the time it should add, in hundredths of a second. 2999, 3000 and 3001 test the
    // edge of the cap, and 65535 is the largest value the parameter can hold.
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
        // Times add up over strikes, so without a reset the second case would read 6000 instead of
        // 3000.
        keys_reset();
        // Small and capital q share entry 37 but have separate times, so the pair checks the cap
        // on both counters.
        strike_key('H', 'q', latency);
        strike_key('H', 'Q', latency);
        EXPECT_EQ(g_main_keys[37].unshifted_time, added);
        EXPECT_EQ(g_main_keys[37].shifted_time, added);
    }
}

TEST_F(Keys, CountersWrapAtSixteenBits)
{
    // Both counters start at the largest 16-bit value, so one more brings them to 0. The time is a
    // separate 32-bit field and simply becomes 10.
    g_main_keys[19].unshifted_strokes = 65535;
    g_main_keys[19].errors = 65535;
    strike_key('H', 'a', 10);
    // The capital is used on purpose: strokes are split by Shift, but an entry has one error
    // counter for both of its characters.
    count_key_error('A');
    EXPECT_EQ(g_main_keys[19].unshifted_strokes, 0);
    EXPECT_EQ(g_main_keys[19].errors, 0);
    EXPECT_EQ(g_main_keys[19].unshifted_time, 10u);
}

TEST_F(Keys, ErrorsAreChargedToTheKeyOfTheCharacter)
{
    // The newline is the character that stands for Shift in the main table, so this charges entry
    // 49.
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
    // A sum of 1 together with entry 7 holding 1 proves that the letter's error was charged to no
    // other keypad key.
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
    // The keypad stays selected while the statistics are cleared, which shows that clearing works
    // on the main table whichever keyboard is current.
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
    // Clearing touches counts, times and errors but not the display state, so both keys struck
    // with 'R' still carry it.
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

    // Any state other than blank means a diagram is on the screen, so the same strike now draws as
    // well as counts.
    g_diagram.enter_state = 'I';
    strike_key('H', 'a', 5);
    // The frame's left edge is column 12, so the three columns from 13 are the key's inside, with
    // the shifted legend above the unshifted one.
    EXPECT_EQ(virtual_text(15, 13, 3), " A ");
    EXPECT_EQ(virtual_text(16, 13, 3), " a ");
    EXPECT_EQ(attr_at(16, 14), g_scheme.key_struck);
}

TEST_F(Keys, SelectKeyboardSwitchesTables)
{
    select_keyboard('N');
    EXPECT_EQ(g_keyboard_letter, 'N');
    // The digit 5 is in both tables, at entry 5 here and entry 14 on the main keyboard, so the
    // pointer returned tells which table was searched.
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
    // If no routine had been bound, the comparison after the reset would pass with nullptr on both
    // sides and prove nothing.
    ASSERT_NE(before, nullptr);
    // The strike comes before the switch to the keypad, which has no letter a. Together they
    // change a state, a count and the keyboard letter, so the reset has something to undo.
    strike_key('H', 'a', 5);
    select_keyboard('N');
    keys_reset();
    EXPECT_EQ(g_main_keys[19].draw, before);
    EXPECT_EQ(g_main_keys[19].state, ' ');
    EXPECT_EQ(g_main_keys[19].unshifted_strokes, 0);
    EXPECT_EQ(g_keyboard_letter, 'A');
}

} // namespace
