// Tests of the key heat map: scores to steps, keys struck too seldom, the history and the profile
// taken key by key, the faces painted in colour and in black and white, the weakest keys listed
// with their figures, the keys of the screen, and the diagram and key tables left as they were.
#include "coach/heat_map.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "coach/history.h"
#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/key_script.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

// Main key table indexes.
constexpr int KEY_SEMI = 2, KEY_A = 19, KEY_D = 22, KEY_E = 23, KEY_F = 24, KEY_J = 28, KEY_K = 29,
              KEY_L = 30, KEY_R = 38, KEY_S = 39, KEY_Z = 46;

struct StepCase {
    double score;
    HeatStep step;
};

constexpr StepCase STEP_CASES[] = {
    {-3.0, HeatStep::FINE   },
    {0.0,  HeatStep::FINE   },
    {0.24, HeatStep::FINE   },
    {0.25, HeatStep::FAIR   },
    {0.49, HeatStep::FAIR   },
    {0.5,  HeatStep::WEAK   },
    {0.99, HeatStep::WEAK   },
    {1.0,  HeatStep::WEAKEST},
    {40.0, HeatStep::WEAKEST},
};

TEST(HeatStep, ScoresToSteps)
{
    for (const StepCase& c : STEP_CASES) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(heat_step(c.score), c.step);
    }
}

// A key's figures with every hit timed.
KeyFigures keyfig(int key, std::uint64_t attempts, std::uint64_t misses, std::uint64_t hundredths)
{
    return KeyFigures{key, attempts, misses, attempts - misses, hundredths};
}

// Twenty attempts a key at 20 hundredths each, no misses, unless changed: the median student.
std::vector<KeyFigures> even_keys()
{
    std::vector<KeyFigures> totals(KEY_Z + 1);
    for (int key : {KEY_SEMI, KEY_A, KEY_D, KEY_F, KEY_K, KEY_L, KEY_S})
        totals[key] = keyfig(key, 20, 0, 400);
    return totals;
}

// One key in each step: j twice the median time (weakest), e and r slower by 65 and 30 per cent
// (weak, fair), z attempted four times, however slowly (too few), and x never hit (weakest).
std::vector<KeyFigures> stepped_keys()
{
    std::vector<KeyFigures> totals = even_keys();
    totals[KEY_J] = keyfig(KEY_J, 20, 0, 800);
    totals[KEY_E] = keyfig(KEY_E, 20, 0, 660);
    totals[KEY_R] = keyfig(KEY_R, 20, 0, 520);
    totals[KEY_Z] = keyfig(KEY_Z, 4, 1, 4000);
    return totals;
}

TEST(HeatStep, EachKeyItsStepAndTooFewStrokesNone)
{
    std::vector<HeatStep> steps = heat_steps(weakness_rank(stepped_keys()));
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(HISTORY_KEY_MAX));
    EXPECT_EQ(steps[KEY_J], HeatStep::WEAKEST);
    EXPECT_EQ(steps[KEY_E], HeatStep::WEAK);
    EXPECT_EQ(steps[KEY_R], HeatStep::FAIR);
    EXPECT_EQ(steps[KEY_A], HeatStep::FINE);
    EXPECT_EQ(steps[KEY_Z], HeatStep::FEW);
    EXPECT_EQ(steps[47], HeatStep::FEW); // the space bar, never struck
    EXPECT_EQ(steps[64 + 5], HeatStep::FEW);
}


// The main table index of the key that types c.
int key_index(char c)
{
    return static_cast<int>(find_key(static_cast<std::uint8_t>(c)) - g_main_keys);
}

struct LineCase {
    const char* what;
    int place;
    KeyFigures key;
    const char* line;
};

const LineCase LINE_CASES[] = {
    {"a letter",       1, {KEY_F, 120, 10, 110, 3410}, "1 f              120 tries   8.3% missed  0.31 s"},
    {"a long name",    2, {50, 7, 0, 7, 2100},         "2 backspace        7 tries   0.0% missed  3.00 s"},
    {"a keypad key",   3, {64 + 5, 40, 2, 38, 950},    "3 pad 5           40 tries   5.0% missed  0.25 s"},
    {"some hits not timed", 4, {KEY_A, 20, 4, 2, 40},  "4 a               20 tries  20.0% missed  0.20 s"},
    // j typed as h every time: all missed, no time to show.
    {"never hit",      1, {KEY_J, 102, 102, 0, 0},     "1 j              102 tries 100.0% missed    -- s"},
    // Figures too wide for their columns are shown at the widest, so the legend stays whole.
    {"time beyond the column", 5, {KEY_A, 5, 0, 5, 4000000000u},
     "5 a                5 tries   0.0% missed 99.99 s"},
    {"attempts of years",      1, {KEY_E, 8000000000u, 0, 1, 10},
     "1 e           999999 tries   0.0% missed  0.10 s"},
};

// The keys struck in place of a listed key follow its name, most often first, as many of
// the first two as the column holds; the figures stay where they are.
TEST(HeatKeyLine, KeysStruckInItsPlace)
{
    const int KEY_H = key_index('h'), KEY_G = key_index('g'), KEY_SPACE = key_index(' ');
    const KeyFigures j{KEY_J, 120, 15, 100, 3000};
    struct Case {
        const char* what;
        std::vector<KeyConfusion> struck;
        const char* line;
    } cases[] = {
        {"none",       {},                                "1 j              120 tries  12.5% missed  0.30 s"},
        {"one",        {{KEY_H, 12}},                     "1 j \x1A h 12       120 tries  12.5% missed  0.30 s"},
        {"two",        {{KEY_H, 8}, {KEY_G, 3}},          "1 j \x1A h 8 g 3    120 tries  12.5% missed  0.30 s"},
        {"a third",    {{KEY_H, 9}, {KEY_G, 3}, {KEY_K, 2}}, "1 j \x1A h 9 g 3    120 tries  12.5% missed  0.30 s"},
        {"second too wide", {{KEY_SPACE, 1}, {KEY_G, 3}}, "1 j \x1A space 1    120 tries  12.5% missed  0.30 s"},
        {"none fits",  {{KEY_SPACE, 123456}},             "1 j              120 tries  12.5% missed  0.30 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string line = heat_key_line(1, j, c.struck);
        EXPECT_EQ(line, c.line);
        EXPECT_LT(line.size(), 49u); // two columns before the rule stay blank
    }
}

TEST(HeatKeyLine, NameStrokesErrorsAndTime)
{
    for (const LineCase& c : LINE_CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(heat_key_line(c.place, c.key), c.line);
    }
}

class HeatMap : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        bind_draw_routines();
        scheme(3);
        init_student_record(g_program.student_record);
    }
    static void scheme(int mode)
    {
        g_program.video_mode = static_cast<std::int16_t>(mode);
        install_colour_scheme(mode);
    }
};

// A face cell: (row, column) of the screen, and what it must hold.
struct CellCase {
    const char* what;
    int row;
    int col;
    std::uint8_t ch;
    std::uint8_t colour; // attribute in colour
    std::uint8_t mono;   // attribute in black and white
};

// j (home row, column 6): face at lines 15-16, columns 43-45; a at columns 13-15; e (top
// row, column 2) at lines 11-12, columns 21-23; r at 26-28; z (bottom row, column 1) at lines
// 19-20, columns 15-17; the space bar's face on line 23, columns 17-60.
const CellCase CELL_CASES[] = {
    {"j's glyph, weakest",       15, 45, 0xDB, 0x4F, 0x70},
    {"j's shifted label",        15, 44, 'J',  0x4F, 0x70},
    {"j's unshifted label",      16, 44, 'j',  0x4F, 0x70},
    {"j's blank face cell",      16, 43, ' ',  0x4F, 0x70},
    {"j's home frame untouched", 14, 42, 0xDA, 0x0E, 0x0F},
    {"e's glyph, weak",          11, 23, 0xB2, 0x60, 0x70},
    {"r's glyph, fair",          11, 28, 0xB1, 0x30, 0x0F},
    {"r's label",                12, 27, 'r',  0x30, 0x0F},
    {"a's glyph, fine",          15, 15, 0xB0, 0x20, 0x07},
    {"z: too few, no glyph",     19, 17, ' ',  0x07, 0x07},
    {"z's label",                20, 16, 'z',  0x07, 0x07},
    {"space bar, too few",       23, 60, ' ',  0x07, 0x07},
    {"space bar's label",        23, 30, 'S',  0x07, 0x07},
    {"an ordinary frame",        10, 20, 0xDA, 0x07, 0x07},
};

TEST_F(HeatMap, FacesInColourAndInBlackAndWhite)
{
    for (int mode : {3, 2, 7}) {
        scheme(mode);
        heat_draw(stepped_keys());
        for (const CellCase& c : CELL_CASES) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ": " << c.what);
            EXPECT_EQ(virtual_char(c.row, c.col), c.ch);
            EXPECT_EQ(attr_at(c.row, c.col), mode == 3 ? c.colour : c.mono);
        }
    }
}

// The legend shows each step as a key shows it, so the two can be matched without colour.
TEST_F(HeatMap, LegendAndWeakestKeysAboveTheDiagram)
{
    heat_draw(stepped_keys());
    EXPECT_EQ(row_text(0),
              "K E Y   H E A T   M A P                     W Weak-key drill  Esc Back  F1 Help");
    // The weakest first; the even keys scored alike come by key number (";" is entry 2).
    EXPECT_EQ(screen_lines(1, 0, 50, 5), (std::vector<std::string>{
                                             "1 j               20 tries   0.0% missed  0.40 s  ",
                                             "2 e               20 tries   0.0% missed  0.33 s  ",
                                             "3 r               20 tries   0.0% missed  0.26 s  ",
                                             "4 ;               20 tries   0.0% missed  0.20 s  ",
                                             "5 a               20 tries   0.0% missed  0.20 s  ",
                                         }));
    // The legend stands apart from the list: a rule between them, a heading, two steps a row,
    // so that no step's name sits at the end of a listed key's line.
    EXPECT_EQ(screen_lines(1, 48, 32, 5), (std::vector<std::string>{
                                              "  \xB3 Legend                      ",
                                              "  \xB3  \xB0 fine      \xB1 fair         ",
                                              "  \xB3  \xB2 weak      \xDB weakest      ",
                                              "  \xB3    fewer than 5 tries       ",
                                              "  \xB3                             ",
                                          }));
    // Each sample as the faces of its step show it, in colour and in black and white.
    struct Sample {
        int row, col;
        std::uint8_t glyph, colour, mono;
    };
    const Sample samples[] = {
        {2, 53, 0xB0, 0x20, 0x07}, {2, 65, 0xB1, 0x30, 0x0F}, {3, 53, 0xB2, 0x60, 0x70},
        {3, 65, 0xDB, 0x4F, 0x70}, {4, 53, ' ', 0x07, 0x07},
    };
    for (int mode : {3, 2}) {
        scheme(mode);
        heat_draw(stepped_keys());
        for (const Sample& c : samples) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " row " << c.row << " col " << c.col);
            EXPECT_EQ(virtual_char(c.row, c.col), c.glyph);
            EXPECT_EQ(attr_at(c.row, c.col), mode == 3 ? c.colour : c.mono);
            EXPECT_EQ(attr_at(c.row, c.col - 1), mode == 3 ? c.colour : c.mono);
        }
    }
}

TEST_F(HeatMap, NothingRankedYet)
{
    std::vector<KeyFigures> few(KEY_Z + 1);
    few[KEY_A] = keyfig(KEY_A, 4, 1, 100);
    heat_draw(few);
    EXPECT_EQ(row_text(1).substr(0, 34), "No key has been typed 5 times yet:");
    EXPECT_EQ(row_text(2).substr(0, 29), "the map fills in as you type.");
    EXPECT_EQ(row_text(3).substr(0, 50), std::string(50, ' '));
    EXPECT_EQ(attr_at(15, 13), 0x07); // a's face
    EXPECT_EQ(virtual_char(15, 15), ' ');
}

// Drives the screen with keys that arrive after it has dropped the type-ahead.
int run_with(const std::vector<press::Key>& keys)
{
    press::keys(keys);
    int result = show_heat_map();
    EXPECT_TRUE(virtual_script_done());
    return result;
}

struct KeyCase {
    const char* what;
    std::vector<press::Key> keys;
    int result;
};

TEST_F(HeatMap, KeysOfTheScreen)
{
    const KeyCase cases[] = {
        {"Esc",                {press::ESC},                                    0         },
        {"Enter",              {press::ENTER},                                  0         },
        {"W",                  {press::ch('W')},                                HEAT_DRILL},
        {"w",                  {press::ch('w')},                                HEAT_DRILL},
        {"other keys wait on",
         {press::ch('x'), press::SPACE, press::F2, press::ch('K'), press::ESC},
         0                                                                                },
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run_with(c.keys), c.result);
        EXPECT_EQ(row_text(0), ""); // the screen is left cleared
    }
}

// F1 opens a help window over the map and the map is whole again when it closes.
TEST_F(HeatMap, HelpOverTheMap)
{
    screen_watch_start();
    EXPECT_EQ(run_with({press::F1, press::ESC, press::ch('w')}), HEAT_DRILL);
    const std::vector<std::string>& screens = screen_watch_screens();
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_NE(screens[0].find("K E Y   H E A T   M A P"), std::string::npos);
    EXPECT_NE(screens[1], screens[0]);
    EXPECT_EQ(screens[2], screens[0]);
}

// Every field of every entry of both key tables and of the keys beyond them.
std::vector<std::string> key_tables()
{
    std::vector<std::string> out;
    for (const KeyEntry* table : {g_main_keys, g_keypad_keys, g_main_extra_keys, g_keypad_extra_keys})
        for (const KeyEntry* e = table; e->kind != KIND_END; ++e) {
            char line[160];
            std::snprintf(line, sizeof line, "%d %d '%c' %d %d %u %u %u %u %u %u %d %p", e->shifted,
                          e->unshifted, e->state, e->row, e->col, e->finger, e->shifted_strokes,
                          e->unshifted_strokes, e->shifted_time, e->unshifted_time, e->errors,
                          e->kind, reinterpret_cast<void*>(e->draw));
            out.push_back(line);
        }
    return out;
}

TEST_F(HeatMap, DiagramAndKeyTablesLeftAsTheyWere)
{
    // A lesson in the middle of things: the keypad selected, keys in several states, strokes
    // counted on both keyboards.
    select_keyboard('N');
    g_main_keys[KEY_A].state = 'R';
    g_main_keys[KEY_J].state = 'K';
    g_keypad_keys[5].state = 'I';
    strike_key('H', '5', 30);
    select_keyboard('A');
    strike_key('H', 'a', 20);
    strike_key('H', 'A', 25);
    count_key_error('j');
    select_keyboard('N');
    DiagramState before = g_diagram;
    std::vector<std::string> tables = key_tables();

    run_with({press::ESC});
    EXPECT_EQ(key_tables(), tables);
    EXPECT_EQ(g_keyboard_letter, 'N');
    EXPECT_EQ(g_diagram.enter_state, before.enter_state);
    EXPECT_EQ(g_diagram.shift_lit, before.shift_lit);
    for (int row = 0; row < 25; ++row)
        EXPECT_EQ(row_text(row), "") << "row " << row;
}

// The frame of a key is on the screen: its four corners.
void expect_framed(const KeyBox& b)
{
    EXPECT_EQ(virtual_char(b.top, b.left), 0xDA);
    EXPECT_EQ(virtual_char(b.top, b.left + b.width - 1), 0xBF);
    EXPECT_EQ(virtual_char(b.top + b.height - 1, b.left), 0xC0);
    EXPECT_EQ(virtual_char(b.top + b.height - 1, b.left + b.width - 1), 0xD9);
}

// The German keyboard: every key is drawn, the dead key right of the sharp s (which types
// nothing without Shift) and the ISO board's key beside the home row (outside the table)
// among them, and the tables are as they were afterwards, that key's state too.
TEST_F(HeatMap, EveryKeyOfTheGermanKeyboardIsDrawn)
{
    dos_set_data_directory((source_path("data") + "/").c_str());
    ASSERT_EQ(keyboard_choose("de"), 0);
    constexpr int KEY_EQUAL = 1; // the dead key
    ASSERT_EQ(g_main_keys[KEY_EQUAL].unshifted, LAYOUT_NO_CHAR);
    ASSERT_NE(g_main_extra_keys[0].kind, KIND_END);

    heat_draw(stepped_keys());
    for (const KeyEntry* table : {g_main_keys, g_main_extra_keys})
        for (const KeyEntry* e = table; e->kind != KIND_END; ++e) {
            SCOPED_TRACE(testing::Message() << "key " << e - table << " of table " << table);
            expect_framed(diagram_key_box(*e));
        }
    expect_framed(diagram_right_shift_box());
    KeyBox dead = diagram_key_box(g_main_keys[KEY_EQUAL]);
    EXPECT_EQ(virtual_char(dead.top + 1, dead.left + 2), '`'); // its label with Shift
    KeyBox beside = diagram_key_box(g_main_extra_keys[0]);
    EXPECT_EQ(virtual_char(beside.top + 2, beside.left + 2), '#');
    EXPECT_EQ(attr_at(beside.top + 2, beside.left + 2), heat_look(HeatStep::FEW).attr);

    g_main_extra_keys[0].state = 'R'; // as a lesson may leave them
    g_main_keys[KEY_A].state = 'N';
    std::vector<std::string> tables = key_tables();
    run_with({press::ESC});
    EXPECT_EQ(key_tables(), tables);
    keys_reset();
    dos_set_data_directory("");
}

// A history where h was struck for j: the map's line of j names h with its count, and the
// older figures of a history without keystroke figures name none.
TEST_F(HeatMap, NamesTheKeyStruckInPlaceOfAWeakKey)
{
    const int KEY_H = key_index('h');
    TempDir dir;
    std::snprintf(g_student.name, sizeof g_student.name, "Ann");
    HistoryRecord r;
    r.year = 2026;
    for (KeyFigures& k : even_keys())
        if (k.attempts > 0)
            r.figures.push_back(HistoryFigure{k.key, static_cast<std::uint32_t>(k.attempts),
                                              static_cast<std::uint32_t>(k.misses),
                                              static_cast<std::uint32_t>(k.timed_hits),
                                              static_cast<std::uint32_t>(k.hit_hundredths)});
    r.figures.push_back(HistoryFigure{KEY_J, 20, 6, 14, 280});
    r.confusions = {{KEY_J, KEY_H, 5}, {KEY_J, KEY_K, 1}};
    dir.write("Ann.csv", history_head() + history_format(r));

    screen_watch_start();
    run_with({press::ESC});
    ASSERT_FALSE(screen_watch_screens().empty());
    const std::string& map = screen_watch_screens().front();
    EXPECT_NE(map.find("1 j \x1A h 5 k 1     20 tries  30.0% missed  0.20 s"), std::string::npos)
        << map;
}

// The signed-in student's own files, of a history without keystroke figures: j weak in the
// history, e in the profile's slots, and the map says the figures are older ones.
TEST_F(HeatMap, ReadsTheHistoryAndTheProfile)
{
    TempDir dir;
    std::snprintf(g_student.name, sizeof g_student.name, "Ann");
    HistoryRecord r;
    r.year = 2026;
    for (KeyFigures& k : even_keys())
        if (k.attempts > 0)
            r.keys.push_back(HistoryKey{k.key, static_cast<std::uint32_t>(k.attempts),
                                        static_cast<std::uint32_t>(k.misses),
                                        static_cast<std::uint32_t>(k.hit_hundredths)});
    r.keys.push_back(HistoryKey{KEY_J, 20, 0, 800});
    std::string text = history_head() + history_format(r);
    dir.write("Ann.csv", text);
    record_set_key(g_program.stats_table, 2, KEY_E, KeyRecord{2, 5, 25, 100, 560, 0});

    screen_watch_start();
    run_with({press::ESC});
    ASSERT_FALSE(screen_watch_screens().empty());
    const std::string& map = screen_watch_screens().front();
    EXPECT_NE(map.find("1 j               20 tries   0.0% missed  0.40 s"), std::string::npos);
    EXPECT_NE(map.find("2 e               30 tries   0.0% missed  0.22 s"), std::string::npos);
    EXPECT_NE(map.find("Older figures:"), std::string::npos);
}

} // namespace
