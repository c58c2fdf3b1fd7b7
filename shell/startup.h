// Program start-up and shutdown: the command line, the video mode, the critical-error handler,
// the start-up directory, the help files, the work area, sign-in, the main menu, the save.
// Layer: shell. Uses every subsystem's entry point.
#pragma once

#include <string>

// What the first argument asks for.
enum class StartupAction {
    RUN,        // the tutor itself
    PRINT,      // "-u" or "-U": print the manual and end
    USAGE,      // "--help" or "-h"
    VERSION,    // "--version" or "-V"
    KEY_CODES,  // "--keys": show the code of every key pressed
    REPORT,     // "--report [DIR] [--csv]": the class report on standard output, no terminal
    KEYBOARDS,  // "--keyboards": the keyboards there are, one a line, no terminal
    UNKNOWN,    // any other argument beginning with "--": the usage on standard error, status 2
};

struct StartupChoice {
    StartupAction action;
    int mode; // 3, or 2 for a first argument beginning with b or B
};

// Takes every "OPTION VALUE" and "OPTION=VALUE" out of the arguments, the others keeping
// their order; returns how many are left. *value is the one named last (nullptr for none); the
// option without a value leaves *value as "" .
int startup_take_value(int argc, char** argv, const char* option, const char** value);
// startup_take_value for "--dir".
int startup_take_dir(int argc, char** argv, const char** dir);
// Finds the keyboard --keyboard named (keyboard_arg), else the one KEYLOOM_KEYBOARD names
// (env_value), and keeps its name for the sign-in; neither leaves the choice to the student's
// options. Returns an empty text, or the line for standard error that says why not.
std::string startup_use_keyboard(const char* keyboard_arg, const char* env_value);
// The text --keyboards prints: each keyboard's name and description, in UTF-8. Each file of
// the keyboards folder that cannot be read adds a line to *problems.
std::string startup_keyboards_text(std::string* problems);
// Makes the profile folder the one --dir named, else the one KEYLOOM_DIR names (env_value),
// else the current directory. Returns an empty text, or the line for standard error that says
// why the folder cannot be used.
std::string startup_use_folder(const char* dir_arg, const char* env_value);
// Reads the first argument (nullptr when there is none).
StartupChoice startup_choice(const char* first_arg);
// The text --help prints (and an unknown "--" argument, on standard error).
const char* startup_usage_text();
// The text --version prints.
const char* startup_version_text();
// Runs the program on the attached machine; returns the exit status.
int run_program(const char* first_arg);
// Saves what must survive when the host ends the program early (a signal, a lost terminal).
void shutdown_on_request();
