// Menus: a menu bar with pull-down menus, both driven by arrays of item records; the bar
// returns the code of the item finally chosen.
// Layer: toolkit. Uses toolkit/windows.h, toolkit/screen.h, toolkit/hooks.h (F1 help).
#pragma once

#include <cstdint>

constexpr int MENU_CHOSEN = 0;
constexpr int MENU_BACK = -1;
constexpr int MENU_LEFT = -2;
constexpr int MENU_RIGHT = -3;

constexpr int MENU_BAR_KEYS = 4; // keys of the caller's own the bar takes at most
// The bottom row's first column right of the pull-down's hint ("Press Esc to backup"), where
// the hints of the caller's keys may begin.
constexpr int MENU_HINT_FREE_COL = 20;

// A key of the caller's own that the bar hands to a routine instead of ignoring it, and the
// hint that tells of it, drawn on the bottom row with the bar and again whenever the work
// area is cleared. The routine must leave the screen as it found it (a window it closes).
struct MenuBarKey {
    std::uint8_t key = 0; // an extended key's code; 0 for none
    void (*run)() = nullptr;
    std::int16_t hint_col = 0;
    const char* hint = "";
    std::uint16_t* hint_attr = nullptr;
};

// The bar's keys of the caller's own; an entry whose key is 0 is unused.
extern MenuBarKey g_menu_bar_keys[MENU_BAR_KEYS];

// Gives the bar the keys of the caller's own (at most MENU_BAR_KEYS; more are not taken).
void menus_set_bar_keys(const MenuBarKey* keys, int count);
// Forgets the bar's keys of the caller's own (tests).
void menus_reset();

// One entry of a menu bar array.
struct BarItem {
    double code = -1; // > 0 selectable, 0 decoration, negative ends the array
    std::int16_t row = 0, col = 0;
    std::uint16_t* normal_attr = nullptr;
    std::uint16_t* selected_attr = nullptr;
    const char* label = "";
    std::int16_t desc_row = 0, desc_col = 0;
    std::uint16_t* desc_attr = nullptr;
    const char* description = "";
    const char* submenu = "";
    const char* help_window = "";
    const char* help_key = "";
};

// One entry of a pull-down array.
struct MenuItem {
    double code = -1; // > 0 selectable, 0 skipped, negative ends (magnitude = home item)
    std::int16_t row = 0, col = 0;
    std::int16_t left = -1, right = -1;
    std::uint16_t* normal_attr = nullptr;
    const char* label = "";
    const char* description = "";
    const char* help_key = "";
};

// What the caller gets: the chosen item's code, label and description.
struct MenuOutcome {
    double code = 0;
    char label[81] = {};
    char description[81] = {};
};

struct Window;

// Runs the bar until an item is chosen; returns 0.
int menu_bar_run(const BarItem* items, int preselect, int open_flag, MenuOutcome* outcome);
// Opens the named pull-down window if needed and runs its menu.
int menu_open_run(const char* window, int preselect, MenuOutcome* outcome);
int menu_pulldown_run(Window* window, const MenuItem* items, int preselect, int flags,
                      MenuOutcome* outcome);
