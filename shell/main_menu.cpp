// The main menu loop: the bar over the program's menu data, the chosen code turned into one
// of six commands, and the tidy-up after each (scroll attribute, every window closed, the
// screen cleared). The menu and item codes are its only memory between passes: after a
// chosen lesson they reopen the lesson pull-down on that entry, after anything else the bar
// comes back on Next Lesson. F3 at the bar opens the student's options, F4 guided practice.
// Layer: shell. Uses toolkit/*, shell/menu_data.h, toolkit/settings.h, keyboard/keys.h,
// student/record.h, student/statistics.h, lessons/*, manual/viewer.h, coach/guided_screen.h.
#include "shell/main_menu.h"

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "coach/guided_screen.h"
#include "keyboard/keys.h"
#include "lessons/lesson_file.h"
#include "lessons/practice.h"
#include "lessons/runner.h"
#include "manual/viewer.h"
#include "shell/menu_data.h"
#include "student/options_window.h"
#include "student/record.h"
#include "student/statistics.h"
#include "toolkit/boxes.h"
#include "toolkit/fields.h"
#include "toolkit/menus.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

MainMenuState g_main_menu;

namespace {

// The menu codes of the six commands (the chosen code divided by 100).
constexpr int MENU_NEXT_LESSON = 1;
constexpr int MENU_CHOOSE_LESSON = 2;
constexpr int MENU_STATISTICS = 3;
constexpr int MENU_PRACTICE = 4;
constexpr int MENU_QUIT = 5;
constexpr int MENU_MANUAL = 6;

void main_menu_guided();

// The bar's keys of its own: F4 runs guided practice, F3 opens the options window. Their hints
// sit at the right of the bottom row, which the bar leaves blank but for the pull-down's hint
// on the left; left to right, and apart.
constexpr MenuBarKey BAR_KEYS[] = {
    {
        .key = KEY_F4,
        .run = main_menu_guided,
        .hint_col = 50,
        .hint = "F4 Guided practice",
        .hint_attr = &ATTR_BLACK_ON_CYAN,
    },
    {
        .key = KEY_F3,
        .run = run_options_window,
        .hint_col = 70,
        .hint = "F3 Options",
        .hint_attr = &ATTR_BLACK_ON_CYAN,
    },
};
static_assert(std::size(BAR_KEYS) <= MENU_BAR_KEYS);

consteval bool main_menu_hints_apart()
{
    int free = MENU_HINT_FREE_COL;
    for (const MenuBarKey& k : BAR_KEYS) {
        if (k.hint_col < free)
            return false;
        free = k.hint_col + static_cast<int>(std::char_traits<char>::length(k.hint)) + 1;
    }
    return free <= 81; // the last ends by the row's end
}
static_assert(main_menu_hints_apart(), "the hints never meet the pull-down's or each other");

// Guided practice over the whole screen, which it leaves as it found it: the bar waits there.
void main_menu_guided()
{
    std::vector<std::uint8_t> beneath(80 * 25 * 2);
    rect_save(0, 0, 80, 25, beneath.data());
    std::uint8_t fill = g_video.fill_attr;
    select_keyboard('A');
    run_guided_practice();
    g_video.fill_attr = fill;
    rect_restore(0, 0, 80, 25, beneath.data());
    cursor_hide();
}

void main_menu_forget()
{
    g_main_menu.menu_code = 0;
    g_main_menu.item_code = 0;
}

void main_menu_next_lesson()
{
    select_keyboard('A');
    if (start_next_lesson() == 0)
        run_lesson();
    main_menu_forget();
}

// Runs the chosen lesson without recording it; the codes stay, so the bar reopens there.
void main_menu_choose_lesson()
{
    int item = g_main_menu.item_code;
    if (item < 1 || item > 12)
        return; // no lesson behind this entry
    select_keyboard('A');
    std::strncpy(g_lesson.name, SECTION_NAMES[item], LESSON_NAME_SIZE);
    g_lesson.name[LESSON_NAME_SIZE] = '\0';
    g_lesson.index = -1;
    if (load_lesson_section() == 0)
        run_lesson();
}

void main_menu_quit()
{
    char answer[4] = "   ";
    win_open("QUIT01");
    win_puts("QUIT01", "");
    win_center("QUIT01", "Exiting Keyloom");
    field_define_prompted("QUIT01", 3, 21, "Are you sure ", answer, 3, "QUITCMD.YORN",
                          YES_NO_CHOICES);
    // Esc leaves the answer showing whatever choice was up ("Yes" after a Space), so the
    // answer only counts when the field was left some other way.
    bool answered = fields_run() != FIELD_CANCEL;
    win_close("QUIT01");
    if (answered && answer[0] == 'Y')
        g_main_menu.quit = true;
    main_menu_forget();
}

void main_menu_command(int menu_code)
{
    switch (menu_code) {
    case MENU_NEXT_LESSON:
        main_menu_next_lesson();
        break;
    case MENU_CHOOSE_LESSON:
        main_menu_choose_lesson();
        break;
    case MENU_STATISTICS:
        show_statistics();
        main_menu_forget();
        break;
    case MENU_PRACTICE:
        select_keyboard('A');
        practice_from_menu();
        main_menu_forget();
        break;
    case MENU_QUIT:
        main_menu_quit();
        break;
    case MENU_MANUAL:
        view_text_file("VIEW", "VKLM.DOC");
        main_menu_forget();
        break;
    default:
        break;
    }
}

} // namespace

void main_menu_reset()
{
    g_main_menu = MainMenuState{};
}

int run_main_menu()
{
    g_main_menu.quit = false;
    menus_set_bar_keys(BAR_KEYS, static_cast<int>(std::size(BAR_KEYS)));
    do {
        MenuOutcome outcome;
        int preselect = g_main_menu.menu_code * 100;
        menu_bar_run(MAIN_MENU_ITEMS, preselect, preselect + g_main_menu.item_code, &outcome);
        int code = static_cast<int>(outcome.code);
        g_main_menu.menu_code = static_cast<std::int16_t>(code / 100);
        g_main_menu.item_code = static_cast<std::int16_t>(code % 100);
        main_menu_command(g_main_menu.menu_code);
        // Whatever the command left behind, the bar comes back on an empty screen.
        g_video.fill_attr = static_cast<std::uint8_t>(g_program.screen_attr);
        win_close("ALL");
        clear_screen();
    } while (!g_main_menu.quit);
    menus_reset();
    return 0;
}
