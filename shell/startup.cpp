// Start-up, in the order the program depends on: video mode, cursor, critical-error handler,
// start-up directory, help files, then either the printed manual or the work area, sign-in and
// the main menu; after a confirmed Quit the record is saved and the screen cleared.
// Layer: shell. Uses toolkit/screen.h, toolkit/boxes.h, help/*, student/*, manual/print.h,
// shell/main_menu.h, shell/menu_data.h, shell/key_codes.h, toolkit/settings.h,
// platform/files.h, platform/shown_text.h.
#include "shell/startup.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "coach/drill_review.h"
#include "coach/history.h"
#include "coach/statistics_keys.h"
#include "help/critical.h"
#include "help/help.h"
#include "keyboard/keyboards.h"
#include "lessons/drill_stats.h"
#include "manual/print.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/shown_text.h"
#include "shell/key_codes.h"
#include "shell/main_menu.h"
#include "shell/menu_data.h"
#include "student/record.h"
#include "student/sign_in.h"
#include "toolkit/boxes.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

constexpr int EXIT_NO_MEMORY = 255; // -1 as the host reports it
constexpr const char* DIR_OPTION = "--dir";
constexpr const char* KEYBOARD_OPTION = "--keyboard";

void startup_record_directory()
{
    std::string dir = dos_current_directory();
    std::size_t n = dir.size() < 80 ? dir.size() : 80;
    std::memcpy(g_program.startup_dir, dir.data(), n);
    g_program.startup_dir[n] = '\0';
    g_program.startup_path = dir;
}

// One informational or diagnostic argument, matched exactly.
struct StartupOption {
    const char* arg;
    StartupAction action;
};

// Columns: argument, what it asks for. A first argument beginning with "--" that is not here
// is unknown.
constexpr StartupOption STARTUP_OPTIONS[] = {
    {"--help",      StartupAction::USAGE},
    {"-h",          StartupAction::USAGE},
    {"--version",   StartupAction::VERSION},
    {"-V",          StartupAction::VERSION},
    {"--keys",      StartupAction::KEY_CODES},
    {"--report",    StartupAction::REPORT},
    {"--keyboards", StartupAction::KEYBOARDS},
};

// A line for standard error. What it quotes comes from outside (an argument, a variable, a
// keyboard file's name or line), so it goes out through shown_text: one line, nothing a
// terminal acts on.
std::string startup_error_line(const std::string& text)
{
    return "keyloom: " + shown_text(text) + "\n";
}

} // namespace

int startup_take_value(int argc, char** argv, const char* option, const char** value)
{
    *value = nullptr;
    std::size_t length = std::strlen(option);
    int kept = argc > 0 ? 1 : 0; // the program's own name stays first
    for (int i = kept; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, option) == 0)
            *value = i + 1 < argc ? argv[++i] : "";
        else if (std::strncmp(arg, option, length) == 0 && arg[length] == '=')
            *value = arg + length + 1;
        else
            argv[kept++] = argv[i];
    }
    if (kept < argc)
        argv[kept] = nullptr;
    return kept;
}

int startup_take_dir(int argc, char** argv, const char** dir)
{
    return startup_take_value(argc, argv, DIR_OPTION, dir);
}

std::string startup_use_keyboard(const char* keyboard_arg, const char* env_value)
{
    const char* named = keyboard_arg;
    std::string source = KEYBOARD_OPTION;
    if (named == nullptr && env_value != nullptr && *env_value != '\0') {
        named = env_value;
        source = "KEYLOOM_KEYBOARD";
    }
    g_student.keyboard_asked.clear();
    if (named == nullptr)
        return ""; // the student's own choice, or the PC keyboard
    if (*named == '\0')
        return startup_error_line(source + " needs the name of a keyboard");
    std::string name;
    std::string why;
    if (keyboard_resolve(named, &name, &why) != 0)
        return startup_error_line(source + (named == keyboard_arg ? " " : "=") + named + ": " + why);
    g_student.keyboard_asked = name;
    return "";
}

std::string startup_keyboards_text(std::string* problems)
{
    std::vector<std::string> unreadable;
    std::string text;
    for (const KeyboardName& k : keyboard_names(&unreadable)) {
        char name[32];
        std::snprintf(name, sizeof name, "%-12s", k.name.c_str());
        text += name + shown_text(code_page_to_utf8(k.description)) + "\n";
    }
    for (const std::string& line : unreadable)
        *problems += startup_error_line("not listed: " + line);
    return text;
}

std::string startup_use_folder(const char* dir_arg, const char* env_value)
{
    const char* named = dir_arg;
    const char* source = "--dir";
    if (named == nullptr && env_value != nullptr && *env_value != '\0') {
        named = env_value;
        source = "KEYLOOM_DIR";
    }
    g_student.folder.clear();
    if (named == nullptr)
        return ""; // the current directory, as it always was
    if (*named == '\0')
        return startup_error_line(std::string(source) + " needs the name of a folder");
    int error = 0;
    std::string folder = dos_folder_path(named, &error);
    std::string why = error != 0 ? dos_error_text(error) : "";
    // Names are read in DOS terms further on: a backslash or a drive colon would be misread.
    if (error == 0 && (folder.find('\\') != std::string::npos || folder[1] == ':'))
        why = "a backslash or a colon in its path cannot be used";
    if (!why.empty())
        return startup_error_line(std::string("cannot keep profiles in ") + named + " (" + source +
                                  "): " + why);
    g_student.folder = folder;
    return "";
}

StartupChoice startup_choice(const char* first_arg)
{
    StartupChoice choice{StartupAction::RUN, 3};
    if (first_arg == nullptr)
        return choice;
    if ((first_arg[0] | 0x20) == 'b')
        choice.mode = 2;
    if (std::strcmp(first_arg, "-u") == 0 || std::strcmp(first_arg, "-U") == 0) {
        choice.action = StartupAction::PRINT;
        return choice;
    }
    for (const StartupOption& option : STARTUP_OPTIONS)
        if (std::strcmp(first_arg, option.arg) == 0) {
            choice.action = option.action;
            return choice;
        }
    // Every other argument is ignored, but a misspelt long option is refused rather than
    // silently starting the tutor.
    if (std::strncmp(first_arg, "--", 2) == 0)
        choice.action = StartupAction::UNKNOWN;
    return choice;
}

const char* startup_usage_text()
{
    return "Usage: keyloom [--dir DIR] [--keyboard NAME] [b | -u | --keys]\n"
           "       keyloom [--dir DIR] --report [DIR] [--csv]\n"
           "       keyloom --keyboards | -h | --help | -V | --version\n"
           "A touch-typing tutor for the terminal.\n"
           "\n"
           "  (none)           start the tutor in colour\n"
           "  b...             start the tutor in black and white\n"
           "  --dir DIR        keep the profiles in DIR (else KEYLOOM_DIR, else here)\n"
           "  --keyboard NAME  learn on the keyboard NAME (else KEYLOOM_KEYBOARD, else the\n"
           "                   one the student chose last, else pc); the student keeps it\n"
           "  --keyboards      list the keyboards and end\n"
           "  -u               print the manual on a printer and end\n"
           "  --keys           show the code of every key pressed (Esc twice ends)\n"
           "  --report         print one line for every student in the folder and end\n"
           "  --csv            with --report: print it as CSV with a header row\n"
           "  -h, --help       show this text\n"
           "  -V, --version    show the version and the licence\n";
}

const char* startup_version_text()
{
    return "Vantorel Keyloom 1.3\n"
           "Copyright (C) 2027 the Vantorel Keyloom developers.\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

int run_program(const char* first_arg)
{
    StartupChoice choice = startup_choice(first_arg);
    help_hooks_install();        // F1 in fields and menus, critical errors in the error box
    drill_stats_hooks_install(); // the statistics screen waits for Enter as the drills do
    menu_data_attach();
    screen_mode_query();
    g_program.video_mode = static_cast<std::int16_t>(screen_mode_set(choice.mode));
    cursor_hide();
    if (choice.action == StartupAction::KEY_CODES)
        return show_key_codes();
    critical_install();
    startup_record_directory();
    locate_help_files();
    if (choice.action == StartupAction::PRINT) {
        print_manual();
        return 0;
    }
    if (!work_area_reserve()) {
        error_box("Not enough memory available");
        return EXIT_NO_MEMORY;
    }
    clear_bottom_row(g_program.screen_attr); // still 0: black on black
    g_video.fill_attr = 7;
    sign_in(g_program.student_record, g_program.stats_table, g_program.video_mode);
    history_reset(); // from here on every result of a lesson goes into the history too
    drill_review_reset(); // and the statistics box offers the review of a drill's misses
    statistics_keys_install(); // and the statistics screen leads to the coach
    run_main_menu();
    save_student_record(g_program.student_record);
    clear_screen();
    return 0;
}

void shutdown_on_request()
{
    // The terminal is going away: save without any box that would wait for a key. Before the
    // name is accepted there is no profile to write.
    if (g_program.student_record != nullptr && g_student.file_name[0] != '\0')
        save_student_record_quiet(g_program.student_record);
}
