// The program's menu data: the main menu bar (key legend, separator lines and title as
// decorations, then the six commands in the order the arrows walk them) and the lesson
// pull-down shown in the window "LSNMEN". Codes are menu x 100 + item; the main loop turns
// them into commands. Attributes refer to the window palette and the colour scheme, so the
// entries follow any change of either.
// Layer: shell. Uses toolkit/menus.h, toolkit/windows.h, keyboard/colour_scheme.h.
#include "shell/menu_data.h"

#include <cstddef>
#include <iterator>

#include "keyboard/colour_scheme.h"
#include "toolkit/windows.h"

namespace {

// A full-width line of single horizontal line characters (0xC4).
struct MenuRule {
    char text[81] = {};
};

consteval MenuRule menu_rule()
{
    MenuRule rule;
    for (int i = 0; i < 80; ++i)
        rule.text[i] = '\xC4';
    return rule;
}

constexpr MenuRule MENU_RULE = menu_rule();

consteval std::size_t menu_text_length(const char* text)
{
    std::size_t n = 0;
    while (text[n] != '\0')
        ++n;
    return n;
}

} // namespace

// clang-format off
// Columns: code, row, column, normal attr, selected attr, label,
//          description row, description column, description attr, description,
//          pull-down window, help window, help key.
constexpr BarItem MAIN_MENU_ITEMS[] = {
    {0, 0, 0,  &ATTR_BLACK_ON_CYAN, &ATTR_BLACK_ON_CYAN, "\x1A"},
    {0, 0, 2,  &ATTR_BLACK_ON_CYAN, &ATTR_BLACK_ON_CYAN, "\x1B"},
    {0, 0, 4,  &ATTR_BLACK_ON_CYAN, &ATTR_BLACK_ON_CYAN, "\x19"},
    {0, 0, 6,  &ATTR_BLACK_ON_CYAN, &ATTR_BLACK_ON_CYAN, "\x18"},
    {0, 0, 15, &ATTR_BLACK_ON_CYAN, &ATTR_BLACK_ON_CYAN, "F1"},
    {0, 0, 19, &ATTR_BLACK_ON_CYAN, &ATTR_BLACK_ON_CYAN, "Help"},
    {0, 1, 0,  &ATTR_GREY_ON_BLACK, &ATTR_GREY_ON_BLACK, MENU_RULE.text},
    {0, 2, 0,  &ATTR_CYAN_ON_BLACK, &ATTR_CYAN_ON_BLACK, " Keyloom :"},
    {0, 3, 0,  &ATTR_GREY_ON_BLACK, &ATTR_GREY_ON_BLACK, MENU_RULE.text},
    {100, 2, 18, &ATTR_GREY_ON_BLACK, &ATTR_BLACK_ON_RED, "Next Lesson",
     0, 24, &ATTR_BLACK_ON_GREY, " Select this option to run your next lesson",
     "", "HELP01", "NEXT"},
    {200, 2, 31, &ATTR_GREY_ON_BLACK, &ATTR_BLACK_ON_RED, "Choose Lesson",
     0, 24, &ATTR_BLACK_ON_GREY, " Select this option to choose any lesson",
     "LSNMEN", "HELP01", "CHOOSE"},
    {300, 2, 46, &ATTR_GREY_ON_BLACK, &ATTR_BLACK_ON_RED, "Statistics",
     0, 24, &ATTR_BLACK_ON_GREY, " Select this option to view lesson statistics",
     "", "HELP01", "STATS"},
    {400, 2, 58, &ATTR_GREY_ON_BLACK, &ATTR_BLACK_ON_RED, "Practice",
     0, 24, &ATTR_BLACK_ON_GREY, " Select this option to run a practice session",
     "", "HELP01", "PRACTICE"},
    {600, 2, 68, &ATTR_GREY_ON_BLACK, &ATTR_BLACK_ON_RED, "Manual",
     0, 24, &ATTR_BLACK_ON_GREY, " Select this option to view the VKLM manual",
     "", "HELP01", "MANUAL"},
    {500, 2, 76, &ATTR_GREY_ON_BLACK, &ATTR_BLACK_ON_RED, "Quit",
     0, 24, &ATTR_BLACK_ON_GREY, " Leave the Keyloom",
     "", "HELP01", "QUITCMD"},
    {-1}, // the end; its magnitude names the first command as the home entry
};

// Columns: code, row, column, left neighbour, right neighbour, normal attr, label (as wide as
//          the window, 36 columns), description, help key.
constexpr MenuItem LESSON_MENU_ITEMS[] = {
    {201,  0, 0, -1, -1, &g_scheme.lesson_menu, " KEYLOOM ELECTRONIC TUTORIAL        ",
     "Select this option to view the tutorial",            "KL.TUTORIAL"},
    {202,  1, 0, -1, -1, &g_scheme.lesson_menu, " LESSON #1  HOME ROW KEYS           ",
     "Select this lesson to learn the HOME row keys",      "KL.LSN01"},
    {203,  2, 0, -1, -1, &g_scheme.lesson_menu, " LESSON #2  SECOND FINGER REACHES   ",
     "Select this lesson to learn second finger keys",     "KL.LSN02"},
    {204,  3, 0, -1, -1, &g_scheme.lesson_menu, " LESSON #3  THIRD  FINGER REACHES   ",
     "Select this lesson to learn third finger keys",      "KL.LSN03"},
    {205,  4, 0, -1, -1, &g_scheme.lesson_menu, " LESSON #4  FOURTH FINGER REACHES   ",
     "Select this lesson to learn fourth finger keys",     "KL.LSN04"},
    {206,  5, 0, -1, -1, &g_scheme.lesson_menu, " LESSON #5  CAPITAL LETTERS         ",
     "Select this lesson to learn capital letters",        "KL.LSN05"},
    {207,  6, 0, -1, -1, &g_scheme.lesson_menu, " LESSON #6  TYPING NUMBERS          ",
     "Select this lesson to learn the number keys",        "KL.LSN06"},
    {208,  7, 0, -1, -1, &g_scheme.lesson_menu, " LESSON #7  SPECIAL CHARACTERS      ",
     "Select this lesson to learn the special characters", "KL.LSN07"},
    {209,  8, 0, -1, -1, &g_scheme.lesson_menu, " LESSON #8  NUMERIC KEYPAD          ",
     "Select this lesson to learn the numeric keypad",     "KL.LSN08"},
    {210,  9, 0, -1, -1, &g_scheme.lesson_menu, " LESSON #9  TIMED WRITINGS          ",
     "Select this lesson for timed writing drills",        "KL.LSN09"},
    {211, 10, 0, -1, -1, &g_scheme.lesson_menu, " LESSON #10 TIMED WRITINGS          ",
     "Select this lesson for timed writing drills",        "KL.LSN10"},
    {212, 11, 0, -1, -1, &g_scheme.lesson_menu, " LESSON #11 DEVELOPING ENDURANCE    ",
     "Select this lesson begin to develop endurance",      "KL.LSN11"},
    {-1}, // the end; its magnitude makes the tutorial entry the home entry
};
// clang-format on

namespace {

// Every pull-down label fills the 36 columns of "LSNMEN", and the list holds the twelve
// entries the section names follow.
consteval bool menu_labels_fill_window()
{
    for (const MenuItem& item : LESSON_MENU_ITEMS)
        if (item.code >= 0 && menu_text_length(item.label) != 36)
            return false;
    return true;
}

static_assert(menu_labels_fill_window());
static_assert(std::size(LESSON_MENU_ITEMS) == 13);
static_assert(std::size(MAIN_MENU_ITEMS) == 16);

} // namespace

void menu_data_attach()
{
    win_attach_items("LSNMEN", LESSON_MENU_ITEMS);
}
