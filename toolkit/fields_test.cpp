// Input fields on the virtual machine: defining fields in open windows, the line editor of the
// first-name field, the choice editor of the yes/no and printer-port fields, forms of several
// fields, and F1.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "help/help.h"
#include "platform/machine.h"
#include "platform/virtual_backend.h"
#include "tests/support/key_script.h"
#include "tests/support/test_support.h"
#include "toolkit/fields.h"
#include "toolkit/hooks.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

// One scripted key: a character, or an extended key by scan code (character 0).
using namespace press;

// Short names for the case tables.
constexpr int NEXT = FIELD_NEXT, PREV = FIELD_PREV, ACCEPT = FIELD_ACCEPT, CANCEL = FIELD_CANCEL;
const ChoiceList YES_NO = YES_NO_CHOICES;
const ChoiceList PORTS = PRINTER_CHOICES;
constexpr const char* BLANK = "   "; // the quit answer before the question

class FieldsTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        virtual_reset();
        screen_reset();
        screen_mode_query();
        windows_reset();
        fields_reset();
        help_reset();
        help_hooks_install();
        g_virtual.idle_cap = 100; // a flow that runs out of keys ends quickly
    }
    void TearDown() override
    {
        g_virtual.on_present = nullptr;
        windows_reset();
        fields_reset();
        help_reset();
        toolkit_hooks_reset();
    }
};

// The first-name field of sign-in: "OPEN01" (frame at row 7, column 10), row 10, column 26,
// 8 characters; on the screen at row 18, column 37.
constexpr int NAME_ROW = 18;
constexpr int NAME_COL = 37;

int run_name_field(char* name, const std::vector<Key>& keys)
{
    win_open("OPEN01");
    EXPECT_EQ(field_define("OPEN01", 10, 26, name, 8), 0);
    press::keys(keys);
    return fields_run();
}

struct TextCase {
    const char* what;
    const char* offered;
    std::vector<Key> keys;
    int result;
    const char* value;
};

TEST_F(FieldsTest, TextEditorKeys)
{
    // clang-format off
    // Columns: what, offered text, keys, result, value afterwards.
    const TextCase cases[] = {
        {"first key replaces the offer", "Bob",      {ch('A'), ch('l'), ENTER}, NEXT,   "Al"},
        {"Backspace at the start: back", "Bob",      {BACKSPACE},               PREV,   "Bob"},
        {"Left at the start: back",      "Bob",      {LEFT},                    PREV,   "Bob"},
        {"Up: back",                     "Bob",      {UP},                      PREV,   "Bob"},
        {"Backspace only moves",         "",
         {ch('a'), ch('b'), ch('c'), BACKSPACE, BACKSPACE, ch('X'), ENTER},    NEXT,   "aXc"},
        {"Home touches: overwrite",      "Bob",      {HOME, ch('R'), ENTER},    NEXT,   "Rob"},
        {"Right touches: overwrite",     "Bob",      {RIGHT, ch('e'), ENTER},   NEXT,   "Beb"},
        {"Del at the end: nothing",      "Bob",      {END, DEL, DEL, ENTER},    NEXT,   "Bob"},
        {"Del removes at the cursor",    "Bob",      {HOME, DEL, ENTER},        NEXT,   "ob"},
        {"Ins inserts at the cursor",    "Bob",      {INS, ch('A'), ENTER},     NEXT,   "ABob"},
        {"Ins on a full field",          "abcdefgh", {INS, ch('X'), ENTER},     NEXT,   "Xbcdefgh"},
        {"a full field ends inserting",  "abcdefg",
         {HOME, INS, ch('X'), ch('Y'), ENTER},                                 NEXT,   "Xabcdefg"},
        {"Right on the last cell",       "abcdefgh", {END, RIGHT},              NEXT,   "abcdefgh"},
        {"Esc cancels, text stays",      "Bob",      {ch('Z'), ESC},            CANCEL, "Z"},
        {"F2 accepts",                   "Bob",      {F2},                      ACCEPT, "Bob"},
        {"Alt-A, Ctrl-A: ignored",       "Bob",      {ext(30), ch(1), ENTER},   NEXT,   "Bob"},
    };
    // clang-format on
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        char name[9] = {};
        std::strcpy(name, c.offered);
        EXPECT_EQ(run_name_field(name, c.keys), c.result);
        EXPECT_STREQ(name, c.value);
        EXPECT_TRUE(virtual_script_done());
    }
}

TEST_F(FieldsTest, AnExtendedFieldTakesTheCodePageBeyondAscii)
{
    // clang-format off
    // Columns: what, offered text, keys, result, value afterwards (a plain field: ASCII only).
    const TextCase cases[] = {
        {"é and ñ are typed",             "", {ch('J'), ch('\x82'), ch('\xa4'), ENTER}, NEXT, "J\x82\xa4"},
        {"the last below Home",           "", {ch('\xc7'), ENTER},                    NEXT, "\xc7"},
        {"ß from the top range",          "", {ch('\xe1'), ENTER},                    NEXT, "\xe1"},
        {"a lacking character is 0xFF",  "", {ch('a'), ch('\xff'), ENTER},           NEXT, "a\xff"},
        {"an unknown key types nothing",  "", {ch('a'), ext(0), ENTER},               NEXT, "a"},
        {"Home is still Home",            "", {ch('a'), HOME, ch('b'), ENTER},        NEXT, "b"},
        {"Ctrl-Right and F3 stay keys",   "", {ext(116), ext(61), ch('x'), ENTER},    NEXT, "x"},
    };
    // clang-format on
    for (bool extended : {true, false}) {
        for (const TextCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (extended ? ", extended" : ", plain"));
            SetUp();
            char name[9] = {};
            win_open("OPEN01");
            ASSERT_EQ(field_define("OPEN01", 10, 26, name, 8), 0);
            if (extended) {
                EXPECT_EQ(field_take_extended(), 0);
            }
            press::keys(c.keys);
            EXPECT_EQ(fields_run(), c.result);
            std::string ascii;
            for (const char* v = c.value; *v != '\0'; ++v)
                if (static_cast<unsigned char>(*v) < 0x80 && ascii.size() < 8)
                    ascii += *v;
            EXPECT_EQ(std::string(name), extended ? std::string(c.value) : ascii);
        }
    }
    fields_reset();
    EXPECT_EQ(field_take_extended(), -1); // no field to extend
}

TEST_F(FieldsTest, TheLastCellEndsTheField)
{
    // Eight characters fill the first-name field; the ninth key belongs to whatever follows.
    char name[9] = {};
    std::vector<Key> keys;
    for (char c : std::string("JonathanX"))
        keys.push_back(ch(c));
    EXPECT_EQ(run_name_field(name, keys), FIELD_NEXT);
    EXPECT_STREQ(name, "Jonathan");
    EXPECT_FALSE(virtual_script_done());
    EXPECT_EQ(virtual_text(NAME_ROW, NAME_COL, 9), "Jonathan ");
}

TEST_F(FieldsTest, InsertingIntoTheLastCellEndsTheField)
{
    // With seven characters and the cursor after them, an inserted eighth fills the field:
    // the field ends there instead of leaving the cursor past its last cell.
    char name[9] = "abcdefg";
    EXPECT_EQ(run_name_field(name, {END, INS, ch('h'), ch('Z'), ENTER}), FIELD_NEXT);
    EXPECT_STREQ(name, "abcdefgh");
    EXPECT_FALSE(virtual_script_done());
}

TEST_F(FieldsTest, TextFieldIsDrawnInTheHighlightAttribute)
{
    char name[9] = "Ann";
    win_open("OPEN01");
    ASSERT_EQ(field_define("OPEN01", 10, 26, name, 8), 0);
    EXPECT_STREQ(name, "Ann     "); // padded to the length at definition
    EXPECT_EQ(virtual_text(NAME_ROW, NAME_COL, 8), "Ann     ");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(attr_at(NAME_ROW, NAME_COL + i), 0x17) << i;
    EXPECT_EQ(g_form.count, 1);
    EXPECT_EQ(g_form.fields[0].row, 10);
    EXPECT_EQ(g_form.fields[0].col, 26);
}

TEST_F(FieldsTest, LongTextScrollsInAShortenedField)
{
    // Five columns are left before the right edge of "OPEN01" (width 60), so the field shows
    // five of its ten characters and scrolls to keep the cursor in view.
    char text[11] = "abcdefghij";
    win_open("OPEN01");
    ASSERT_EQ(field_define("OPEN01", 2, 55, text, 10), 0);
    EXPECT_EQ(g_form.fields[0].width, 5);
    const int row = 7 + 2 + 1, col = 10 + 55 + 1;
    press::keys({END});
    EXPECT_THROW(fields_run(), ScriptExhausted);
    EXPECT_EQ(virtual_text(row, col, 5), "fghij");
    EXPECT_EQ(cursor_get(0), row * 256 + col + 4);

    fields_reset();
    ASSERT_EQ(field_define("OPEN01", 2, 55, text, 10), 0);
    press::keys({END, HOME});
    EXPECT_THROW(fields_run(), ScriptExhausted);
    EXPECT_EQ(virtual_text(row, col, 5), "abcde");
    EXPECT_EQ(cursor_get(0), row * 256 + col);
    EXPECT_EQ(virtual_char(row, col + 5), 0xBA); // nothing written over the frame
}

TEST_F(FieldsTest, DefinitionErrorsAndLimits)
{
    char buffer[9] = {};
    EXPECT_EQ(field_define("NOSUCH", 0, 0, buffer, 8), WIN_UNKNOWN);
    EXPECT_EQ(field_define("QUIT01", 0, 0, buffer, 8), -1); // known but not open
    EXPECT_EQ(g_form.count, 0);

    win_open("OPEN01");
    char many[FIELD_MAX + 1][4] = {};
    for (int i = 0; i <= FIELD_MAX; ++i)
        EXPECT_EQ(field_define("OPEN01", i % 11, 0, many[i], 3), 0);
    EXPECT_EQ(g_form.count, FIELD_MAX);
    EXPECT_STREQ(many[FIELD_MAX], ""); // the 26th was ignored, its buffer untouched
}

TEST_F(FieldsTest, PromptAndChoiceAreDrawnInTheirAttributes)
{
    // "QUIT01": frame at row 9, column 10, text 0x70, highlight 0x17.
    char answer[4] = "   ";
    win_open("QUIT01");
    ASSERT_EQ(field_define_prompted("QUIT01", 3, 21, "Are you sure ", answer, 3, "QUITCMD.YORN",
                                    YES_NO_CHOICES),
              0);
    EXPECT_STREQ(answer, "No ");
    EXPECT_EQ(virtual_text(13, 32, 16), "Are you sure No ");
    EXPECT_EQ(attr_at(13, 32), 0x70);
    EXPECT_EQ(attr_at(13, 44), 0x70);
    EXPECT_EQ(attr_at(13, 45), 0x17);
    EXPECT_EQ(attr_at(13, 47), 0x17);
    EXPECT_EQ(g_form.fields[0].col, 34);
}

struct ChoiceCase {
    const char* what;
    const char* offered;
    ChoiceList choices;
    std::vector<Key> keys;
    int result;
    const char* value;
};

TEST_F(FieldsTest, ChoiceEditorKeys)
{
    // clang-format off
    // Columns: what, offered value, choices, keys, result, value afterwards.
    const ChoiceCase cases[] = {
        {"y selects Yes and ends",       BLANK,  YES_NO, {ch('y')},                 NEXT,   "Yes"},
        {"n selects No and ends",        "Yes",  YES_NO, {ch('n')},                 NEXT,   "No "},
        {"Space shows Yes, stays",       BLANK,  YES_NO, {SPACE, ENTER},            NEXT,   "Yes"},
        {"Space wraps round",            "Yes",  YES_NO, {SPACE, ENTER},            NEXT,   "No "},
        {"Esc keeps the shown choice",   BLANK,  YES_NO, {SPACE, ESC},              CANCEL, "Yes"},
        {"no choice for q; 7 ignored",   BLANK,  YES_NO, {ch('q'), ch('7'), ENTER}, NEXT,   "No "},
        {"Backspace goes back",          BLANK,  YES_NO, {BACKSPACE},               PREV,   "No "},
        {"Right goes on",                BLANK,  YES_NO, {RIGHT},                   NEXT,   "No "},
        {"F2 accepts",                   BLANK,  YES_NO, {F2},                      ACCEPT, "No "},
        {"com1 steps to com2",           "com1", PORTS,  {SPACE, ENTER},            NEXT,   "com2"},
        {"com2 steps round to lpt1",     "com1", PORTS,  {SPACE, SPACE, ENTER},     NEXT,   "lpt1"},
        {"found in any letter case",     "COM2", PORTS,  {ENTER},                   NEXT,   "com2"},
        {"unknown: the first choice",    "prn",  PORTS,  {ENTER},                   NEXT,   "lpt1"},
        {"letters start at the current", "com1", PORTS,  {ch('c')},                 NEXT,   "com1"},
        {"letters go round the list",    "com1", PORTS,  {ch('L')},                 NEXT,   "lpt1"},
    };
    // clang-format on
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        char value[5] = {};
        std::strcpy(value, c.offered);
        int length = c.choices == YES_NO ? 3 : 4;
        win_open("QUIT01");
        ASSERT_EQ(
            field_define_prompted("QUIT01", 3, 21, "Port ", value, length, nullptr, c.choices), 0);
        press::keys(c.keys);
        EXPECT_EQ(fields_run(), c.result);
        EXPECT_STREQ(value, c.value);
        EXPECT_TRUE(virtual_script_done());
        EXPECT_EQ(g_form.count, 0);
    }
}

TEST_F(FieldsTest, ChoiceFieldShowsItsFooterAndEachStep)
{
    char port[5] = "com1";
    win_open("QUIT01");
    ASSERT_EQ(field_define_prompted("QUIT01", 3, 21, "Printer Port  ", port, 4, "KL.PPORT",
                                    PRINTER_CHOICES),
              0);
    press::keys({ch(' ')});
    EXPECT_THROW(fields_run(), ScriptExhausted);
    // The bottom border of "QUIT01" is row 15; the hint is centred in its 60 columns.
    EXPECT_EQ(virtual_text(15, 10 + 1 + (60 - 31) / 2, 31), "<SPACE to Select, F2 to Accept>");
    EXPECT_EQ(virtual_text(13, 10 + 1 + 35, 4), "com2");
    EXPECT_EQ(cursor_get(0), 13 * 256 + 46);
    EXPECT_EQ(g_machine.cursor_shape, 0x0607); // the cursor is shown while a form runs
}

TEST_F(FieldsTest, FormOfSeveralFieldsWalksAndWraps)
{
    char first[6] = {}, second[6] = {};
    win_open("OPEN01");
    ASSERT_EQ(field_define("OPEN01", 1, 1, first, 5), 0);
    ASSERT_EQ(field_define("OPEN01", 2, 1, second, 5), 0);
    // Up on the first field wraps to the last one; Enter there wraps back to the first.
    press::keys({UP, ch('z'), ENTER, ch('a'), ch('b'), F2});
    EXPECT_EQ(fields_run(), FIELD_ACCEPT);
    EXPECT_STREQ(first, "ab");
    EXPECT_STREQ(second, "z");
    EXPECT_TRUE(virtual_script_done());
    EXPECT_EQ(g_form.count, 0);
    // The bottom border of "OPEN01" (row 19) carries the hint, arrows as 0x19 and 0x18.
    const std::string hint = "<\x19 Next \x18 Previous F2 Accept>";
    EXPECT_EQ(virtual_text(19, 10 + 1 + (60 - 29) / 2, 29), hint);
}

// In a form of several fields the one being edited alone is in the highlight attribute (grey
// on blue, plain in black and white); the others rest in the window's text attribute (black
// on grey, reverse), so that the current one shows without the cursor.
TEST_F(FieldsTest, FormOfSeveralFieldsMarksTheCurrentOne)
{
    struct Case {
        const char* what;
        std::vector<Key> keys;
        int current;
    };
    const Case cases[] = {
        {"at the start", {}, 0},
        {"Enter on a text field", {ENTER}, 1},
        {"Space, then Enter on a choice field", {ENTER, ch(' '), ENTER}, 2},
        {"Up from the first", {UP}, 2},
        {"round to the first", {ENTER, ENTER, ENTER}, 0},
        {"back again", {ENTER, ENTER, UP}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        windows_reset();
        fields_reset();
        char name[6] = "abc", answer[4] = "Yes", port[5] = "lpt1";
        win_open("QUIT01"); // frame at row 9, column 10
        ASSERT_EQ(field_define("QUIT01", 1, 1, name, 5), 0);
        ASSERT_EQ(field_define_prompted("QUIT01", 2, 1, "", answer, 3, nullptr, YES_NO), 0);
        ASSERT_EQ(field_define_prompted("QUIT01", 3, 1, "", port, 4, nullptr, PORTS), 0);
        press::keys(c.keys);
        EXPECT_THROW(fields_run(), ScriptExhausted);
        for (int i = 0; i < 3; ++i)
            for (int col = 12; col < 15; ++col)
                EXPECT_EQ(attr_at(11 + i, col), i == c.current ? 0x17 : 0x70)
                    << "field " << i << ", column " << col;
        EXPECT_EQ(cursor_get(0) / 256, 11 + c.current);
    }
}

TEST_F(FieldsTest, SingleTextFieldHasNoFooter)
{
    char name[9] = {};
    EXPECT_EQ(run_name_field(name, {ch('a'), ENTER}), FIELD_NEXT);
    EXPECT_EQ(row_text(19).find("Next"), std::string::npos);
}

// F1 in a field: help is shown (here the message for missing help files) with the cursor
// hidden, the cursor comes back, and the field goes on.
bool g_saw_help = false;
bool g_cursor_hidden_in_help = false;

void watch_for_help()
{
    for (int r = 0; r < 25; ++r)
        if (virtual_row(r).find("Help files could not be found") != std::string::npos) {
            g_saw_help = true;
            g_cursor_hidden_in_help = g_machine.cursor_shape == 0x0F00;
        }
}

TEST_F(FieldsTest, F1ShowsHelpForAFieldWithAHelpKey)
{
    g_saw_help = g_cursor_hidden_in_help = false;
    g_virtual.on_present = watch_for_help;
    char answer[4] = "   ";
    win_open("QUIT01");
    ASSERT_EQ(field_define_prompted("QUIT01", 3, 21, "Are you sure ", answer, 3, "QUITCMD.YORN",
                                    YES_NO_CHOICES),
              0);
    press::keys({F1, ESC, ch('y')}); // Esc dismisses the help, y answers
    EXPECT_EQ(fields_run(), FIELD_NEXT);
    EXPECT_STREQ(answer, "Yes");
    EXPECT_TRUE(g_saw_help);
    EXPECT_TRUE(g_cursor_hidden_in_help);
    EXPECT_EQ(g_machine.cursor_shape, 0x0607);
}

TEST_F(FieldsTest, F1DoesNothingWithoutAHelpKey)
{
    g_saw_help = false;
    g_virtual.on_present = watch_for_help;
    char name[9] = {};
    // Were help shown, the x would only dismiss it and the name would stay empty.
    EXPECT_EQ(run_name_field(name, {F1, ch('x'), ENTER}), FIELD_NEXT);
    EXPECT_STREQ(name, "x");
    EXPECT_FALSE(g_saw_help);
}

constexpr int PORT_ROW = 13; // "QUIT01" row 3 on the screen

// A choice field's owner: F4 goes to it (here it steps the field to the last choice and draws
// over the field, which the editor puts right), every new choice is told, and the keys the
// editor uses itself never reach it.
std::vector<int> g_choices_told;
std::vector<KeyCode> g_keys_offered;

bool hook_key(FieldDef& field, KeyCode key)
{
    g_keys_offered.push_back(key);
    if (key != KEY_F4)
        return false;
    text_put(PORT_ROW, 0, 0x07, "scribbled over the whole row .......");
    field_select_choice(field, 3);
    return true;
}

void hook_changed(const FieldDef& field)
{
    g_choices_told.push_back(field.choice);
}

TEST_F(FieldsTest, AChoiceFieldsOwnerTakesTheKeysTheEditorLeavesAndHearsOfEachChoice)
{
    g_choices_told.clear();
    g_keys_offered.clear();
    const FieldHooks hooks{.key = hook_key, .changed = hook_changed, .data = nullptr};
    char port[5] = "lpt1";
    win_open("QUIT01");
    ASSERT_EQ(field_set_hooks(&hooks), -1) << "no field yet";
    ASSERT_EQ(field_define_prompted("QUIT01", 3, 21, "Port ", port, 4, nullptr, PORTS), 0);
    ASSERT_EQ(field_set_hooks(&hooks), 0);
    press::keys({SPACE, F4, ch('7'), SPACE, ch('q'), ch('l'), F2});
    EXPECT_EQ(fields_run(), FIELD_NEXT); // the letter ends the field
    EXPECT_STREQ(port, "lpt1");
    EXPECT_EQ(g_choices_told, (std::vector<int>{1, 0, 0})) << "Space, Space round, the letter";
    EXPECT_EQ(g_keys_offered, (std::vector<KeyCode>{KEY_F4, '7', 'q'}));
    EXPECT_EQ(virtual_text(PORT_ROW, 10 + 1 + 21 + 5, 4), "lpt1")
        << "the field drawn again after the owner drew over it";
}

} // namespace
