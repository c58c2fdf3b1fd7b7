// Tests of guided practice's lines: only characters the keys let in type (on several keyboards
// and at several points of the order), the focus in at least two words of three and the second
// weakest in about a quarter, no blocked word nor a made-up word holding one, capitals and marks
// only once their keys are in, the same line for the same seed, and lines without a word list
// or with very few keys.
#include "coach/guided.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "coach/taught_keys.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "shell/state.h"
#include "tests/support/test_support.h"

namespace {

constexpr int KEYS = MAIN_KEY_COUNT - 1;

class GuidedLines : public ::testing::Test {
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

// The state with the first count keys of the order in, the focus the last of them (and a
// second weakest once every key is in).
GuidedState state_with(const std::vector<int>& order, std::size_t count)
{
    GuidedState state;
    count = std::min(count, order.size());
    for (std::size_t i = 0; i < count; ++i)
        state.keys.push_back(guided_key_of(order[i]));
    state.focus = order[count - 1];
    if (count == order.size())
        state.second = order[1];
    state.order_size = static_cast<int>(order.size());
    return state;
}

bool has_key(const GuidedState& state, int key)
{
    return std::any_of(state.keys.begin(), state.keys.end(),
                       [key](const GuidedKey& k) { return k.key == key; });
}

// Why a character of a line cannot be typed with the keys in: empty when it can.
std::string untyped(const GuidedState& state, std::uint8_t c)
{
    if (c == ' ')
        return "";
    KeyStroke stroke = key_stroke(c);
    if (stroke.key == nullptr || stroke.altgr || stroke.dead != nullptr)
        return "no plain key types it";
    int key = static_cast<int>(stroke.key - g_main_keys);
    if (key < 0 || key >= KEYS || !has_key(state, key))
        return "its key is not in";
    if (stroke.key->unshifted != c && !has_key(state, taught_shift_key()))
        return "it needs Shift";
    return "";
}

void expect_typed(const std::string& line, const GuidedState& state)
{
    EXPECT_FALSE(line.empty());
    EXPECT_LE(line.size(), GUIDED_LINE_WIDTH);
    EXPECT_EQ(line.find("  "), std::string::npos) << code_page_to_utf8(line);
    EXPECT_NE(line.front(), ' ');
    EXPECT_NE(line.back(), ' ');
    for (char c : line) {
        std::string why = untyped(state, static_cast<std::uint8_t>(c));
        EXPECT_EQ(why, "") << code_page_to_utf8(std::string(1, c)) << " in "
                           << code_page_to_utf8(line);
    }
}

std::vector<std::string> words_of(const std::string& line)
{
    std::vector<std::string> words;
    for (std::size_t at = 0; at < line.size();) {
        std::size_t end = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

bool word_holds_key(const std::string& word, int key)
{
    const KeyEntry& k = g_main_keys[key];
    if (k.kind == KIND_SHIFT)
        return std::any_of(word.begin(), word.end(), [&](char c) {
            KeyEntry* on = find_key(static_cast<std::uint8_t>(c));
            return on != nullptr && on->unshifted != static_cast<std::uint8_t>(c);
        });
    return std::any_of(word.begin(), word.end(), [&](char c) {
        auto ch = static_cast<std::uint8_t>(c);
        return ch != LAYOUT_NO_CHAR && (ch == k.unshifted || ch == k.shifted);
    });
}

GuidedWords load_words()
{
    GuidedWords words;
    EXPECT_TRUE(guided_words_load(&words));
    return words;
}

struct StateCase {
    const char* keyboard;
    std::vector<std::size_t> counts; // keys of the order in (99: all)
};

const StateCase STATE_CASES[] = {
    {"pc",         {7, 8, 10, 13, 14, 15, 20, 99}},
    {"us-dvorak",  {8, 9, 13, 16, 99}            },
    {"us-colemak", {8, 12, 13, 99}               },
    {"de",         {8, 9, 12, 13, 15, 99}        },
    {"fr",         {8, 12, 13, 14, 15, 99}       },
    {"uk",         {7, 99}                       },
};

TEST_F(GuidedLines, ALineHoldsOnlyWhatTheKeysInType)
{
    for (const StateCase& c : STATE_CASES) {
        ASSERT_EQ(keyboard_choose(c.keyboard), 0);
        GuidedWords words = load_words();
        std::vector<int> order = guided_key_order(words.words);
        for (std::size_t count : c.counts) {
            SCOPED_TRACE(std::string(c.keyboard) + ", keys in: " + std::to_string(count));
            GuidedState state = state_with(order, count);
            for (std::uint64_t seed = 1; seed <= 12; ++seed)
                expect_typed(guided_line(state, words, seed), state);
        }
    }
}

TEST_F(GuidedLines, TheFocusIsInTwoWordsOfThreeAndTheSecondInAboutAQuarter)
{
    for (const StateCase& c : STATE_CASES) {
        ASSERT_EQ(keyboard_choose(c.keyboard), 0);
        GuidedWords words = load_words();
        std::vector<int> order = guided_key_order(words.words);
        for (std::size_t count : c.counts) {
            SCOPED_TRACE(std::string(c.keyboard) + ", keys in: " + std::to_string(count));
            GuidedState state = state_with(order, count);
            int all = 0, focus = 0, second = 0;
            for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                std::string line = guided_line(state, words, seed);
                std::vector<std::string> tokens = words_of(line);
                int held = 0;
                for (const std::string& w : tokens) {
                    held += word_holds_key(w, state.focus) ? 1 : 0;
                    second += state.second >= 0 && word_holds_key(w, state.second) ? 1 : 0;
                }
                EXPECT_GE(3 * held, 2 * static_cast<int>(tokens.size())) << code_page_to_utf8(line);
                all += static_cast<int>(tokens.size());
                focus += held;
            }
            if (state.second >= 0) {
                EXPECT_GE(5 * second, all) << "the second weakest in about a quarter";
                EXPECT_LT(focus, all) << "some words are on the second weakest alone";
            }
        }
    }
}

// Counts what the lines of many seeds hold: capitals, full stops, commas.
struct Marks {
    int capitals = 0, stops = 0, commas = 0;
};

Marks marks_in(const GuidedState& state, const GuidedWords& words)
{
    Marks m;
    for (std::uint64_t seed = 1; seed <= 40; ++seed)
        for (char c : guided_line(state, words, seed)) {
            auto ch = static_cast<std::uint8_t>(c);
            KeyEntry* key = find_key(ch);
            m.capitals += code_page_is_letter(ch) && key != nullptr && key->unshifted != ch;
            m.stops += c == '.';
            m.commas += c == ',';
        }
    return m;
}

int key_typing(char c)
{
    KeyEntry* key = find_key(static_cast<std::uint8_t>(c));
    return key == nullptr ? -1 : static_cast<int>(key - g_main_keys);
}

// Before Shift no capital, not even a German noun; once it is in, capitals; the full stop and
// the comma likewise.
TEST_F(GuidedLines, CapitalsAndMarksComeOnlyOnceTheirKeysAreIn)
{
    for (const char* keyboard : {"pc", "de", "fr"}) {
        SCOPED_TRACE(keyboard);
        ASSERT_EQ(keyboard_choose(keyboard), 0);
        GuidedWords words = load_words();
        std::vector<int> order = guided_key_order(words.words);
        auto place = [&](int key) {
            return static_cast<std::size_t>(std::find(order.begin(), order.end(), key) -
                                            order.begin());
        };
        std::size_t shift = place(taught_shift_key());
        std::size_t stop = place(key_typing('.'));
        std::size_t comma = place(key_typing(','));
        ASSERT_LT(shift, stop);
        Marks before = marks_in(state_with(order, shift), words);
        EXPECT_EQ(before.capitals, 0);
        EXPECT_EQ(before.stops + before.commas, 0);
        Marks with_shift = marks_in(state_with(order, shift + 1), words);
        EXPECT_GT(with_shift.capitals, 0);
        EXPECT_EQ(with_shift.stops + with_shift.commas, 0);
        // Every key in but the full stop (and what follows it).
        GuidedState no_stop = state_with(order, order.size());
        no_stop.keys.erase(no_stop.keys.begin() + static_cast<long>(stop));
        no_stop.second = -1;
        Marks no_stops = marks_in(no_stop, words);
        EXPECT_EQ(no_stops.stops, 0);
        EXPECT_GT(no_stops.commas, 0);
        Marks all = marks_in(state_with(order, std::max(stop, comma) + 1), words);
        EXPECT_GT(all.stops, 0);
        EXPECT_GT(all.commas, 0);
    }
}

// A full stop ends a word and the next word begins with a capital, as a writer would have it.
TEST_F(GuidedLines, AFullStopFollowsAWordAndACapitalFollowsIt)
{
    GuidedWords words = load_words();
    std::vector<int> order = guided_key_order(words.words);
    GuidedState state = state_with(order, 20);
    int stops = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        std::vector<std::string> tokens = words_of(guided_line(state, words, seed));
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            std::size_t at = tokens[i].find('.');
            if (at == std::string::npos)
                continue;
            ++stops;
            EXPECT_EQ(at, tokens[i].size() - 1) << tokens[i];
            EXPECT_GT(at, 0u);
            if (i + 1 < tokens.size()) {
                EXPECT_TRUE(std::isupper(static_cast<unsigned char>(tokens[i + 1][0])))
                    << tokens[i] << " " << tokens[i + 1];
            }
        }
    }
    EXPECT_GT(stops, 0);
}

TEST_F(GuidedLines, TheSameSeedGivesTheSameLine)
{
    GuidedWords words = load_words();
    std::vector<int> order = guided_key_order(words.words);
    std::set<std::string> lines;
    for (std::size_t count : {7u, 15u, 99u}) {
        GuidedState state = state_with(order, count);
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            std::string line = guided_line(state, words, seed);
            EXPECT_EQ(guided_line(state, words, seed), line);
            lines.insert(line);
        }
    }
    EXPECT_EQ(lines.size(), 15u) << "another seed, another line";
}

// A planted blocked word and stem: no real word is one or begins with the stem, and no made-up
// word holds either anywhere.
TEST_F(GuidedLines, NoBlockedWordNorAMadeUpWordHoldingOne)
{
    GuidedWords words;
    word_list_parse("lass\nass\nasses\nsad\nsadly\nsalsa\nflask\n", &words.words);
    guided_blocked_parse("# a comment\nen ass vulgar\nen sad* test\nde lass other language\n", "en",
                         &words.blocked);
    ASSERT_EQ(words.blocked, (std::vector<std::string>{"ass", "sad*"}));
    guided_words_prepare(&words);
    std::vector<int> order = guided_key_order(words.words);
    GuidedState state = state_with(order, 7);
    std::set<std::string> real(words.words.words.begin(), words.words.words.end());
    int made = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        std::string line = guided_line(state, words, seed);
        for (const std::string& w : words_of(line)) {
            EXPECT_NE(w, "ass");
            EXPECT_NE(w.rfind("sad", 0), 0u) << w;
            if (real.count(w) == 0) {
                ++made;
                EXPECT_EQ(w.find("ass"), std::string::npos) << w;
                EXPECT_EQ(w.find("sad"), std::string::npos) << w;
            }
        }
    }
    EXPECT_GT(made, 100) << "too few real words: made-up ones fill in";
}

// The blocked words of the language as the shipped file has them, in the code page.
TEST_F(GuidedLines, TheShippedBlockedWordsAreReadForTheLanguage)
{
    ASSERT_EQ(keyboard_choose("de"), 0);
    GuidedWords words = load_words();
    EXPECT_NE(std::find(words.blocked.begin(), words.blocked.end(), "arsch*"), words.blocked.end());
    EXPECT_NE(std::find(words.blocked.begin(), words.blocked.end(), "\x84rsche"),
              words.blocked.end());
    EXPECT_EQ(std::find(words.blocked.begin(), words.blocked.end(), "ass"), words.blocked.end());
    std::vector<std::string> none;
    guided_blocked_parse(source_file("data/words-blocked.txt"), "xx", &none);
    EXPECT_TRUE(none.empty()) << "a language without blocked words";
}

// Made-up words are pronounceable letters of the language: 3 to 7 letters, holding the focus.
TEST_F(GuidedLines, MadeUpWordsHoldTheFocusWhenTooFewRealOnesDo)
{
    GuidedWords words = load_words();
    std::vector<int> order = guided_key_order(words.words);
    GuidedState state = state_with(order, 8); // the home keys and e
    state.focus = order[1];                   // the j: few real words of those keys hold it
    std::set<std::string> real(words.words.words.begin(), words.words.words.end());
    int made = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed)
        for (const std::string& w : words_of(guided_line(state, words, seed)))
            if (real.count(w) == 0 && w.find_first_of(".,") == std::string::npos) {
                SCOPED_TRACE(w);
                ++made;
                EXPECT_GE(w.size(), 3u);
                EXPECT_LE(w.size(), 7u);
                EXPECT_NE(w.find('j'), std::string::npos);
                // Said as a word: a vowel, never three consonants running.
                EXPECT_NE(w.find_first_of("ae"), std::string::npos);
                int run = 0;
                for (char c : w) {
                    run = (c == 'a' || c == 'e') ? 0 : run + 1;
                    EXPECT_LT(run, 3);
                }
            }
    EXPECT_GT(made, 0);
}

// Without a word list the lines are made-up words alone; with two keys, still a line.
TEST_F(GuidedLines, NoWordListAndVeryFewKeysStillGiveLines)
{
    GuidedWords none;
    guided_words_prepare(&none);
    GuidedWords words = load_words();
    std::vector<int> order = guided_key_order(words.words);
    for (std::size_t count : {1u, 2u, 7u, 99u}) {
        SCOPED_TRACE(count);
        GuidedState state = state_with(order, count);
        expect_typed(guided_line(state, none, 3), state);
        expect_typed(guided_line(state, words, 3), state);
    }
    GuidedState empty;
    EXPECT_EQ(guided_line(empty, words, 1), "") << "no key, no line";
    // A focus and a second not let in are not typed either.
    GuidedState stray = state_with(order, 7);
    stray.focus = order[20];
    stray.second = order[21];
    for (std::uint64_t seed = 1; seed <= 10; ++seed)
        expect_typed(guided_line(stray, words, seed), stray);
}

} // namespace
