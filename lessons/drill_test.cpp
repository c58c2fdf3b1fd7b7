// Tests of the drill engine: scoring and its realignment, the release queue, the time limit,
// and whole drills typed on the virtual clock (line ends, Backspace, Tab, Esc, timed drills).
#include "lessons/drill.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "lessons/keystroke_figures.h"
#include "lessons/lesson_file.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/options.h"
#include "tests/support/test_support.h"
#include "toolkit/fields.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

// Puts every record the drill touches back to its start values.
void drill_test_reset()
{
    reset_program_state();
    bind_draw_routines();
}

// ---- Scoring ---------------------------------------------------------------------------

struct ScoreCase {
    const char* what;
    const char* expected; // drill text, lines ended by '\n'
    const char* typed;
    bool timed;
    int errors;
    const char* charged; // the characters whose keys get one error each
};

// clang-format off
constexpr ScoreCase SCORE_CASES[] = {
    {"typed as shown, over a line end", "abc\ndef\n",                 "abcdef",         false, 0, ""},
    {"a line left early with Enter",    "the cat sat\non the mat\n",  "the on the mat", false, 7, "cat sat"},
    {"one extra character",             "the cat sat\n",              "thxe cat sat",   false, 1, "e"},
    {"one left out",                    "the cat sat\n",              "th cat sat",     false, 1, "e"},
    {"too few typed to realign",        "abcdef\n",                   "abdef",          false, 4, "cdef"},
    {"Esc after two keystrokes",        "the quick brown fox\n",      "th",             false, 17, "e quick brown fox"},
    {"nothing agrees: passed over",     "abcdefghij\n",               "zzzzzzzzzz",     false, 10, "abcdefghij"},
    {"typed past the drill text",       "abc\n",                      "abcxy",          false, 2, "xy"},
    {"timed: cut to the typed length",  "abcdefgh\n",                 "abx",            true,  1, "c"},
    {"timed: typed longer than text",   "abc\n",                      "abcd",           true,  1, "d"},
    {"empty drill text",                "",                           "abc",            false, 0, ""},
    {"timed with nothing typed",        "abc\n",                      "",               true,  0, ""},
};
// clang-format on

TEST(DrillScore, CountsErrorsAndChargesThemToTheKeys)
{
    for (const ScoreCase& c : SCORE_CASES) {
        SCOPED_TRACE(c.what);
        drill_test_reset();
        std::string expected = c.expected;
        std::string typed = c.typed;
        std::vector<char> e(expected.begin(), expected.end());
        std::vector<char> t(typed.begin(), typed.end());
        e.push_back('\0');
        t.push_back('\0');
        g_drill.characters = 99;
        EXPECT_EQ(score_drill(e.data(), t.data(), c.timed), c.errors);
        if (c.timed)
            EXPECT_EQ(g_drill.characters, static_cast<int>(typed.size()));
        else
            EXPECT_EQ(g_drill.characters, 99);

        std::map<const KeyEntry*, int> want;
        for (const char* p = c.charged; *p != '\0'; ++p)
            ++want[find_key(static_cast<std::uint8_t>(*p))];
        for (const KeyEntry* k = g_main_keys; k->kind != KIND_END; ++k) {
            SCOPED_TRACE(static_cast<int>(k->unshifted));
            EXPECT_EQ(k->errors, want.count(k) != 0 ? want[k] : 0);
        }
    }
}

TEST(DrillScore, ACharacterNoKeyTypesIsStillAnError)
{
    drill_test_reset();
    char expected[] = "ab\x82\n";
    char typed[] = "ab";
    EXPECT_EQ(score_drill(expected, typed, false), 1);
    for (const KeyEntry* k = g_main_keys; k->kind != KIND_END; ++k)
        EXPECT_EQ(k->errors, 0);
}

TEST(DrillText, StripNewlinesAndFindText)
{
    char text[] = "\nab\n\ncd\n";
    strip_newlines(text);
    EXPECT_STREQ(text, "abcd");

    EXPECT_EQ(find_text("the cat sat", "cat"), 4);
    EXPECT_EQ(find_text("the cat sat", "the"), 0);
    EXPECT_EQ(find_text("the cat sat", "dog"), -1);
    EXPECT_EQ(find_text("ca", "cat"), -1);
}

// ---- Release queue and time limit ------------------------------------------------------

TEST(DrillReleaseQueue, HoldsAtMostEightKeysAndReleasesThemWhenDue)
{
    drill_test_reset();
    show_key_list(">Nabcdefghijkl\n");
    g_diagram.enter_state = 'N';
    clock_stamp(TimeStamp{}); // a stamp of now for the keys
    const char* keys = "abcdefghijkl";
    for (const char* k = keys; *k != '\0'; ++k) {
        strike_key('H', static_cast<std::uint8_t>(*k), 0);
        record_keystroke(static_cast<std::uint8_t>(*k), 'R');
        EXPECT_LE(g_release.count, RELEASE_QUEUE_SIZE);
    }
    EXPECT_STREQ(lesson_typed_text(), keys);
    EXPECT_EQ(g_release.count, 8);
    // Each time a ninth key came, the newest two waiting went back at once.
    EXPECT_EQ(find_key('h')->state, 'R');
    EXPECT_EQ(find_key('j')->state, 'R');
    EXPECT_EQ(find_key('a')->state, 'H');
    EXPECT_EQ(find_key('l')->state, 'H');

    TimeStamp before = g_last_stamp;
    EXPECT_EQ(release_keys(), 6) << "crowded: down to six at once";
    EXPECT_EQ(find_key('l')->state, 'R');
    EXPECT_EQ(release_keys(), 5) << "more than five still wait";
    EXPECT_EQ(release_keys(), 5) << "none is due yet";
    key_poll(); // an empty poll takes a hundredth of the virtual clock
    EXPECT_EQ(g_virtual.waits.back(), 110) << "the poll sleeps until the top key falls due";
    g_virtual.clock += 9;
    EXPECT_EQ(release_keys(), 5) << "10 hundredths are not more than 10";
    key_poll();
    EXPECT_EQ(g_virtual.waits.back(), 10) << "one hundredth to go";
    g_virtual.clock += 1;
    EXPECT_EQ(release_keys(), 4);
    EXPECT_EQ(g_last_stamp.minutes, before.minutes);
    EXPECT_EQ(g_last_stamp.hundredths, before.hundredths);
    release_all_keys();
    EXPECT_EQ(g_release.count, 0);
    EXPECT_EQ(find_key('a')->state, 'R');
}

TEST(DrillReleaseQueue, PollsSleepUntilTheLitKeyFallsDueAndLongOnceNoneIsLit)
{
    drill_test_reset();
    show_key_list(">Nab\n");
    g_diagram.enter_state = 'N';
    clock_stamp(TimeStamp{});
    strike_key('H', 'a', 0);
    record_keystroke('a', 'R');
    key_poll();
    EXPECT_EQ(g_virtual.waits.back(), 110) << "straight after the key: until its release";
    g_virtual.clock += 10;
    EXPECT_EQ(release_keys(), 0);
    EXPECT_EQ(find_key('a')->state, 'R');
    key_poll();
    EXPECT_EQ(g_virtual.waits.back(), MACHINE_WAIT_FOREVER) << "released: nothing is due any more";
}

TEST(DrillReleaseQueue, NothingIsQueuedWithoutADiagram)
{
    drill_test_reset();
    record_keystroke('a', 'R');
    record_keystroke(KEY_TAB, 'R');
    EXPECT_EQ(g_release.count, 0);
    EXPECT_STREQ(lesson_typed_text(), "a") << "only printable keys are typed";
}

TEST(DrillReleaseQueue, TheTypedTextStopsAtTheEndOfTheLessonArea)
{
    drill_test_reset();
    g_lesson.typed_start = LESSON_AREA_SIZE - 3;
    for (char c : std::string("abcde"))
        record_keystroke(static_cast<std::uint8_t>(c), 'R');
    EXPECT_STREQ(lesson_typed_text(), "ab");
    g_lesson.typed_start = LESSON_AREA_SIZE;
    record_keystroke('a', 'R');
    EXPECT_EQ(drill_typed_length(), 0u);
}

TEST(DrillTimeLimit, ComparesTheHundredthsSinceTheStartAndKeepsTheLastStamp)
{
    drill_test_reset();
    clock_stamp(TimeStamp{});
    TimeStamp start = g_last_stamp;
    g_virtual.clock += 2999;
    TimeStamp kept{1, 2};
    g_last_stamp = kept;
    EXPECT_TRUE(within_time_limit(3000, start));
    EXPECT_TRUE(within_time_limit(-1, start));
    EXPECT_FALSE(within_time_limit(2999, start));
    EXPECT_FALSE(within_time_limit(0, TimeStamp{})) << "no keystroke yet still meets limit 0";
    EXPECT_TRUE(within_time_limit(1, TimeStamp{}));
    EXPECT_EQ(g_last_stamp.minutes, 1);
    EXPECT_EQ(g_last_stamp.hundredths, 2);
}

// ---- Whole drills ----------------------------------------------------------------------

// The statistics box as it was last shown while waiting.
std::vector<std::string> g_box;
std::string g_box_border;

void drill_test_watch_box()
{
    for (const char* name : {"STATA", "STATN"}) {
        std::vector<std::string> lines = window_interior(name);
        if (lines.empty())
            continue;
        g_box = lines;
        g_box_border = row_text(win_find(name)->open->top);
    }
}

class DrillFlow : public ::testing::Test {
  protected:
    // Drill rows 2 to 4, typing area rows 6 to 8, no keyboard diagram.
    void SetUp() override
    {
        drill_test_reset();
        g_drill.first_drill_row = 2;
        g_drill.last_drill_row = 4;
        g_drill.current_row = 6;
        g_drill.typing_bottom = 8;
        g_box.clear();
        g_box_border.clear();
        g_virtual.on_present = drill_test_watch_box;
    }
    // Puts a drill text where the runner leaves it: after the (empty) body, typed text after.
    void set_drill(const char* text)
    {
        std::size_t length = std::strlen(text);
        g_lesson.drill_start = 1;
        std::memcpy(g_program.lesson_area + 1, text, length + 1);
        g_lesson.typed_start = 1 + length + 1;
        g_drill.pending_drill = 1;
    }
    // Runs the drill; the Enter that closes the box comes a hundredth after the last key, so
    // the box's flush of type-ahead leaves it.
    void run(std::int16_t seconds = -1)
    {
        push_key('\r', 1);
        run_drill(seconds);
        EXPECT_TRUE(virtual_script_done());
    }
    std::string typed() const { return lesson_typed_text(); }
};

TEST_F(DrillFlow, ShowsTheTextAndMovesToTheNextRowByItself)
{
    set_drill("abc\ndef\n");
    push_text("abcdef");
    run();
    EXPECT_EQ(row_text(2), "abc");
    EXPECT_EQ(row_text(3), "def");
    EXPECT_EQ(attr_at(2, 79), g_scheme.drill_text) << "drill rows blanked to the right edge";
    EXPECT_EQ(attr_at(4, 0), g_scheme.drill_text);
    EXPECT_EQ(row_text(6), "abc");
    EXPECT_EQ(row_text(7), "def");
    EXPECT_EQ(attr_at(6, 0), g_scheme.text);
    EXPECT_EQ(g_drill.characters, 6);
    EXPECT_EQ(g_drill.errors, 0);
    EXPECT_EQ(g_drill.typed_length, 6);
    EXPECT_EQ(g_drill.pending_drill, 0);
    EXPECT_EQ(lesson_drill_text()[0], '\0') << "the drill text is consumed";
    EXPECT_EQ(g_virtual.bells, 1);
    EXPECT_NE(g_box_border.find(" Drill Statistics "), std::string::npos);
}

TEST_F(DrillFlow, EnterEndsALineEarlyAndCounts)
{
    set_drill("the cat sat\non the mat\n");
    push_text("the ");
    push_key('\r');
    push_text("on the mat");
    run();
    EXPECT_EQ(row_text(6), "the");
    EXPECT_EQ(row_text(7), "on the mat");
    EXPECT_EQ(g_drill.characters, 15);
    EXPECT_EQ(g_drill.typed_length, 14);
    EXPECT_EQ(g_drill.errors, 7);
}

TEST_F(DrillFlow, EscAfterTwoKeystrokesCapsTheErrorsAtTheCharacters)
{
    set_drill("the quick brown fox\n");
    push_text("th");
    push_key('\x1b');
    run();
    EXPECT_EQ(g_drill.characters, 2);
    EXPECT_EQ(g_drill.errors, 2);
    EXPECT_EQ(find_key('q')->errors, 1) << "the keys are charged for all that was left";
}

TEST_F(DrillFlow, BackspaceOverALineEndAndAtTheTopStartsOver)
{
    set_drill("abc\ndef\n");
    push_text("abc");    // the line ends by itself
    push_key('\b');      // back to the c, which is erased
    push_text("\b\b\b"); // b, a, then column 0 of the first row: start over
    push_text("abcdef");
    run();
    EXPECT_EQ(row_text(6), "abc");
    EXPECT_EQ(row_text(7), "def");
    EXPECT_EQ(typed(), "abcdef");
    EXPECT_EQ(g_drill.characters, 6);
    EXPECT_EQ(g_drill.errors, 0);
}

TEST_F(DrillFlow, BackspaceNeverLeavesTheStartOfTheDrillText)
{
    // Over two line ends only the later line's end column is kept, so the column runs ahead
    // of the first line; the drill must start over rather than expect text before its start.
    set_drill("ab\ncdefgh\nz\n");
    push_text("abcdefgh");
    push_text(std::string(9, '\b'));
    push_text("abcdefghz");
    run();
    EXPECT_EQ(typed(), "abcdefghz");
    EXPECT_EQ(g_drill.characters, 9);
    EXPECT_EQ(g_drill.errors, 0);
}

TEST_F(DrillFlow, ABlankAtColumnZeroAndTabAreIgnored)
{
    set_drill(" the cat\n");
    push_key(' ');
    push_text("x\tthe cat");
    run();
    EXPECT_EQ(row_text(6), "xthe cat");
    EXPECT_EQ(typed(), "xthe cat");
    EXPECT_EQ(g_drill.characters, 8);
    EXPECT_EQ(g_drill.errors, 1) << "the leading blank can only be passed by another key";
    EXPECT_EQ(find_key(' ')->errors, 1);
}

TEST_F(DrillFlow, TabChangesNothingOnScreenButLightsItsKey)
{
    show_key_list(">N\\tabc\\r\n");
    set_drill("abc\n");
    // The Tab key's label, wherever the diagram puts it.
    int label_row = 0;
    std::size_t label_col = std::string::npos;
    for (; label_row < 25 && label_col == std::string::npos; ++label_row)
        label_col = virtual_row(label_row).find("TAB");
    --label_row;
    ASSERT_NE(label_col, std::string::npos);
    EXPECT_EQ(attr_at(label_row, static_cast<int>(label_col)), g_scheme.key_normal);
    push_key('a');
    push_key('\t');
    push_text("bc");
    run();
    EXPECT_EQ(row_text(6), "abc");
    EXPECT_EQ(typed(), "abc");
    EXPECT_EQ(g_drill.characters, 3);
    const KeyEntry* tab = find_key(KEY_TAB);
    EXPECT_EQ(tab->shifted_strokes + tab->unshifted_strokes, 1);
    EXPECT_EQ(tab->state, 'R') << "struck in H, then released to R";
    EXPECT_EQ(g_release.count, 0);
    EXPECT_EQ(attr_at(label_row, static_cast<int>(label_col)), g_scheme.key_reverse)
        << "redrawn when struck and released";
}

TEST_F(DrillFlow, KeysOffTheKeyboardNeitherCountNorEcho)
{
    select_keyboard('N');
    set_drill("12\n");
    push_text("a1");
    push_scan(scan::LEFT);
    push_key('2');
    run();
    EXPECT_EQ(row_text(6), "12");
    EXPECT_EQ(g_drill.characters, 2);
    EXPECT_EQ(g_drill.errors, 0);
}

TEST_F(DrillFlow, AGermanStudentTypesGrusseAndEachLetterIsChargedToItsKey)
{
    dos_set_data_directory((source_path("data") + "/").c_str());
    ASSERT_EQ(keyboard_choose("de"), 0);
    g_diagram.enter_state = 'N';
    // Code page 437: u-umlaut 129, sharp s 225. A slip on the sharp s, then the word again.
    set_drill("Gr\x81\xE1" "e Gr\x81\xE1" "e\n");
    push_text("Gr\x81se Gr\x81\xE1" "e");
    run();
    EXPECT_EQ(row_text(6), "Gr\x81se Gr\x81\xE1" "e");
    EXPECT_EQ(g_drill.errors, 1);
    const KeyEntry& sharp_s = g_main_keys[0]; // where "-" stands on the PC keyboard
    EXPECT_EQ(find_key(0xE1), &sharp_s);
    EXPECT_EQ(sharp_s.unshifted_strokes, 1);
    EXPECT_EQ(sharp_s.errors, 1) << "the slip is charged to the key that should have been struck";
    EXPECT_EQ(g_main_keys[35].unshifted_strokes, 2); // u-umlaut, where "[" stands
    EXPECT_EQ(g_main_keys[25].shifted_strokes, 2);   // G
    EXPECT_EQ(g_main_keys[39].unshifted_strokes, 1); // the slip's s
}

TEST_F(DrillFlow, CharactersNoKeyOfTheKeyboardTypesAreErrorsNeverCrashes)
{
    dos_set_data_directory((source_path("data") + "/").c_str());
    // An n-tilde and a yen sign (no key of the German keyboard types or composes them) and a
    // character the code page lacks (it arrives as 255). The PC keyboard passes over a character
    // it has no key for, as it always has; the German one takes them as wrong characters,
    // charged to no key. The 255 is passed over on both.
    int score_of_axyd = -1;
    struct Case {
        const char* keyboard;
        const char* drill;
        const char* typed;
        const char* echoed;
    };
    // The German keyboard's wrong characters score as two wrong letters would ("axyd").
    for (Case c : {Case{"pc", "ab\n",   "a\x88\xFF" "b",  "ab"},
                   Case{"de", "abcd\n", "axyd",           "axyd"},
                   Case{"de", "abcd\n", "a\xA4\x9D\xFF" "d", "a\xA4\x9D" "d"}}) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(keyboard_choose(c.keyboard), 0);
        clear_key_statistics();
        set_drill(c.drill);
        push_text(c.typed);
        run();
        EXPECT_EQ(row_text(6), c.echoed);
        EXPECT_EQ(g_drill.characters, static_cast<int>(std::strlen(c.echoed)));
        int wanted = c.keyboard[0] == 'p' ? 0 : score_of_axyd;
        if (std::strcmp(c.typed, "axyd") == 0)
            score_of_axyd = wanted = g_drill.errors;
        EXPECT_EQ(g_drill.errors, wanted);
        EXPECT_EQ(find_key('b')->errors, wanted > 0 ? 1 : 0) << "the wrong characters' places";
    }
    EXPECT_GE(score_of_axyd, 2);
    EXPECT_EQ(find_key(0xA4), nullptr);
    EXPECT_EQ(find_key(0), nullptr) << "the keys that type nothing there are not found by 0";
}

// The terminal composes a dead key and a letter into one character, and AltGr characters come
// as themselves: each is taken, scored and charged to the keys that type it.
TEST_F(DrillFlow, ComposedAndAltGrCharactersAreChargedToTheirKeys)
{
    dos_set_data_directory((source_path("data") + "/").c_str());
    ASSERT_EQ(keyboard_choose("de"), 0);
    KeyEntry& e = g_main_keys[23];
    KeyEntry& circumflex = g_main_keys[4]; // left of 1
    KeyEntry& accents = g_main_keys[1];    // the acute and grave accents right of the sharp s
    KeyEntry& q = g_main_keys[37];
    struct Case {
        const char* drill;
        const char* typed;
        int errors;
        int e_strokes, circumflex_strokes, accent_shifted_strokes, q_strokes;
        int e_errors, circumflex_errors;
        std::uint32_t circumflex_misses; // the coach's figures: one attempt of it each time
    };
    // ê, è (the grave accent is Shift on its key), @ (AltGr with q); then ê mistyped as e.
    for (Case c : {Case{"\x88\x8A@\n", "\x88\x8A@", 0, 2, 1, 1, 1, 0, 0, 0},
                   Case{"x\x88yzab\n", "xeyzab", 1, 1, 0, 0, 0, 1, 1, 1}}) {
        SCOPED_TRACE(c.typed);
        clear_key_statistics();
        set_drill(c.drill);
        push_text(c.typed);
        run();
        EXPECT_EQ(g_drill.errors, c.errors);
        EXPECT_EQ(e.unshifted_strokes, c.e_strokes);
        EXPECT_EQ(circumflex.unshifted_strokes, c.circumflex_strokes);
        EXPECT_EQ(accents.shifted_strokes, c.accent_shifted_strokes);
        EXPECT_EQ(q.unshifted_strokes + q.shifted_strokes, c.q_strokes) << "AltGr counts unshifted";
        EXPECT_EQ(q.unshifted_strokes, c.q_strokes);
        EXPECT_EQ(e.errors, c.e_errors);
        EXPECT_EQ(circumflex.errors, c.circumflex_errors) << "a missed accent is the dead key's too";
        EXPECT_EQ(g_keystrokes.keys[4].attempts, 1u);
        EXPECT_EQ(g_keystrokes.keys[4].misses, c.circumflex_misses);
        EXPECT_EQ(g_keystrokes.keys[23].attempts, static_cast<std::uint32_t>(c.e_strokes))
            << "ê and è are attempts of the e key";
        EXPECT_EQ(g_keystrokes.keys[23].misses, c.circumflex_misses);
    }
    EXPECT_EQ(find_key(0x88), &e);
    EXPECT_EQ(key_stroke(0x88).dead, &circumflex);
    EXPECT_TRUE(key_stroke('@').altgr);
    EXPECT_EQ(find_key(0x80), nullptr) << "the capital C-cedilla: no key and no compose line";
}

TEST_F(DrillFlow, ThirtySecondsEndAfterTheFirstKeystrokeTakenAfterThem)
{
    set_drill("abcdefghij\n");
    push_key('a');
    push_key('b', 2999); // 29.99 s after the first keystroke: the drill goes on
    push_key('c', 1);    // 30.00 s: taken, and then the time is up
    push_key('d');       // typed ahead; the box drops it
    run(30);
    EXPECT_EQ(typed(), "abc");
    EXPECT_EQ(row_text(6), "abc");
    EXPECT_EQ(g_drill.elapsed, 3000);
    EXPECT_EQ(g_drill.characters, 3);
    EXPECT_EQ(g_drill.errors, 0) << "only the stretch reached is scored";
    EXPECT_EQ(g_box[5].substr(1, 24), "Elapsed seconds     30.0");
}

TEST_F(DrillFlow, LimitsAboveWhatSixteenBitsHoldAreHeldAt327Seconds)
{
    set_drill("abcdefghij\n");
    push_key('a');
    push_key('b', 32699);
    push_key('c', 1);
    push_key('d', 5000);
    run(400);
    EXPECT_EQ(typed(), "abc");
    EXPECT_EQ(g_drill.elapsed, 32700);
}

TEST_F(DrillFlow, AZeroSecondLimitEndsBeforeAnyKeystroke)
{
    set_drill("abc\n");
    push_key('a');
    run(0);
    EXPECT_EQ(row_text(2), "abc");
    EXPECT_EQ(row_text(6), "");
    EXPECT_EQ(g_drill.characters, 0);
    EXPECT_EQ(g_drill.errors, 0);
    EXPECT_EQ(g_drill.typed_length, 0);
    EXPECT_EQ(g_drill.elapsed, 0);
    ASSERT_EQ(g_box.size(), 9u);
    EXPECT_EQ(g_box[1].substr(1, 24), "Number of characters   0");
    EXPECT_EQ(g_box[3].substr(1, 25), "Accuracy rating    100.0%");
    EXPECT_EQ(g_box[8].substr(1, 24), "Words per minute     0.0");
}

TEST_F(DrillFlow, ADrillTypedWithinOneTickShowsNoSpeed)
{
    set_drill("abc\n");
    push_text("abc");
    run();
    EXPECT_EQ(g_drill.elapsed, 0);
    EXPECT_EQ(g_drill.characters, 3);
    ASSERT_EQ(g_box.size(), 9u);
    EXPECT_EQ(g_box[8].substr(1, 24), "Words per minute     0.0");
}

TEST_F(DrillFlow, TextBeyondTheRowsIsNotShownNorExpected)
{
    // Three drill rows, two typing rows: the third line, the empty line and the long line's
    // tail are dropped, so nothing is written past the typing area or the screen's edge.
    g_drill.typing_bottom = 7;
    std::string long_line(90, 'x');
    std::string text = "ab\n\n" + long_line + "\ncd\n";
    set_drill(text.c_str());
    push_text("ab");
    push_text(std::string(80, 'x'));
    run();
    EXPECT_EQ(row_text(2), "ab");
    EXPECT_EQ(row_text(3), std::string(80, 'x'));
    EXPECT_EQ(row_text(4), "");
    EXPECT_EQ(row_text(7), std::string(80, 'x'));
    EXPECT_EQ(row_text(8), "");
    EXPECT_EQ(g_drill.characters, 82);
    EXPECT_EQ(g_drill.errors, 0);
}

// ---- The student's options ----------------------------------------------------------------

TEST_F(DrillFlow, AWrongCharacterIsEchoedInTheErrorColourWhenAsked)
{
    const struct {
        const char* what;
        bool show_errors;
        bool bell;
        std::int16_t mode;
        int wrong_attr; // at the x typed for the a
        int bells;      // the drill's own end bell is one
    } cases[] = {
        {"off: as always",            false, true,  3, -1,   1},
        {"colour: the warning red",   true,  false, 3, 0x04, 1},
        {"with the bell",             true,  true,  3, 0x04, 2},
        {"black and white: reverse",  true,  false, 7, 0x70, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_program.video_mode = c.mode;
        install_colour_scheme(c.mode);
        g_options.show_errors = c.show_errors;
        g_options.error_bell = c.bell;
        set_drill("abc\n");
        push_text("xbc");
        run();
        EXPECT_EQ(row_text(6), "xbc");
        EXPECT_EQ(attr_at(6, 0), c.wrong_attr < 0 ? g_scheme.text : c.wrong_attr);
        EXPECT_EQ(attr_at(6, 1), g_scheme.text) << "a right character as always";
        EXPECT_EQ(g_virtual.bells, c.bells);
    }
}

TEST_F(DrillFlow, BackspaceOverAWrongCharacterLeavesNoColourBehind)
{
    g_options.show_errors = true;
    set_drill("abc\n");
    push_text("x\babc");
    run();
    EXPECT_EQ(row_text(6), "abc");
    EXPECT_EQ(attr_at(6, 0), g_scheme.text);
    EXPECT_EQ(g_drill.errors, 0);
}

TEST_F(DrillFlow, AnEnterRightAfterAFinishedLineIsIgnoredWhenAsked)
{
    const struct {
        const char* what;
        bool option;
        const char* keys;
        const char* rows[3];
        int characters;
        int enters; // Enter strokes counted on its key: a dropped one is neither counted nor timed
    } cases[] = {
        {"off: the Enter ends the next line",    false, "abc\rdef",    {"abc", "",    "def"}, 7, 1},
        {"on: the Enter is dropped",             true,  "abc\rdefghi", {"abc", "def", "ghi"}, 9, 0},
        {"on: a second Enter ends the line",     true,  "abc\r\rghi",  {"abc", "",    "ghi"}, 7, 1},
        {"on: an Enter inside a line ends it",   true,  "abcd\rghi",   {"abc", "d",   "ghi"}, 8, 1},
        {"on: after a line ended by Enter",      true,  "ab\r\rghi",   {"ab",  "",    "ghi"}, 7, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_options.enter_after_line = c.option;
        set_drill("abc\ndef\nghi\n");
        push_text(c.keys);
        run();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(row_text(6 + i), c.rows[i]) << "row " << 6 + i;
        EXPECT_EQ(g_drill.characters, c.characters);
        const KeyEntry* enter = find_key(KEY_ENTER);
        EXPECT_EQ(enter->shifted_strokes + enter->unshifted_strokes, c.enters);
    }
}

// The cells of a key's frame on the diagram, for comparing its look before and after.
std::string drill_key_cells(char c)
{
    const KeyBox box = key_box(find_key(static_cast<std::uint8_t>(c)));
    std::string cells;
    for (int r = box.top; r < box.top + box.height; ++r)
        for (int col = box.left; col < box.left + box.width; ++col) {
            cells += static_cast<char>(virtual_char(r, col));
            cells += static_cast<char>(attr_at(r, col));
        }
    return cells;
}

TEST_F(DrillFlow, AStruckKeyFallsBackToTheLookItHadWhenAsked)
{
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept as they were" : "reverse, as always");
        SetUp();
        g_options.keep_key_states = keep;
        // Drawn low on the screen, below the drill's rows: x not taught yet, a, b, c taught.
        show_key_list(">Kx\n");
        show_key_list(">Nabc\\r\n");
        std::string x_before = drill_key_cells('x');
        std::string b_before = drill_key_cells('b');
        set_drill("abc\n");
        push_text("xbc"); // the x was meant to be an a
        run();
        EXPECT_EQ(find_key('x')->state, keep ? 'K' : 'R');
        EXPECT_EQ(find_key('b')->state, keep ? 'N' : 'R');
        EXPECT_EQ(drill_key_cells('x') == x_before, keep) << "an empty frame again";
        EXPECT_EQ(drill_key_cells('b') == b_before, keep);
        EXPECT_EQ(g_release.count, 0);
    }
}

} // namespace

// ---- The coach's keystroke figures -------------------------------------------------------

namespace {

// What one key expected should show: by a character it types.
struct FigureWant {
    char key;
    std::uint32_t attempts, misses, timed_hits, hit_hundredths;
};

struct ConfusionWant {
    char expected, struck;
    std::uint32_t count;
};

struct KeystrokeCase {
    const char* what;
    const char* drill;
    const char* typed; // '\b' Backspace, '\r' Enter, '\x1b' Esc; each key 20 hundredths apart
    std::vector<FigureWant> figures; // every key with attempts
    std::vector<ConfusionWant> confusions;
    bool left;
    int characters, errors; // the statistics box, as the drill has always counted
};

// Figured by hand: the first keystroke is never timed; a hit is timed from the keystroke
// before it, whatever key that was.
const KeystrokeCase KEYSTROKE_CASES[] = {
    {"j typed as h every time", "jjjj\n", "hhhh",
     {{'j', 4, 4, 0, 0}}, {{'j', 'h', 4}}, false, 4, 4},
    {"a correct key between two wrong ones", "abcde\n", "xbxde",
     {{'a', 1, 1, 0, 0}, {'b', 1, 0, 1, 20}, {'c', 1, 1, 0, 0}, {'d', 1, 0, 1, 20},
      {'e', 1, 0, 1, 20}},
     {{'a', 'x', 1}, {'c', 'x', 1}}, false, 5, 5}, // the box charges b, d and e too
    {"Enter after four characters", "the cat\non\n", "the \ron",
     {{'t', 1, 0, 0, 0}, {'h', 1, 0, 1, 20}, {'e', 1, 0, 1, 20}, {' ', 1, 0, 1, 20},
      {'o', 1, 0, 1, 20}, {'n', 1, 0, 1, 20}},
     {}, false, 7, 5},
    {"Esc at once", "abc\n", "\x1b", {}, {}, true, 0, 0},
    {"Esc after two", "abcd\n", "ab\x1b",
     {{'a', 1, 0, 0, 0}, {'b', 1, 0, 1, 20}}, {}, true, 2, 2},
    {"Backspace and retyping", "ab\n", "x\bab",
     {{'a', 2, 1, 1, 20}, {'b', 1, 0, 1, 20}}, {{'a', 'x', 1}}, false, 2, 0},
    {"a capital counts for its key", "Abab\n", "Abbb",
     {{'a', 2, 1, 0, 0}, {'b', 2, 0, 2, 40}}, {{'a', 'b', 1}}, false, 4, 2},
    {"the other case of the key is a miss of it alone", "Ab\n", "ab",
     {{'a', 1, 1, 0, 0}, {'b', 1, 0, 1, 20}}, {}, false, 2, 2},
};

TEST_F(DrillFlow, EachKeystrokeIsTakenAgainstTheKeyExpected)
{
    for (const KeystrokeCase& c : KEYSTROKE_CASES) {
        SCOPED_TRACE(c.what);
        SetUp();
        set_drill(c.drill);
        for (const char* k = c.typed; *k != '\0'; ++k)
            push_key(*k, k == c.typed ? 0 : 20);
        run();
        EXPECT_EQ(g_keystrokes.left, c.left);
        EXPECT_EQ(g_drill.characters, c.characters);
        EXPECT_EQ(g_drill.errors, c.errors);
        int listed = 0;
        for (int key = 0; key < KEYSTROKE_KEY_MAX; ++key)
            listed += g_keystrokes.keys[key].attempts > 0 ? 1 : 0;
        EXPECT_EQ(listed, static_cast<int>(c.figures.size()));
        for (const FigureWant& w : c.figures) {
            SCOPED_TRACE(w.key);
            int key = keystroke_key_number(static_cast<std::uint8_t>(w.key));
            ASSERT_GE(key, 0);
            const KeystrokeKey& k = g_keystrokes.keys[key];
            EXPECT_EQ(k.attempts, w.attempts);
            EXPECT_EQ(k.misses, w.misses);
            EXPECT_EQ(k.timed_hits, w.timed_hits);
            EXPECT_EQ(k.hit_hundredths, w.hit_hundredths);
        }
        std::vector<ConfusionWant> wanted;
        for (const ConfusionWant& w : c.confusions)
            wanted.push_back(w);
        ASSERT_EQ(g_keystrokes.confusion_count, static_cast<int>(wanted.size()));
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            EXPECT_EQ(g_keystrokes.confusions[i].expected,
                      keystroke_key_number(static_cast<std::uint8_t>(wanted[i].expected)));
            EXPECT_EQ(g_keystrokes.confusions[i].struck,
                      keystroke_key_number(static_cast<std::uint8_t>(wanted[i].struck)));
            EXPECT_EQ(g_keystrokes.confusions[i].count, wanted[i].count);
        }
    }
}

// Shift's own figures: every character expected that is typed with it is an attempt, missed when
// its key was struck without Shift (a wrong letter with Shift is no miss of Shift), timed as the
// character's hit is.
TEST_F(DrillFlow, CharactersTypedWithShiftAreShiftsAttempts)
{
    const struct {
        const char* drill;
        const char* typed;
        std::uint32_t attempts, misses, timed_hits, hit_hundredths;
    } cases[] = {
        {"aBcD\n", "aBcD", 2, 0, 2, 40},
        {"aBcD\n", "abcd", 2, 2, 0, 0},
        {"aBcD\n", "aVcD", 2, 0, 1, 20},
        {"a:b\n",  "a;b",  1, 1, 0, 0 }, // a shifted mark
        {"abc\n",  "aBc",  0, 0, 0, 0 }, // Shift where none was wanted is no attempt of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.drill) + " typed " + c.typed);
        SetUp();
        set_drill(c.drill);
        for (const char* k = c.typed; *k != '\0'; ++k)
            push_key(*k, k == c.typed ? 0 : 20);
        run();
        EXPECT_EQ(g_keystrokes.shifted.attempts, c.attempts);
        EXPECT_EQ(g_keystrokes.shifted.misses, c.misses);
        EXPECT_EQ(g_keystrokes.shifted.timed_hits, c.timed_hits);
        EXPECT_EQ(g_keystrokes.shifted.hit_hundredths, c.hit_hundredths);
    }
}

// A hit after a pause longer than a few seconds is counted and not timed.
TEST_F(DrillFlow, AHitAfterAPauseIsNotTimed)
{
    set_drill("abc\n");
    push_key('a');
    push_key('b', KEYSTROKE_PAUSE + 1);
    push_key('c', KEYSTROKE_PAUSE);
    run();
    const KeystrokeKey& b = g_keystrokes.keys[keystroke_key_number('b')];
    const KeystrokeKey& c = g_keystrokes.keys[keystroke_key_number('c')];
    EXPECT_EQ(b.attempts, 1u);
    EXPECT_EQ(b.timed_hits, 0u);
    EXPECT_EQ(c.timed_hits, 1u);
    EXPECT_EQ(c.hit_hundredths, KEYSTROKE_PAUSE);
}

} // namespace
