// The program's entry: the informational arguments, the terminal, the run, and the way out on
// a shutdown request from the host.
// Layer: shell. Uses shell/startup.h, platform/terminal_backend.h, platform/files.h,
// platform/printer.h.
#include <cstdio>

#include "platform/files.h"
#include "platform/printer.h"
#include "platform/terminal_backend.h"
#include "shell/startup.h"

int main(int argc, char** argv)
{
    const char* first = argc > 1 ? argv[1] : nullptr;
    dos_set_program_path(argv[0]);
    StartupChoice choice = startup_choice(first);
    if (choice.action == StartupAction::USAGE) {
        std::fputs(startup_usage_text(), stdout);
        return 0;
    }
    if (choice.action == StartupAction::VERSION) {
        std::fputs(startup_version_text(), stdout);
        return 0;
    }
    if (!terminal_start())
        return 1;
    machine_attach(&TERMINAL_BACKEND);
    int status;
    try {
        status = run_program(first);
    } catch (const ShutdownRequest& request) {
        shutdown_on_request();
        // A print cut short leaves its spooler behind otherwise.
        printer_end_spooler();
        status = 128 + request.signal;
    }
    terminal_stop();
    return status;
}
