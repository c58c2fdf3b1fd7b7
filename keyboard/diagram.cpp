// The keyboard diagram: each key is drawn by the routine its kind selects, in one of five
// display states ("K" frame, "N" normal labels, "H" struck labels, "R" reverse labels, "I"
// frame and reverse labels), straight into the cell grid at fixed screen positions. A key in
// diagram row r and column c has its label cells from line 4r + line origin and column
// 5c + column origin; its frame starts one line up and one column left. Drawing never moves
// the typing cursor. Uses keyboard/keys.h, toolkit/screen.h and the colour scheme.
#include "keyboard/diagram.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "keyboard/keys.h"
#include "student/colour_scheme.h"
#include "toolkit/screen.h"

namespace {

// Origin tables, one entry per diagram row 0 to 4.
constexpr std::int16_t MAIN_COL_ORIGIN[5] = {9, 11, 13, 10, 17};
constexpr std::int16_t MAIN_LINE_ORIGIN[5] = {7, 7, 7, 7, 7};
constexpr std::int16_t KEYPAD_COL_ORIGIN[5] = {13, 13, 13, 13, 13};
constexpr std::int16_t KEYPAD_LINE_ORIGIN[5] = {4, 4, 4, 4, 4};

constexpr int DIAGRAM_PITCH = 5;       // columns per key
constexpr int DIAGRAM_ROW_PITCH = 4;   // lines per row
constexpr int DIAGRAM_TAB_PITCH = 7;   // Tab's column
constexpr int DIAGRAM_SHIFT_PITCH = 9; // the left Shift key's column
constexpr int DIAGRAM_MAX_WIDTH = 46;  // the space bar's frame

// Code page 437 box characters.
constexpr char BOX_TOP_LEFT = '\xDA';
constexpr char BOX_TOP_RIGHT = '\xBF';
constexpr char BOX_BOTTOM_LEFT = '\xC0';
constexpr char BOX_BOTTOM_RIGHT = '\xD9';
constexpr char BOX_HORIZONTAL = '\xC4';
constexpr char BOX_VERTICAL = '\xB3';

constexpr const char* HOME_KEYS = "asdfjkl;";
constexpr const char* SPACE_BAR_LABEL = "             S P A C E    B A R             ";
constexpr const char* ENTER_ARROW = "\x11\xC4\xD9"; // an arrow pointing left into a corner

// A place on the screen: label line and column.
struct DiagramAnchor {
    int y;
    int x;
};

DiagramAnchor diagram_anchor(int row, int col, int pitch)
{
    assert(row >= 0 && row < 5); // rows come from the key tables
    return {DIAGRAM_ROW_PITCH * row + g_diagram.line_origin[row],
            pitch * col + g_diagram.col_origin[row]};
}

bool diagram_draws_frame(char s)
{
    return s == 'K' || s == 'I';
}

bool diagram_draws_reverse(char s)
{
    return s == 'R' || s == 'I';
}

// The label attribute of state "N" or "H"; -1 for any other state.
int diagram_plain_attr(char s)
{
    if (s == 'N')
        return g_scheme.key_normal;
    if (s == 'H')
        return g_scheme.key_struck;
    return -1;
}

// Draws a frame of width w and height h with its top-left corner at (top, left), the
// interior blanked.
void diagram_frame(int top, int left, int w, int h, int attr)
{
    char line[DIAGRAM_MAX_WIDTH + 1];
    if (w < 2 || w > DIAGRAM_MAX_WIDTH)
        return;
    for (int i = 0; i < h; ++i) {
        bool edge = i == 0 || i == h - 1;
        char fill = edge ? BOX_HORIZONTAL : ' ';
        std::memset(line, fill, static_cast<std::size_t>(w));
        line[0] = i == 0 ? BOX_TOP_LEFT : i == h - 1 ? BOX_BOTTOM_LEFT : BOX_VERTICAL;
        line[w - 1] = i == 0 ? BOX_TOP_RIGHT : i == h - 1 ? BOX_BOTTOM_RIGHT : BOX_VERTICAL;
        line[w] = '\0';
        text_put(top + i, left, attr, line);
    }
}

// The two label lines of a box whose face shows "<pad>c<pad>" on each line.
void diagram_two_labels(DiagramAnchor a, int attr, int pad, std::uint8_t top, std::uint8_t bottom)
{
    char line[8];
    std::snprintf(line, sizeof line, "%*s%c%*s", pad, "", static_cast<char>(top), pad, "");
    text_put(a.y, a.x, attr, line);
    std::snprintf(line, sizeof line, "%*s%c%*s", pad, "", static_cast<char>(bottom), pad, "");
    text_put(a.y + 1, a.x, attr, line);
}

// The Enter-key state after labels drawn in state s.
void diagram_note_enter(char s)
{
    if (diagram_plain_attr(s) >= 0)
        g_diagram.enter_state = 'N';
    else if (diagram_draws_reverse(s))
        g_diagram.enter_state = 'R';
}

// The steps every routine shares: frame for "K"/"I", plain labels for "N"/"H", reverse
// labels for "R"/"I", the cursor put back afterwards. The callbacks draw one part each; the
// labels get their attribute and the state a lit Shift pair is drawn in after them.
template <typename Frame, typename Labels> void diagram_draw(char s, Frame frame, Labels labels)
{
    cursor_save_page0();
    if (diagram_draws_frame(s))
        frame();
    if (int attr = diagram_plain_attr(s); attr >= 0)
        labels(attr, s);
    if (diagram_draws_reverse(s))
        labels(static_cast<int>(g_scheme.key_reverse), 'R');
    cursor_restore_page0();
}

// The Shift pair without the cursor handling, for the keys that light it as well (there is
// one cursor slot, so only the outermost routine saves and restores).
void diagram_shift_pair(char s)
{
    DiagramAnchor left =
        diagram_anchor(LEFT_SHIFT_POSITION.row, LEFT_SHIFT_POSITION.col, DIAGRAM_SHIFT_PITCH);
    DiagramAnchor right =
        diagram_anchor(RIGHT_SHIFT_POSITION.row, RIGHT_SHIFT_POSITION.col, DIAGRAM_PITCH);
    auto labels = [&](int attr) {
        for (DiagramAnchor a : {left, right}) {
            text_put(a.y, a.x, attr, "       ");
            text_put(a.y + 1, a.x, attr, " SHIFT ");
        }
    };
    if (diagram_draws_frame(s)) {
        diagram_frame(left.y - 1, left.x - 1, 9, 4, g_scheme.key_frame);
        diagram_frame(right.y - 1, right.x - 1, 9, 4, g_scheme.key_frame);
        g_diagram.shift_lit = 0;
    }
    if (int attr = diagram_plain_attr(s); attr >= 0 && g_diagram.shift_lit != 0) {
        labels(attr);
        g_diagram.shift_lit = 0;
    }
    if (diagram_draws_reverse(s) && g_diagram.shift_lit == 0) {
        labels(static_cast<int>(g_scheme.key_reverse));
        g_diagram.shift_lit = 1;
    }
}

// The Shift pair: both keys are one picture, lit at most once until turned back.
void draw_shift_pair(char s, KeyEntry* /*key*/, std::uint8_t /*asked*/)
{
    cursor_save_page0();
    diagram_shift_pair(s);
    cursor_restore_page0();
}

// A letter, digit or punctuation key; a shifted character asked for lights Shift as well.
void draw_ordinary(char s, KeyEntry* key, std::uint8_t asked)
{
    DiagramAnchor a = diagram_anchor(key->row, key->col, DIAGRAM_PITCH);
    bool shifted = asked == key->shifted;
    bool home = key->unshifted != 0 && std::strchr(HOME_KEYS, key->unshifted) != nullptr;
    int frame_attr = home ? g_scheme.home_frame : g_scheme.key_frame;
    diagram_draw(
        s,
        [&] {
            diagram_frame(a.y - 1, a.x - 1, 5, 4, frame_attr);
            if (shifted)
                diagram_shift_pair(s);
        },
        [&](int attr, char shift_state) {
            diagram_two_labels(a, attr, 1, key->shifted, key->unshifted);
            if (shifted)
                diagram_shift_pair(shift_state);
        });
}

// "]": drawn wider; its shifted character lights Shift after the labels only.
void draw_wide(char s, KeyEntry* key, std::uint8_t asked)
{
    DiagramAnchor a = diagram_anchor(key->row, key->col, DIAGRAM_PITCH);
    bool shifted = asked == key->shifted;
    diagram_draw(
        s, [&] { diagram_frame(a.y - 1, a.x - 1, 7, 4, g_scheme.key_frame); },
        [&](int attr, char shift_state) {
            diagram_two_labels(a, attr, 2, key->shifted, key->unshifted);
            if (shifted)
                diagram_shift_pair(shift_state);
        });
}

void draw_space_bar(char s, KeyEntry* key, std::uint8_t /*asked*/)
{
    DiagramAnchor a = diagram_anchor(key->row, key->col, DIAGRAM_PITCH);
    diagram_draw(
        s, [&] { diagram_frame(a.y - 1, a.x - 1, 46, 3, g_scheme.key_frame); },
        [&](int attr, char) { text_put(a.y, a.x, attr, SPACE_BAR_LABEL); });
}

void draw_tab(char s, KeyEntry* key, std::uint8_t /*asked*/)
{
    DiagramAnchor a = diagram_anchor(key->row, key->col, DIAGRAM_TAB_PITCH);
    diagram_draw(
        s, [&] { diagram_frame(a.y - 1, a.x - 1, 7, 4, g_scheme.key_frame); },
        [&](int attr, char) {
            text_put(a.y, a.x, attr, "     ");
            text_put(a.y + 1, a.x, attr, " TAB ");
        });
}

void draw_backspace(char s, KeyEntry* key, std::uint8_t /*asked*/)
{
    DiagramAnchor a = diagram_anchor(key->row, key->col, DIAGRAM_PITCH);
    diagram_draw(
        s, [&] { diagram_frame(a.y - 1, a.x - 1, 9, 4, g_scheme.key_frame); },
        [&](int attr, char) {
            text_put(a.y, a.x, attr, " BACK ");
            text_put(a.y + 1, a.x, attr, " SPACE");
        });
}

// The tall Enter key: its frame reaches five lines above the anchor.
void draw_enter(char s, KeyEntry* key, std::uint8_t /*asked*/)
{
    DiagramAnchor a = diagram_anchor(key->row, key->col, DIAGRAM_PITCH);
    diagram_draw(
        s, [&] { diagram_frame(a.y - 5, a.x - 1, 5, 8, g_scheme.key_frame); },
        [&](int attr, char) {
            for (int y = a.y - 4; y <= a.y + 1; ++y)
                text_put(y, a.x, attr, y == a.y - 1 ? ENTER_ARROW : "   ");
            diagram_note_enter(s);
        });
}

void draw_keypad(char s, KeyEntry* key, std::uint8_t /*asked*/)
{
    DiagramAnchor a = diagram_anchor(key->row, key->col, DIAGRAM_PITCH);
    diagram_draw(
        s, [&] { diagram_frame(a.y - 1, a.x - 1, 5, 4, g_scheme.key_frame); },
        [&](int attr, char) {
            char face[4] = {static_cast<char>(key->unshifted), ' ', ' ', '\0'};
            text_put(a.y, a.x, attr, face);
            text_put(a.y + 1, a.x, attr, "   ");
        });
}

// "0" and ".": two keys wide.
void draw_keypad_wide(char s, KeyEntry* key, std::uint8_t /*asked*/)
{
    DiagramAnchor a = diagram_anchor(key->row, key->col, DIAGRAM_PITCH);
    diagram_draw(
        s, [&] { diagram_frame(a.y - 1, a.x - 1, 10, 4, g_scheme.key_frame); },
        [&](int attr, char) {
            char face[9] = {
                static_cast<char>(key->unshifted), ' ', ' ', ' ', ' ', ' ', ' ', ' ', '\0'};
            text_put(a.y, a.x, attr, face);
            text_put(a.y + 1, a.x, attr, "        ");
        });
}

// "+": three rows tall; like Enter it tells that a diagram is on the screen.
void draw_keypad_tall(char s, KeyEntry* key, std::uint8_t /*asked*/)
{
    DiagramAnchor a = diagram_anchor(key->row, key->col, DIAGRAM_PITCH);
    diagram_draw(
        s, [&] { diagram_frame(a.y - 1, a.x - 1, 5, 12, g_scheme.key_frame); },
        [&](int attr, char) {
            for (int y = a.y; y <= a.y + 9; ++y)
                text_put(y, a.x, attr, y == a.y + 4 ? " + " : "   ");
            diagram_note_enter(s);
        });
}

// The keypad's Backspace has no picture.
void draw_nothing(char /*s*/, KeyEntry* /*key*/, std::uint8_t /*asked*/) {}

DrawRoutine diagram_main_routine(std::int16_t kind)
{
    switch (kind) {
    case KIND_SPACE:
        return draw_space_bar;
    case KIND_TAB:
        return draw_tab;
    case KIND_SHIFT:
        return draw_shift_pair;
    case KIND_BACKSPACE:
        return draw_backspace;
    case KIND_ENTER:
        return draw_enter;
    case KIND_WIDE:
        return draw_wide;
    default:
        return draw_ordinary;
    }
}

DrawRoutine diagram_keypad_routine(std::int16_t kind)
{
    switch (kind) {
    case KIND_BACKSPACE:
        return draw_nothing;
    case KIND_ENTER:
        return draw_enter;
    case KIND_KEYPAD_WIDE:
    case KIND_KEYPAD_WIDE_POINT:
        return draw_keypad_wide;
    case KIND_KEYPAD_TALL:
        return draw_keypad_tall;
    default:
        return draw_keypad;
    }
}

// The frame of each kind of key as its routine draws it: the pitch its column is counted in,
// the frame's width and height, and how many lines above the label line its top is.
struct DiagramShape {
    std::int16_t kind;
    int pitch;
    int width;
    int height;
    int above;
};

// Columns: kind, pitch, width, height, above.
// clang-format off
constexpr DiagramShape DIAGRAM_SHAPES[] = {
    {KIND_ORDINARY,          DIAGRAM_PITCH,       5,  4,  1},
    {KIND_SPACE,             DIAGRAM_PITCH,       46, 3,  1},
    {KIND_TAB,               DIAGRAM_TAB_PITCH,   7,  4,  1},
    {KIND_SHIFT,             DIAGRAM_SHIFT_PITCH, 9,  4,  1},
    {KIND_BACKSPACE,         DIAGRAM_PITCH,       9,  4,  1},
    {KIND_ENTER,             DIAGRAM_PITCH,       5,  8,  5},
    {KIND_WIDE,              DIAGRAM_PITCH,       7,  4,  1},
    {KIND_KEYPAD_WIDE,       DIAGRAM_PITCH,       10, 4,  1},
    {KIND_KEYPAD_WIDE_POINT, DIAGRAM_PITCH,       10, 4,  1},
    {KIND_KEYPAD_TALL,       DIAGRAM_PITCH,       5,  12, 1},
};
// clang-format on

KeyBox diagram_box_at(const DiagramShape& shape, int row, int col)
{
    if (row < 0 || row >= 5)
        return KeyBox{};
    DiagramAnchor a = diagram_anchor(row, col, shape.pitch);
    return KeyBox{a.y - shape.above, a.x - 1, shape.height, shape.width};
}

// The key a key-list escape names (the letter after the backslash, either case), or 0 when
// the backslash stands for itself and the letter is the next key of the list.
std::uint8_t diagram_escape_key(char letter)
{
    switch (letter) {
    case '\\':
        return '\\';
    case 'b':
    case 'B':
        return '\b';
    case 'n':
    case 'N':
    case 'r':
    case 'R':
        return '\r';
    case 's':
    case 'S':
        return '\n';
    case 't':
    case 'T':
        return '\t';
    default:
        return 0;
    }
}

} // namespace

DiagramState g_diagram = {' ', 0, MAIN_COL_ORIGIN, MAIN_LINE_ORIGIN};

void diagram_reset()
{
    g_diagram = DiagramState{' ', 0, MAIN_COL_ORIGIN, MAIN_LINE_ORIGIN};
}

void diagram_select_origins(char letter)
{
    bool main = letter == 'A';
    g_diagram.col_origin = main ? MAIN_COL_ORIGIN : KEYPAD_COL_ORIGIN;
    g_diagram.line_origin = main ? MAIN_LINE_ORIGIN : KEYPAD_LINE_ORIGIN;
}

void bind_draw_routines()
{
    for (KeyEntry* e = g_main_keys; e->kind != KIND_END; ++e)
        e->draw = diagram_main_routine(e->kind);
    for (KeyEntry* e = g_keypad_keys; e->kind != KIND_END; ++e)
        e->draw = diagram_keypad_routine(e->kind);
}

// Draws whether or not a diagram is on the screen: the caller is putting one there.
int show_key(char s, std::uint8_t c)
{
    KeyEntry* e = find_key(c);
    if (e == nullptr)
        return -1;
    auto previous = static_cast<std::uint8_t>(e->state);
    e->state = s;
    if (e->draw != nullptr)
        e->draw(s, e, c);
    return previous;
}

// The list runs from the third character to the first line feed or the end of the text.
void show_key_list(const char* line)
{
    if (line[0] == '\0' || line[1] == '\0')
        return;
    char s = line[1];
    for (const char* p = line + 2; *p != '\0' && *p != '\n'; ++p) {
        if (*p != '\\') {
            show_key(s, static_cast<std::uint8_t>(*p));
            continue;
        }
        std::uint8_t named = diagram_escape_key(p[1]);
        if (named == 0) {
            show_key(s, '\\'); // the next character is read as a key of its own
            continue;
        }
        show_key(s, named);
        ++p;
    }
}

// Kinds the table does not know are drawn as ordinary keys, as the binding does.
KeyBox diagram_key_box(const KeyEntry& key)
{
    bool keypad = g_diagram.col_origin == KEYPAD_COL_ORIGIN;
    if (key.kind == KIND_END || (keypad && key.kind == KIND_BACKSPACE))
        return KeyBox{}; // the keypad's Backspace has no picture
    const DiagramShape* shape = &DIAGRAM_SHAPES[0];
    for (const DiagramShape& s : DIAGRAM_SHAPES)
        if (s.kind == key.kind)
            shape = &s;
    if (key.kind == KIND_SHIFT)
        return diagram_box_at(*shape, LEFT_SHIFT_POSITION.row, LEFT_SHIFT_POSITION.col);
    return diagram_box_at(*shape, key.row, key.col);
}

// The right Shift key is counted in the ordinary pitch, its frame as wide as the left one's.
KeyBox diagram_right_shift_box()
{
    constexpr DiagramShape RIGHT_SHIFT = {KIND_SHIFT, DIAGRAM_PITCH, 9, 4, 1};
    return diagram_box_at(RIGHT_SHIFT, RIGHT_SHIFT_POSITION.row, RIGHT_SHIFT_POSITION.col);
}
