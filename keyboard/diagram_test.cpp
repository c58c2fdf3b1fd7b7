// Tests of the keyboard diagram: golden pictures of the whole main keyboard and of the keypad
// (text and attribute of every cell), home-key frames, the Shift pair, the Enter-key state,
// key-list escapes, the colour schemes, and the cursor that drawing must leave alone.
//
// Every keyboard of the data directory has its picture there too, drawn whole in state "I"
// as the practice from the main menu draws it; the keyboards of today share two keypads.
//
// The pictures live in keyboard/testdata/. To write them afresh after a deliberate change,
// run the test program with KEYLOOM_UPDATE_GOLDEN=1 and look at the new files before keeping
// them.
#include "keyboard/diagram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "keyboard/colour_scheme.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

// The practice command's key list: every key of the main keyboard.
constexpr const char* PRACTICE_LIST =
    ">I \\s\\t\\b\\rabcdefghijklmnopqrstuvwxyz0123456789,./;'-=`[]~|";
constexpr const char* KEYPAD_LIST = ">I0123456789.-+\\b\\r";

class Diagram : public ::testing::Test {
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

// The glyph of a code-page-437 byte as the fixture files write it (UTF-8).
std::string glyph(std::uint8_t c)
{
    // clang-format off
    switch (c) {
    case 0xDA: return "\u250C";
    case 0xBF: return "\u2510";
    case 0xC0: return "\u2514";
    case 0xD9: return "\u2518";
    case 0xC4: return "\u2500";
    case 0xB3: return "\u2502";
    case 0x11: return "\u25C4";
    default: break;
    }
    // clang-format on
    if (c >= 32 && c < 127)
        return std::string(1, static_cast<char>(c));
    if (c >= 0x80 && c < 0xFF)
        return code_page_to_utf8(std::string(1, static_cast<char>(c)));
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
    return escaped;
}

// The whole screen: its text, then the foreground and background digit of every attribute.
std::string screen_picture()
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::ostringstream out;
    out << "text\n";
    for (int r = 0; r < MACHINE_ROWS; ++r) {
        out << '|';
        for (int c = 0; c < MACHINE_COLS; ++c)
            out << glyph(virtual_char(r, c));
        out << "|\n";
    }
    for (int shift : {0, 4}) {
        out << (shift == 0 ? "foreground\n" : "background\n");
        for (int r = 0; r < MACHINE_ROWS; ++r) {
            out << '|';
            for (int c = 0; c < MACHINE_COLS; ++c)
                out << HEX[(virtual_attr(r, c) >> shift) & 0x0F];
            out << "|\n";
        }
    }
    return out.str();
}

// Compares the screen with a golden picture, or writes it when asked to.
void expect_picture(const std::string& name)
{
    const std::string path = source_path("keyboard/testdata/" + name);
    const std::string actual = screen_picture();
    if (std::getenv("KEYLOOM_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << actual;
        ADD_FAILURE() << "wrote " << name << "; look at it, then run again without the variable";
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing picture " << name;
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << name;
}

std::string frame_line(std::uint8_t left, std::uint8_t fill, std::uint8_t right, int width)
{
    std::string line(1, static_cast<char>(left));
    line.append(static_cast<std::size_t>(width - 2), static_cast<char>(fill));
    line.push_back(static_cast<char>(right));
    return line;
}

// The border of a frame of this size at (top, left), every border cell in attr.
void expect_frame(int top, int left, int width, int height, std::uint8_t attr)
{
    EXPECT_EQ(virtual_text(top, left, width), frame_line(0xDA, 0xC4, 0xBF, width));
    for (int r = top + 1; r < top + height - 1; ++r) {
        EXPECT_EQ(virtual_char(r, left), 0xB3) << r;
        EXPECT_EQ(virtual_char(r, left + width - 1), 0xB3) << r;
    }
    EXPECT_EQ(virtual_text(top + height - 1, left, width), frame_line(0xC0, 0xC4, 0xD9, width));
    for (int r = top; r < top + height; ++r) {
        EXPECT_EQ(attr_at(r, left), attr) << r;
        EXPECT_EQ(attr_at(r, left + width - 1), attr) << r;
    }
    EXPECT_EQ(attr_at(top, left + 1), attr);
}

// An empty screen again, the keys' states and the diagram's as they are.
void fresh_screen()
{
    virtual_reset();
    screen_reset();
    screen_mode_query();
}

bool blank_cells(int row, int col, int width)
{
    return virtual_text(row, col, width) == std::string(static_cast<std::size_t>(width), ' ');
}

TEST_F(Diagram, WholeMainKeyboardInStateI)
{
    cursor_move(2, 5);
    show_key_list(PRACTICE_LIST);
    expect_picture("main_keyboard.txt");
    EXPECT_EQ(g_machine.cursor_row, 2);
    EXPECT_EQ(g_machine.cursor_col, 5);
    EXPECT_EQ(g_diagram.enter_state, 'R');
    EXPECT_EQ(g_diagram.shift_lit, 1);
    for (const KeyEntry& e : g_main_keys)
        if (e.kind != KIND_END) {
            EXPECT_EQ(e.state, 'I') << e.unshifted;
        }
}

TEST_F(Diagram, WholeKeypadInStateI)
{
    select_keyboard('N');
    show_key_list(KEYPAD_LIST);
    expect_picture("keypad.txt");
    EXPECT_EQ(g_diagram.enter_state, 'R');
    for (const KeyEntry& e : g_keypad_keys)
        if (e.kind != KIND_END) {
            EXPECT_EQ(e.state, 'I') << e.unshifted;
        }
}

TEST_F(Diagram, TheWholePcKeyboardIsThePracticePicture)
{
    show_whole_keyboard('I');
    expect_picture("main_keyboard.txt");
    EXPECT_EQ(g_diagram.enter_state, 'R');
    EXPECT_EQ(g_diagram.shift_lit, 1);
    fresh_screen();
    select_keyboard('N');
    show_whole_keyboard('I');
    expect_picture("keypad.txt");
}

// Columns: keyboard, its keypad's picture.
constexpr std::pair<const char*, const char*> KEYBOARD_PICTURES[] = {
    {"us",         "keypad_us.txt"},
    {"uk",         "keypad_us.txt"},
    {"us-dvorak",  "keypad_us.txt"},
    {"us-colemak", "keypad_us.txt"},
    {"de",         "keypad_de.txt"},
    {"fr",         "keypad_us.txt"},
};

TEST_F(Diagram, EveryKeyboardHasItsPicture)
{
    dos_set_data_directory((source_path("data") + "/").c_str());
    for (auto [name, keypad] : KEYBOARD_PICTURES) {
        SCOPED_TRACE(name);
        std::string why;
        ASSERT_EQ(keyboard_choose(name, &why), 0) << why;
        fresh_screen();
        cursor_move(2, 5);
        show_whole_keyboard('I');
        expect_picture(std::string("keyboard_") + name + ".txt");
        EXPECT_EQ(g_machine.cursor_row, 2);
        EXPECT_EQ(g_machine.cursor_col, 5);
        EXPECT_EQ(g_diagram.enter_state, 'R');
        EXPECT_EQ(g_diagram.shift_lit, 1);
        fresh_screen();
        select_keyboard('N');
        show_whole_keyboard('I');
        expect_picture(keypad);
        select_keyboard('A');
    }
    dos_set_data_directory(nullptr);
}

TEST_F(Diagram, TheEnterFrameBringsThePicturesAndTheKeysBeyondTheTable)
{
    dos_set_data_directory((source_path("data") + "/").c_str());
    ASSERT_EQ(keyboard_choose("uk"), 0);
    show_key_list(">K\\n");
    expect_frame(10, 72, 5, 8, 0x07);  // Enter
    expect_frame(14, 67, 5, 4, 0x07);  // the key beside the home row, "#" and "~"
    expect_frame(14, 3, 9, 4, 0x07);   // Caps Lock, a picture with its label
    EXPECT_EQ(virtual_text(16, 4, 7), " CAPS  ");
    EXPECT_TRUE(blank_cells(15, 68, 3)) << "a frame only";
    EXPECT_EQ(show_key('R', '~'), ' ');
    EXPECT_EQ(virtual_text(15, 68, 3), " ~ ");
    EXPECT_EQ(virtual_text(20, 65, 11), "   SHIFT   ") << "its shifted character lights Shift";

    fresh_screen();
    select_keyboard('N');
    show_key_list(">K\\n");
    expect_frame(17, 42, 5, 6, 0x07); // Enter, two rows tall at the bottom right
    expect_frame(8, 32, 5, 3, 0x07);  // "/"
    expect_frame(8, 37, 5, 3, 0x07);  // "*"
    EXPECT_EQ(virtual_text(9, 28, 3), "Num");
    EXPECT_TRUE(blank_cells(11, 27, 15)) << "the table's own keys (7 8 9) wait for their list";
    show_key('N', '/');
    EXPECT_EQ(virtual_text(9, 33, 3), "/  ");
    // Named in state "I" before Enter, they stay as drawn.
    show_key_list(">I/*\\n");
    EXPECT_EQ(virtual_text(9, 33, 3), "/  ");
    EXPECT_EQ(attr_at(9, 38), 0x30);
    dos_set_data_directory(nullptr);
}

// A dead key has no character a key list could name it by: its frame comes with Enter's, and
// its legend (the accent, or a look-alike where the code page has none) with its labels.
TEST_F(Diagram, DeadKeysAreFramedWithEnterAndShowTheirAccents)
{
    dos_set_data_directory((source_path("data") + "/").c_str());
    ASSERT_EQ(keyboard_choose("de"), 0);
    show_key_list(">K\\n");
    expect_frame(6, 63, 5, 4, 0x07); // the acute and grave accents right of the sharp s
    expect_frame(6, 3, 5, 4, 0x07);  // the circumflex left of 1
    EXPECT_TRUE(blank_cells(6 + 1, 64, 3)) << "a frame only";
    EXPECT_TRUE(blank_cells(6, 18, 5)) << "the key of 3 is ordinary: a list names it";
    show_entry('N', &g_main_keys[1]);
    EXPECT_EQ(virtual_text(7, 64, 3), " ` ");
    EXPECT_EQ(virtual_text(8, 64, 3), " ' ");
    show_key('N', '3');
    EXPECT_EQ(virtual_text(7, 19, 3), " \xFE ") << "the section sign's stand-in";

    fresh_screen();
    ASSERT_EQ(keyboard_choose("fr"), 0);
    show_key_list(">K\\n");
    expect_frame(10, 60, 5, 4, 0x07); // the circumflex and diaeresis right of p
    show_entry('N', &g_main_keys[35]);
    EXPECT_EQ(virtual_text(11, 61, 3), " \" ");
    EXPECT_EQ(virtual_text(12, 61, 3), " ^ ");
    dos_set_data_directory(nullptr);
}

TEST_F(Diagram, HomeKeysAreFramedInTheirOwnColour)
{
    struct Box {
        char key;
        int top, left, width;
        bool home;
    };
    const Box boxes[] = {
        {'a',  14, 12, 5, true },
        {'s',  14, 17, 5, true },
        {'d',  14, 22, 5, true },
        {'f',  14, 27, 5, true },
        {'g',  14, 32, 5, false},
        {'h',  14, 37, 5, false},
        {'j',  14, 42, 5, true },
        {'k',  14, 47, 5, true },
        {'l',  14, 52, 5, true },
        {';',  14, 57, 5, true },
        {'\'', 14, 62, 5, false},
        {'q',  10, 10, 5, false},
        {'1',  6,  8,  5, false},
        {'/',  18, 59, 5, false},
        {']',  10, 65, 7, false},
    };
    show_key_list(">Kasdfghjkl;'q1/]");
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.key);
        expect_frame(b.top, b.left, b.width, 4, b.home ? 0x0E : 0x07);
        EXPECT_TRUE(blank_cells(b.top + 1, b.left + 1, b.width - 2)); // frame only, no labels
    }
    // In monochrome the home frames are bright, the others normal.
    install_colour_scheme(7);
    show_key_list(">Kaq");
    expect_frame(14, 12, 5, 4, 0x0F);
    expect_frame(10, 10, 5, 4, 0x07);
}

TEST_F(Diagram, ShiftedCharacterLightsTheShiftKeys)
{
    EXPECT_EQ(show_key('R', 'A'), ' ');
    EXPECT_EQ(virtual_text(15, 13, 3), " A ");
    EXPECT_EQ(virtual_text(16, 13, 3), " a ");
    EXPECT_EQ(attr_at(15, 13), 0x30);
    for (int x : {1, 65}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(virtual_text(20, x, 7), " SHIFT ");
        EXPECT_EQ(attr_at(19, x), 0x30);
        EXPECT_EQ(attr_at(20, x + 6), 0x30);
    }
    EXPECT_EQ(g_diagram.shift_lit, 1);

    SetUp();
    show_key('R', 'a');
    EXPECT_EQ(virtual_text(16, 13, 3), " a ");
    EXPECT_TRUE(blank_cells(20, 1, 7));
    EXPECT_EQ(attr_at(20, 1), 0x07);
    EXPECT_EQ(g_diagram.shift_lit, 0);
}

TEST_F(Diagram, ShiftPairLightsOnceAndTurnsBack)
{
    show_key('K', '\n');
    expect_frame(18, 0, 9, 4, 0x07);
    expect_frame(18, 64, 9, 4, 0x07);

    // Not lit: "N" draws nothing.
    const std::string before = screen_lines(18, 0, 80, 4)[2];
    show_key('N', '\n');
    EXPECT_EQ(screen_lines(18, 0, 80, 4)[2], before);

    show_key('R', '\n');
    EXPECT_EQ(virtual_text(20, 1, 7), " SHIFT ");
    EXPECT_EQ(attr_at(20, 3), 0x30);
    EXPECT_EQ(g_diagram.shift_lit, 1);

    // Already lit: a second "R" draws nothing (a mark put on its face stays).
    g_machine.cells[20][3].ch = '#';
    show_key('R', '\n');
    EXPECT_EQ(g_machine.cells[20][3].ch, '#');

    show_key('N', '\n');
    EXPECT_EQ(virtual_text(20, 65, 7), " SHIFT ");
    EXPECT_EQ(virtual_text(20, 1, 7), " SHIFT ");
    EXPECT_EQ(attr_at(20, 3), 0x03);
    EXPECT_EQ(g_diagram.shift_lit, 0);

    // "K" blanks the faces and forgets the light.
    show_key('R', '\n');
    show_key('K', '\n');
    EXPECT_TRUE(blank_cells(20, 1, 7));
    EXPECT_EQ(g_diagram.shift_lit, 0);
}

TEST_F(Diagram, WideKeyFramesShiftOnlyForTheOrdinaryKey)
{
    show_key('K', '}');
    expect_frame(10, 65, 7, 4, 0x07);
    EXPECT_TRUE(blank_cells(18, 0, 9));
    EXPECT_TRUE(blank_cells(18, 64, 9));

    show_key('K', '{');
    expect_frame(10, 60, 5, 4, 0x07);
    expect_frame(18, 0, 9, 4, 0x07);
    expect_frame(18, 64, 9, 4, 0x07);

    // After the labels the wide key lights Shift too.
    show_key('H', '}');
    EXPECT_EQ(virtual_text(11, 66, 5), "  }  ");
    EXPECT_EQ(virtual_text(12, 66, 5), "  ]  ");
    EXPECT_TRUE(blank_cells(20, 1, 7)); // not lit: "H" does not light Shift
    show_key('R', '}');
    EXPECT_EQ(virtual_text(20, 65, 7), " SHIFT ");
}

TEST_F(Diagram, ShowKeyReturnsThePreviousState)
{
    EXPECT_EQ(show_key('H', 'a'), ' ');
    EXPECT_EQ(show_key('R', 'a'), 'H');
    EXPECT_EQ(show_key('x', 'A'), 'R');
    EXPECT_EQ(g_main_keys[19].state, 'x');
    EXPECT_EQ(show_key('K', 200), -1);

    // An unknown state letter draws nothing, also on the Enter key.
    g_diagram.enter_state = 'N';
    show_key('i', '\r');
    EXPECT_EQ(g_diagram.enter_state, 'N');
    EXPECT_TRUE(blank_cells(10, 72, 5));
    EXPECT_EQ(g_main_keys[51].state, 'i');
}

TEST_F(Diagram, EnterKeyStateFollowsItsLabels)
{
    const std::pair<char, char> cases[] = {
        {'N', 'N'},
        {'H', 'N'},
        {'R', 'R'},
        {'I', 'R'},
        {'K', ' '}
    };
    for (auto [state, after] : cases) {
        SCOPED_TRACE(state);
        g_diagram.enter_state = ' ';
        show_key(state, '\r');
        EXPECT_EQ(g_diagram.enter_state, after);
    }
    // The tall box; the arrow stands on the line above the anchor, inside it.
    expect_frame(10, 72, 5, 8, 0x07);
    show_key('N', '\r');
    EXPECT_EQ(virtual_text(14, 73, 3), "\x11\xC4\xD9");
    EXPECT_EQ(attr_at(14, 74), 0x03);

    // The keypad's "+" sets it too.
    select_keyboard('N');
    g_diagram.enter_state = ' ';
    show_key('H', '+');
    EXPECT_EQ(g_diagram.enter_state, 'N');
}

TEST_F(Diagram, SpecialKeysInStateI)
{
    show_key_list(">I \\s\\t\\b\\n");
    EXPECT_EQ(g_diagram.enter_state, 'R');
    EXPECT_EQ(g_diagram.shift_lit, 1);
    expect_frame(22, 16, 46, 3, 0x07);
    EXPECT_EQ(virtual_text(23, 17, 44), "             S P A C E    B A R             ");
    EXPECT_EQ(attr_at(23, 17), 0x30);
    expect_frame(10, 3, 7, 4, 0x07);
    EXPECT_EQ(virtual_text(12, 4, 5), " TAB ");
    expect_frame(6, 68, 9, 4, 0x07);
    EXPECT_EQ(virtual_text(7, 69, 6), " BACK ");
    EXPECT_EQ(virtual_text(8, 69, 6), " SPACE");
    EXPECT_EQ(virtual_text(20, 65, 7), " SHIFT ");
    EXPECT_EQ(attr_at(8, 74), 0x30);
}

struct ListCase {
    const char* what;
    const char* line;
    const char* keys; // the characters of the keys that get the state, in table order
};

constexpr ListCase LIST_CASES[] = {
    {"a blank and asdf",            ">K asdf\n",       "as df"   },
    {"Shift and Enter escapes",     ">R\\s\\n\n",      "\n\r"    },
    {"an unknown escape",           ">I\\q\n",         "\\q"     },
    {"backslash then x",            ">K\\x",           "\\x"     },
    {"escapes in capitals",         ">N\\\\\\B\\T\\R", "\\\t\b\r"},
    {"a lone backslash at the end", ">K\\\n",          "\\"      },
    {"the list ends at the break",  ">Kab\ncd",        "ab"      },
    {"characters of no key",        ">K\x01\xE9\x7F",  ""        },
};

TEST_F(Diagram, KeyListsNameKeysByCharacterAndEscape)
{
    for (const ListCase& c : LIST_CASES) {
        SCOPED_TRACE(c.what);
        keys_reset();
        show_key_list(c.line);
        std::string lit;
        for (const KeyEntry& e : g_main_keys)
            if (e.state != ' ') {
                EXPECT_EQ(e.state, c.line[1]);
                lit.push_back(static_cast<char>(e.unshifted));
            }
        std::string expected;
        for (const KeyEntry& e : g_main_keys)
            if (std::string(c.keys).find(static_cast<char>(e.unshifted)) != std::string::npos)
                expected.push_back(static_cast<char>(e.unshifted));
        EXPECT_EQ(lit, expected);
    }
    // On the keypad a letter names nothing.
    select_keyboard('N');
    show_key_list(">Ka5");
    EXPECT_EQ(g_keypad_keys[5].state, 'K');
}

TEST_F(Diagram, KeypadShapes)
{
    select_keyboard('N');
    show_key('I', '0');
    expect_frame(19, 27, 10, 4, 0x07);
    EXPECT_EQ(virtual_text(20, 28, 8), "0       ");
    EXPECT_EQ(attr_at(21, 35), 0x30);

    show_key('K', '+');
    expect_frame(11, 47, 5, 12, 0x07);
    show_key('N', '+');
    EXPECT_EQ(virtual_text(16, 48, 3), " + ");
    EXPECT_EQ(attr_at(21, 48), 0x03);

    // Backspace has no picture, but its state changes.
    const std::string before = screen_picture();
    cursor_move(4, 4);
    EXPECT_EQ(show_key('I', '\b'), ' ');
    EXPECT_EQ(show_key('N', '\b'), 'I');
    EXPECT_EQ(screen_picture(), before);
}

TEST_F(Diagram, MonochromeLabels)
{
    install_colour_scheme(2);
    EXPECT_EQ(g_program.screen_attr, 7);
    show_key('R', 'a');
    EXPECT_EQ(attr_at(16, 14), 0x70);
    show_key('H', 's');
    EXPECT_EQ(attr_at(16, 19), 0x0F);
    show_key('N', 'd');
    EXPECT_EQ(attr_at(16, 24), 0x07);
    install_colour_scheme(3);
    show_key('R', 'a');
    EXPECT_EQ(attr_at(16, 14), 0x30);
}

TEST_F(Diagram, DrawingNeverMovesTheCursor)
{
    for (char keyboard : {'A', 'N'}) {
        select_keyboard(keyboard);
        KeyEntry* table = keyboard == 'A' ? g_main_keys : g_keypad_keys;
        for (char state : {'K', 'N', 'H', 'R', 'I', 'z'}) {
            for (KeyEntry* e = table; e->kind != KIND_END; ++e) {
                for (std::uint8_t asked : {e->unshifted, e->shifted}) {
                    SCOPED_TRACE(testing::Message() << keyboard << state << int(asked));
                    cursor_move(3, 41);
                    show_key(state, asked);
                    EXPECT_EQ(g_machine.cursor_row, 3);
                    EXPECT_EQ(g_machine.cursor_col, 41);
                }
            }
        }
    }
}

struct BoxCase {
    const char* what;
    char keyboard;
    std::uint8_t asked;
    KeyBox box; // top, left, height, width
};

// The boxes as the keyboard's picture places them: left column, first line, lines, width.
// clang-format off
const BoxCase BOX_CASES[] = {
    {"1",              'A', '1',  {6,  8,  4,  5}},
    {"=",              'A', '=',  {6,  63, 4,  5}},
    {"Backspace",      'A', '\b', {6,  68, 4,  9}},
    {"Tab",            'A', '\t', {10, 3,  4,  7}},
    {"q",              'A', 'q',  {10, 10, 4,  5}},
    {"[",              'A', '[',  {10, 60, 4,  5}},
    {"]",              'A', ']',  {10, 65, 4,  7}},
    {"Enter",          'A', '\r', {10, 72, 8,  5}},
    {"a",              'A', 'a',  {14, 12, 4,  5}},
    {"grave accent",   'A', '`',  {14, 67, 4,  5}},
    {"left Shift",     'A', '\n', {18, 0,  4,  9}},
    {"backslash",      'A', '\\', {18, 9,  4,  5}},
    {"/",              'A', '/',  {18, 59, 4,  5}},
    {"space bar",      'A', ' ',  {22, 16, 3,  46}},
    {"keypad Enter",   'N', '\r', {7,  27, 8,  5}},
    {"keypad 0",       'N', '0',  {19, 27, 4,  10}},
    {"keypad point",   'N', '.',  {19, 37, 4,  10}},
    {"keypad plus",    'N', '+',  {11, 47, 12, 5}},
    {"keypad 7",       'N', '7',  {7,  32, 4,  5}},
    {"keypad Backspace has no picture", 'N', '\b', {0, 0, 0, 0}},
};
// clang-format on

TEST_F(Diagram, KeyBoxesWhereThePictureHasThem)
{
    for (const BoxCase& c : BOX_CASES) {
        SCOPED_TRACE(c.what);
        select_keyboard(c.keyboard);
        KeyEntry* key = find_key(c.asked);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(diagram_key_box(*key), c.box);
    }
    select_keyboard('A');
    EXPECT_EQ(diagram_right_shift_box(), (KeyBox{18, 64, 4, 9}));
}

// True when the cells of the box are exactly the frame drawn on a cleared screen.
void expect_frame_at(const KeyBox& b)
{
    EXPECT_EQ(virtual_char(b.top, b.left), 0xDA);
    EXPECT_EQ(virtual_char(b.top, b.left + b.width - 1), 0xBF);
    EXPECT_EQ(virtual_char(b.top + b.height - 1, b.left), 0xC0);
    EXPECT_EQ(virtual_char(b.top + b.height - 1, b.left + b.width - 1), 0xD9);
}

// Every key's box against its own frame: the corners where the box says, and no cell of the
// frame outside the box (on the main keyboard the Shift entry draws both Shift frames).
TEST_F(Diagram, KeyBoxesMatchTheFramesDrawn)
{
    for (char keyboard : {'A', 'N'}) {
        select_keyboard(keyboard);
        KeyEntry* table = keyboard == 'A' ? g_main_keys : g_keypad_keys;
        for (KeyEntry* e = table; e->kind != KIND_END; ++e) {
            SCOPED_TRACE(testing::Message() << keyboard << " key " << int(e->unshifted));
            screen_clear();
            show_key('K', e->unshifted);
            std::vector<KeyBox> boxes = {diagram_key_box(*e)};
            if (e->kind == KIND_SHIFT)
                boxes.push_back(diagram_right_shift_box());
            int framed = 0;
            for (const KeyBox& b : boxes) {
                if (b.height == 0)
                    continue;
                expect_frame_at(b);
                framed += 2 * (b.width + b.height) - 4;
            }
            int drawn = 0;
            for (int r = 0; r < MACHINE_ROWS; ++r)
                for (int col = 0; col < MACHINE_COLS; ++col)
                    drawn += virtual_char(r, col) != ' ' ? 1 : 0;
            EXPECT_EQ(drawn, framed);
        }
    }
}

// The main keyboard's boxes lie on lines 6 to 24 and columns 0 to 76 and never overlap.
TEST_F(Diagram, MainKeyBoxesDoNotOverlap)
{
    std::vector<KeyBox> boxes = {diagram_right_shift_box()};
    for (KeyEntry* e = g_main_keys; e->kind != KIND_END; ++e)
        boxes.push_back(diagram_key_box(*e));
    int cells[MACHINE_ROWS][MACHINE_COLS] = {};
    for (const KeyBox& b : boxes) {
        ASSERT_GE(b.top, 6);
        ASSERT_LE(b.top + b.height - 1, 24);
        ASSERT_GE(b.left, 0);
        ASSERT_LE(b.left + b.width - 1, 76);
        for (int r = b.top; r < b.top + b.height; ++r)
            for (int c = b.left; c < b.left + b.width; ++c)
                ++cells[r][c];
    }
    for (int r = 0; r < MACHINE_ROWS; ++r)
        for (int c = 0; c < MACHINE_COLS; ++c)
            EXPECT_LE(cells[r][c], 1) << "line " << r << " column " << c;
}

} // namespace
