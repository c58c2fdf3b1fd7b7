// Named, framed windows. The window table is static data; opening a window saves the cells
// under its frame into a buffer of its own, draws a double-line frame with an optional centred
// title and clears the interior; closing puts the saved cells back. Text goes in line by line
// through window_put_text, the one primitive that writes into an interior: it skips the first
// characters for a negative column, cuts at a line feed and clips at the right edge.
// A pull-down window's items are the program's menu data, attached at start-up.
// Layer: toolkit. Uses toolkit/screen.h, platform/machine.h (allocation).
#include "toolkit/windows.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <new>

#include "platform/machine.h"
#include "toolkit/screen.h"

std::uint16_t ATTR_GREY_ON_BLUE = 0x17;
std::uint16_t ATTR_BLUE_ON_GREY = 0x71;
std::uint16_t ATTR_GREY_ON_BLACK = 0x07;
std::uint16_t ATTR_BLACK_ON_GREY = 0x70;
std::uint16_t ATTR_CYAN_ON_BLACK = 0x03;
std::uint16_t ATTR_BLACK_ON_CYAN = 0x30;
std::uint16_t ATTR_RED_ON_BLACK = 0x04;
std::uint16_t ATTR_BLACK_ON_RED = 0x40;

namespace {

constexpr char WIN_TOP_LEFT = static_cast<char>(0xC9);     // ╔
constexpr char WIN_TOP_RIGHT = static_cast<char>(0xBB);    // ╗
constexpr char WIN_BOTTOM_LEFT = static_cast<char>(0xC8);  // ╚
constexpr char WIN_BOTTOM_RIGHT = static_cast<char>(0xBC); // ╝
constexpr char WIN_HORIZONTAL = static_cast<char>(0xCD);   // ═
constexpr char WIN_VERTICAL = static_cast<char>(0xBA);     // ║

constexpr int WIN_TEXT_MAX = 80;  // characters of a line copied before it is placed
constexpr int WIN_NAME_MAX = 15;  // a token longer than this names no window
constexpr int WIN_MAX_INNER = 78; // interior width and height that still fit the screen frame

// clang-format off
// Columns: name, open window, items, flags, top, left, title, width, height, text attr,
// border attr, title attr, highlight attr, description row, description column,
// description attr. The order is also the order in which "ALL" closes windows. The items of a
// pull-down come from win_attach_items: the table knows nothing of the program's menus.
WindowDef WINDOW_TABLE[] = {
    {"OPEN01",   nullptr, nullptr,           0, 7,  10, "",                           60, 11, &ATTR_BLACK_ON_GREY, &ATTR_BLACK_ON_CYAN, &ATTR_BLACK_ON_GREY, &ATTR_GREY_ON_BLUE,  0, 24, &ATTR_BLACK_ON_GREY},
    {"LSNMEN",   nullptr, nullptr,           3, 3,  30, "",                           36, 12, &ATTR_GREY_ON_BLACK, &ATTR_CYAN_ON_BLACK, &ATTR_GREY_ON_BLACK, &ATTR_BLACK_ON_RED,  0, 24, &ATTR_BLACK_ON_GREY},
    {"STATA",    nullptr, nullptr,           0, 7,  28, "",                           28, 9,  &ATTR_BLUE_ON_GREY,  &ATTR_RED_ON_BLACK,  &ATTR_BLACK_ON_GREY, &ATTR_GREY_ON_BLUE,  0, 24, &ATTR_BLACK_ON_GREY},
    {"STATN",    nullptr, nullptr,           0, 8,  35, "",                           28, 9,  &ATTR_BLACK_ON_GREY, &ATTR_BLACK_ON_CYAN, &ATTR_BLACK_ON_GREY, &ATTR_GREY_ON_BLUE,  0, 24, &ATTR_BLACK_ON_GREY},
    {"MSG02",    nullptr, nullptr,           0, 9,  15, "",                           50, 6,  &ATTR_BLACK_ON_GREY, &ATTR_BLACK_ON_CYAN, &ATTR_BLACK_ON_GREY, &ATTR_BLACK_ON_GREY, 0, 24, &ATTR_BLACK_ON_GREY},
    {"ERROR",    nullptr, nullptr,           0, 13, 15, " Error Message ",            50, 3,  &ATTR_BLACK_ON_GREY, &ATTR_BLACK_ON_CYAN, &ATTR_BLACK_ON_GREY, &ATTR_BLACK_ON_GREY, 0, 24, &ATTR_BLACK_ON_GREY},
    {"QUIT01",   nullptr, nullptr,           0, 9,  10, "",                           60, 5,  &ATTR_BLACK_ON_GREY, &ATTR_CYAN_ON_BLACK, &ATTR_BLACK_ON_GREY, &ATTR_GREY_ON_BLUE,  0, 24, &ATTR_BLACK_ON_GREY},
    {"VIEW",     nullptr, nullptr,           0, 3,  0,  " View the Manual ",          78, 20, &ATTR_GREY_ON_BLACK, &ATTR_CYAN_ON_BLACK, &ATTR_GREY_ON_BLACK, &ATTR_GREY_ON_BLUE,  0, 0,  nullptr},
    {"HELP01",   nullptr, nullptr,           0, 7,  10, " Help Message ",             60, 12, &ATTR_BLACK_ON_GREY, &ATTR_CYAN_ON_BLACK, &ATTR_BLACK_ON_GREY, &ATTR_BLACK_ON_GREY, 0, 24, &ATTR_BLACK_ON_GREY},
    {"HELP02",   nullptr, nullptr,           0, 5,  0,  " Help Message ",             78, 15, &ATTR_BLACK_ON_GREY, &ATTR_CYAN_ON_BLACK, &ATTR_BLACK_ON_GREY, &ATTR_BLACK_ON_GREY, 0, 24, &ATTR_BLACK_ON_GREY},
    {"MANUAL01", nullptr, nullptr,           0, 8,  15, " Print VKLM User Manual ",   50, 6,  &ATTR_BLACK_ON_GREY, &ATTR_CYAN_ON_BLACK, &ATTR_BLACK_ON_GREY, &ATTR_GREY_ON_BLUE,  0, 24, &ATTR_BLACK_ON_GREY},
    {"PRINT04",  nullptr, nullptr,           0, 15, 17, "",                           46, 1,  &ATTR_BLACK_ON_GREY, &ATTR_CYAN_ON_BLACK, &ATTR_BLACK_ON_GREY, &ATTR_GREY_ON_BLUE,  0, 0,  nullptr},
    {"PRERR01",  nullptr, nullptr,           0, 13, 15, " Printer error ",            50, 3,  &ATTR_BLACK_ON_GREY, &ATTR_BLACK_ON_CYAN, &ATTR_BLACK_ON_GREY, &ATTR_BLACK_ON_GREY, 0, 24, &ATTR_BLACK_ON_GREY},
    {"OPTION",   nullptr, nullptr,           0, 6,  8,  " Options ",                  62, 14, &ATTR_BLACK_ON_GREY, &ATTR_CYAN_ON_BLACK, &ATTR_BLACK_ON_GREY, &ATTR_GREY_ON_BLUE,  0, 24, &ATTR_BLACK_ON_GREY},
    {"END"},
};
// clang-format on

static_assert(std::size(WINDOW_TABLE) == 15, "fourteen windows and the end marker");

bool win_is_end(const WindowDef& def)
{
    return std::strcmp(def.name, "END") == 0;
}

char win_fold(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool win_is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool win_ends_token(char c)
{
    return c == '\0' || c == '/' || c == '\\' || c == ' ' || c == ',';
}

bool win_names_equal(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (win_fold(*a) != win_fold(*b))
            return false;
    return *a == *b;
}

// The open window of a name, or nullptr for a closed or unknown one.
Window* win_open_window(const char* name)
{
    WindowDef* def = win_find(name);
    return def != nullptr ? def->open : nullptr;
}

int win_attr(const std::uint16_t* attr)
{
    return attr != nullptr ? *attr : 0;
}

// One border row of the frame: left corner, width times fill, right corner.
void win_draw_border(const Window* w, int row, char left, char fill, char right)
{
    char line[WIN_MAX_INNER + 3];
    int width = w->width;
    line[0] = left;
    std::memset(line + 1, fill, static_cast<std::size_t>(width));
    line[width + 1] = right;
    line[width + 2] = '\0';
    text_put(row, w->left, w->border_attr, line);
}

// A title or footer centred in a border row, as the title goes in when a window opens.
void win_draw_centred(const Window* w, int row, const char* text)
{
    int length = static_cast<int>(std::strlen(text));
    text_put(row, w->left + (w->width - length) / 2 + 1, w->title_attr, text);
}

void win_draw_frame(const Window* w, const char* title)
{
    for (int row = w->top; row <= w->top + w->height + 1; ++row)
        win_draw_border(w, row, WIN_VERTICAL, ' ', WIN_VERTICAL);
    win_draw_border(w, w->top, WIN_TOP_LEFT, WIN_HORIZONTAL, WIN_TOP_RIGHT);
    if (title != nullptr && title[0] != '\0' && std::strlen(title) < std::size_t(w->width))
        win_draw_centred(w, w->top, title);
    win_draw_border(w, w->top + w->height + 1, WIN_BOTTOM_LEFT, WIN_HORIZONTAL, WIN_BOTTOM_RIGHT);
}

void win_release(Window* w)
{
    machine_free(w->saved);
    w->~Window();
    machine_free(w);
}

void win_close_all()
{
    for (WindowDef* def = WINDOW_TABLE; !win_is_end(*def); ++def)
        if (def->open != nullptr)
            window_destroy(def->open);
}

} // namespace

void windows_reset()
{
    for (WindowDef* def = WINDOW_TABLE; !win_is_end(*def); ++def) {
        if (def->open != nullptr)
            win_release(def->open);
        def->open = nullptr;
    }
    ATTR_GREY_ON_BLUE = 0x17;
    ATTR_BLUE_ON_GREY = 0x71;
    ATTR_GREY_ON_BLACK = 0x07;
    ATTR_BLACK_ON_GREY = 0x70;
    ATTR_CYAN_ON_BLACK = 0x03;
    ATTR_BLACK_ON_CYAN = 0x30;
    ATTR_RED_ON_BLACK = 0x04;
    ATTR_BLACK_ON_RED = 0x40;
}

// The token is the argument without leading white space, up to '/', '\', a blank or ','.
// Window names have at most 8 characters, so a longer token is no name at all.
WindowDef* win_find(const char* name)
{
    if (name == nullptr)
        return nullptr;
    while (win_is_space(*name))
        ++name;
    char token[WIN_NAME_MAX + 1];
    int n = 0;
    while (!win_ends_token(name[n])) {
        if (n == WIN_NAME_MAX)
            return nullptr;
        token[n] = name[n];
        ++n;
    }
    token[n] = '\0';
    for (WindowDef* def = WINDOW_TABLE; !win_is_end(*def); ++def)
        if (win_names_equal(def->name, token))
            return def;
    return nullptr;
}

// Out of memory leaves the window closed with nothing drawn, and still counts as success.
int win_attach_items(const char* name, const MenuItem* items)
{
    WindowDef* def = win_find(name);
    if (def == nullptr)
        return WIN_UNKNOWN;
    def->items = items;
    return WIN_OK;
}

int win_open(const char* name)
{
    WindowDef* def = win_find(name);
    if (def == nullptr)
        return WIN_UNKNOWN;
    if (def->open != nullptr)
        window_destroy(def->open);
    def->open = window_create(def->top, def->left, def->title, def->width, def->height,
                              win_attr(def->text_attr), win_attr(def->border_attr),
                              win_attr(def->title_attr), win_attr(def->highlight_attr),
                              def->desc_row, def->desc_col, win_attr(def->desc_attr));
    return WIN_OK;
}

// "ALL" and "all" are compared exactly: "All" is looked up as a name (and is none).
int win_close(const char* name)
{
    if (name != nullptr &&
        (std::strncmp(name, "ALL", 3) == 0 || std::strncmp(name, "all", 3) == 0)) {
        win_close_all();
        return WIN_OK;
    }
    WindowDef* def = win_find(name);
    if (def == nullptr)
        return WIN_UNKNOWN;
    if (def->open != nullptr)
        window_destroy(def->open);
    return WIN_OK;
}

int win_title(const char* name, const char* text)
{
    if (win_find(name) == nullptr)
        return WIN_UNKNOWN;
    window_set_title(win_open_window(name), text);
    return WIN_OK;
}

int win_footer(const char* name, const char* text)
{
    if (win_find(name) == nullptr)
        return WIN_UNKNOWN;
    window_set_footer(win_open_window(name), text);
    return WIN_OK;
}

int win_puts(const char* name, const char* text)
{
    if (win_find(name) == nullptr)
        return WIN_UNKNOWN;
    window_put_line(win_open_window(name), text);
    return WIN_OK;
}

int win_center(const char* name, const char* text)
{
    if (win_find(name) == nullptr)
        return WIN_UNKNOWN;
    window_put_centered(win_open_window(name), text);
    return WIN_OK;
}

int win_goto(const char* name, int row, int col)
{
    if (win_find(name) == nullptr)
        return WIN_UNKNOWN;
    window_set_cursor(win_open_window(name), row, col);
    return WIN_OK;
}

int win_print_at(const char* name, int row, int col, const char* text)
{
    if (win_find(name) == nullptr)
        return WIN_UNKNOWN;
    Window* w = win_open_window(name);
    window_set_cursor(w, row, col);
    window_put_line(w, text);
    return WIN_OK;
}

int win_clear(const char* name)
{
    if (win_find(name) == nullptr)
        return WIN_UNKNOWN;
    window_clear(win_open_window(name));
    return WIN_OK;
}

int win_scroll_print_bottom(const char* name, int col, const char* text)
{
    if (win_find(name) == nullptr)
        return WIN_UNKNOWN;
    if (Window* w = win_open_window(name)) {
        window_scroll_up(w, 0);
        window_put_text(w, w->height - 1, col, w->text_attr, text);
    }
    return WIN_OK;
}

int win_scroll_print_top(const char* name, int col, const char* text)
{
    if (win_find(name) == nullptr)
        return WIN_UNKNOWN;
    if (Window* w = win_open_window(name)) {
        window_scroll_down(w, 0);
        window_put_text(w, 0, col, w->text_attr, text);
    }
    return WIN_OK;
}

// nullptr when memory is short (nothing drawn, nothing kept) or the size cannot be framed.
Window* window_create(int top, int left, const char* title, int width, int height, int text_attr,
                      int border_attr, int title_attr, int highlight_attr, int desc_row,
                      int desc_col, int desc_attr)
{
    if (width < 1 || width > WIN_MAX_INNER || height < 1 || height > MACHINE_ROWS - 2)
        return nullptr;
    void* record = machine_alloc(sizeof(Window));
    void* saved = machine_alloc(std::size_t(width + 2) * std::size_t(height + 2) * 2);
    if (record == nullptr || saved == nullptr) {
        machine_free(record);
        machine_free(saved);
        return nullptr;
    }
    Window* w = new (record) Window{};
    w->top = static_cast<std::int16_t>(top);
    w->left = static_cast<std::int16_t>(left);
    w->width = static_cast<std::int16_t>(width);
    w->height = static_cast<std::int16_t>(height);
    w->text_attr = static_cast<std::uint16_t>(text_attr);
    w->border_attr = static_cast<std::uint16_t>(border_attr);
    w->title_attr = static_cast<std::uint16_t>(title_attr);
    w->highlight_attr = static_cast<std::uint16_t>(highlight_attr);
    w->desc_row = static_cast<std::int16_t>(desc_row);
    w->desc_col = static_cast<std::int16_t>(desc_col);
    w->desc_attr = static_cast<std::uint16_t>(desc_attr);
    w->saved = static_cast<std::uint8_t*>(saved);
    int cursor = cursor_get(0);
    w->cursor_row_before = static_cast<std::int16_t>(cursor / 256);
    w->cursor_col_before = static_cast<std::int16_t>(cursor % 256);
    rect_save(top, left, width + 2, height + 2, w->saved);
    win_draw_frame(w, title);
    window_clear(w);
    return w;
}

void window_destroy(Window* window)
{
    if (window == nullptr)
        return;
    rect_restore(window->top, window->left, window->width + 2, window->height + 2, window->saved);
    cursor_move(window->cursor_row_before, window->cursor_col_before);
    for (WindowDef* def = WINDOW_TABLE; !win_is_end(*def); ++def)
        if (def->open == window)
            def->open = nullptr;
    win_release(window);
}

// A negative column skips that many characters of the text (horizontal scrolling); the text
// lands on the cursor row as window_set_cursor leaves it, so it stays on the interior's rows.
void window_put_text(Window* window, int row, int col, int attr, const char* text)
{
    if (window == nullptr)
        return;
    char line[WIN_TEXT_MAX + 1];
    int length = 0;
    if (text != nullptr)
        while (length < WIN_TEXT_MAX && text[length] != '\0')
            ++length;
    int skip = col < 0 ? -col : 0;
    if (skip >= length) {
        length = 0;
    } else {
        std::memcpy(line, text + skip, std::size_t(length - skip));
        length -= skip;
    }
    if (col < 0)
        col = 0;
    line[length] = '\0';
    if (char* feed = std::strchr(line, '\n'))
        *feed = '\0';
    length = static_cast<int>(std::strlen(line));
    if (col + length > window->width)
        line[col < window->width ? window->width - col : 0] = '\0';
    window_set_cursor(window, row, col);
    text_put(window->top + window->cursor_row + 1, window->left + col + 1, attr, line);
}

// The row wraps by the height (a remainder with the sign of row); a negative column is kept as
// it is, with the hardware cursor in the interior's first column.
void window_set_cursor(Window* window, int row, int col)
{
    if (window == nullptr)
        return;
    window->cursor_row = static_cast<std::int16_t>(row % window->height);
    if (col >= 0)
        window->cursor_col = static_cast<std::int16_t>(col % window->width);
    else
        window->cursor_col = static_cast<std::int16_t>(col < -WIN_TEXT_MAX ? -WIN_TEXT_MAX : col);
    int hardware_col = window->cursor_col < 0 ? 0 : window->cursor_col;
    cursor_move(window->top + window->cursor_row + 1, window->left + hardware_col + 1);
}

void window_put_line(Window* window, const char* text)
{
    if (window == nullptr)
        return;
    if (window->cursor_row >= window->height) {
        window_scroll_up(window, 0);
        --window->cursor_row;
    }
    window_put_text(window, window->cursor_row, window->cursor_col, window->text_attr, text);
    ++window->cursor_row;
    window->cursor_col = 0;
}

void window_put_centered(Window* window, const char* text)
{
    if (window == nullptr)
        return;
    std::size_t length = text != nullptr ? std::strlen(text) : 0;
    window->cursor_col = static_cast<std::int16_t>(
        length < std::size_t(window->width) ? (window->width - static_cast<int>(length)) / 2 : 0);
    window_put_line(window, text);
}

void window_clear(Window* window)
{
    if (window == nullptr)
        return;
    g_video.fill_attr = static_cast<std::uint8_t>(window->text_attr);
    rect_scroll_up(0, window->top + 1, window->left + 1, window->top + window->height,
                   window->left + window->width);
    window_set_cursor(window, 0, 0);
}

void window_scroll_up(Window* window, int from_row)
{
    if (window == nullptr)
        return;
    g_video.fill_attr = static_cast<std::uint8_t>(window->text_attr);
    if (from_row < 0 || from_row >= window->height)
        return;
    rect_scroll_up(1, window->top + 1 + from_row, window->left + 1, window->top + window->height,
                   window->left + window->width);
}

void window_scroll_down(Window* window, int from_row)
{
    if (window == nullptr)
        return;
    g_video.fill_attr = static_cast<std::uint8_t>(window->text_attr);
    if (from_row < 0 || from_row >= window->height)
        return;
    rect_scroll_down(1, window->top + 1 + from_row, window->left + 1, window->top + window->height,
                     window->left + window->width);
}

// An empty text, or one too long for the border, leaves the border as it is.
void window_set_title(Window* window, const char* text)
{
    if (window == nullptr || text == nullptr || text[0] == '\0' ||
        std::strlen(text) >= std::size_t(window->width))
        return;
    win_draw_border(window, window->top, WIN_TOP_LEFT, WIN_HORIZONTAL, WIN_TOP_RIGHT);
    win_draw_centred(window, window->top, text);
}

void window_set_footer(Window* window, const char* text)
{
    if (window == nullptr || text == nullptr || text[0] == '\0' ||
        std::strlen(text) >= std::size_t(window->width))
        return;
    int row = window->top + window->height + 1;
    win_draw_border(window, row, WIN_BOTTOM_LEFT, WIN_HORIZONTAL, WIN_BOTTOM_RIGHT);
    win_draw_centred(window, row, text);
}
