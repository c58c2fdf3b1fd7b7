// Tests of the options window's keyboard field: Space steps through the keyboards with their
// descriptions, F2 makes the one shown current and writes it, Esc leaves the keyboard as it
// was; F4 shows the picture of the keyboard shown, drawn as the keyboard's golden picture, and
// puts back the screen, the keyboard and its statistics exactly; F1 has the field's own topic.
#include "student/options_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "help/help.h"
#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/keyboard_choice.h"
#include "student/options.h"
#include "student/record.h"
#include "tests/support/key_script.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

using namespace press;

// From the first field down to the keyboard field.
const std::vector<Key> TO_KEYBOARD = {DOWN, DOWN, DOWN, DOWN, DOWN};

std::vector<Key> keys_then(std::vector<Key> keys, const std::vector<Key>& more)
{
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// The cells of the whole screen, characters and attributes, as one string.
std::string screen_cells()
{
    std::string cells;
    for (int r = 0; r < MACHINE_ROWS; ++r)
        for (int c = 0; c < MACHINE_COLS; ++c) {
            cells += static_cast<char>(virtual_char(r, c));
            cells += static_cast<char>(virtual_attr(r, c));
        }
    return cells;
}

// Every distinct screen presented while a flow runs, in order.
std::vector<std::string> g_presented;

void note_presented()
{
    std::string cells = screen_cells();
    if (g_presented.empty() || g_presented.back() != cells)
        g_presented.push_back(cells);
}

// Rows 6 to 24 of a golden keyboard picture: text as its file writes it, then the
// foreground and background digits of each row.
std::vector<std::string> golden_rows(const std::string& name)
{
    std::istringstream in(source_file("keyboard/testdata/" + name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_EQ(lines.size(), 78u) << name;
    std::vector<std::string> rows;
    for (int part = 0; part < 3 && lines.size() == 78u; ++part)
        for (int r = 6; r < MACHINE_ROWS; ++r)
            rows.push_back(lines[static_cast<std::size_t>(part * 26 + 1 + r)]);
    return rows;
}

// The same rows of the screen.
std::vector<std::string> screen_rows()
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::vector<std::string> rows;
    for (int r = 6; r < MACHINE_ROWS; ++r) {
        std::string row = "|";
        for (int c = 0; c < MACHINE_COLS; ++c) {
            std::uint8_t ch = virtual_char(r, c);
            row += ch == 0x11 ? "\u25C4" : code_page_to_utf8(std::string(1, static_cast<char>(ch)));
        }
        rows.push_back(row + "|");
    }
    for (int shift : {0, 4})
        for (int r = 6; r < MACHINE_ROWS; ++r) {
            std::string row = "|";
            for (int c = 0; c < MACHINE_COLS; ++c)
                row += HEX[(virtual_attr(r, c) >> shift) & 0x0F];
            rows.push_back(row + "|");
        }
    return rows;
}

class OptionsWindowKeyboard : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        help_hooks_install();
        g_virtual.idle_cap = 1000; // a flow that runs out of keys ends quickly
        // The build's data directory: the keyboards and the compiled help.
        dos_set_data_directory((build_path("data") + "/").c_str());
        screen_watch_start();
        install_colour_scheme(3);
        bind_draw_routines();
        std::strcpy(g_student.name, "ann");
        std::strcpy(g_student.file_name, "ann.pro");
        g_presented.clear();
    }
    void TearDown() override
    {
        g_virtual.on_present = nullptr;
        reset_program_state();
    }
    // Runs the window until it closes (true) or the keys run out inside it (false).
    bool run_window(const std::vector<Key>& keys)
    {
        press::keys(keys);
        try {
            run_options_window();
        } catch (const ScriptExhausted&) {
            return false;
        }
        return true;
    }
    TempDir dir;
};

// Columns: what, the keys, the keyboard in use afterwards, the keyboard line of the options
// file (nullptr: no file written), a description seen on the way.
TEST_F(OptionsWindowKeyboard, SpaceStepsF2MakesItCurrentAndKeepsItEscLeavesIt)
{
    const struct {
        const char* what;
        std::vector<Key> keys;
        const char* used;
        const char* kept;
        const char* seen;
    } cases[] = {
        {"Esc leaves it",         keys_then(TO_KEYBOARD, {SPACE, ESC}),  "pc", nullptr,
         "German QWERTZ: \x84 \x94 \x81 \xE1, Z and Y swapped"},
        {"F2 keeps the one shown", keys_then(TO_KEYBOARD, {SPACE, SPACE, SPACE, SPACE, SPACE,
                                   SPACE, SPACE, SPACE, SPACE, F2}),      "us-dvorak", "us-dvorak",
         "Colemak on the US keyboard"},
        {"a letter chooses",      keys_then(TO_KEYBOARD, {ch('f'), F2}), "fr", "fr",
         "French AZERTY"},
        {"F2 with no change",     {F2},                                  "pc", nullptr,
         "The PC keyboard: backslash left of Z, a tall Enter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        std::remove("ann.opt");
        EXPECT_TRUE(run_window(c.keys));
        EXPECT_TRUE(virtual_script_done());
        EXPECT_STREQ(keyboard_current(), c.used);
        EXPECT_TRUE(screen_watch_saw(c.seen)) << c.seen;
        EXPECT_EQ(dir.exists("ann.opt"), c.kept != nullptr);
        if (c.kept != nullptr) {
            EXPECT_NE(dir.read("ann.opt").find(std::string("\nkeyboard=") + c.kept + "\n"),
                      std::string::npos);
        }
        EXPECT_EQ(g_options.keyboard, c.kept != nullptr ? c.kept : "");
        EXPECT_EQ(win_find("OPTION")->open, nullptr);
    }
}

// Back to the PC keyboard from another: written as pc, since it differs from the file's.
TEST_F(OptionsWindowKeyboard, StepsRoundToThePcKeyboardAndKeepsThatToo)
{
    ASSERT_EQ(keyboard_choose("us"), 0);
    g_options.keyboard = "us";
    EXPECT_TRUE(run_window(keys_then(TO_KEYBOARD, {SPACE, SPACE, SPACE, F2})));
    EXPECT_STREQ(keyboard_current(), "pc");
    EXPECT_NE(dir.read("ann.opt").find("\nkeyboard=pc\n"), std::string::npos);
    EXPECT_TRUE(screen_watch_saw("Keyboard ........................... us "));
}

constexpr const char* HEADER = "Vantorel Keyloom options, format 1\n";

// The five Yes/No options as the window's rows show them, "1" for on.
std::string options_on()
{
    std::string on;
    for (bool o : {g_options.show_errors, g_options.error_bell, g_options.enter_after_line,
                   g_options.keep_key_states, g_options.live_figures})
        on += o ? '1' : '0';
    return on;
}

// The file of options all off but those named "1" in on, and the keyboard line.
std::string options_text(const char* on, const char* keyboard)
{
    std::string text = HEADER;
    const char* keys[] = {"show_errors", "error_bell", "enter_after_line", "keep_key_states"};
    for (int i = 0; i < 4; ++i)
        text += std::string(keys[i]) + (on[i] == '1' ? "=on\n" : "=off\n");
    if (on[4] == '1')
        text += "live_figures=on\n"; // written only when on
    return text + (keyboard[0] != '\0' ? std::string("keyboard=") + keyboard + "\n" : "");
}

// The keyboard and the other options in one F2 are all kept, in the program and in the file;
// a keyboard stepped away from and back to is no change.
TEST_F(OptionsWindowKeyboard, AKeyboardChosenWithOtherOptionsIsKeptWithThem)
{
    // Columns: what, the keys, the keyboard in use afterwards, the options on afterwards,
    // the keyboard remembered, whether the file is written.
    const struct {
        const char* what;
        std::vector<Key> keys;
        const char* used;
        const char* on;
        const char* remembered;
        bool written;
    } cases[] = {
        {"the keyboard and the first option",
         {SPACE, DOWN, DOWN, DOWN, DOWN, DOWN, SPACE, F2},          "de", "10000", "de", true},
        {"an option after the keyboard",
         keys_then(TO_KEYBOARD, {SPACE, SPACE, SPACE, UP, SPACE, F2}), "fr", "00001", "fr", true},
        {"every option at once",
         {SPACE, DOWN, SPACE, DOWN, SPACE, DOWN, SPACE, DOWN, SPACE, DOWN, ch('u'), F2},
                                                                    "uk", "11111", "uk", true},
        {"away and back",
         keys_then(TO_KEYBOARD, {SPACE, SPACE, SPACE, SPACE, SPACE, SPACE, SPACE, SPACE, SPACE,
                                 SPACE, F2}),
                                                                    "pc", "00000", "",   false},
        {"away and back with an option",
         keys_then(TO_KEYBOARD, {SPACE, SPACE, SPACE, SPACE, SPACE, SPACE, SPACE, SPACE, SPACE,
                                 SPACE, UP, SPACE, F2}),            "pc", "00001", "",   true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        std::remove("ann.opt");
        EXPECT_TRUE(run_window(c.keys));
        EXPECT_TRUE(virtual_script_done());
        EXPECT_STREQ(keyboard_current(), c.used);
        EXPECT_EQ(options_on(), c.on);
        EXPECT_EQ(g_options.keyboard, c.remembered);
        EXPECT_EQ(dir.exists("ann.opt"), c.written);
        if (c.written) {
            EXPECT_EQ(dir.read("ann.opt"), options_text(c.on, c.remembered));
        }
    }
}

// A remembered keyboard that cannot be had here (its file is missing from this machine's data)
// is only ever replaced by a keyboard the student chooses: F2 with nothing changed leaves the
// file as it is, and with another option changed writes the keyboard back as it was.
TEST_F(OptionsWindowKeyboard, ARememberedKeyboardMissingHereStaysUnlessAnotherIsChosen)
{
    namespace fs = std::filesystem;
    fs::create_directories(dir.path() + "/data/keyboards");
    for (const fs::directory_entry& e : fs::directory_iterator(build_path("data") + "/keyboards"))
        if (e.path().filename() != "de.kbd")
            fs::copy_file(e.path(), dir.path() + "/data/keyboards/" + e.path().filename().string());
    const std::string remembered = options_text("00000", "de");
    // Columns: what, the keys, the keyboard in use afterwards, the file afterwards.
    const struct {
        const char* what;
        std::vector<Key> keys;
        const char* used;
        std::string file;
    } cases[] = {
        {"nothing changed",     {F2},                              "pc", remembered},
        {"stepped away and back",
         keys_then(TO_KEYBOARD, {SPACE, SPACE, SPACE, SPACE, SPACE, SPACE, SPACE, SPACE, SPACE,
                                 F2}),                             "pc", remembered},
        {"another option",      {SPACE, F2},                       "pc", options_text("10000", "de")},
        {"another keyboard",    keys_then(TO_KEYBOARD, {ch('f'), F2}), "fr", options_text("00000", "fr")},
        {"cancelled",           keys_then(TO_KEYBOARD, {ch('f'), ESC}), "pc", remembered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        dos_set_data_directory((dir.path() + "/data/").c_str());
        dir.write("ann.opt", remembered);
        ASSERT_EQ(options_load(), "");
        EXPECT_NE(keyboard_choice_at_sign_in().find("The PC keyboard is used"), std::string::npos);
        EXPECT_TRUE(run_window(c.keys));
        EXPECT_TRUE(virtual_script_done());
        EXPECT_STREQ(keyboard_current(), c.used);
        EXPECT_EQ(dir.read("ann.opt"), c.file);
        std::remove("ann.opt");
    }
}

// The picture of the keyboard the field shows, from the keyboard field or any other.
TEST_F(OptionsWindowKeyboard, F4ShowsThePictureOfTheKeyboardShown)
{
    const struct {
        const char* what;
        std::vector<Key> keys;
        const char* title;
        const char* picture;
    } cases[] = {
        {"from the keyboard field",
         keys_then(TO_KEYBOARD, {SPACE, SPACE, SPACE, SPACE, SPACE, SPACE, SPACE, SPACE, SPACE,
                                 F4}),
         "Keyboard 10 of 10: us-dvorak", "keyboard_us-dvorak.txt"},
        {"from the first field",    {F4},        "Keyboard 1 of 10: pc",       "main_keyboard.txt"},
        {"Space steps on there",    {F4, SPACE, SPACE, SPACE}, "Keyboard 4 of 10: fr",
         "keyboard_fr.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        EXPECT_FALSE(run_window(c.keys)); // the keys run out while the picture shows
        EXPECT_EQ(row_text(1), std::string("   ") + c.title);
        EXPECT_EQ(screen_rows(), golden_rows(c.picture));
        EXPECT_EQ(g_machine.cursor_shape, 0x0F00) << "no cursor over the picture";
    }
}

// Every entry of the four tables (characters, finger, kind, figures, state, draw routine,
// frame), the keyboard's name, the keyboard letter and the diagram's state.
std::string tables_text()
{
    std::ostringstream out;
    for (KeyEntry* table : {g_main_keys, g_keypad_keys, g_main_extra_keys, g_keypad_extra_keys})
        for (const KeyEntry* e = table; e->kind != KIND_END; ++e) {
            KeyBox b = key_box(e);
            out << int(e->unshifted) << ',' << int(e->shifted) << ',' << e->finger << ','
                << e->kind << ',' << e->shifted_strokes << ',' << e->unshifted_strokes << ','
                << e->shifted_time << ',' << e->unshifted_time << ',' << e->errors << ','
                << e->state << ',' << reinterpret_cast<const void*>(e->draw) << '@' << b.top
                << ',' << b.left << ',' << b.width << ',' << b.height << '\n';
        }
    out << g_keyboard.name << ' ' << g_keyboard_letter << ' ' << g_diagram.enter_state << ' '
        << g_diagram.shift_lit;
    return out.str();
}

// The text of one row of a screen noted by screen_cells.
std::string cells_row(const std::string& cells, int row)
{
    std::string text;
    for (int c = 0; c < MACHINE_COLS; ++c)
        text += cells[static_cast<std::size_t>(2 * (row * MACHINE_COLS + c))];
    return text;
}

bool cells_picture(const std::string& cells)
{
    return cells_row(cells, 1).rfind("   Keyboard ", 0) == 0;
}

// The picture gives back the screen as it was, the keyboard in use with its figures and look,
// and on Esc nothing of what was shown stays. A keyboard stepped to in the picture is the
// field's afterwards: only the field's row and the description under it differ then.
TEST_F(OptionsWindowKeyboard, ThePictureLeavesTheScreenTheKeyboardAndItsFiguresAsTheyWere)
{
    for (int r = 0; r < MACHINE_ROWS; ++r)
        text_put(r, 0, 0x1E + r, "under the window, row by row: the menu bar's screen");
    ASSERT_EQ(keyboard_choose("uk"), 0);
    strike_key('H', '#', 15); // the key beside the home row, beyond the table
    strike_key('H', 'a', 25);
    strike_key('H', 'A', 30);
    count_key_error('s');
    strike_key('H', '\\', 12);
    select_keyboard('N');
    strike_key('H', '7', 20); // and the keypad is the keyboard selected
    const std::string before = tables_text();
    const std::string screen_before = screen_cells();
    g_virtual.on_present = note_presented;

    EXPECT_TRUE(run_window(keys_then(TO_KEYBOARD, {F4, ch('x'), SPACE, F4, SPACE, ch('x'),
                                                   ESC})));
    EXPECT_TRUE(virtual_script_done());
    // The screens before and after each run of pictures.
    std::vector<std::pair<std::string, std::string>> around;
    for (std::size_t i = 1; i + 1 < g_presented.size(); ++i) {
        if (!cells_picture(g_presented[i]) || cells_picture(g_presented[i - 1]))
            continue;
        std::size_t end = i;
        while (end + 1 < g_presented.size() && cells_picture(g_presented[end + 1]))
            ++end;
        if (end + 1 < g_presented.size())
            around.push_back({g_presented[i - 1], g_presented[end + 1]});
    }
    ASSERT_EQ(around.size(), 2u);
    EXPECT_EQ(around[0].second, around[0].first) << "the uk picture, then straight back";
    for (int r = 0; r < MACHINE_ROWS; ++r) {
        SCOPED_TRACE(r);
        if (r == 13 || r == 14)
            continue;
        EXPECT_EQ(cells_row(around[1].second, r), cells_row(around[1].first, r));
    }
    EXPECT_NE(cells_row(around[1].second, 13).find(". us-colemak "), std::string::npos)
        << "stepped on in the picture, from us";
    EXPECT_NE(cells_row(around[1].second, 14).find("Colemak on the US keyboard"),
              std::string::npos);

    EXPECT_EQ(screen_cells(), screen_before);
    EXPECT_STREQ(keyboard_current(), "uk");
    EXPECT_EQ(tables_text(), before);
    EXPECT_FALSE(dir.exists("ann.opt"));
}

// A switch in the window keeps the keystroke figures gathered so far with their keys (the
// figures a lesson taken with Choose Lesson left in the tables), there and back again.
TEST_F(OptionsWindowKeyboard, TheFiguresSoFarSurviveASwitchAndTheWayBack)
{
    strike_key('H', 'a', 25);
    strike_key('H', 'S', 40);
    count_key_error('s');
    auto figures = [] {
        std::vector<std::uint32_t> out;
        for (const KeyEntry& e : g_main_keys)
            for (std::uint32_t v :
                 {std::uint32_t{e.shifted_strokes}, std::uint32_t{e.unshifted_strokes},
                  e.shifted_time, e.unshifted_time, std::uint32_t{e.errors}})
                out.push_back(v);
        return out;
    };
    const std::vector<std::uint32_t> before = figures();
    EXPECT_TRUE(run_window(keys_then(TO_KEYBOARD, {ch('u'), F2}))); // uk
    EXPECT_STREQ(keyboard_current(), "uk");
    EXPECT_EQ(figures(), before);
    EXPECT_TRUE(run_window(keys_then(TO_KEYBOARD, {SPACE, SPACE, SPACE, F2})));
    EXPECT_STREQ(keyboard_current(), "us-dvorak");
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(find_key('o'), &g_main_keys[39]) << "o stands on the key s stood on";
    EXPECT_TRUE(run_window(keys_then(TO_KEYBOARD, {SPACE, F2})));
    EXPECT_STREQ(keyboard_current(), "pc");
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(g_main_keys[39].errors, 1);
}

// The guided targets step through their values (Space and + up, - down, a digit to the next
// value it begins), the course's mastery is a Yes/No; F2 keeps them, written only when not the
// default, and Esc leaves them. A value of the file not among the window's is offered as it is.
TEST_F(OptionsWindowKeyboard, TheTargetsAndTheMasteryAreSteppedAndKept)
{
    const std::vector<Key> TO_SPEED = keys_then(TO_KEYBOARD, {DOWN});
    const std::vector<Key> TO_ACCURACY = keys_then(TO_SPEED, {DOWN});
    const std::vector<Key> TO_MASTERY = keys_then(TO_ACCURACY, {DOWN});
    // Columns: what, the speed before, the keys, speed, accuracy and mastery afterwards, the
    // lines of them in the file (nullptr: no file written).
    const struct {
        const char* what;
        int wpm_before;
        std::vector<Key> keys;
        int wpm;
        int accuracy;
        bool mastery;
        const char* lines;
    } cases[] = {
        {"Space steps the speed", 35, keys_then(TO_SPEED, {SPACE, F2}), 40, 97, false,
         "guided_wpm=40\n"},
        {"a digit goes to the next it begins", 35, keys_then(TO_SPEED, {ch('1'), ch('1'), F2}),
         120, 97, false, "guided_wpm=120\n"},
        {"Space goes round", 150, keys_then(TO_SPEED, {SPACE, F2}), 10, 97, false,
         "guided_wpm=10\n"},
        {"- steps down", 35, keys_then(TO_ACCURACY, {ch('-'), ch('-'), F2}), 35, 95, false,
         "guided_accuracy=95\n"},
        {"+ stops at the top", 35, keys_then(TO_ACCURACY, {ch('+'), ch('+'), ch('+'), ch('+'), F2}),
         35, 100, false, "guided_accuracy=100\n"},
        {"- stops at the bottom", 10, keys_then(TO_SPEED, {ch('-'), F2}), 10, 97, false,
         nullptr},
        {"the mastery", 35, keys_then(TO_MASTERY, {SPACE, F2}), 35, 97, true,
         "course_mastery=on\n"},
        {"Esc leaves them", 35, keys_then(TO_MASTERY, {SPACE, UP, SPACE, UP, SPACE, ESC}), 35, 97,
         false, nullptr},
        {"a value of its own stays", 33, {F2}, 33, 97, false, nullptr},
        {"and is stepped from", 33, keys_then(TO_SPEED, {ch('+'), F2}), 35, 97, false, ""},
        {"back to the default", 40, keys_then(TO_SPEED, {ch('-'), F2}), 35, 97, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        std::remove("ann.opt");
        g_options.guided_wpm = c.wpm_before;
        EXPECT_TRUE(run_window(c.keys));
        EXPECT_TRUE(virtual_script_done());
        EXPECT_EQ(g_options.guided_wpm, c.wpm);
        EXPECT_EQ(g_options.guided_accuracy, c.accuracy);
        EXPECT_EQ(g_options.course_mastery, c.mastery);
        EXPECT_EQ(options_on(), "00000");
        EXPECT_STREQ(keyboard_current(), "pc");
        EXPECT_EQ(dir.exists("ann.opt"), c.lines != nullptr);
        if (c.lines != nullptr) {
            EXPECT_EQ(dir.read("ann.opt"), options_text("00000", "") + c.lines);
        }
    }
    // The value the file holds is the one shown, among the others in order.
    TearDown();
    SetUp();
    g_options.guided_wpm = 33;
    EXPECT_TRUE(run_window(keys_then(TO_SPEED, {ch('-'), ESC})));
    EXPECT_TRUE(screen_watch_saw("Guided practice target speed, wpm .. 33 "));
    EXPECT_TRUE(screen_watch_saw("Guided practice target speed, wpm .. 30 "));
    EXPECT_EQ(g_options.guided_wpm, 33);
}

// Every row fits the window and the window the screen; the new fields each have their topic.
TEST_F(OptionsWindowKeyboard, TheNewFieldsFitAndHaveTheirOwnTopics)
{
    locate_help_files();
    ASSERT_EQ(g_help.state, HelpState::READY);
    // Columns: the keys to the field, the topic's title, a phrase of its text.
    const struct {
        std::vector<Key> keys;
        const char* title;
        const char* text;
    } cases[] = {
        {keys_then(TO_KEYBOARD, {DOWN}), " Guided Practice Target Speed ", "words per minute"},
        {keys_then(TO_KEYBOARD, {DOWN, DOWN}), " Guided Practice Target Accuracy ",
         "share of right keystrokes"},
        {keys_then(TO_KEYBOARD, {DOWN, DOWN, DOWN}), " Repeat Lessons under That Accuracy ",
         "Next Lesson gives you the same"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TearDown();
        SetUp();
        locate_help_files();
        EXPECT_TRUE(run_window(keys_then(c.keys, {F1, ESC, ESC})));
        EXPECT_TRUE(screen_watch_saw(c.title));
        EXPECT_TRUE(screen_watch_saw(c.text));
    }
    TearDown();
    SetUp();
    EXPECT_FALSE(run_window({}));
    const Window* w = win_find("OPTION")->open;
    ASSERT_NE(w, nullptr);
    EXPECT_LE(w->top + w->height + 1, MACHINE_ROWS - 1) << "the bottom row stays free";
    for (int r : {16, 17, 18}) {
        std::string row = row_text(r);
        EXPECT_EQ(row.find(". "), 46u) << row;
    }
    EXPECT_NE(row_text(16).find(" 35 "), std::string::npos);
    EXPECT_NE(row_text(17).find(" 97 "), std::string::npos);
    EXPECT_NE(row_text(18).find(" No "), std::string::npos);
    EXPECT_NE(row_text(20).find("F1 Help  Space Change"), std::string::npos);
}

TEST_F(OptionsWindowKeyboard, F1OnTheKeyboardFieldShowsItsOwnTopic)
{
    locate_help_files();
    ASSERT_EQ(g_help.state, HelpState::READY);
    EXPECT_TRUE(run_window(keys_then(TO_KEYBOARD, {F1, ESC, ESC})));
    EXPECT_TRUE(screen_watch_saw("Choose the keyboard you type on"));
    EXPECT_TRUE(screen_watch_saw(" Keyboard "));
}

} // namespace
