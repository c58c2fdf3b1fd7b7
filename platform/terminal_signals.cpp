// The terminal backend's signal handling: a request to end the program from any signal that
// asks for it, the window size and resume notices, and the restore of the terminal after a
// crash with async-signal-safe calls only.
// Layer: platform. Uses platform/terminal_internal.h and POSIX signals.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/terminal_internal.h"

char terminal_reset_seq[512];
std::size_t terminal_reset_len = 0;
volatile std::sig_atomic_t terminal_active = 0;
volatile std::sig_atomic_t terminal_resumed = 0;
volatile std::sig_atomic_t terminal_winched = 0;

namespace {

void terminal_on_shutdown_signal(int sig)
{
    machine_request_shutdown(sig);
}

void terminal_on_resume(int)
{
    terminal_resumed = 1;
}

// The window changed size. The size is taken up at the next wait for a key, which this signal
// also cuts short; a change that comes while the program is busy is not lost either.
void terminal_on_resize(int)
{
    terminal_winched = 1;
}

// A crash: put the terminal back with async-signal-safe calls only, then let the signal do what
// it does by default (the handler was reset on entry).
void terminal_on_crash(int sig)
{
    if (terminal_active) {
        terminal_active = 0;
        ssize_t ignored = ::write(terminal.out_fd, terminal_reset_seq, terminal_reset_len);
        (void)ignored;
        if (terminal.have_saved_modes)
            ::tcsetattr(terminal.in_fd, TCSANOW, &terminal.saved_modes);
    }
    ::raise(sig);
}

} // namespace

void terminal_install_signals()
{
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sa.sa_handler = terminal_on_shutdown_signal;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        ::sigaction(sig, &sa, nullptr);
    sa.sa_handler = terminal_on_resume;
    ::sigaction(SIGCONT, &sa, nullptr);
    sa.sa_handler = terminal_on_resize;
    ::sigaction(SIGWINCH, &sa, nullptr);
    // A write past the file-size limit fails with EFBIG, as a full disk would, instead of
    // ending the program with the terminal left as it was.
    sa.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &sa, nullptr);
    sa.sa_flags = SA_RESETHAND | SA_NODEFER;
    sa.sa_handler = terminal_on_crash;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        ::sigaction(sig, &sa, nullptr);
}

void terminal_build_reset()
{
    terminal.out_buf.clear();
    terminal_put(terminal.caps.sgr0);
    terminal_put(terminal.caps.cnorm);
    terminal_put(terminal_cap("rmkx"));
    terminal_put(terminal_cap("rmcup"));
    terminal.out_buf += "\r\n";
    std::size_t n = terminal.out_buf.size();
    if (n > sizeof terminal_reset_seq)
        n = sizeof terminal_reset_seq;
    std::memcpy(terminal_reset_seq, terminal.out_buf.data(), n);
    terminal_reset_len = n;
    terminal.out_buf.clear();
}
