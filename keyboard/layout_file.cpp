// Keyboard files read into a KeyboardLayout. The reader takes the text as it comes from the
// disk, so it trusts nothing: every line is bounded, every number range-checked, every key
// checked against the others (records each placed once, frames inside the screen and never
// over each other, characters typed by one key only), and the first fault refuses the whole.
// Layer: keyboard. Uses platform/code_page.h, platform/text_lines.h.
#include "keyboard/layout_file.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "platform/code_page.h"
#include "platform/text_lines.h"

namespace {

constexpr std::string_view KEYBOARD_HEADER = "Vantorel Keyloom keyboard format ";
constexpr std::string_view BOARD_HEADER = "Vantorel Keyloom board format ";
constexpr std::string_view FORMAT_VERSION = "1";
constexpr std::size_t LAYOUT_LINE_MAX = 255; // bytes of a line, the line feed left out
constexpr int LAYOUT_FIELD_MAX = 13;         // one more than the longest line has
constexpr int SCREEN_LINES = 25;
constexpr int SCREEN_COLS = 80;
constexpr std::int16_t RECORD_SHIFT = 49;
constexpr std::int16_t RECORD_PAD_BACKSPACE = 13;
constexpr std::int16_t RECORD_PAD_ENTER = 14;

// Which table a shape belongs to.
enum ShapeTables : std::uint8_t { ON_MAIN = 1, ON_PAD = 2 };

// Columns: word, shape, kind, tables, smallest width, smallest height, characters it types.
struct ShapeRow {
    std::string_view word;
    KeyShape shape;
    std::int16_t kind;
    std::uint8_t tables;
    int min_width;
    int min_height;
    std::uint8_t types; // special keys type this; 0: the key's own characters
};

// clang-format off
constexpr ShapeRow SHAPES[] = {
    {"key",       KeyShape::KEY,       0, ON_MAIN,          3,  4, 0   },
    {"home",      KeyShape::HOME,      0, ON_MAIN,          3,  4, 0   },
    {"wide",      KeyShape::WIDE,      6, ON_MAIN,          3,  4, 0   },
    {"space",     KeyShape::SPACE,     1, ON_MAIN,          20, 3, ' ' },
    {"tab",       KeyShape::TAB,       2, ON_MAIN,          5,  4, '\t'},
    {"shift",     KeyShape::SHIFT,     3, ON_MAIN,          7,  4, '\n'},
    {"backspace", KeyShape::BACKSPACE, 4, ON_MAIN | ON_PAD, 8,  4, '\b'},
    {"enter",     KeyShape::ENTER,     5, ON_MAIN | ON_PAD, 5,  3, '\r'},
    {"pad",       KeyShape::PAD,       0, ON_PAD,           3,  3, 0   },
    {"pad-zero",  KeyShape::PAD_ZERO,  7, ON_PAD,           3,  3, 0   },
    {"pad-point", KeyShape::PAD_POINT, 8, ON_PAD,           3,  3, 0   },
    {"pad-tall",  KeyShape::PAD_TALL,  9, ON_PAD,           5,  3, 0   },
    {"picture",   KeyShape::PICTURE,   0, ON_MAIN | ON_PAD, 3,  3, 0   },
    {"altgr",     KeyShape::ALTGR,     0, ON_MAIN,          3,  3, 0   },
};
// clang-format on

// The reader's place in one text.
struct LayoutReader {
    std::string_view text;
    std::size_t at = 0;
    int line = 0;
    LayoutError* error = nullptr;
};

// The fields of one line.
struct LayoutFields {
    std::string_view field[LAYOUT_FIELD_MAX];
    int count = 0;
};

bool layout_fail(LayoutReader& r, const char* reason, std::string_view what = {})
{
    r.error->line = r.line;
    if (what.empty())
        std::snprintf(r.error->reason, sizeof r.error->reason, "%s", reason);
    else
        std::snprintf(r.error->reason, sizeof r.error->reason, "%s: %.*s", reason,
                      static_cast<int>(what.size() > 24 ? 24 : what.size()), what.data());
    return false;
}

// The next line without its line feed and a CR before it; false at the end of the text.
bool layout_next_line(LayoutReader& r, std::string_view* line, bool* too_long)
{
    TextLine next;
    if (!text_next_line(r.text, &r.at, &next))
        return false;
    *line = next.text;
    ++r.line;
    *too_long = line->size() > LAYOUT_LINE_MAX;
    return true;
}

bool layout_blank(char c)
{
    return c == ' ' || c == '\t';
}

// Splits a line at blanks; more fields than a line may have are counted, not kept.
LayoutFields layout_split(std::string_view line)
{
    LayoutFields f;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && layout_blank(line[i]))
            ++i;
        std::size_t start = i;
        while (i < line.size() && !layout_blank(line[i]))
            ++i;
        if (i > start) {
            if (f.count < LAYOUT_FIELD_MAX)
                f.field[f.count] = line.substr(start, i - start);
            ++f.count;
        }
    }
    return f;
}

// The rest of a line after its first field, blanks trimmed.
std::string_view layout_rest(std::string_view line, std::string_view first)
{
    std::size_t i = static_cast<std::size_t>(first.data() - line.data()) + first.size();
    while (i < line.size() && layout_blank(line[i]))
        ++i;
    std::size_t end = line.size();
    while (end > i && layout_blank(line[end - 1]))
        --end;
    return line.substr(i, end - i);
}

bool layout_number(std::string_view s, int low, int high, int* out)
{
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || value < low || value > high)
        return false;
    *out = value;
    return true;
}

// The length of the UTF-8 character at s[0], or 0 when it is malformed (overlong forms,
// surrogates and characters past U+FFFF included: the code page has nothing there).
std::size_t layout_utf8_length(std::string_view s, std::uint32_t* cp)
{
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    if (s.empty())
        return 0;
    std::uint8_t lead = byte(0);
    std::size_t n = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (n == 0 || n > s.size())
        return 0;
    std::uint32_t value = n == 1 ? lead : n == 2 ? lead & 0x1Fu : lead & 0x0Fu;
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    if ((n == 2 && value < 0x80) ||
        (n == 3 && (value < 0x800 || (value >= 0xD800 && value < 0xE000))))
        return 0;
    *cp = value;
    return n;
}

// One character's byte in the code page: 0 when the code page lacks it.
std::uint8_t layout_code_page_byte(std::string_view utf8)
{
    if (utf8.size() == 1)
        return static_cast<std::uint8_t>(utf8[0]); // ASCII is itself in the code page
    std::string out;
    if (!code_page_from_utf8(utf8, &out) || out.size() != 1)
        return LAYOUT_NO_CHAR;
    return static_cast<std::uint8_t>(out[0]);
}

// Columns: character the code page lacks, the look-alike a key's picture shows for it. Any
// other character the code page lacks is shown as LAYOUT_STAND_IN, a small square.
constexpr std::pair<std::uint32_t, std::uint8_t> LOOK_ALIKES[] = {
    {0x00B4, '\''}, // the acute accent
    {0x00A8, '"' }, // the diaeresis
    {0x02DC, '~' }, // the small tilde
};

// What a key's picture shows for a character: itself, else its look-alike or the stand-in.
std::uint8_t layout_legend(std::uint32_t cp, std::uint8_t ch)
{
    if (ch != LAYOUT_NO_CHAR)
        return ch;
    for (auto [lacking, shown] : LOOK_ALIKES)
        if (lacking == cp)
            return shown;
    return LAYOUT_STAND_IN;
}

// A character field: one UTF-8 character, "none" or "dead:" and one character, with the
// legend the picture shows for it (*accent, when asked, gets the character's Unicode value).
// Control characters, the no-break space (code 255, the end marker of the tables) and the
// code page's line and block characters are refused.
bool layout_char(std::string_view tok, std::uint8_t* ch, bool* dead, std::uint8_t* legend,
                 std::uint32_t* accent = nullptr)
{
    *dead = false;
    *legend = LAYOUT_NO_CHAR;
    if (tok == "none") {
        *ch = LAYOUT_NO_CHAR;
        return true;
    }
    if (tok.size() > 5 && tok.substr(0, 5) == "dead:") {
        *dead = true;
        tok.remove_prefix(5);
    }
    std::uint32_t cp = 0;
    std::size_t n = layout_utf8_length(tok, &cp);
    if (n == 0 || n != tok.size() || cp < 0x21 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) ||
        cp == 0xA0)
        return false;
    *ch = layout_code_page_byte(tok);
    *legend = layout_legend(cp, *ch);
    if (accent != nullptr)
        *accent = cp;
    // The line and block characters: no keyboard types them, and some share their bytes with
    // the key codes of Home, End, PgUp, PgDn, F1 and F2.
    return *ch < 0xB0 || *ch > 0xDF;
}

// Copies UTF-8 text into code page 437 (a character the code page lacks becomes "?");
// false when it is malformed, holds a control character or is longer than max characters.
bool layout_text(std::string_view utf8, char* out, int max)
{
    int count = 0;
    while (!utf8.empty()) {
        std::uint32_t cp = 0;
        std::size_t n = layout_utf8_length(utf8, &cp);
        if (n == 0 || cp < 0x20 || cp == 0x7F || count == max)
            return false;
        std::uint8_t b = layout_code_page_byte(utf8.substr(0, n));
        out[count++] = static_cast<char>(b == LAYOUT_NO_CHAR || b == 0xFF ? '?' : b);
        utf8.remove_prefix(n);
    }
    out[count] = '\0';
    return count > 0;
}

void layout_copy_name(std::string_view name, char* out)
{
    std::memcpy(out, name.data(), name.size());
    out[name.size()] = '\0';
}

const ShapeRow* layout_shape(std::string_view word)
{
    for (const ShapeRow& row : SHAPES)
        if (row.word == word)
            return &row;
    return nullptr;
}

const ShapeRow& layout_shape_row(KeyShape shape)
{
    for (const ShapeRow& row : SHAPES)
        if (row.shape == shape)
            return row;
    return SHAPES[0];
}

// Reads the header line and says whether it is this kind of file in this version.
bool layout_header(LayoutReader& r, std::string_view header)
{
    std::string_view line;
    bool too_long = false;
    if (!layout_next_line(r, &line, &too_long) || line.substr(0, header.size()) != header)
        return layout_fail(r, header == KEYBOARD_HEADER ? "not a keyboard file of this program"
                                                        : "not a board file of this program");
    if (line.substr(header.size()) != FORMAT_VERSION)
        return layout_fail(r, "a format this version does not know", line.substr(header.size()));
    return true;
}

// The next line that is neither blank nor a comment, split; false at the end of the text.
bool layout_next_fields(LayoutReader& r, std::string_view* line, LayoutFields* f, bool* ok)
{
    bool too_long = false;
    while (layout_next_line(r, line, &too_long)) {
        if (too_long) {
            *ok = layout_fail(r, "line too long");
            return false;
        }
        std::size_t first = line->find_first_not_of(" \t");
        if (first == std::string_view::npos || (*line)[first] == '#')
            continue; // blank or a comment: most of the PC keyboard's text
        *f = layout_split(*line);
        return true;
    }
    return false;
}

// A name or description line, the same in both kinds of file.
bool layout_common_line(LayoutReader& r, std::string_view line, const LayoutFields& f, char* name,
                        char* description, bool* taken)
{
    *taken = true;
    if (f.field[0] == "name") {
        if (*name != '\0')
            return layout_fail(r, "a second name line");
        if (f.count != 2 || !layout_name_valid(f.field[1]))
            return layout_fail(r, "a name is 1 to 15 of a-z, 0-9 and -");
        layout_copy_name(f.field[1], name);
        return true;
    }
    if (f.field[0] == "description") {
        if (*description != '\0')
            return layout_fail(r, "a second description line");
        if (!layout_text(layout_rest(line, f.field[0]), description, LAYOUT_DESCRIPTION_MAX))
            return layout_fail(r, "a description is 1 to 60 characters of text");
        return true;
    }
    *taken = false;
    return true;
}

bool layout_chars_line(LayoutReader& r, const LayoutFields& f, KeyboardLayout* k)
{
    if (f.count != 4)
        return layout_fail(r, "a chars line is: chars KEY UNSHIFTED SHIFTED");
    if (!layout_name_valid(f.field[1]))
        return layout_fail(r, "not a key name", f.field[1]);
    if (k->chars_count == static_cast<int>(std::size(k->chars)))
        return layout_fail(r, "too many chars lines");
    for (int i = 0; i < k->chars_count; ++i)
        if (f.field[1] == k->chars[i].key)
            return layout_fail(r, "a second chars line for key", f.field[1]);
    LayoutChars& c = k->chars[k->chars_count];
    layout_copy_name(f.field[1], c.key);
    if (!layout_char(f.field[2], &c.unshifted, &c.unshifted_dead, &c.unshifted_legend,
                     &c.unshifted_accent))
        return layout_fail(r, "not a character", f.field[2]);
    if (!layout_char(f.field[3], &c.shifted, &c.shifted_dead, &c.shifted_legend,
                     &c.shifted_accent))
        return layout_fail(r, "not a character", f.field[3]);
    c.unshifted_accent = c.unshifted_dead ? c.unshifted_accent : 0;
    c.shifted_accent = c.shifted_dead ? c.shifted_accent : 0;
    c.line = r.line;
    ++k->chars_count;
    return true;
}

// altgr KEY CHAR: the character a key types with AltGr ("none" for one the code page lacks
// is the same as no line).
bool layout_altgr_line(LayoutReader& r, const LayoutFields& f, KeyboardLayout* k)
{
    if (f.count != 3)
        return layout_fail(r, "an altgr line is: altgr KEY CHAR");
    if (!layout_name_valid(f.field[1]))
        return layout_fail(r, "not a key name", f.field[1]);
    if (k->altgr_count == static_cast<int>(std::size(k->altgrs)))
        return layout_fail(r, "too many altgr lines");
    for (int i = 0; i < k->altgr_count; ++i)
        if (f.field[1] == k->altgrs[i].key)
            return layout_fail(r, "a second altgr line for key", f.field[1]);
    LayoutAltGr& a = k->altgrs[k->altgr_count];
    bool dead = false;
    std::uint8_t legend = 0;
    if (!layout_char(f.field[2], &a.altgr, &dead, &legend) || dead)
        return layout_fail(r, "not a character (AltGr has no dead keys here)", f.field[2]);
    layout_copy_name(f.field[1], a.key);
    a.line = r.line;
    ++k->altgr_count;
    return true;
}

// compose ACCENT LETTER RESULT: the accent of a dead key, as its dead: field shows it, the
// letter struck after it and the character they make. A result the code page lacks (the
// German ŝ, say) is checked and left out: the terminal delivers something no key makes.
bool layout_compose_line(LayoutReader& r, const LayoutFields& f, KeyboardLayout* k)
{
    if (f.count != 4)
        return layout_fail(r, "a compose line is: compose ACCENT LETTER RESULT");
    LayoutCompose c;
    bool dead = false;
    std::uint8_t legend = 0;
    if (!layout_char(f.field[1], &c.letter, &dead, &legend, &c.accent) || dead)
        return layout_fail(r, "not an accent", f.field[1]);
    if (!layout_char(f.field[2], &c.letter, &dead, &legend) || dead || c.letter == LAYOUT_NO_CHAR)
        return layout_fail(r, "not a letter of the code page", f.field[2]);
    if (!layout_char(f.field[3], &c.result, &dead, &legend) || dead)
        return layout_fail(r, "not a character", f.field[3]);
    if (c.result == LAYOUT_NO_CHAR)
        return true;
    if (k->compose_count == LAYOUT_COMPOSE_MAX)
        return layout_fail(r, "too many compose lines");
    c.line = r.line;
    k->composes[k->compose_count++] = c;
    return true;
}

bool layout_keyboard_line(LayoutReader& r, std::string_view line, const LayoutFields& f,
                          KeyboardLayout* k)
{
    bool taken = false;
    if (!layout_common_line(r, line, f, k->name, k->description, &taken))
        return false;
    if (taken)
        return true;
    std::string_view word = f.field[0];
    if (word == "chars")
        return layout_chars_line(r, f, k);
    if (word == "altgr")
        return layout_altgr_line(r, f, k);
    if (word == "compose")
        return layout_compose_line(r, f, k);
    if (word == "language") {
        if (k->language[0] != '\0')
            return layout_fail(r, "a second language line");
        std::string_view code = f.count == 2 ? f.field[1] : std::string_view{};
        if (code.size() != 2 || code[0] < 'a' || code[0] > 'z' || code[1] < 'a' || code[1] > 'z')
            return layout_fail(r, "a language is two small letters (en, de, fr)");
        layout_copy_name(code, k->language);
        return true;
    }
    if (word == "board") {
        if (k->board[0] != '\0')
            return layout_fail(r, "a second board line");
        if (f.count != 2 || !layout_name_valid(f.field[1]))
            return layout_fail(r, "a board is named like a keyboard");
        layout_copy_name(f.field[1], k->board);
        return true;
    }
    return layout_fail(r, "not a line of a keyboard file", word);
}

// The fields of a key or pad line after its shape: the character of a keypad key, the label
// of a picture key.
bool layout_key_tail(LayoutReader& r, const LayoutFields& f, LayoutKey* key)
{
    bool pad_char = key->shape == KeyShape::PAD || key->shape == KeyShape::PAD_ZERO ||
                    key->shape == KeyShape::PAD_POINT || key->shape == KeyShape::PAD_TALL;
    bool labelled = key->shape == KeyShape::PICTURE || key->shape == KeyShape::ALTGR;
    bool wants = pad_char || labelled;
    if (f.count != (wants ? 12 : 11))
        return layout_fail(r, wants ? "this key needs its character or label last"
                                    : "a key line has 11 fields");
    if (labelled) {
        std::string_view label = f.field[11];
        if (label.size() > LAYOUT_LABEL_MAX ||
            label.size() + 2 > static_cast<std::size_t>(key->box.width))
            return layout_fail(r, "the label is longer than its key", label);
        for (char c : label)
            if (c < 0x21 || c > 0x7E)
                return layout_fail(r, "a label is ASCII", label);
        layout_copy_name(label, key->label);
        return true;
    }
    if (pad_char) {
        bool dead = false;
        if (!layout_char(f.field[11], &key->unshifted, &dead, &key->unshifted_legend) || dead ||
            key->unshifted == LAYOUT_NO_CHAR)
            return layout_fail(r, "a keypad key types one character", f.field[11]);
        key->shifted = key->unshifted;
        key->shifted_legend = key->unshifted_legend;
        key->has_chars = true;
    }
    return true;
}

// Which records fit which shapes: the special keys have records of their own, the others the
// records below them, and a picture none.
bool layout_record_fits(bool pad, std::int16_t record, KeyShape shape)
{
    if (shape == KeyShape::PICTURE || shape == KeyShape::ALTGR)
        return record == LAYOUT_NO_RECORD;
    if (pad) {
        if (record == RECORD_PAD_BACKSPACE || shape == KeyShape::BACKSPACE)
            return record == RECORD_PAD_BACKSPACE && shape == KeyShape::BACKSPACE;
        if (record == RECORD_PAD_ENTER || shape == KeyShape::ENTER)
            return record == RECORD_PAD_ENTER && shape == KeyShape::ENTER;
        return true;
    }
    // Columns: record, shape. The special keys end the typewriter table, in this order.
    constexpr std::pair<std::int16_t, KeyShape> SPECIAL[] = {
        {47,           KeyShape::SPACE    },
        {48,           KeyShape::TAB      },
        {RECORD_SHIFT, KeyShape::SHIFT    },
        {50,           KeyShape::BACKSPACE},
        {51,           KeyShape::ENTER    },
    };
    for (auto [special_record, special_shape] : SPECIAL)
        if (record == special_record || shape == special_shape)
            return record == special_record && shape == special_shape;
    return true;
}

bool layout_key_line(LayoutReader& r, const LayoutFields& f, bool pad, KeyboardLayout* k)
{
    int& count = pad ? k->pad_count : k->key_count;
    LayoutKey* keys = pad ? k->pads : k->keys;
    if (count == (pad ? LAYOUT_MAX_PADS : LAYOUT_MAX_KEYS))
        return layout_fail(r, "too many keys");
    if (f.count < 11)
        return layout_fail(r, "a key line has 11 fields");
    LayoutKey key;
    key.line = r.line;
    if (!layout_name_valid(f.field[1]))
        return layout_fail(r, "not a key name", f.field[1]);
    layout_copy_name(f.field[1], key.name);
    int record = LAYOUT_NO_RECORD;
    if (f.field[2] != "-" &&
        !layout_number(f.field[2], 0, pad ? LAYOUT_PAD_RECORDS - 1 : LAYOUT_MAIN_RECORDS - 1,
                       &record))
        return layout_fail(r, "not a record of this table", f.field[2]);
    int v[6] = {};
    constexpr int LOW[6] = {0, -9, 0, 0, 1, 1};
    constexpr int HIGH[6] = {4, 30, SCREEN_LINES - 1, SCREEN_COLS - 1, SCREEN_COLS, SCREEN_LINES};
    for (int i = 0; i < 6; ++i)
        if (!layout_number(f.field[3 + i], LOW[i], HIGH[i], &v[i]))
            return layout_fail(r, "a number out of range", f.field[3 + i]);
    const ShapeRow* shape = layout_shape(f.field[9]);
    if (shape == nullptr || (shape->tables & (pad ? ON_PAD : ON_MAIN)) == 0)
        return layout_fail(r, "not a shape of this table", f.field[9]);
    int finger = 0;
    if (!layout_number(f.field[10], 0, 9, &finger))
        return layout_fail(r, "a finger is 0 to 9", f.field[10]);
    key.record = static_cast<std::int16_t>(record);
    key.row = static_cast<std::int16_t>(v[0]);
    key.col = static_cast<std::int16_t>(v[1]);
    key.box = KeyBox{v[2], v[3], v[5], v[4]};
    key.shape = shape->shape;
    key.finger = static_cast<std::uint16_t>(finger);
    if (key.box.top + key.box.height > SCREEN_LINES || key.box.left + key.box.width > SCREEN_COLS)
        return layout_fail(r, "the key reaches past the screen", key.name);
    bool drawn = !(pad && key.shape == KeyShape::BACKSPACE);
    if (drawn && (key.box.width < shape->min_width || key.box.height < shape->min_height))
        return layout_fail(r, "the key is too small for its shape", key.name);
    if (!layout_record_fits(pad, key.record, key.shape))
        return layout_fail(r, "this record does not fit the shape", key.name);
    if (shape->types != 0) {
        key.unshifted = key.shifted = shape->types;
        key.unshifted_legend = key.shifted_legend = shape->types;
        key.has_chars = true;
    }
    for (int i = 0; i < count; ++i)
        if (std::strcmp(keys[i].name, key.name) == 0)
            return layout_fail(r, "a second key of this name", key.name);
    if (!layout_key_tail(r, f, &key))
        return false;
    keys[count++] = key;
    return true;
}

bool layout_board_line(LayoutReader& r, std::string_view line, const LayoutFields& f,
                       KeyboardLayout* k, char* name, char* description)
{
    bool taken = false;
    if (!layout_common_line(r, line, f, name, description, &taken))
        return false;
    if (taken)
        return true;
    if (f.field[0] == "key" || f.field[0] == "pad")
        return layout_key_line(r, f, f.field[0] == "pad", k);
    return layout_fail(r, "not a line of a board file", f.field[0]);
}

bool layout_overlap(const KeyBox& a, const KeyBox& b)
{
    return a.top < b.top + b.height && b.top < a.top + a.height && a.left < b.left + b.width &&
           b.left < a.left + a.width;
}

// The whole table's checks: records placed once (Shift twice), frames apart, counts bounded.
bool layout_check_table(LayoutReader& r, const LayoutKey* keys, int count, bool pad)
{
    int placed[LAYOUT_MAIN_RECORDS] = {};
    int extras = 0;
    int pictures = 0;
    int altgr = 0;
    for (int i = 0; i < count; ++i) {
        const LayoutKey& a = keys[i];
        r.line = a.line;
        if (a.record != LAYOUT_NO_RECORD)
            ++placed[a.record];
        else if (a.shape == KeyShape::PICTURE)
            ++pictures;
        else if (a.shape != KeyShape::ALTGR)
            ++extras;
        else if (++altgr > 1)
            return layout_fail(r, "a second AltGr key");
        bool drawn = !(pad && a.shape == KeyShape::BACKSPACE);
        for (int j = 0; j < i && drawn; ++j)
            if (!(pad && keys[j].shape == KeyShape::BACKSPACE) &&
                layout_overlap(a.box, keys[j].box))
                return layout_fail(r, "the key lies over key", keys[j].name);
    }
    r.line = 0;
    if (extras > LAYOUT_EXTRA_MAX || pictures > LAYOUT_PICTURE_MAX)
        return layout_fail(r, "too many keys outside the table");
    int records = pad ? LAYOUT_PAD_RECORDS : LAYOUT_MAIN_RECORDS;
    for (int rec = 0; rec < records; ++rec) {
        int want = !pad && rec == RECORD_SHIFT ? 2 : 1;
        if (placed[rec] != want) {
            char what[40];
            std::snprintf(what, sizeof what, "%s record %d", pad ? "keypad" : "keyboard", rec);
            return layout_fail(
                r, placed[rec] < want ? "the board leaves out" : "the board places twice", what);
        }
    }
    return true;
}

LayoutKey* layout_find_key(KeyboardLayout* k, std::string_view name, bool* pad)
{
    for (int i = 0; i < k->key_count; ++i)
        if (name == k->keys[i].name) {
            *pad = false;
            return &k->keys[i];
        }
    for (int i = 0; i < k->pad_count; ++i)
        if (name == k->pads[i].name) {
            *pad = true;
            return &k->pads[i];
        }
    return nullptr;
}

// Gives every chars line's characters to its key.
bool layout_apply_chars(LayoutReader& r, KeyboardLayout* k)
{
    for (int i = 0; i < k->chars_count; ++i) {
        const LayoutChars& c = k->chars[i];
        r.line = c.line;
        bool pad = false;
        LayoutKey* key = layout_find_key(k, c.key, &pad);
        if (key == nullptr)
            return layout_fail(r, "the board has no key", c.key);
        if (layout_shape_row(key->shape).types != 0 || key->shape == KeyShape::PICTURE ||
            key->shape == KeyShape::ALTGR)
            return layout_fail(r, "this key types what its shape types", c.key);
        if (pad && (c.unshifted != c.shifted || c.unshifted == LAYOUT_NO_CHAR || c.unshifted_dead ||
                    c.shifted_dead))
            return layout_fail(r, "a keypad key types one character", c.key);
        key->unshifted = c.unshifted;
        key->shifted = c.shifted;
        key->unshifted_dead = c.unshifted_dead;
        key->shifted_dead = c.shifted_dead;
        key->unshifted_legend = c.unshifted_legend;
        key->shifted_legend = c.shifted_legend;
        key->unshifted_accent = c.unshifted_accent;
        key->shifted_accent = c.shifted_accent;
        key->has_chars = true;
    }
    return true;
}

// Gives every altgr line's character to its key, an ordinary key of the typewriter keyboard.
bool layout_apply_altgr(LayoutReader& r, KeyboardLayout* k)
{
    for (int i = 0; i < k->altgr_count; ++i) {
        const LayoutAltGr& a = k->altgrs[i];
        r.line = a.line;
        bool pad = false;
        LayoutKey* key = layout_find_key(k, a.key, &pad);
        if (key == nullptr)
            return layout_fail(r, "the board has no key", a.key);
        if (pad || layout_shape_kind(key->shape) != 0 || layout_shape_row(key->shape).types != 0 ||
            key->shape == KeyShape::PICTURE || key->shape == KeyShape::ALTGR)
            return layout_fail(r, "only a character key of the typewriter keyboard has AltGr",
                               a.key);
        key->altgr = a.altgr;
    }
    return true;
}

// The key of the typewriter keyboard that types c with Shift or without (not as a dead key).
int layout_typing_key(const KeyboardLayout& k, std::uint8_t c)
{
    for (int i = 0; i < k.key_count; ++i) {
        const LayoutKey& key = k.keys[i];
        if ((key.unshifted == c && !key.unshifted_dead) || (key.shifted == c && !key.shifted_dead))
            return i;
    }
    return -1;
}

// Finds the dead key of every compose line and checks what it makes: a letter some key types,
// a result no key types and no other line makes.
bool layout_apply_compose(LayoutReader& r, KeyboardLayout* k)
{
    for (int i = 0; i < k->compose_count; ++i) {
        LayoutCompose& c = k->composes[i];
        r.line = c.line;
        for (int j = 0; j < k->key_count && c.dead_key < 0; ++j) {
            const LayoutKey& key = k->keys[j];
            bool shifted = key.shifted_dead && key.shifted_accent == c.accent;
            if (shifted || (key.unshifted_dead && key.unshifted_accent == c.accent)) {
                c.dead_key = static_cast<std::int16_t>(j);
                c.dead_shifted = shifted;
            }
        }
        if (c.dead_key < 0)
            return layout_fail(r, "no dead key of the keyboard shows this accent");
        if (layout_typing_key(*k, c.letter) < 0)
            return layout_fail(r, "no key types the letter");
        for (int j = 0; j < i; ++j)
            if (k->composes[j].result == c.result)
                return layout_fail(r, "a second compose line makes one character");
    }
    return true;
}

// Every character key has its characters, and no character is typed by two keys of a table
// (the first would always be found).
bool layout_check_chars(LayoutReader& r, const LayoutKey* keys, int count)
{
    const LayoutKey* owner[256] = {};
    bool shift_seen = false; // the two Shift keys are one entry
    for (int i = 0; i < count; ++i) {
        const LayoutKey& key = keys[i];
        if (key.shape == KeyShape::PICTURE || key.shape == KeyShape::ALTGR ||
            (key.shape == KeyShape::SHIFT && shift_seen))
            continue;
        shift_seen = shift_seen || key.shape == KeyShape::SHIFT;
        if (!key.has_chars)
            return layout_fail(r, "no chars line for key", key.name);
        for (std::uint8_t ch : {key.unshifted, key.shifted, key.altgr}) {
            if (ch == LAYOUT_NO_CHAR || owner[ch] == &key)
                continue;
            if (owner[ch] != nullptr)
                return layout_fail(r, "two keys type one character: keys", key.name);
            owner[ch] = &key;
        }
    }
    return true;
}

// A composed character is typed by no key: the key would always be found first.
bool layout_check_composed(LayoutReader& r, const KeyboardLayout& k)
{
    for (int i = 0; i < k.compose_count; ++i) {
        std::uint8_t c = k.composes[i].result;
        r.line = k.composes[i].line;
        for (int j = 0; j < k.key_count; ++j) {
            const LayoutKey& key = k.keys[j];
            if (key.unshifted == c || key.shifted == c || key.altgr == c)
                return layout_fail(r, "a key types what the line composes: key", key.name);
        }
    }
    r.line = 0;
    return true;
}

void layout_note_file(LayoutError* error, const char* name, const char* ending)
{
    std::snprintf(error->file, sizeof error->file, "%s%s", name, ending);
}

} // namespace

bool layout_name_valid(std::string_view name)
{
    if (name.empty() || name.size() > LAYOUT_NAME_MAX)
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

std::int16_t layout_shape_kind(KeyShape shape)
{
    return layout_shape_row(shape).kind;
}

bool layout_read_keyboard(std::string_view text, KeyboardLayout* layout, LayoutError* error)
{
    *layout = KeyboardLayout{};
    *error = LayoutError{};
    LayoutReader r{text, 0, 0, error};
    if (!layout_header(r, KEYBOARD_HEADER))
        return false;
    std::string_view line;
    LayoutFields f;
    bool ok = true;
    while (layout_next_fields(r, &line, &f, &ok)) {
        if (!layout_keyboard_line(r, line, f, layout))
            return false;
        if (layout->name[0] != '\0' && error->file[0] == '\0')
            layout_note_file(error, layout->name, ".kbd");
    }
    if (!ok)
        return false;
    r.line = 0;
    if (layout->name[0] == '\0' || layout->description[0] == '\0' || layout->language[0] == '\0' ||
        layout->board[0] == '\0')
        return layout_fail(r, "a keyboard needs name, description, language and board lines");
    return true;
}

bool layout_read_board(std::string_view text, KeyboardLayout* layout, LayoutError* error)
{
    *error = LayoutError{};
    layout_note_file(error, layout->board, ".board");
    LayoutReader r{text, 0, 0, error};
    if (!layout_header(r, BOARD_HEADER))
        return false;
    char name[LAYOUT_NAME_MAX + 1] = {};
    char description[LAYOUT_DESCRIPTION_MAX + 1] = {};
    std::string_view line;
    LayoutFields f;
    bool ok = true;
    layout->key_count = layout->pad_count = 0;
    while (layout_next_fields(r, &line, &f, &ok))
        if (!layout_board_line(r, line, f, layout, name, description))
            return false;
    if (!ok)
        return false;
    r.line = 0;
    if (std::strcmp(name, layout->board) != 0)
        return layout_fail(r, "the board's name line does not name it", layout->board);
    if (!layout_check_table(r, layout->keys, layout->key_count, false) ||
        !layout_check_table(r, layout->pads, layout->pad_count, true))
        return false;
    // The characters come from the keyboard's file: its faults are told as its own.
    layout_note_file(error, layout->name, ".kbd");
    if (!layout_apply_chars(r, layout) || !layout_apply_altgr(r, layout) ||
        !layout_apply_compose(r, layout))
        return false;
    r.line = 0;
    return layout_check_chars(r, layout->keys, layout->key_count) &&
           layout_check_chars(r, layout->pads, layout->pad_count) &&
           layout_check_composed(r, *layout);
}

bool layout_read(std::string_view keyboard_text, std::string_view board_text,
                 KeyboardLayout* layout, LayoutError* error)
{
    return layout_read_keyboard(keyboard_text, layout, error) &&
           layout_read_board(board_text, layout, error);
}

void layout_error_text(const LayoutError& error, char* out, int size)
{
    if (size <= 0)
        return;
    auto n = static_cast<std::size_t>(size);
    if (error.line > 0)
        std::snprintf(out, n, "%s line %d: %s", error.file, error.line, error.reason);
    else
        std::snprintf(out, n, "%s: %s", error.file, error.reason);
}
