// Tests of the keyboard file reader: every shipped keyboard reads whole, characters beyond
// ASCII land on their code-page bytes (and those the code page lacks on none), and damaged
// texts, one fault at a time planted in the PC keyboard's own files, are refused with the
// line at fault and a reason.
#include "keyboard/layout_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/test_support.h"

namespace {

// Opens the file in binary mode so that its line ends and UTF-8 bytes reach the reader as they
// stand on disk. A file that cannot be opened gives an empty string and no error here; the reader
// then refuses the empty text, and the test fails there.
std::string data_text(const std::string& file)
{
    std::ifstream in(source_path("data/keyboards/" + file), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads a shipped keyboard with its board; the layout lives on the heap (it is large).
std::unique_ptr<KeyboardLayout> read_shipped(const std::string& name)
{
    // The record holds its texts in its own character arrays, not as views, so it stays good after
    // the file texts read below are gone.
    auto layout = std::make_unique<KeyboardLayout>();
    LayoutError error;
    std::string keyboard = data_text(name + ".kbd");
    // The order matters: the first step fills layout->board, and the second builds the board's
    // file name from it. When the keyboard text is refused, && keeps the board file from being
    // looked up under a name that may be missing. For "de" the first step gives "iso", so
    // iso.board is read next.
    bool read =
        layout_read_keyboard(keyboard, layout.get(), &error) &&
        layout_read_board(data_text(std::string(layout->board) + ".board"), layout.get(), &error);
    // Room for the longest message: 22 characters of file name, " line ", a number of up to 11, ":
    // " and 95 of reason make 136. The text is built after a good read too, from an error still
    // zeroed, but it is printed only on failure.
    char why[160];
    layout_error_text(error, why, sizeof why);
    // EXPECT and not ASSERT, since a gtest ASSERT returns without a value and so cannot stand in a
    // function that returns one. The layout goes back to the caller even when the read failed.
    EXPECT_TRUE(read) << why;
    return layout;
}

// Searches the typewriter keys first and the keypad after them, each up to its count, so a name
// found in both would give the typewriter key. The result points into the layout and is good only
// as long as the layout lives; nullptr means neither table has the name.
const LayoutKey* find_named(const KeyboardLayout& k, const char* name)
{
    // The stored name is made a std::string so that == compares the characters; between a char
    // array and a const char* it would compare addresses.
    for (int i = 0; i < k.key_count; ++i)
        if (std::string(k.keys[i].name) == name)
            return &k.keys[i];
    for (int i = 0; i < k.pad_count; ++i)
        if (std::string(k.pads[i].name) == name)
            return &k.pads[i];
    return nullptr;
}

// What one keyboard file must give. The name serves twice, as the file to open and as the name its
// text must state. The table is the only list the test goes by: a keyboard added to data/keyboards
// is not read here until it has a row.
struct ShippedCase {
    const char* name;
    const char* board;
    const char* language;
    int extras;   // typewriter keys outside the records
    int pictures; // both tables
};

// clang-format off
constexpr ShippedCase SHIPPED[] = {
    {"pc",         "pc",   "en", 0, 0},
    {"us",         "ansi", "en", 0, 2},
    {"uk",         "iso",  "en", 1, 2},
    {"us-dvorak",  "ansi", "en", 0, 2},
    {"us-colemak", "ansi", "en", 0, 2},
    {"de",         "iso",  "de", 1, 2},
    {"fr",         "iso",  "fr", 1, 2},
    {"es",         "iso",  "es", 1, 2},
    {"it",         "iso",  "it", 1, 2},
    {"sv",         "iso",  "sv", 1, 2},
};
// clang-format on

TEST(LayoutFile, EveryShippedKeyboardReadsWhole)
{
    for (const ShippedCase& c : SHIPPED) {
        SCOPED_TRACE(c.name);
        auto k = read_shipped(c.name);
        EXPECT_STREQ(k->name, c.name);
        EXPECT_STREQ(k->board, c.board);
        EXPECT_STREQ(k->language, c.language);
        // The wording is left free; more than 10 bytes only shows that a real description arrived.
        EXPECT_GT(std::string(k->description).size(), 10u);
        int extras = 0;
        int pictures = 0;
        for (int i = 0; i < k->key_count; ++i) {
            const LayoutKey& key = k->keys[i];
            // Keys that are only drawn carry no record either, so they have to be set apart before
            // extras are counted. Otherwise a board with one extra key and some pictures, such as
            // the one "uk" uses, would count its pictures as extras too.
            bool drawn_only = key.shape == KeyShape::PICTURE || key.shape == KeyShape::ALTGR;
            pictures += key.shape == KeyShape::PICTURE ? 1 : 0;
            extras += !drawn_only && key.record == LAYOUT_NO_RECORD ? 1 : 0;
            // Holds for Space, Tab, Shift and the like as well: their characters come from the
            // shape and not from a chars line, yet has_chars must be set for them.
            EXPECT_TRUE(key.has_chars || drawn_only) << key.name;
        }
        // Only pictures are counted on the keypad; the extras column speaks of typewriter keys
        // alone, while the pictures of both tables go into one sum.
        for (int i = 0; i < k->pad_count; ++i)
            pictures += k->pads[i].shape == KeyShape::PICTURE ? 1 : 0;
        EXPECT_EQ(extras, c.extras);
        EXPECT_EQ(pictures, c.pictures);
    }
}

// One key's two levels as they must come out of the reader. A dead key keeps its accent as the
// character when the code page has it, and 0 when it does not: on "es" lbracket the grave is '`'
// and dead, on "es" quote the acute is 0 and dead, with ' as its legend.
struct CharCase {
    const char* keyboard;
    const char* key;
    std::uint8_t unshifted;
    std::uint8_t shifted;
    bool unshifted_dead;
    bool shifted_dead;
    std::uint8_t unshifted_legend; // 0: the same as the character
    std::uint8_t shifted_legend;
};

// Code page 437: ä 132, ö 148, ü 129, Ä 142, Ö 153, Ü 154, ß 225, é 130, è 138, à 133,
// ç 135, ù 151, µ 230, ² 253, ° 248, £ 156, ¬ 170, ñ 164, Ñ 165, º 167, ª 166, ¡ 173,
// ¿ 168, ì 141, ò 149, å 134, Å 143, ½ 171. § ¤ ´ and ¨ are not in it: ´ and ¨ are shown as
// ' and ", § and ¤ as the stand-in.
// clang-format off
constexpr CharCase CHAR_CASES[] = {
    {"de", "minus",     225, '?', false, false, 0,    0              },
    {"de", "lbracket",  129, 154, false, false, 0,    0              },
    {"de", "semicolon", 148, 153, false, false, 0,    0              },
    {"de", "quote",     132, 142, false, false, 0,    0              },
    {"de", "y",         'z', 'Z', false, false, 0,    0              },
    {"de", "z",         'y', 'Y', false, false, 0,    0              },
    {"de", "grave",     '^', 248, true,  false, 0,    0              },
    {"de", "3",         '3', 0,   false, false, 0,    LAYOUT_STAND_IN},
    {"de", "equal",     0,   '`', true,  true,  '\'', 0              },
    {"de", "kpdot",     ',', ',', false, false, 0,    0              },
    {"fr", "2",         130, '2', false, false, 0,    0              },
    {"fr", "7",         138, '7', false, false, 0,    0              },
    {"fr", "9",         135, '9', false, false, 0,    0              },
    {"fr", "0",         133, '0', false, false, 0,    0              },
    {"fr", "quote",     151, '%', false, false, 0,    0              },
    {"fr", "hash",      '*', 230, false, false, 0,    0              },
    {"fr", "grave",     253, '~', false, false, 0,    0              },
    {"fr", "lbracket",  '^', 0,   true,  true,  0,    '"'            },
    {"fr", "slash",     '!', 0,   false, false, 0,    LAYOUT_STAND_IN},
    {"es", "semicolon", 164, 165, false, false, 0,    0              },
    {"es", "grave",     167, 166, false, false, 0,    0              },
    {"es", "equal",     173, 168, false, false, 0,    0              },
    {"es", "quote",     0,   0,   true,  true,  '\'', '"'           },
    {"es", "lbracket",  '`', '^', true,  true,  0,    0              },
    {"it", "equal",     141, '^', false, false, 0,    0              },
    {"it", "semicolon", 149, 135, false, false, 0,    0              },
    {"it", "hash",      151, 0,   false, false, 0,    LAYOUT_STAND_IN},
    {"sv", "lbracket",  134, 143, false, false, 0,    0              },
    {"sv", "grave",     0,   171, false, false, LAYOUT_STAND_IN, 0   },
    {"sv", "4",         '4', 0,   false, false, 0,    LAYOUT_STAND_IN},
    {"sv", "rbracket",  0,   '^', true,  true,  '"',  0              },
    {"sv", "kpdot",     ',', ',', false, false, 0,    0              },
    {"uk", "3",         '3', 156, false, false, 0,    0              },
    {"uk", "grave",     '`', 170, false, false, 0,    0              },
    {"uk", "hash",      '#', '~', false, false, 0,    0              },
    {"uk", "backslash", '\\', '|', false, false, 0,    0              },
    {"us-dvorak", "s",  'o', 'O', false, false, 0,    0              },
    {"us-colemak", "f", 't', 'T', false, false, 0,    0              },
    {"pc", "space",     ' ', ' ', false, false, 0,    0              },
    {"pc", "lshift",    '\n', '\n', false, false, 0,    0              },
    {"pc", "kpenter",   '\r', '\r', false, false, 0,    0              },
};
// clang-format on

TEST(LayoutFile, CharactersLandOnTheirCodePageBytes)
{
    // The keyboard is read anew for each row, so the rows do not depend on each other or on their
    // order.
    for (const CharCase& c : CHAR_CASES) {
        SCOPED_TRACE(testing::Message() << c.keyboard << " " << c.key);
        auto k = read_shipped(c.keyboard);
        const LayoutKey* key = find_named(*k, c.key);
        // ASSERT, because the lines below read through the pointer. It ends the whole test, so
        // rows after a missing key are not checked.
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->unshifted, c.unshifted);
        EXPECT_EQ(key->shifted, c.shifted);
        EXPECT_EQ(key->unshifted_dead, c.unshifted_dead);
        EXPECT_EQ(key->shifted_dead, c.shifted_dead);
        EXPECT_EQ(key->unshifted_legend, c.unshifted_legend != 0 ? c.unshifted_legend : c.unshifted);
        EXPECT_EQ(key->shifted_legend, c.shifted_legend != 0 ? c.shifted_legend : c.shifted);
    }
}

// The third levels and the compositions as the German and French files give them: a character
// the code page lacks is kept as nothing (the euro sign), a composition making one is left out.
TEST(LayoutFile, AltGrLevelsAndCompositionsLandOnTheirKeys)
{
    auto de = read_shipped("de");
    EXPECT_EQ(find_named(*de, "q")->altgr, '@');
    EXPECT_EQ(find_named(*de, "minus")->altgr, '\\');
    EXPECT_EQ(find_named(*de, "backslash")->altgr, '|');
    EXPECT_EQ(find_named(*de, "e")->altgr, LAYOUT_NO_CHAR);
    auto fr = read_shipped("fr");
    EXPECT_EQ(find_named(*fr, "0")->altgr, '@');
    // Counts the compose lines that were kept, not those in the file. The indexes 1 and 13 used
    // below follow file order among the kept ones, 13 being the last, so adding, removing or
    // moving a compose line in fr.kbd means adjusting these three numbers.
    EXPECT_EQ(fr->compose_count, 14);
    const LayoutCompose& e_circumflex = fr->composes[1];
    EXPECT_EQ(e_circumflex.letter, 'e');
    EXPECT_EQ(e_circumflex.result, 0x88);
    // dead_key is an index into keys, found when the board was read, so it can be used only after
    // both steps. The circumflex and the diaeresis share the lbracket key in this keyboard;
    // dead_shifted tells which of its two levels is meant.
    EXPECT_STREQ(fr->keys[e_circumflex.dead_key].name, "lbracket");
    EXPECT_FALSE(e_circumflex.dead_shifted);
    const LayoutCompose& u_diaeresis_capital = fr->composes[13];
    // 0x9A is 154, the capital Ü of the code page.
    EXPECT_EQ(u_diaeresis_capital.result, 0x9A);
    EXPECT_TRUE(u_diaeresis_capital.dead_shifted) << "the diaeresis is Shift on the key";

    // A composition the code page cannot hold is read and left out.
    std::string text = data_text("pc.kbd");
    // The 21 is the exact length of the searched text, blanks included, so it must follow any
    // change of spacing in pc.kbd. The grave key is made dead first, as a compose line without its
    // dead key is refused. Of the two results, à has a place in the code page (133) and ẁ has
    // none, which leaves one composition.
    text.replace(text.find("chars grave      `  ~"), 21, "chars grave dead:` ~\ncompose ` a \xC3\xA0\ncompose ` w \xE1\xBA\x81");
    auto k = std::make_unique<KeyboardLayout>();
    LayoutError error;
    ASSERT_TRUE(layout_read(text, data_text("pc.board"), k.get(), &error)) << error.reason;
    EXPECT_EQ(k->compose_count, 1);
}

// Goes through the PC board instead of calling layout_shape_kind on bare shapes, so it checks the
// shape words in the board text along with the mapping. The rows reach each kind from 0 to 9. KEY,
// HOME and PAD share kind 0, so a 0 here does not tell them apart.
TEST(LayoutFile, ShapesGiveTheKindsOfTheTables)
{
    auto k = read_shipped("pc");
    const std::pair<const char*, std::int16_t> kinds[] = {
        {"a",           0},
        {"q",           0},
        {"rbracket",    6},
        {"space",       1},
        {"tab",         2},
        {"lshift",      3},
        {"backspace",   4},
        {"enter",       5},
        {"kp0",         7},
        {"kpdot",       8},
        {"kpplus",      9},
        {"kp5",         0},
        {"kpbackspace", 4},
        {"kpenter",     5},
    };
    for (auto [name, kind] : kinds) {
        SCOPED_TRACE(name);
        EXPECT_EQ(layout_shape_kind(find_named(*k, name)->shape), kind);
    }
}

// One fault planted in the PC keyboard's files: a line replaced (or, with an empty
// replacement, removed), or a line added at the end.
struct FaultCase {
    // Shown with any failure of the row, so it should tell the rows apart.
    const char* what;
    bool in_board;
    // Compared with the start of a line, blanks included, so it must be spaced as in the shipped
    // file. The blank at the end of "chars z " keeps it from matching a longer key name that
    // begins with z.
    const char* line_starting; // the line replaced; nullptr: the text is appended to
    // May hold line feeds to plant several lines at once, as the compose cases do: they make the
    // grave key dead and add the compose lines behind it.
    const char* replacement;
    // Empty when the text is refused at its first line or for its name, since the reader then has
    // no name to report. A fault in a chars, altgr or compose line is charged to pc.kbd even when
    // it takes the board to find it, as with a key the board lacks.
    const char* file;   // the file named in the error
    const char* reason; // a piece of the reason
};

// clang-format off
constexpr FaultCase FAULTS[] = {
    {"another program's file",  false, "Vantorel", "Some other program format 1", "", "not a keyboard file"},
    {"a newer format",          false, "Vantorel", "Vantorel Keyloom keyboard format 2", "", "format this version does not know"},
    {"a board for a keyboard",  false, "Vantorel", "Vantorel Keyloom board format 1", "", "not a keyboard file"},
    {"an unknown word",         false, nullptr, "colour red", "pc.kbd", "not a line of a keyboard file"},
    {"a bad name",              false, "name pc", "name ../pc", "", "a name is"},
    {"a second name",           false, nullptr, "name pc", "pc.kbd", "a second name line"},
    {"a long description",      false, "description", "description 0123456789012345678901234567890123456789012345678901234567890", "pc.kbd", "description is"},
    {"a language in capitals",  false, "language", "language EN", "pc.kbd", "a language is"},
    {"no board line",           false, "board pc", "", "pc.kbd", "needs name, description, language and board"},
    {"two characters in one",   false, "chars z ", "chars z zz Z", "pc.kbd", "not a character: zz"},
    {"a control character",     false, "chars z ", "chars z \x01 Z", "pc.kbd", "not a character"},
    {"broken UTF-8",            false, "chars z ", "chars z \xC3 Z", "pc.kbd", "not a character"},
    {"a line-drawing character", false, "chars z ", "chars z \xE2\x95\x9A Z", "pc.kbd", "not a character"},
    {"a chars line too short",  false, "chars z ", "chars z z", "pc.kbd", "chars KEY UNSHIFTED SHIFTED"},
    {"a second chars line",     false, nullptr, "chars z z Z", "pc.kbd", "a second chars line"},
    {"a key the board lacks",   false, nullptr, "chars hash # ~", "pc.kbd", "the board has no key: hash"},
    {"characters for Space",    false, nullptr, "chars space x X", "pc.kbd", "types what its shape types"},
    {"a key left without",      false, "chars z ", "", "pc.kbd", "no chars line for key: z"},
    {"two keys, one character", false, "chars z ", "chars z a Z", "pc.kbd", "two keys type one character"},
    {"two keypad characters",   false, nullptr, "chars kp5 5 6", "pc.kbd", "a keypad key types one character"},
    {"a line too long",         false, nullptr, "# 01234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789", "pc.kbd", "line too long"},
    {"another board's name",    true,  "name pc", "name iso", "pc.board", "does not name it"},
    {"a record past the table", true,  "key  z ", "key  z 52 3 1 18 14 5 4 key 0", "pc.board", "not a record of this table"},
    {"a record placed twice",   true,  "key  z ", "key  z 45 3 1 18 14 5 4 key 0", "pc.board", "places twice: keyboard record 45"},
    {"a record left out",       true,  "key  z ", "", "pc.board", "leaves out: keyboard record 46"},
    {"frames over each other",  true,  "key  z ", "key  z 46 3 1 18 12 5 4 key 0", "pc.board", "lies over key"},
    {"past the screen",         true,  "key  z ", "key  z 46 3 1 22 14 5 4 key 0", "pc.board", "reaches past the screen"},
    {"too small for its shape", true,  "key  z ", "key  z 46 3 1 18 14 5 3 key 0", "pc.board", "too small"},
    {"an unknown shape",        true,  "key  z ", "key  z 46 3 1 18 14 5 4 round 0", "pc.board", "not a shape of this table"},
    {"a keypad shape up top",   true,  "key  z ", "key  z 46 3 1 18 14 5 4 pad 0", "pc.board", "not a shape of this table"},
    {"a finger too many",       true,  "key  z ", "key  z 46 3 1 18 14 5 4 key 10", "pc.board", "a finger is 0 to 9"},
    {"not a number",            true,  "key  z ", "key  z 46 3 one 18 14 5 4 key 0", "pc.board", "out of range: one"},
    {"Space at a letter's record", true, "key  space", "key  space 46 4 0 22 16 46 3 space 4", "pc.board", "record does not fit"},
    {"a third Shift key",       true,  nullptr, "key  mshift 49 3 5 1 0 9 4 shift 0", "pc.board", "places twice: keyboard record 49"},
    {"a keypad key without its character", true, "pad  kp5", "pad  kp5 5 2 5 11 37 5 4 pad 7", "pc.board", "character or label last"},
    {"a long label",            true,  nullptr, "key  caps - 0 0 0 0 5 3 picture 0 CAPSLOCK", "pc.board", "label is longer"},
    {"a key line too short",    true,  "key  z ", "key  z 46 3 1", "pc.board", "11 fields"},
    {"an altgr line too short", false, nullptr, "altgr q", "pc.kbd", "altgr KEY CHAR"},
    {"a dead AltGr",            false, nullptr, "altgr q dead:^", "pc.kbd", "AltGr has no dead keys"},
    {"AltGr on the space bar",  false, nullptr, "altgr space x", "pc.kbd", "only a character key"},
    {"AltGr on a key of the pad", false, nullptr, "altgr kp5 x", "pc.kbd", "only a character key"},
    {"AltGr the board lacks",   false, nullptr, "altgr hash x", "pc.kbd", "the board has no key: hash"},
    {"AltGr typing a key's own", false, nullptr, "altgr q a", "pc.kbd", "two keys type one character"},
    {"a compose line too short", false, nullptr, "compose ^ e", "pc.kbd", "compose ACCENT LETTER RESULT"},
    {"a compose without its dead key", false, nullptr, "compose ^ e \xC3\xAA", "pc.kbd", "no dead key"},
    {"a composed letter no key types", false, "chars grave", "chars grave dead:` ~\ncompose ` \xC3\xA9 \xC3\xA0", "pc.kbd", "no key types the letter"},
    {"a composed character a key types", false, "chars grave", "chars grave dead:` ~\ncompose ` x ~", "pc.kbd", "a key types what the line composes"},
    {"two lines composing one", false, "chars grave", "chars grave dead:` ~\ncompose ` a \xC3\xA0\ncompose ` e \xC3\xA0", "pc.kbd", "a second compose line"},
    {"an AltGr key with a record", true, nullptr, "key  altgr 3 4 1 22 63 7 3 altgr 4 AltGr", "pc.board", "record does not fit"},
    {"two AltGr keys",          true,  nullptr, "key  altgr - 4 1 22 63 7 3 altgr 4 AltGr\nkey  altgr2 - 4 1 22 71 7 3 altgr 4 AltGr", "pc.board", "a second AltGr key"},
};
// clang-format on

// The text with the fault planted.
std::string planted(std::string text, const FaultCase& c)
{
    // The added line goes straight behind the text, so the text has to end with a line feed or the
    // two would run together.
    if (c.line_starting == nullptr)
        return text + c.replacement + "\n";
    // Searching with the line feed in front finds the words only at the start of a line, not
    // inside a comment or a description. The match begins at that line feed, hence the + 1 on the
    // next line.
    std::size_t at = text.find(std::string("\n") + c.line_starting);
    at = at == std::string::npos ? 0 : at + 1;
    // The first line has no line feed before it, so the search above cannot find it; this is how
    // the "Vantorel" cases reach the header.
    if (text.compare(0, std::strlen(c.line_starting), c.line_starting) == 0)
        at = 0;
    // The range to replace runs up to and including the line's own line feed, so the line must
    // have one.
    std::size_t end = text.find('\n', at);
    // An empty replacement gets no line feed, so the line goes away altogether instead of leaving
    // a blank one, and the lines after it move up by one.
    std::string line = c.replacement[0] == '\0' ? "" : std::string(c.replacement) + "\n";
    return text.replace(at, end + 1 - at, line);
}

TEST(LayoutFile, DamagedTextsAreRefusedWithTheirLineAndReason)
{
    // Both texts are read once and kept unchanged; each case works on a copy.
    const std::string keyboard = data_text("pc.kbd");
    const std::string board = data_text("pc.board");
    for (const FaultCase& c : FAULTS) {
        SCOPED_TRACE(c.what);
        auto k = std::make_unique<KeyboardLayout>();
        // A new error for each case, so that the file and reason compared below cannot be left
        // over from the case before.
        LayoutError error;
        // Only one of the two texts takes the fault and the other stays as shipped, so a refusal
        // must come from what was planted.
        std::string kbd_text = c.in_board ? keyboard : planted(keyboard, c);
        std::string board_text = c.in_board ? planted(board, c) : board;
        // Guards against a row whose replacement equals the shipped line, which would test
        // nothing. Joining the texts covers a fault in either file with one comparison.
        ASSERT_NE(kbd_text + board_text, keyboard + board) << "the fault was not planted";
        EXPECT_FALSE(layout_read(kbd_text, board_text, k.get(), &error));
        EXPECT_STREQ(error.file, c.file);
        // Looks for a piece of the reason, so the rest of the wording may change. The line number
        // is not compared here; ErrorsNameTheFileAndLine does that for one fault.
        EXPECT_NE(std::string(error.reason).find(c.reason), std::string::npos) << error.reason;
    }
}

TEST(LayoutFile, ErrorsNameTheFileAndLine)
{
    std::string keyboard = data_text("pc.kbd");
    // Turns the blank after q into a second q, so at least one more blank must follow in pc.kbd to
    // keep the key name apart from the next field. "qq" is well formed, so only the board can show
    // it to be wrong, and the message must still name the line of the keyboard file.
    keyboard.replace(keyboard.find("chars q "), 8, "chars qq");
    auto k = std::make_unique<KeyboardLayout>();
    LayoutError error;
    EXPECT_FALSE(layout_read(keyboard, data_text("pc.board"), k.get(), &error));
    char text[160];
    layout_error_text(error, text, sizeof text);
    int line = 1;
    for (char c : keyboard.substr(0, keyboard.find("chars qq")))
        line += c == '\n' ? 1 : 0;
    EXPECT_EQ(std::string(text),
              "pc.kbd line " + std::to_string(line) + ": the board has no key: qq");
}

TEST(LayoutFile, LineEndsAndBlanksAreTakenAsTheyCome)
{
    // CR LF line ends, tabs between the fields of the chars lines, blanks after the last
    // field, and no line feed after the last line.
    std::string keyboard;
    // getline takes off each line feed, so the loop can put its own line end in place.
    std::istringstream lines(data_text("pc.kbd"));
    for (std::string line; std::getline(lines, line);) {
        // True only for lines that begin with "chars". The others keep their blanks, because a
        // description with tabs in it would no longer match the one compared below.
        if (line.rfind("chars", 0) == 0) {
            for (char& c : line)
                c = c == ' ' ? '\t' : c;
            line += "  \t";
        }
        keyboard += line + "\r\n";
    }
    // Takes off the last CR LF, so the text stops right behind its last line.
    keyboard.resize(keyboard.size() - 2);
    auto k = std::make_unique<KeyboardLayout>();
    LayoutError error;
    EXPECT_TRUE(layout_read(keyboard, data_text("pc.board"), k.get(), &error)) << error.reason;
    // A carriage return taken as part of the line would show up at the end of the description.
    EXPECT_STREQ(k->description, "The PC keyboard: backslash left of Z, a tall Enter");
    // Shows that runs of tabs part the fields just as runs of blanks do.
    EXPECT_EQ(find_named(*k, "z")->shifted, 'Z');
    // Nothing at all, and a header alone, are refused.
    EXPECT_FALSE(layout_read("", data_text("pc.board"), k.get(), &error));
    EXPECT_FALSE(layout_read("Vantorel Keyloom keyboard format 1\n", data_text("pc.board"), k.get(),
                             &error));
    EXPECT_EQ(error.line, 0);
}

TEST(LayoutFile, NamesAreShortAndPlain)
{
    // The last name has 15 characters, the most LAYOUT_NAME_MAX allows; the same run with one more
    // letter, 16, is among the refused names below.
    for (const char* good : {"pc", "us-dvorak", "de", "a1-b2", "abcdefghijklmno"})
        EXPECT_TRUE(layout_name_valid(good)) << good;
    // A name becomes part of a file name, <name>.kbd or <name>.board, so dots, slashes, blanks and
    // capitals are refused. The last one is an é in UTF-8, whose two bytes both lie outside a-z.
    for (const char* bad : {"", "US", "../pc", "pc.kbd", "a b", "abcdefghijklmnop", "d\xC3\xA9"})
        EXPECT_FALSE(layout_name_valid(bad)) << bad;
}

} // namespace
