// Tests of guided practice's key order: what every keyboard of the data folder's order must
// have (its home row's letters first, each letter key once, Shift, the full stop and the comma
// early, no digit key), and the first keys of three keyboards as a teacher would have them.
#include "coach/guided.h"

#include <algorithm>
#include <iterator>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "coach/taught_keys.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "shell/state.h"
#include "tests/support/test_support.h"

namespace {

constexpr int KEYS = MAIN_KEY_COUNT - 1;

class GuidedOrder : public ::testing::Test {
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

bool is_letter_key(int key)
{
    return g_main_keys[key].kind != KIND_SHIFT && code_page_is_letter(g_main_keys[key].unshifted);
}

int key_typing(char c)
{
    for (int key = 0; key < KEYS; ++key)
        if (g_main_keys[key].unshifted == static_cast<std::uint8_t>(c) ||
            g_main_keys[key].shifted == static_cast<std::uint8_t>(c))
            return key;
    return -1;
}

std::vector<int> order_of_current()
{
    WordList words;
    EXPECT_TRUE(word_list_load(word_list_current_name().c_str(), &words));
    return guided_key_order(words);
}

TEST_F(GuidedOrder, EveryKeyboardsOrderHasWhatAnOrderMustHave)
{
    std::vector<KeyboardName> names = keyboard_names();
    ASSERT_GE(names.size(), 7u) << "the keyboards of the data folder";
    for (const KeyboardName& name : names) {
        SCOPED_TRACE(name.name);
        ASSERT_EQ(keyboard_choose(name.name.c_str()), 0);
        std::vector<int> order = order_of_current();
        std::set<int> seen(order.begin(), order.end());
        EXPECT_EQ(seen.size(), order.size()) << "a key twice";
        for (int key : order)
            ASSERT_TRUE(key >= 0 && key < KEYS) << key;

        // The home row's letters first, the framed home keys before the rest of the row.
        std::vector<int> framed, row;
        for (int key = 0; key < KEYS; ++key) {
            if (is_letter_key(key) && g_keyboard.main[key].home)
                framed.push_back(key);
            else if (is_letter_key(key) && g_main_keys[key].row == 2)
                row.push_back(key);
        }
        // Where the home keys hold fewer than two vowels, vowels of the other rows follow them.
        int framed_vowels = static_cast<int>(std::count_if(framed.begin(), framed.end(), [](int k) {
            return guided_is_vowel(g_main_keys[k].unshifted);
        }));
        std::size_t added = static_cast<std::size_t>(std::max(0, 2 - framed_vowels));
        ASSERT_GE(order.size(), framed.size() + added + row.size());
        EXPECT_EQ(std::set<int>(order.begin(), order.begin() + framed.size()),
                  std::set<int>(framed.begin(), framed.end()));
        for (std::size_t i = framed.size(); i < framed.size() + added; ++i) {
            EXPECT_TRUE(guided_is_vowel(g_main_keys[order[i]].unshifted)) << i;
            EXPECT_NE(g_main_keys[order[i]].row, 2) << i;
        }
        // Then the rest of the home row, before every other letter (Shift and the marks may
        // come between).
        std::vector<int> letters;
        std::copy_if(order.begin(), order.end(), std::back_inserter(letters), is_letter_key);
        EXPECT_EQ(std::set<int>(letters.begin() + framed.size() + added,
                                letters.begin() + framed.size() + added + row.size()),
                  std::set<int>(row.begin(), row.end()));
        // The start: the home keys and those vowels.
        int start = guided_start_count(order);
        ASSERT_GE(start, static_cast<int>(framed.size()));
        int start_vowels = 0;
        for (int i = 0; i < start; ++i)
            start_vowels += guided_is_vowel(g_main_keys[order[i]].unshifted) ? 1 : 0;
        EXPECT_GE(start_vowels, 2) << "the first lines need vowels to be said";
        EXPECT_EQ(start, std::max(4, static_cast<int>(framed.size()) +
                                         std::max(0, 2 - framed_vowels)));

        // Every letter key once; no key that types a digit without Shift.
        for (int key = 0; key < KEYS; ++key) {
            if (is_letter_key(key)) {
                EXPECT_EQ(std::count(order.begin(), order.end(), key), 1) << key;
            }
            std::uint8_t c = g_main_keys[key].unshifted;
            if (c >= '0' && c <= '9') {
                EXPECT_EQ(std::count(order.begin(), order.end(), key), 0) << c;
            }
        }
        // Shift, the full stop and the comma by the fourteenth place and a little after.
        auto place = [&](int key) {
            return static_cast<int>(std::find(order.begin(), order.end(), key) - order.begin());
        };
        EXPECT_LT(place(taught_shift_key()), 14);
        EXPECT_LT(place(key_typing('.')), 15);
        EXPECT_LT(place(key_typing(',')), 16);
        EXPECT_LT(place(taught_shift_key()), place(key_typing('.')))
            << "the full stop wants the capital after it";
    }
}

// The first keys, as characters (Shift as '^').
std::string first_keys(const std::vector<int>& order, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count && i < order.size(); ++i)
        out += g_main_keys[order[i]].kind == KIND_SHIFT
                   ? '^'
                   : static_cast<char>(g_main_keys[order[i]].unshifted);
    return out;
}

struct FirstKeysCase {
    const char* keyboard;
    const char* first; // code page 437
};

// Index fingers first, then middle, ring and little fingers; the vowel most words hold (e)
// where the home keys have one vowel only (a), none on the French keyboard (e and a); then the
// rest of the home row.
constexpr FirstKeysCase FIRST_KEYS[] = {
    {"pc",        "fjdkslaegh"       },
    {"fr",        "fjdkslqmeagh"     },
    {"us-dvorak", "uhetonasi"        },
    {"de",        "fjdksla\x94gh\x84"},
};

TEST_F(GuidedOrder, TheHomeRowComesByFingersAndThenTheMostWords)
{
    for (const FirstKeysCase& c : FIRST_KEYS) {
        SCOPED_TRACE(c.keyboard);
        ASSERT_EQ(keyboard_choose(c.keyboard), 0);
        std::vector<int> order = order_of_current();
        std::string first = c.first;
        EXPECT_EQ(code_page_to_utf8(first_keys(order, first.size())), code_page_to_utf8(first));
    }
}

// Without words the order is the keyboard's alone, and still whole.
TEST_F(GuidedOrder, NoWordsStillGiveEveryLetterKey)
{
    std::vector<int> order = guided_key_order(WordList{});
    EXPECT_EQ(first_keys(order, 7), "fjdksla");
    int letters = 0;
    for (int key = 0; key < KEYS; ++key)
        letters += is_letter_key(key) ? 1 : 0;
    EXPECT_EQ(std::count_if(order.begin(), order.end(), is_letter_key), letters);
}

} // namespace
