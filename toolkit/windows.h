// Named, framed windows: the palette, the window table, opening and closing by name, text
// written line by line into a window's interior, clipped, scrolled, with titles and footers.
// Layer: toolkit. Uses toolkit/screen.h.
#pragma once

#include <cstdint>

constexpr int WIN_OK = 0;
constexpr int WIN_UNKNOWN = 5; // result of every by-name operation for a name not in the table

// The palette: shared attribute variables the window table refers to.
extern std::uint16_t ATTR_GREY_ON_BLUE;  // 0x17
extern std::uint16_t ATTR_BLUE_ON_GREY;  // 0x71
extern std::uint16_t ATTR_GREY_ON_BLACK; // 0x07
extern std::uint16_t ATTR_BLACK_ON_GREY; // 0x70
extern std::uint16_t ATTR_CYAN_ON_BLACK; // 0x03
extern std::uint16_t ATTR_BLACK_ON_CYAN; // 0x30
extern std::uint16_t ATTR_RED_ON_BLACK;  // 0x04
extern std::uint16_t ATTR_BLACK_ON_RED;  // 0x40

struct MenuItem; // toolkit/menus.h

// The state of one open window.
struct Window {
    std::int16_t top = 0, left = 0;
    std::int16_t width = 0, height = 0;
    std::int16_t cursor_row = 0, cursor_col = 0;
    std::uint16_t text_attr = 0, border_attr = 0, title_attr = 0, highlight_attr = 0;
    std::uint8_t* saved = nullptr; // (width + 2) x (height + 2) cells of two bytes
    std::int16_t desc_row = 0, desc_col = 0;
    std::uint16_t desc_attr = 0;
    std::int16_t cursor_row_before = 0, cursor_col_before = 0;
};

// One row of the window table (the table itself lives in windows.cpp).
struct WindowDef {
    const char* name = "";
    Window* open = nullptr;
    const MenuItem* items = nullptr;
    std::uint16_t flags = 0; // bit 0: Left/Right leave the menu; bit 1: Up on home leaves
    std::int16_t top = 0, left = 0;
    const char* title = "";
    std::int16_t width = 0, height = 0;
    std::uint16_t* text_attr = nullptr;
    std::uint16_t* border_attr = nullptr;
    std::uint16_t* title_attr = nullptr;
    std::uint16_t* highlight_attr = nullptr;
    std::int16_t desc_row = 0, desc_col = 0;
    std::uint16_t* desc_attr = nullptr; // none counts as 0
};

// Closes every open window without touching the screen and resets the palette (tests).
void windows_reset();

// Opens the named window over the current screen; an open one is closed first.
int win_open(const char* name);
// Closes the named window, or every open one for "ALL"/"all", restoring the screen.
int win_close(const char* name);
int win_title(const char* name, const char* text);
int win_footer(const char* name, const char* text);
// Writes a line at the window's cursor and moves to the start of the next line.
int win_puts(const char* name, const char* text);
// The same, centred.
int win_center(const char* name, const char* text);
int win_goto(const char* name, int row, int col);
int win_print_at(const char* name, int row, int col, const char* text);
int win_clear(const char* name);
int win_scroll_print_bottom(const char* name, int col, const char* text);
int win_scroll_print_top(const char* name, int col, const char* text);
// The table entry of the name, or nullptr.
WindowDef* win_find(const char* name);
// Gives the named window the items of its pull-down menu (nullptr for none); they stay attached
// across windows_reset.
int win_attach_items(const char* name, const MenuItem* items);

Window* window_create(int top, int left, const char* title, int width, int height, int text_attr,
                      int border_attr, int title_attr, int highlight_attr, int desc_row,
                      int desc_col, int desc_attr);
void window_destroy(Window* window);
void window_put_text(Window* window, int row, int col, int attr, const char* text);
void window_put_line(Window* window, const char* text);
void window_put_centered(Window* window, const char* text);
void window_set_cursor(Window* window, int row, int col);
void window_clear(Window* window);
void window_scroll_up(Window* window, int from_row);
void window_scroll_down(Window* window, int from_row);
void window_set_title(Window* window, const char* text);
void window_set_footer(Window* window, const char* text);
