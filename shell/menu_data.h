// The program's menu data: the main menu bar and the lesson pull-down.
// Layer: shell. Uses toolkit/menus.h.
#pragma once

#include "toolkit/menus.h"

extern const BarItem MAIN_MENU_ITEMS[];
extern const MenuItem LESSON_MENU_ITEMS[];
