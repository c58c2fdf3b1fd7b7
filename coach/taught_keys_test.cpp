// Tests of the keys taught so far: what the drills of the sections up to a place in the course
// have the student type, a replaced drill block and the keypad's drills teaching nothing, a
// chained section counting, the home row as the least; the shipped course against its plan.
#include "coach/taught_keys.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "platform/files.h"
#include "shell/state.h"
#include "tests/support/test_support.h"

namespace {

// A small course: the tutorial on F and J; lesson 1 with a block replaced before it runs (its
// V is never typed) and a timed drill; lesson 2 with a keypad drill, a capital, and a chain to
// a section of its own; lesson 3 on Z.
constexpr const char* COURSE = "@@TUTORIAL\n"
                               ">D1,1\nfj fj\n>D\n>U3,3\n>B\n"
                               "@@LESSON01 HOME ROW\n"
                               ">D1,1\nghg\n>D\n>U3,3\n>B\n"
                               ">D1,1\nvvv\n>D\n"
                               ">D1,1\nere\n>D\n>U3,3\n>T30\n"
                               "@@LESSON02\n"
                               ">MN\n>D1,1\n123\n>D\n>U4,4\n>B\n>MA\n"
                               ">D1,1\nTic\n>D\n>U3,3\n>B\n"
                               ">LEXTRA\n"
                               "@@EXTRA\n"
                               ">D1,1\nwo.\n>D\n>U3,3\n>B\n"
                               "@@LESSON03\n"
                               ">D1,1\nzzz\n>D\n>U3,3\n>B\n";

std::string taught_text(const TaughtKeys& taught)
{
    std::string text;
    for (int c = 0; c < 256; ++c)
        if (taught.chars.test(static_cast<std::size_t>(c)))
            text += static_cast<char>(c);
    return text;
}

bool key_taught(const TaughtKeys& taught, char c)
{
    for (int i = 0; i < MAIN_KEY_COUNT - 1; ++i)
        if (g_main_keys[i].unshifted == static_cast<std::uint8_t>(c))
            return taught.keys.test(static_cast<std::size_t>(i));
    return false;
}

struct TaughtCase {
    int position;
    const char* chars; // exactly the characters taught, in byte order
    bool shift;
};

// The home row and the blank: " ;adfjkls".
const TaughtCase CASES[] = {
    {-1, " ;adfjkls",             false},
    {0,  " ;adfjkls",             false},
    {1,  " ;adefghjklrs",         false},
    {2,  " .;Tacdefghijklorsw",   true },
    {3,  " .;Tacdefghijklorswz",  true },
    {11, " .;Tacdefghijklorswz",  true },
};

TEST(TaughtKeys, TheDrillsOfTheSectionsUpToThePlaceInTheCourse)
{
    for (const TaughtCase& c : CASES) {
        SCOPED_TRACE(c.position);
        TaughtKeys taught = taught_keys_of_text(COURSE, c.position);
        EXPECT_EQ(taught_text(taught), c.chars);
        EXPECT_EQ(taught.keys.test(static_cast<std::size_t>(taught_shift_key())), c.shift);
        EXPECT_EQ(key_taught(taught, 't'), c.shift); // T is typed with the t key
        // The keypad drill's digits are keypad keys: the main keyboard's 1 is not taught.
        EXPECT_FALSE(key_taught(taught, '1'));
        EXPECT_FALSE(key_taught(taught, 'v'));
    }
}

TEST(TaughtKeys, AFileThatCannotBeReadGivesTheHomeRow)
{
    reset_program_state();
    TempDir dir;
    TaughtKeys taught;
    taught.chars.set('q');
    EXPECT_FALSE(taught_keys_load(3, &taught));
    EXPECT_EQ(taught_text(taught), " ;adfjkls");
    dir.write("VKLM.LSN", COURSE);
    EXPECT_TRUE(taught_keys_load(1, &taught));
    EXPECT_EQ(taught_text(taught), " ;adefghjklrs");
}

// What each section of the shipped course teaches (the lesson generator's plan): after a
// section, everything before it and these, and nothing else.
struct PlanStep {
    int position;
    const char* adds;
};

const PlanStep PLAN[] = {
    {0,  "fj "},
    {1,  "asdfghjkl; "},
    {2,  "eic,rtuy"},
    {3,  "wox.vbnm"},
    {4,  "qpz/'"},
    {5,  "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {6,  "1234567890"},
    {7,  "?:\"<>-_=+[]{}!@#$%^&*()\\|`~"},
    {8,  ""},
    {11, ""},
};

TEST(TaughtKeys, TheShippedCourseTeachesItsPlan)
{
    std::ifstream file(source_path("data/VKLM.LSN"), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_FALSE(text.str().empty());
    TaughtKeys expected = taught_home_row();
    for (const PlanStep& step : PLAN) {
        SCOPED_TRACE(step.position);
        for (const char* c = step.adds; *c != '\0'; ++c)
            taught_add(&expected, static_cast<std::uint8_t>(*c));
        TaughtKeys taught = taught_keys_of_text(text.str(), step.position);
        EXPECT_EQ(taught_text(taught), taught_text(expected));
        EXPECT_EQ(taught.keys, expected.keys);
    }
}

// A new student is taught the home keys of the keyboard chosen, by what they type there, and
// the space bar; no Shift, though the PC's ";" is Shift's on the German keyboard. The ISO
// board's key beside the home row is outside the table: its character is taught, no key.
struct HomeCase {
    const char* keyboard;
    const char* chars; // in byte order; the German o-umlaut is 0x94
};

const HomeCase HOMES[] = {
    {"pc",        " ;adfjkls"    },
    {"de",        " adfjkls\x94"},
    {"fr",        " dfjklmqs"    },
    {"us-dvorak", " aehnostu"    },
};

TEST(TaughtKeys, TheHomeRowIsTheChosenKeyboards)
{
    reset_program_state();
    dos_set_data_directory((source_path("data") + "/").c_str());
    for (const HomeCase& c : HOMES) {
        SCOPED_TRACE(c.keyboard);
        ASSERT_EQ(keyboard_choose(c.keyboard), 0);
        TaughtKeys taught = taught_home_row();
        EXPECT_EQ(taught_text(taught), c.chars);
        EXPECT_FALSE(taught.keys.test(static_cast<std::size_t>(taught_shift_key())));
        EXPECT_EQ(taught.keys.count(), std::string(c.chars).size());
    }
    ASSERT_EQ(keyboard_choose("de"), 0);
    TaughtKeys taught = taught_home_row();
    taught_add(&taught, '#'); // the key beside the home row
    taught_add(&taught, '\''); // the same key with Shift
    EXPECT_TRUE(taught.chars.test('#'));
    EXPECT_TRUE(taught.chars.test('\''));
    EXPECT_EQ(taught.keys.count(), 10u); // Shift added, the key itself not
    EXPECT_TRUE(taught.keys.test(static_cast<std::size_t>(taught_shift_key())));
    keys_reset();
    dos_set_data_directory("");
}

} // namespace
