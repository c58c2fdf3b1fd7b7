// The way out when the program is asked to end but never comes back to a key wait: in a child
// process on a pseudo-terminal, the watchdog must end it a little under a second after the
// request, with 128 + the first signal and the terminal given back (the main screen, the modes
// it had). A broken pipe from the program's own write is no request at all.
#include "platform/terminal_backend.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/machine.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the child does once its terminal is started; it never looks for a key again.
enum class Stuck { AFTER_SIGTERM, AFTER_SIGTERM_THEN_SIGINT, AFTER_OWN_BROKEN_PIPE };

[[noreturn]] void child_run(int slave, Stuck how)
{
    if (!terminal_start_on(slave, slave))
        ::_exit(90);
    if (how == Stuck::AFTER_OWN_BROKEN_PIPE) {
        int fds[2];
        if (::pipe(fds) != 0)
            ::_exit(91);
        ::close(fds[0]);
        bool failed = ::write(fds[1], "x", 1) < 0;
        // Not asked to end: the program goes on, and ends here in its own way.
        ::_exit(failed && machine_shutdown_signal() == 0 ? 0 : 92);
    }
    ::raise(SIGTERM);
    if (how == Stuck::AFTER_SIGTERM_THEN_SIGINT)
        ::raise(SIGINT);
    for (;;)
        ::pause(); // stuck where no key wait comes
}

struct Outcome {
    int status = -1;
    double seconds = 0;
    std::string output; // what reached the terminal
    termios modes_after{};
};

Outcome run_child(Stuck how)
{
    Outcome out;
    int master = -1;
    int slave = -1;
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    if (::openpty(&master, &slave, nullptr, nullptr, &ws) != 0)
        return out;
    ::setenv("TERM", "xterm-256color", 1);
    auto start = Clock::now();
    pid_t pid = ::fork();
    if (pid == 0)
        child_run(slave, how);
    char buffer[4096];
    while (std::chrono::duration<double>(Clock::now() - start).count() < 5) {
        pollfd pfd{master, POLLIN, 0};
        if (::poll(&pfd, 1, 20) > 0) {
            ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0)
                out.output.append(buffer, static_cast<std::size_t>(n));
        }
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            out.status = status;
            break;
        }
    }
    out.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (out.status == -1) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    ::tcgetattr(slave, &out.modes_after);
    ::close(master);
    ::close(slave);
    return out;
}

TEST(TerminalWatchdog, EndsAProgramThatDoesNotFindItsWayOut)
{
    struct Case {
        const char* what;
        Stuck how;
        int exit_status;
    };
    const Case CASES[] = {
        {"one request",                      Stuck::AFTER_SIGTERM,             128 + SIGTERM},
        {"a second request changes nothing", Stuck::AFTER_SIGTERM_THEN_SIGINT, 128 + SIGTERM},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        Outcome out = run_child(c.how);
        ASSERT_TRUE(WIFEXITED(out.status)) << out.status;
        EXPECT_EQ(WEXITSTATUS(out.status), c.exit_status);
        EXPECT_GT(out.seconds, 0.8);
        EXPECT_LT(out.seconds, 1.5);
        EXPECT_NE(out.output.find("\033[?1049l"), std::string::npos) << "main screen not back";
        EXPECT_NE(out.output.find("\033[2 q"), std::string::npos) << "cursor style not back";
        EXPECT_NE(out.modes_after.c_lflag & ICANON, 0u);
        EXPECT_NE(out.modes_after.c_lflag & ECHO, 0u);
    }
}

TEST(TerminalWatchdog, TheProgramsOwnBrokenPipeIsNoRequestToEnd)
{
    Outcome out = run_child(Stuck::AFTER_OWN_BROKEN_PIPE);
    ASSERT_TRUE(WIFEXITED(out.status)) << out.status;
    EXPECT_EQ(WEXITSTATUS(out.status), 0);
}

} // namespace
