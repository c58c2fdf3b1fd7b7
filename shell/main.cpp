// The program's entry: the informational arguments (and a refused one), the profile folder and
// the keyboard, the terminal, the run, and the way out on a shutdown request from the host.
// Layer: shell. Uses shell/startup.h, coach/report.h, platform/terminal_backend.h,
// platform/files.h, platform/printer.h, platform/shown_text.h.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "coach/report.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/shown_text.h"
#include "platform/terminal_backend.h"
#include "shell/startup.h"

namespace {

constexpr int EXIT_BAD_FOLDER = 2;   // the profile folder cannot be used: nothing was started
constexpr int EXIT_BAD_KEYBOARD = 2; // nor the keyboard named

// Writes an informational text to standard output: 0, or 1 with a word on standard error when
// it did not get there whole (a full disk, a closed pipe), so that a script can tell.
int main_print(const char* text)
{
    errno = 0;
    std::fputs(text, stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    int error = errno;
    std::fprintf(stderr, "keyloom: cannot write to standard output: %s\n",
                 error != 0 ? dos_error_text(error) : "write error");
    return 1;
}

// --report [DIR] [--csv]: the folder is DIR, else the one --dir named, else KEYLOOM_DIR's,
// else the current directory. Runs before the terminal is started and needs none.
int main_report(int argc, char** argv, const char* dir)
{
    bool csv = false;
    const char* folder = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--csv") == 0) {
            csv = true;
        } else if (std::strncmp(argv[i], "--", 2) == 0) {
            std::fprintf(stderr, "keyloom: unknown option %s\n%s", shown_text(argv[i]).c_str(),
                         startup_usage_text());
            return 2;
        } else {
            folder = argv[i];
        }
    }
    const char* env = std::getenv("KEYLOOM_DIR");
    if (folder == nullptr)
        folder = dir != nullptr ? dir : env != nullptr && *env != '\0' ? env : nullptr;
    std::string text;
    int status = report_run(folder, csv, &text);
    if (status != 0) {
        std::fputs(text.c_str(), stderr);
        return status;
    }
    return main_print(text.c_str());
}

// --keyboards: the list on standard output, a word on standard error for each keyboard file
// that is not in it.
int main_keyboards()
{
    std::string problems;
    std::string text = startup_keyboards_text(&problems);
    std::fputs(problems.c_str(), stderr);
    return main_print(text.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    const char* dir = nullptr;
    argc = startup_take_dir(argc, argv, &dir);
    const char* keyboard = nullptr;
    argc = startup_take_value(argc, argv, "--keyboard", &keyboard);
    const char* first = argc > 1 ? argv[1] : nullptr;
    dos_set_program_path(argv[0]);
    StartupChoice choice = startup_choice(first);
    if (choice.action == StartupAction::USAGE)
        return main_print(startup_usage_text());
    if (choice.action == StartupAction::VERSION)
        return main_print(startup_version_text());
    if (choice.action == StartupAction::REPORT)
        return main_report(argc, argv, dir);
    if (choice.action == StartupAction::KEYBOARDS)
        return main_keyboards();
    if (choice.action == StartupAction::UNKNOWN) {
        std::fprintf(stderr, "keyloom: unknown option %s\n%s", shown_text(first).c_str(),
                     startup_usage_text());
        return 2;
    }
    if (choice.action == StartupAction::RUN) {
        std::string error = startup_use_folder(dir, std::getenv("KEYLOOM_DIR"));
        if (!error.empty()) {
            std::fputs(error.c_str(), stderr);
            return EXIT_BAD_FOLDER;
        }
        error = startup_use_keyboard(keyboard, std::getenv("KEYLOOM_KEYBOARD"));
        if (!error.empty()) {
            std::fputs(error.c_str(), stderr);
            return EXIT_BAD_KEYBOARD;
        }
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
