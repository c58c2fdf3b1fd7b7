// The keyboard diagram: each key is drawn by the routine its kind selects, in one of five
// display states ("K" frame, "N" normal labels, "H" struck labels, "R" reverse labels, "I"
// frame and reverse labels), straight into the cell grid. Every key has its frame on the
// screen from the current keyboard's data (key_box); its labels fill the frame's interior
// from the cell inside the top-left corner. Drawing never moves the typing cursor.
// Uses keyboard/keys.h, toolkit/screen.h and the colour scheme.
#include "keyboard/diagram.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "keyboard/colour_scheme.h"
#include "toolkit/screen.h"

namespace {

constexpr int DIAGRAM_MAX_WIDTH = 80; // a frame is at most the screen wide
constexpr int SHIFT_ENTRY = 49;

// Code page 437 box characters.
constexpr char BOX_TOP_LEFT = '\xDA';
constexpr char BOX_TOP_RIGHT = '\xBF';
constexpr char BOX_BOTTOM_LEFT = '\xC0';
constexpr char BOX_BOTTOM_RIGHT = '\xD9';
constexpr char BOX_HORIZONTAL = '\xC4';
constexpr char BOX_VERTICAL = '\xB3';

constexpr const char* SPACE_BAR_LABEL = "S P A C E    B A R";
constexpr const char* ENTER_ARROW = "\x11\xC4\xD9"; // an arrow pointing left into a corner
constexpr int ENTER_ARROW_LINE = 3; // of the interior; a lower Enter has it on its last line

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

// Draws the frame of a box, its interior blanked.
void diagram_frame(const KeyBox& b, int attr)
{
    char line[DIAGRAM_MAX_WIDTH + 1];
    int w = b.width;
    if (w < 2 || w > DIAGRAM_MAX_WIDTH)
        return;
    for (int i = 0; i < b.height; ++i) {
        bool edge = i == 0 || i == b.height - 1;
        std::memset(line, edge ? BOX_HORIZONTAL : ' ', static_cast<std::size_t>(w));
        line[0] = i == 0 ? BOX_TOP_LEFT : i == b.height - 1 ? BOX_BOTTOM_LEFT : BOX_VERTICAL;
        line[w - 1] = i == 0 ? BOX_TOP_RIGHT : i == b.height - 1 ? BOX_BOTTOM_RIGHT : BOX_VERTICAL;
        line[w] = '\0';
        text_put(b.top + i, b.left, attr, line);
    }
}

// Writes text centred in the interior line `line` (0 the first) of a box, blanks around it;
// a text wider than the interior is cut.
void diagram_face_line(const KeyBox& b, int line, int attr, const char* text)
{
    char cells[DIAGRAM_MAX_WIDTH + 1];
    int inner = b.width - 2;
    if (inner <= 0 || inner > DIAGRAM_MAX_WIDTH || line < 0 || line > b.height - 3)
        return;
    int len = static_cast<int>(std::strlen(text));
    if (len > inner)
        len = inner;
    int pad = (inner - len) / 2;
    std::memset(cells, ' ', static_cast<std::size_t>(inner));
    std::memcpy(cells + pad, text, static_cast<std::size_t>(len));
    cells[inner] = '\0';
    text_put(b.top + 1 + line, b.left + 1, attr, cells);
}

// One character as a label: a key that types nothing there shows a blank.
void diagram_char_line(const KeyBox& b, int line, int attr, std::uint8_t c)
{
    char text[2] = {c == LAYOUT_NO_CHAR ? ' ' : static_cast<char>(c), '\0'};
    diagram_face_line(b, line, attr, text);
}

// The lower line of a key's labels: its unshifted legend, and its AltGr character in the cell
// right of it.
void diagram_lower_line(const KeyBox& b, int attr, std::uint8_t c, std::uint8_t altgr)
{
    int inner = b.width - 2;
    if (altgr == LAYOUT_NO_CHAR || inner < 2 || inner > DIAGRAM_MAX_WIDTH) {
        diagram_char_line(b, 1, attr, c);
        return;
    }
    char cells[DIAGRAM_MAX_WIDTH + 1];
    std::memset(cells, ' ', static_cast<std::size_t>(inner));
    int at = (inner - 1) / 2;
    cells[at] = c == LAYOUT_NO_CHAR ? ' ' : static_cast<char>(c);
    cells[at + 1] = static_cast<char>(altgr);
    cells[inner] = '\0';
    diagram_face_line(b, 1, attr, cells);
}

// AltGr, lit with the character a key types with it: its frame and label in the steps of the
// key's state.
void diagram_altgr_key(char s, int attr)
{
    const KeyPicture& a = g_keyboard.altgr;
    if (a.box.height == 0)
        return;
    if (diagram_draws_frame(s) && attr < 0)
        diagram_frame(a.box, g_scheme.key_frame);
    if (attr >= 0)
        diagram_face_line(a.box, a.box.height - 3, attr, a.label);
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
    const KeyBox left = g_keyboard.main[SHIFT_ENTRY].box;
    const KeyBox right = g_keyboard.right_shift;
    auto labels = [&](int attr) {
        for (const KeyBox& b : {left, right}) {
            diagram_face_line(b, 0, attr, "");
            diagram_face_line(b, 1, attr, "SHIFT");
        }
    };
    if (diagram_draws_frame(s)) {
        diagram_frame(left, g_scheme.key_frame);
        diagram_frame(right, g_scheme.key_frame);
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
    const KeyPlace* place = key_place(key);
    if (place == nullptr)
        return;
    const KeyBox b = place->box;
    bool altgr = key->altgr != LAYOUT_NO_CHAR && asked == key->altgr;
    bool shifted = !altgr && asked == key->shifted;
    int frame_attr = place->home ? g_scheme.home_frame : g_scheme.key_frame;
    diagram_draw(
        s,
        [&] {
            diagram_frame(b, frame_attr);
            if (shifted)
                diagram_shift_pair(s);
            if (altgr)
                diagram_altgr_key(s, -1);
        },
        [&](int attr, char shift_state) {
            diagram_char_line(b, 0, attr, place->shifted_legend);
            diagram_lower_line(b, attr, place->unshifted_legend, key->altgr);
            if (shifted)
                diagram_shift_pair(shift_state);
            if (altgr)
                diagram_altgr_key(s, attr);
        });
}

// The PC's "]": its shifted character lights Shift after the labels only.
void draw_wide(char s, KeyEntry* key, std::uint8_t asked)
{
    const KeyPlace* place = key_place(key);
    if (place == nullptr)
        return;
    const KeyBox b = place->box;
    bool altgr = key->altgr != LAYOUT_NO_CHAR && asked == key->altgr;
    bool shifted = !altgr && asked == key->shifted;
    diagram_draw(
        s,
        [&] {
            diagram_frame(b, g_scheme.key_frame);
            if (altgr)
                diagram_altgr_key(s, -1);
        },
        [&](int attr, char shift_state) {
            diagram_char_line(b, 0, attr, place->shifted_legend);
            diagram_lower_line(b, attr, place->unshifted_legend, key->altgr);
            if (altgr)
                diagram_altgr_key(s, attr);
            if (shifted)
                diagram_shift_pair(shift_state);
        });
}

void draw_space_bar(char s, KeyEntry* key, std::uint8_t /*asked*/)
{
    const KeyBox b = key_box(key);
    diagram_draw(
        s, [&] { diagram_frame(b, g_scheme.key_frame); },
        [&](int attr, char) { diagram_face_line(b, 0, attr, SPACE_BAR_LABEL); });
}

void draw_tab(char s, KeyEntry* key, std::uint8_t /*asked*/)
{
    const KeyBox b = key_box(key);
    diagram_draw(
        s, [&] { diagram_frame(b, g_scheme.key_frame); },
        [&](int attr, char) {
            diagram_face_line(b, 0, attr, "");
            diagram_face_line(b, 1, attr, "TAB");
        });
}

// Its face is six cells, " BACK " over " SPACE", from the left of a nine-wide frame's
// interior (the last interior cell keeps the frame's attribute); a wider frame centres it.
void draw_backspace(char s, KeyEntry* key, std::uint8_t /*asked*/)
{
    const KeyBox b = key_box(key);
    int x = b.left + 1 + (b.width - 9) / 2;
    diagram_draw(
        s, [&] { diagram_frame(b, g_scheme.key_frame); },
        [&](int attr, char) {
            text_put(b.top + 1, x, attr, " BACK ");
            text_put(b.top + 2, x, attr, " SPACE");
        });
}

// What the current table's Enter key draws with its frame: the picture keys, and in state "K"
// the frames of the keys beyond the table, which the key lists of a course written for the PC
// keyboard never name (the ISO board's key beside the home row, the keypad's / and *). A list
// in state "I" that names them is not undone by an Enter named after them.
void diagram_beyond_table(char s)
{
    bool main = g_keyboard_letter == 'A';
    const KeyPicture* pictures = main ? g_keyboard.main_pictures : g_keyboard.keypad_pictures;
    int count = main ? g_keyboard.main_picture_count : g_keyboard.keypad_picture_count;
    for (int i = 0; i < count; ++i) {
        const KeyBox& b = pictures[i].box;
        diagram_frame(b, g_scheme.key_frame);
        diagram_face_line(b, b.height - 3, g_scheme.key_frame, pictures[i].label);
    }
    if (main && g_keyboard.altgr.box.height > 0) {
        diagram_frame(g_keyboard.altgr.box, g_scheme.key_frame);
        diagram_altgr_key('N', g_scheme.key_frame);
    }
    if (s != 'K')
        return;
    for (KeyEntry* e = main ? g_main_extra_keys : g_keypad_extra_keys; e->kind != KIND_END; ++e)
        diagram_frame(key_box(e), g_scheme.key_frame);
    // A dead key has no character of its own for a list to name it by.
    for (KeyEntry* e = main ? g_main_keys : g_keypad_keys; e->kind != KIND_END; ++e)
        if (const KeyPlace* place = key_place(e); place != nullptr && place->dead)
            diagram_frame(place->box, place->home ? g_scheme.home_frame : g_scheme.key_frame);
}

// Enter: the arrow on the fourth line of its interior (the last of a lower key), blanks on
// the others.
void draw_enter(char s, KeyEntry* key, std::uint8_t /*asked*/)
{
    const KeyBox b = key_box(key);
    int lines = b.height - 2;
    int arrow = lines > ENTER_ARROW_LINE ? ENTER_ARROW_LINE : lines - 1;
    diagram_draw(
        s,
        [&] {
            diagram_frame(b, g_scheme.key_frame);
            diagram_beyond_table(s);
        },
        [&](int attr, char) {
            for (int line = 0; line < lines; ++line)
                diagram_face_line(b, line, attr, line == arrow ? ENTER_ARROW : "");
            diagram_note_enter(s);
        });
}

// A keypad key, any width: its character in the top-left cell of the face, blanks after.
void draw_keypad(char s, KeyEntry* key, std::uint8_t /*asked*/)
{
    const KeyBox b = key_box(key);
    diagram_draw(
        s, [&] { diagram_frame(b, g_scheme.key_frame); },
        [&](int attr, char) {
            char face[DIAGRAM_MAX_WIDTH + 1];
            int inner = b.width - 2;
            if (inner < 1 || inner > DIAGRAM_MAX_WIDTH)
                return;
            std::memset(face, ' ', static_cast<std::size_t>(inner));
            face[inner] = '\0';
            for (int line = 0; line < b.height - 2; ++line) {
                face[0] = line == 0 && key->unshifted != LAYOUT_NO_CHAR
                              ? static_cast<char>(key->unshifted)
                              : ' ';
                text_put(b.top + 1 + line, b.left + 1, attr, face);
            }
        });
}

// "+": several rows tall, its label half-way down; like Enter it tells that a diagram is on
// the screen.
void draw_keypad_tall(char s, KeyEntry* key, std::uint8_t /*asked*/)
{
    const KeyBox b = key_box(key);
    int lines = b.height - 2;
    diagram_draw(
        s, [&] { diagram_frame(b, g_scheme.key_frame); },
        [&](int attr, char) {
            for (int line = 0; line < lines; ++line)
                diagram_face_line(b, line, attr, line == lines / 2 - 1 ? "+" : "");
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
    case KIND_KEYPAD_TALL:
        return draw_keypad_tall;
    default:
        return draw_keypad; // ordinary and both wide keypad keys
    }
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

// Draws the keys of one table up to its end entry.
void diagram_whole_table(char s, KeyEntry* table)
{
    for (KeyEntry* e = table; e->kind != KIND_END; ++e)
        show_entry(s, e);
}

} // namespace

void diagram_reset()
{
    g_diagram = DiagramState{};
}

void bind_draw_routines()
{
    keys_bind(diagram_main_routine, diagram_keypad_routine);
}

// Draws whether or not a diagram is on the screen: the caller is putting one there. A composed
// character shows its dead key too, AltGr its key.
int show_key(char s, std::uint8_t c)
{
    KeyStroke k = key_stroke(c);
    KeyEntry* e = k.key;
    if (e == nullptr)
        return -1;
    if (k.dead != nullptr) {
        k.dead->state = s;
        if (k.dead->draw != nullptr)
            k.dead->draw(s, k.dead, k.dead_asked);
    }
    auto previous = static_cast<std::uint8_t>(e->state);
    e->state = s;
    if (e->draw != nullptr)
        e->draw(s, e, k.asked);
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

void show_entry(char s, KeyEntry* key)
{
    key->state = s;
    std::uint8_t asked = key->unshifted != LAYOUT_NO_CHAR ? key->unshifted : key->shifted;
    if (key->draw != nullptr)
        key->draw(s, key, asked);
}

void show_whole_keyboard(char s)
{
    bool main = g_keyboard_letter == 'A';
    diagram_whole_table(s, main ? g_main_keys : g_keypad_keys);
    diagram_whole_table(s, main ? g_main_extra_keys : g_keypad_extra_keys);
}

// The keypad's Backspace has a place in its table but no picture.
KeyBox diagram_key_box(const KeyEntry& key)
{
    for (const KeyEntry& e : g_keypad_keys)
        if (&e == &key && e.kind == KIND_BACKSPACE)
            return KeyBox{};
    return key_box(&key);
}

KeyBox diagram_right_shift_box()
{
    return g_keyboard.right_shift;
}
