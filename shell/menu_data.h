// The program's menu data: the main menu bar and the lesson pull-down.
// Layer: shell. Uses toolkit/menus.h.
#pragma once

#include "toolkit/menus.h"

extern const BarItem MAIN_MENU_ITEMS[];
extern const MenuItem LESSON_MENU_ITEMS[];

// Attaches the lesson pull-down to its window "LSNMEN"; the start-up and the test reset call it.
void menu_data_attach();
