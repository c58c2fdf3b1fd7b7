// Input fields and prompts: the form (at most 25 definitions, emptied by every run), the line
// editor of free-text fields and the editor of choice fields. A field's value lives in the
// caller's buffer, which has room for length + 1 characters; every write into it stays inside
// that room. Fields are drawn through window_put_text in the window's highlight attribute; in
// a form of several, only the field being edited is, the others rest in the window's text
// attribute, so that the current one shows without the cursor, in colour and in black and white.
// A choice field's owner may take the keys the editor leaves alone and hear of each new choice.
// Layer: toolkit. Uses toolkit/windows.h, toolkit/screen.h, toolkit/hooks.h (F1 help).
#include "toolkit/fields.h"

#include <cctype>
#include <cstring>

#include "toolkit/hooks.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

const char* const YES_NO_CHOICES[] = {"No ", "Yes", ""};
const char* const PRINTER_CHOICES[] = {"lpt1", "lpt2", "com1", "com2", ""};

Form g_form;

namespace {

constexpr const char* FIELD_CHOICE_FOOTER = "<SPACE to Select, F2 to Accept>";
// The arrows are the code-page-437 characters 0x19 (down) and 0x18 (up).
constexpr const char* FIELD_FORM_FOOTER = "<\x19 Next \x18 Previous F2 Accept>";
constexpr int FIELD_MAX_WIDTH = 80;
// The key codes from Home (200) to Shift-F4 (223) are keys; from 224 on they are Shift-F5 to
// Alt-F10 and the unknown key, none of which a field uses, so there a code is a character when
// it came as one (a character byte, not an extended key).
constexpr KeyCode FIELD_EXTENDED_AGAIN = 224;

// The length of text, looking at no more than room characters.
int field_length(const char* text, int room)
{
    int n = 0;
    while (n < room && text[n] != '\0')
        ++n;
    return n;
}

int field_choice_count(ChoiceList choices)
{
    int n = 0;
    while (choices[n][0] != '\0')
        ++n;
    return n;
}

bool field_same_text(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) !=
            std::toupper(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

// Copies at most room characters of text into the buffer and ends it.
void field_copy(char* buffer, int room, const char* text)
{
    int n = 0;
    for (; n < room && text[n] != '\0'; ++n)
        buffer[n] = text[n];
    buffer[n] = '\0';
}

// Draws width blanks at the field, then text (clipped to the field by the caller's offset), in
// attr.
void field_draw_in(const FieldDef& f, const char* text, std::uint16_t attr)
{
    char blanks[FIELD_MAX_WIDTH + 1];
    int width = f.width < 0 ? 0 : f.width > FIELD_MAX_WIDTH ? FIELD_MAX_WIDTH : f.width;
    std::memset(blanks, ' ', static_cast<std::size_t>(width));
    blanks[width] = '\0';
    window_put_text(f.window, f.row, f.col, attr, blanks);
    char shown[FIELD_MAX_WIDTH + 1];
    field_copy(shown, width, text);
    window_put_text(f.window, f.row, f.col, attr, shown);
}

void field_draw(const FieldDef& f, const char* text)
{
    field_draw_in(f, text, f.attr);
}

// A field of a form of several that is not being edited.
void field_rest(const FieldDef& f)
{
    field_draw_in(f, f.buffer, f.window->text_attr);
}

int field_screen_row(const FieldDef& f)
{
    return f.window->top + f.row + 1;
}

int field_screen_col(const FieldDef& f)
{
    return f.window->left + f.col + 1;
}

void field_help(const FieldDef& f)
{
    if (f.help_key == nullptr || f.help_key[0] == '\0')
        return;
    cursor_hide();
    toolkit_help(f.help_key, nullptr);
    cursor_show();
}

// The state of the line editor while one free-text field is active.
struct TextEdit {
    const FieldDef* field;
    char* text;
    int length; // room in the buffer, terminator excluded
    int width;  // display width
    int used;   // L: characters in the buffer
    int limit;  // M: the larger of the starting length and the display width
    int pos = 0;
    bool insert = false;
    bool touched = false;
};

// Shows the text from the first visible character and puts the cursor at the position: once
// the position reaches the last cell, the text scrolls left so that the cursor stays there.
void text_show(const TextEdit& e)
{
    int offset = e.pos - e.width + 1;
    if (offset < 0)
        offset = 0;
    field_draw(*e.field, e.text + (offset < e.used ? offset : e.used));
    int col = e.pos - offset;
    if (col < 0)
        col = 0;
    cursor_move(field_screen_row(*e.field), field_screen_col(*e.field) + col);
}

void text_remove_trailing_blanks(char* text, int length)
{
    int n = field_length(text, length);
    while (n > 0 && std::isspace(static_cast<unsigned char>(text[n - 1])))
        --n;
    text[n] = '\0';
}

// True for a key that types a character into the field: printable ASCII, and in an extended
// field the code-page-437 bytes no key of the editor shares.
bool text_takes(const FieldDef& f, KeyCode key)
{
    if (key >= 32 && key <= 126)
        return true;
    return f.extended && key >= 128 &&
           (key < KEY_HOME || (key >= FIELD_EXTENDED_AGAIN && key_last_was_character()));
}

// A printable character: typed over the offered value, inserted or overwritten. Returns
// FIELD_NEXT when it filled the last cell, else 0 (the field stays active).
int text_type(TextEdit& e, char ch)
{
    if (e.limit == 0)
        return 0; // a field without a cell takes nothing
    if (e.pos == 0 && !e.touched) {
        e.used = 0;
        e.text[0] = '\0';
    }
    if (e.insert) {
        if (e.used == e.limit) {
            e.insert = false;
            return 0;
        }
        std::memmove(e.text + e.pos + 1, e.text + e.pos, static_cast<std::size_t>(e.used - e.pos));
        e.text[e.pos] = ch;
        ++e.used;
        e.text[e.used] = '\0';
        // Inserting into the last cell fills the field, as overwriting it does.
        if (e.pos == e.limit - 1)
            return FIELD_NEXT;
        ++e.pos;
        return 0;
    }
    e.text[e.pos] = ch;
    if (e.pos == e.limit - 1) {
        e.used = e.limit;
        e.text[e.used] = '\0';
        return FIELD_NEXT; // typing the last cell completes the field
    }
    ++e.pos;
    if (e.pos > e.used)
        e.used = e.pos;
    e.text[e.used] = '\0';
    return 0;
}

// Applies one key; returns the result that ends the field, or 0 to stay (FIELD_ACCEPT is 0
// too, so the caller learns of an end through done).
int text_key(TextEdit& e, KeyCode key, bool* done)
{
    *done = true;
    switch (key) {
    case KEY_ENTER:
    case KEY_TAB:
    case KEY_DOWN:
    case KEY_PGDN:
        return FIELD_NEXT;
    case KEY_UP:
    case KEY_PGUP:
        return FIELD_PREV;
    case KEY_ESC:
        return FIELD_CANCEL;
    case KEY_F2:
        return FIELD_ACCEPT;
    default:
        break;
    }
    *done = false;
    switch (key) {
    case KEY_BACKSPACE:
    case KEY_LEFT:
        if (e.pos == 0) {
            *done = true;
            return FIELD_PREV;
        }
        --e.pos;
        break;
    case KEY_RIGHT:
        e.touched = true;
        if (e.pos == e.limit - 1) {
            *done = true;
            return FIELD_NEXT;
        }
        if (e.pos < e.used && e.pos < e.limit - 1)
            ++e.pos;
        break;
    case KEY_HOME:
    case KEY_CTRL_HOME:
        e.touched = true;
        e.pos = 0;
        break;
    case KEY_END:
    case KEY_CTRL_END:
        e.touched = true;
        e.pos = e.used == e.limit ? e.used - 1 : e.used;
        if (e.pos < 0)
            e.pos = 0;
        break;
    case KEY_INS:
        e.touched = true;
        e.insert = e.used == e.limit ? false : !e.insert;
        break;
    case KEY_DEL:
        e.touched = true;
        if (e.used > 0 && e.pos < e.used) {
            std::memmove(e.text + e.pos, e.text + e.pos + 1,
                         static_cast<std::size_t>(e.used - e.pos));
            --e.used;
        }
        break;
    case KEY_F1:
        field_help(*e.field);
        break;
    default:
        if (text_takes(*e.field, key) && text_type(e, static_cast<char>(key)) == FIELD_NEXT) {
            text_show(e);
            *done = true;
            return FIELD_NEXT;
        }
        break;
    }
    return 0;
}

int field_edit_text(const FieldDef& f)
{
    text_remove_trailing_blanks(f.buffer, f.length);
    TextEdit e{&f, f.buffer, f.length, f.width, 0, 0};
    e.used = static_cast<int>(std::strlen(f.buffer));
    e.limit = e.used > e.width ? e.used : e.width;
    if (e.limit > e.length)
        e.limit = e.length;
    text_show(e);
    key_flush();
    for (;;) {
        KeyCode key = key_poll();
        if (key == KEY_NONE)
            continue;
        bool done = false;
        int result = text_key(e, key, &done);
        if (done)
            return result;
        text_show(e);
    }
}

// Shows the choice index and tells the owner, when it asked to know.
void choice_select(FieldDef& f, int index)
{
    field_select_choice(f, index);
    if (f.hooks != nullptr && f.hooks->changed != nullptr)
        f.hooks->changed(f);
}

// Offers a key the editor has no use for to the owner; true when it took it. The field is
// drawn again afterwards, since the owner may have stepped it or drawn over it.
bool choice_offer_key(FieldDef& f, KeyCode key)
{
    if (f.hooks == nullptr || f.hooks->key == nullptr || !f.hooks->key(f, key))
        return false;
    field_draw(f, f.buffer);
    cursor_move(field_screen_row(f), field_screen_col(f));
    return true;
}

char choice_initial(const char* text)
{
    while (*text == ' ')
        ++text;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

// The first choice from the current one round the list whose first non-blank character is
// the letter; -1 when none is.
int choice_find_letter(const FieldDef& f, char letter)
{
    int count = field_choice_count(f.choices);
    char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (int i = 0; i < count; ++i) {
        int index = (f.choice + i) % count;
        if (choice_initial(f.choices[index]) == wanted)
            return index;
    }
    return -1;
}

int field_edit_choice(FieldDef& f)
{
    int count = field_choice_count(f.choices);
    field_draw(f, f.buffer);
    cursor_move(field_screen_row(f), field_screen_col(f));
    key_flush();
    for (;;) {
        KeyCode key = key_poll();
        switch (key) {
        case KEY_NONE:
            break;
        case KEY_SPACE:
            if (count > 0)
                choice_select(f, (f.choice + 1) % count);
            break;
        case KEY_ENTER:
        case KEY_TAB:
        case KEY_RIGHT:
        case KEY_DOWN:
        case KEY_PGDN:
            return FIELD_NEXT;
        case KEY_BACKSPACE:
        case KEY_LEFT:
        case KEY_UP:
        case KEY_PGUP:
            return FIELD_PREV;
        case KEY_ESC:
            return FIELD_CANCEL;
        case KEY_F2:
            return FIELD_ACCEPT;
        case KEY_F1:
            field_help(f);
            break;
        default:
            if (key < 128 && std::isalpha(key)) {
                int found = choice_find_letter(f, static_cast<char>(key));
                if (found >= 0) {
                    choice_select(f, found);
                    return FIELD_NEXT;
                }
            }
            choice_offer_key(f, key);
            break;
        }
    }
}

int field_run_one(FieldDef& f)
{
    if (f.choices != nullptr) {
        window_set_footer(f.window, FIELD_CHOICE_FOOTER);
        return field_edit_choice(f);
    }
    if (g_form.count > 1)
        window_set_footer(f.window, FIELD_FORM_FOOTER);
    return field_edit_text(f);
}

} // namespace

void fields_reset()
{
    g_form = Form{};
}

int field_define(const char* window, int row, int col, char* buffer, int length)
{
    return field_define_prompted(window, row, col, "", buffer, length, nullptr, nullptr);
}

int field_define_prompted(const char* window, int row, int col, const char* prompt, char* buffer,
                          int length, const char* help_key, ChoiceList choices)
{
    WindowDef* def = win_find(window);
    if (def == nullptr)
        return WIN_UNKNOWN;
    // A closed window has nowhere to show the field; nothing is defined.
    if (def->open == nullptr || buffer == nullptr || length < 0)
        return -1;
    if (g_form.count >= FIELD_MAX)
        return 0; // the form is full: further definitions are ignored
    Window* w = def->open;
    if (prompt != nullptr && prompt[0] != '\0') {
        win_print_at(window, row, col, prompt);
        col += static_cast<int>(std::strlen(prompt));
    }
    window_set_cursor(w, row, col);

    FieldDef& f = g_form.fields[g_form.count++];
    f = FieldDef{};
    f.window = w;
    f.row = w->cursor_row;
    f.col = w->cursor_col;
    f.buffer = buffer;
    f.length = static_cast<std::int16_t>(length);
    f.attr = w->highlight_attr;
    int room = w->width - f.col;
    f.width = static_cast<std::int16_t>(length > room ? room : length);
    f.help_key = help_key;
    f.choices = choices;

    int n = field_length(buffer, length);
    if (choices != nullptr && choices[0][0] != '\0') {
        buffer[n] = '\0';
        int count = field_choice_count(choices);
        for (int i = 0; n > 0 && i < count; ++i)
            if (field_same_text(buffer, choices[i])) {
                f.choice = static_cast<std::int16_t>(i);
                break;
            }
        field_copy(buffer, length, choices[f.choice]);
        n = static_cast<int>(std::strlen(buffer));
    }
    std::memset(buffer + n, ' ', static_cast<std::size_t>(length - n));
    buffer[length] = '\0';
    window_put_text(w, f.row, f.col, f.attr, buffer);
    return 0;
}

int field_take_extended()
{
    if (g_form.count == 0)
        return -1;
    g_form.fields[g_form.count - 1].extended = true;
    return 0;
}

int field_set_hooks(const FieldHooks* hooks)
{
    if (g_form.count == 0)
        return -1;
    g_form.fields[g_form.count - 1].hooks = hooks;
    return 0;
}

void field_select_choice(FieldDef& f, int index)
{
    f.choice = static_cast<std::int16_t>(index);
    field_copy(f.buffer, f.length, f.choices[index]);
    field_draw(f, f.buffer);
    cursor_move(field_screen_row(f), field_screen_col(f));
}

int fields_run()
{
    cursor_show();
    int result = FIELD_PREV;
    int current = 0;
    for (int i = 1; i < g_form.count; ++i)
        field_rest(g_form.fields[i]);
    while (current < g_form.count) {
        result = field_run_one(g_form.fields[current]);
        if (g_form.count == 1 || result == FIELD_ACCEPT || result == FIELD_CANCEL)
            break;
        field_rest(g_form.fields[current]); // the editor draws the next one in the highlight
        if (result == FIELD_NEXT)
            current = (current + 1) % g_form.count;
        else
            current = (current + g_form.count - 1) % g_form.count;
    }
    g_form.count = 0;
    return result;
}
