// Tests of the weak-key drills: which keys are chosen (the weak ones of those taught, never an
// untaught key, home keys for a new student), how words carry each kind of key, and the lines
// made from the shipped word list: taught keys only, every chosen key in them, real words,
// the width of a lesson drill, another drill for another seed.
#include "coach/weak_drill.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

#include "coach/word_list.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

constexpr const char* HOME = "asdfjkl; ";
constexpr const char* LESSON2 = "asdfghjkl; eic,rtuy";
// Everything the course teaches on the main keyboard.
constexpr const char* COURSE = "asdfghjkl; eic,rtuywox.vbnmqpz/'ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "1234567890?:\"<>-_=+[]{}!@#$%^&*()\\|`~";

int key_of(char c)
{
    for (int i = 0; i < MAIN_KEY_COUNT - 1; ++i)
        if (g_main_keys[i].unshifted == static_cast<std::uint8_t>(c) ||
            g_main_keys[i].shifted == static_cast<std::uint8_t>(c))
            return i;
    return -1;
}

TaughtKeys taught_of(const char* chars)
{
    TaughtKeys taught;
    for (const char* c = chars; *c != '\0'; ++c)
        taught_add(&taught, static_cast<std::uint8_t>(*c));
    return taught;
}

const WordList& shipped_words()
{
    static WordList list = [] {
        std::ifstream file(source_path("data/words.en"), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        WordList l;
        word_list_parse(text.str(), &l);
        return l;
    }();
    return list;
}

// A key's figures: the key by a character it types, attempts, misses, hundredths (every hit
// timed).
struct FigureRow {
    char c;
    std::uint32_t strokes, errors, hundredths;
};

std::vector<KeyFigures> figures_of(const std::vector<FigureRow>& rows)
{
    std::vector<KeyFigures> out;
    for (const FigureRow& r : rows) {
        int key = r.c == '#' ? RESULT_KEYPAD_BASE + 1 : key_of(r.c); // '#': the keypad's 1
        if (out.size() <= static_cast<std::size_t>(key))
            out.resize(key + 1);
        out[key] = KeyFigures{key, r.strokes, r.errors, r.strokes - r.errors, r.hundredths};
    }
    return out;
}

struct ChoiceCase {
    const char* what;
    const char* taught;
    std::vector<FigureRow> figures;
    const char* chosen; // the keys chosen, by the characters they type, in any order
};

// Twenty strokes a key at 20 hundredths a stroke unless the row says otherwise.
const ChoiceCase CHOICES[] = {
    {"slow on one key, inaccurate on another: both",
     LESSON2,
     {{'a', 20, 0, 400}, {'s', 20, 0, 400}, {'d', 20, 0, 400}, {'f', 20, 0, 400},
      {'j', 20, 0, 1600}, {'k', 20, 0, 400}, {'l', 20, 0, 400}, {'e', 20, 8, 400},
      {'i', 20, 0, 420}, {'r', 20, 1, 400}, {'t', 20, 0, 440}, {' ', 40, 0, 800}},
     nullptr},
    {"keys not taught yet are never chosen, however weak",
     HOME,
     {{'a', 20, 0, 400}, {'s', 20, 1, 420}, {'q', 20, 15, 3000}, {'p', 20, 9, 2000},
      {'d', 20, 0, 400}, {'f', 20, 0, 400}, {'j', 20, 0, 400}, {'k', 20, 0, 400}},
     nullptr},
    // No word is made of the home row alone and holds a J: the J key is left out.
    {"a new student: home keys", HOME, {}, "asdfk"},
    {"too few strokes to rank: the least practised fill in, home keys first",
     HOME,
     {{'a', 30, 0, 600}, {'s', 30, 0, 600}, {'d', 30, 1, 600}, {'f', 30, 0, 600}, {'k', 2, 0, 40}},
     "asdfl"},
    {"keys no word carries, and the keypad's, are left out",
     COURSE,
     {{'5', 40, 30, 4000}, {'[', 40, 30, 4000}, {'#', 40, 30, 4000}, {'e', 20, 5, 400},
      {'a', 20, 0, 400}, {'s', 20, 0, 400}, {'d', 20, 0, 400}, {'f', 20, 0, 400}},
     nullptr},
};

std::set<int> keys_of(const char* chars)
{
    std::set<int> keys;
    for (const char* c = chars; *c != '\0'; ++c)
        keys.insert(key_of(*c));
    return keys;
}

TEST(WeakDrillChoice, TheWeakestTaughtKeysThatWordsCanCarry)
{
    for (const ChoiceCase& c : CHOICES) {
        SCOPED_TRACE(c.what);
        TaughtKeys taught = taught_of(c.taught);
        std::vector<int> chosen = weak_drill_choose(figures_of(c.figures), taught, shipped_words());
        ASSERT_EQ(chosen.size(), static_cast<std::size_t>(WEAK_DRILL_KEYS));
        std::set<int> unique(chosen.begin(), chosen.end());
        EXPECT_EQ(unique.size(), chosen.size());
        for (int key : chosen)
            EXPECT_TRUE(taught.keys.test(static_cast<std::size_t>(key))) << key;
        if (c.chosen != nullptr) {
            EXPECT_EQ(unique, keys_of(c.chosen));
        }
    }
    // The cases that name no set: what must come first.
    std::vector<int> first = weak_drill_choose(figures_of(CHOICES[0].figures),
                                               taught_of(CHOICES[0].taught), shipped_words());
    EXPECT_EQ(std::set<int>(first.begin(), first.begin() + 2), keys_of("ej"));
    std::vector<int> untaught = weak_drill_choose(figures_of(CHOICES[1].figures),
                                                  taught_of(CHOICES[1].taught), shipped_words());
    EXPECT_EQ(untaught[0], key_of('s'));
    std::vector<int> carried = weak_drill_choose(figures_of(CHOICES[4].figures),
                                                 taught_of(CHOICES[4].taught), shipped_words());
    EXPECT_EQ(carried[0], key_of('e'));
    EXPECT_EQ(std::count(carried.begin(), carried.end(), key_of('5')), 0);
    EXPECT_EQ(std::count(carried.begin(), carried.end(), key_of('[')), 0);
}

struct CarryCase {
    const char* taught;
    char key; // by a character it types; '\n' Shift, '\t' Tab
    WeakCarry carry;
};

const CarryCase CARRIES[] = {
    {HOME,    'a',  WeakCarry::LETTER},
    {HOME,    'q',  WeakCarry::NONE  }, // not taught
    {HOME,    'j',  WeakCarry::NONE  }, // no word of the home row holds it
    {HOME,    ' ',  WeakCarry::SPACE },
    {HOME,    ';',  WeakCarry::MARK  },
    {HOME,    '\n', WeakCarry::NONE  }, // no capital taught
    {COURSE,  '\n', WeakCarry::SHIFT },
    {COURSE,  '5',  WeakCarry::NONE  },
    {COURSE,  '\t', WeakCarry::NONE  },
    {COURSE,  '9',  WeakCarry::MARK  }, // its parenthesis, around a word
    {LESSON2, ',',  WeakCarry::MARK  },
};

TEST(WeakDrillChoice, HowWordsCarryAKey)
{
    for (const CarryCase& c : CARRIES) {
        SCOPED_TRACE(std::string(c.taught) + " / " + std::to_string(c.key));
        int key = c.key == '\n' ? taught_shift_key() : key_of(c.key);
        EXPECT_EQ(weak_drill_carry(key, taught_of(c.taught), shipped_words()), c.carry);
    }
}

// The words of a line as typed, their marks taken off.
std::vector<std::string> words_of(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : line + " ") {
        if (code_page_is_letter(static_cast<std::uint8_t>(c))) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// A letter typed with Shift on the current keyboard: a capital.
bool is_capital(char c)
{
    int key = key_of(c);
    auto ch = static_cast<std::uint8_t>(c);
    return key >= 0 && code_page_is_letter(ch) && g_main_keys[key].shifted == ch &&
           g_main_keys[key].unshifted != ch;
}

// A word of the list, as it stands or given a capital first letter.
bool from_list(const std::set<std::string>& list, std::string word)
{
    if (list.count(word) > 0)
        return true;
    if (!is_capital(word[0]))
        return false;
    word[0] = static_cast<char>(g_main_keys[key_of(word[0])].unshifted);
    return list.count(word) > 0;
}

// A character the taught keys type: one the course had typed, or a capital once its key and
// Shift are taught.
bool typeable(const TaughtKeys& taught, char c)
{
    auto ch = static_cast<std::uint8_t>(c);
    if (find_key(ch) == nullptr)
        return false;
    if (taught.chars.test(ch))
        return true;
    return is_capital(c) && taught.keys.test(static_cast<std::size_t>(key_of(c))) &&
           taught.keys.test(static_cast<std::size_t>(taught_shift_key()));
}

// The chosen keys a line types.
std::set<int> keys_typed(const std::string& line, const std::vector<int>& chosen)
{
    std::set<int> typed;
    for (char c : line) {
        int key = key_of(c);
        if (std::count(chosen.begin(), chosen.end(), key) > 0)
            typed.insert(key);
        if (is_capital(c) && std::count(chosen.begin(), chosen.end(), taught_shift_key()) > 0)
            typed.insert(taught_shift_key());
    }
    return typed;
}

// What every drill must be: three lines about as wide as a lesson's, of words of the list
// typed with the taught keys alone, several chosen keys in every line and each in one.
void expect_drill(const std::vector<std::string>& lines, const std::vector<int>& keys,
                  const TaughtKeys& taught, const std::set<std::string>& list)
{
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(WEAK_DRILL_LINES));
    std::set<int> typed;
    for (const std::string& line : lines) {
        SCOPED_TRACE(code_page_to_utf8(line));
        EXPECT_LE(line.size(), WEAK_DRILL_WIDTH);
        EXPECT_GT(line.size(), WEAK_DRILL_WIDTH - 20);
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
        EXPECT_EQ(line.find("  "), std::string::npos);
        for (char ch : line)
            EXPECT_TRUE(typeable(taught, ch)) << static_cast<int>(static_cast<std::uint8_t>(ch));
        for (const std::string& w : words_of(line))
            EXPECT_TRUE(from_list(list, w)) << code_page_to_utf8(w);
        std::set<int> in_line = keys_typed(line, keys);
        EXPECT_GE(in_line.size(), 3u); // several of the keys in every line
        typed.insert(in_line.begin(), in_line.end());
    }
    EXPECT_EQ(typed, std::set<int>(keys.begin(), keys.end()));
}

struct LinesCase {
    const char* what;
    const char* taught;
    const char* keys; // by the characters they type; '\n' Shift
};

const LinesCase LINES[] = {
    {"a new student's home keys",    HOME,    "asdfk"},
    {"the second lesson's reaches",  LESSON2, "eic,r"},
    {"capitals, marks and the blank", COURSE, "\nq.-( "},
    {"a rare letter and quotes",     COURSE,  "zx'\"?"},
};

TEST(WeakDrillLines, TaughtKeysOnlyEveryChosenKeyRealWordsALessonDrillsWidth)
{
    const WordList& list = shipped_words();
    std::set<std::string> words(list.words.begin(), list.words.end());
    for (const LinesCase& c : LINES) {
        SCOPED_TRACE(c.what);
        TaughtKeys taught = taught_of(c.taught);
        std::vector<int> keys;
        for (const char* k = c.keys; *k != '\0'; ++k)
            keys.push_back(*k == '\n' ? taught_shift_key() : key_of(*k));
        for (std::uint64_t seed : {1ull, 2ull, 77ull})
            expect_drill(weak_drill_lines(keys, taught, list, seed), keys, taught, words);
    }
}

TEST(WeakDrillLines, ASeedGivesItsOwnDrillAndTheSameSeedTheSame)
{
    TaughtKeys taught = taught_of(HOME);
    std::vector<int> keys = weak_drill_choose({}, taught, shipped_words());
    std::set<std::vector<std::string>> drills;
    for (std::uint64_t seed = 1; seed <= 20; ++seed)
        drills.insert(weak_drill_lines(keys, taught, shipped_words(), seed));
    EXPECT_EQ(drills.size(), 20u); // even on the few words of the home row
    EXPECT_EQ(weak_drill_lines(keys, taught, shipped_words(), 9),
              weak_drill_lines(keys, taught, shipped_words(), 9));
}

TEST(WeakDrillLines, NoWordOfTheTaughtKeysGivesNoDrill)
{
    WordList list;
    word_list_parse("quiz\nzoo\n", &list);
    WeakDrill drill = weak_drill_build({}, taught_of(HOME), list, 1);
    EXPECT_TRUE(drill.keys.empty());
    EXPECT_TRUE(drill.lines.empty());
}

// Another keyboard, with its course and the word list of its language.
class WeakDrillOnKeyboard : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        dos_set_data_directory((source_path("data") + "/").c_str());
    }
    void TearDown() override
    {
        keys_reset();
        dos_set_data_directory("");
    }
};

struct KeyboardCase {
    const char* what;
    const char* keyboard;
    int position;                  // in its course: -1 a new student, 11 the course done
    std::vector<FigureRow> weak;   // besides the even home keys
    const char* first;             // the keys chosen first, in any order (code page 437)
    bool capitals;                 // whether the drill may hold a capital
};

// Twenty strokes of 20 hundredths each on the home keys a s d f j k l: the median student.
const KeyboardCase KEYBOARD_CASES[] = {
    {"German: the sharp s and the u-umlaut weakest", "de", 11,
     {{'\xE1', 20, 6, 800}, {'\x81', 20, 5, 800}}, "\xE1\x81", true},
    {"German before Shift is taught: no capital nouns", "de", 4, {{'\x81', 20, 6, 800}}, "\x81",
     false},
    {"French: the e-acute weakest, a key without a capital", "fr", 11, {{'\x82', 20, 6, 800}},
     "\x82", true},
    {"Dvorak, a new student: its own home keys", "us-dvorak", -1, {}, "", false},
};

TEST_F(WeakDrillOnKeyboard, TheKeyboardsWordsOnItsTaughtKeysCarryItsWeakKeys)
{
    for (const KeyboardCase& c : KEYBOARD_CASES) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(keyboard_choose(c.keyboard), 0);
        WordList list;
        ASSERT_TRUE(word_list_load(word_list_current_name().c_str(), &list));
        std::set<std::string> words(list.words.begin(), list.words.end());
        TaughtKeys taught;
        ASSERT_TRUE(taught_keys_load(c.position, &taught));
        EXPECT_EQ(taught.keys.test(static_cast<std::size_t>(taught_shift_key())), c.capitals);
        std::vector<FigureRow> rows = c.weak;
        for (char home : {'a', 's', 'd', 'f', 'j', 'k', 'l'})
            if (c.position >= 0)
                rows.push_back({home, 20, 0, 400});
        std::vector<KeyFigures> figures = figures_of(rows);
        for (std::uint64_t seed : {1ull, 5ull, 9ull}) {
            SCOPED_TRACE(seed);
            WeakDrill drill = weak_drill_build(figures, taught, list, seed);
            ASSERT_EQ(drill.keys.size(), static_cast<std::size_t>(WEAK_DRILL_KEYS));
            for (int key : drill.keys)
                EXPECT_TRUE(taught.keys.test(static_cast<std::size_t>(key))) << key;
            std::size_t weak = std::strlen(c.first);
            EXPECT_EQ(std::set<int>(drill.keys.begin(), drill.keys.begin() + weak), keys_of(c.first));
            expect_drill(drill.lines, drill.keys, taught, words);
            for (const std::string& line : drill.lines)
                for (char ch : line)
                    EXPECT_TRUE(c.capitals || !is_capital(ch)) << code_page_to_utf8(line);
        }
    }
}

TEST_F(WeakDrillOnKeyboard, ANewStudentOnDvorakDrillsDvoraksHomeKeys)
{
    ASSERT_EQ(keyboard_choose("us-dvorak"), 0);
    WordList list;
    ASSERT_TRUE(word_list_load(word_list_current_name().c_str(), &list));
    TaughtKeys taught;
    ASSERT_TRUE(taught_keys_load(-1, &taught));
    WeakDrill drill = weak_drill_build({}, taught, list, 3);
    for (int key : drill.keys)
        EXPECT_NE(std::strchr("aoeuhtns", g_main_keys[key].unshifted), nullptr) << key;
    for (const std::string& line : drill.lines)
        EXPECT_EQ(line.find_first_not_of("aoeuhtns "), std::string::npos) << line;
}

// The German key of 3 types nothing with Shift (its section sign is not in the code page): no
// mark of the drills is that nothing.
TEST_F(WeakDrillOnKeyboard, AKeyThatTypesNothingWithShiftCarriesNoMark)
{
    ASSERT_EQ(keyboard_choose("de"), 0);
    WordList list;
    ASSERT_TRUE(word_list_load(word_list_current_name().c_str(), &list));
    TaughtKeys taught;
    ASSERT_TRUE(taught_keys_load(11, &taught));
    int key = key_of('3');
    ASSERT_GE(key, 0);
    ASSERT_EQ(g_main_keys[key].shifted, LAYOUT_NO_CHAR);
    ASSERT_TRUE(taught.keys.test(static_cast<std::size_t>(key)));
    EXPECT_EQ(weak_drill_carry(key, taught, list), WeakCarry::NONE);
    EXPECT_EQ(weak_drill_carry(key_of(','), taught, list), WeakCarry::MARK);
}

} // namespace
