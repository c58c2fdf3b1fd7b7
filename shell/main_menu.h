// The main menu loop: the menu bar over the menu data, the commands, the tidy-up after each.
// Layer: shell. Uses toolkit/menus.h, toolkit/fields.h, toolkit/windows.h, the lessons,
// student and manual entry points.
#pragma once

#include <cstdint>

// The loop's memory between passes.
struct MainMenuState {
    std::int16_t menu_code = 0;
    std::int16_t item_code = 0;
    bool quit = false;
};

extern MainMenuState g_main_menu;

void main_menu_reset();
// Runs the loop until Quit is confirmed.
int run_main_menu();
