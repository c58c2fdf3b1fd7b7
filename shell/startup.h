// Program start-up and shutdown: the command line, the video mode, the critical-error handler,
// the start-up directory, the help files, the work area, sign-in, the main menu, the save.
// Layer: shell. Uses every subsystem's entry point.
#pragma once

// What the first argument asks for.
enum class StartupAction {
    RUN,        // the tutor itself
    PRINT,      // "-u" or "-U": print the manual and end
    USAGE,      // "--help" or "-h"
    VERSION,    // "--version" or "-V"
    KEY_CODES,  // "--keys": show the code of every key pressed
    UNKNOWN,    // any other argument beginning with "--": the usage on standard error, status 2
};

struct StartupChoice {
    StartupAction action;
    int mode; // 3, or 2 for a first argument beginning with b or B
};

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
