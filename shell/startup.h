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
    UNKNOWN,    // any other argument beginning with "--": the usage on standard error, status 2
};

struct StartupChoice {
    StartupAction action;
    int mode; // 3, or 2 for a first argument beginning with b or B
};

// Takes every "--dir DIR" and "--dir=DIR" out of the arguments, the others keeping their
// order; returns how many are left. *dir is the folder named last (nullptr for none); a --dir
// without a folder leaves *dir as "" .
int startup_take_dir(int argc, char** argv, const char** dir);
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
