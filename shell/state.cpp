// One call that puts the whole program back to its start values, for tests.
// Layer: shell. Uses every subsystem's reset and platform/virtual_backend.h.
#include "shell/state.h"

#include "coach/drill_review.h"
#include "coach/drill_screen.h"
#include "coach/history.h"
#include "help/critical.h"
#include "help/help.h"
#include "help/paths.h"
#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "lessons/lesson_file.h"
#include "lessons/runner.h"
#include "manual/print.h"
#include "platform/files.h"
#include "platform/locks.h"
#include "platform/virtual_backend.h"
#include "shell/main_menu.h"
#include "shell/menu_data.h"
#include "student/options.h"
#include "student/record.h"
#include "student/statistics.h"
#include "toolkit/fields.h"
#include "toolkit/hooks.h"
#include "toolkit/menus.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

void reset_program_state()
{
    virtual_reset();
    machine_clear_shutdown();
    screen_reset();
    screen_mode_query();
    windows_reset();
    menu_data_attach();
    fields_reset();
    menus_reset();
    critical_reset();
    dos_set_critical_handler(nullptr);
    toolkit_hooks_reset();
    dos_set_data_directory(""); // tests see only the files they put in place
    dos_lock_reset();
    help_reset();
    paths_set_drive(-1);
    keys_reset();
    diagram_reset();
    lesson_file_reset();
    drill_reset();
    runner_reset();
    history_reset();
    statistics_reset();
    drill_screen_reset();
    drill_review_reset();
    colour_scheme_reset();
    student_reset();
    options_reset();
    print_reset();
    main_menu_reset();
    settings_reset();
    work_area_reserve();
}
