// The terminal backend's signal handling: a request to end the program from any signal that
// asks for it, the window size and resume notices, the restore of the terminal after a crash
// with async-signal-safe calls only, and the watchdog that ends a program which does not end
// on its own soon after it was asked to.
// Layer: platform. Uses platform/terminal_internal.h, POSIX signals, threads and semaphores.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <semaphore.h>
#include <string>
#include <unistd.h>

#include "platform/terminal_internal.h"

char terminal_reset_seq[512];
std::size_t terminal_reset_len = 0;
volatile std::sig_atomic_t terminal_active = 0;
volatile std::sig_atomic_t terminal_resumed = 0;
volatile std::sig_atomic_t terminal_winched = 0;

namespace {

// From the request to end to the watchdog's end of the program. The way out saves the record
// first, which takes a few milliseconds; a program stuck where it never looks for a key (a
// write nobody reads, a device that does not answer) is ended here instead.
constexpr int TERMINAL_WATCHDOG_MS = 900;

// The signals whose default action ends the program and that ask it to end: it saves and
// ends with 128 + the signal (the real-time signals are added when the handlers are set).
constexpr int TERMINAL_END_SIGNALS[] = {
    SIGINT,    SIGTERM, SIGHUP,    SIGQUIT, SIGPIPE, SIGUSR1,
    SIGUSR2,   SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

#ifdef SIGPOLL
static_assert(SIGPOLL == SIGIO, "SIGPOLL needs a row of its own here");
#endif

// The signals of a fault in the program: the terminal is put back and the signal does its
// work, so the core dump or the shell's report is kept.
constexpr int TERMINAL_CRASH_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL,
                                          SIGABRT, SIGSYS, SIGTRAP};

sem_t terminal_watchdog_wake;
bool terminal_watchdog_running = false;
bool terminal_fork_noted = false; // the child of a fork is told to start a watchdog of its own
volatile std::sig_atomic_t terminal_requests = 0; // requests to end taken up, for the watchdog
// The terminal's device, opened anew for the reset: that description alone is made
// non-blocking, so the shell is not left with a terminal that does not block.
char terminal_tty_path[256] = {};

void terminal_on_shutdown_signal(int sig, siginfo_t* info, void* context);

// Sets the handler of every signal that asks the program to end. Until one has come, they
// interrupt what the program waits on; the ones after it let that be (the way out is under
// way and its save is not to be cut short).
void terminal_set_end_handlers(bool restart)
{
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    for (int sig : TERMINAL_END_SIGNALS)
        sigaddset(&sa.sa_mask, sig);
    sa.sa_flags = SA_SIGINFO | (restart ? SA_RESTART : 0);
    sa.sa_sigaction = terminal_on_shutdown_signal;
    for (int sig : TERMINAL_END_SIGNALS)
        ::sigaction(sig, &sa, nullptr);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig)
        ::sigaction(sig, &sa, nullptr);
}

// A broken pipe raised by the kernel for a write of this process comes as if the process had
// sent it to itself; that write fails with EPIPE, which is how a gone spooler is reported.
bool terminal_own_broken_pipe(int sig, const siginfo_t* info)
{
    return sig == SIGPIPE && info != nullptr && info->si_code == SI_USER &&
           info->si_pid == ::getpid();
}

void terminal_on_shutdown_signal(int sig, siginfo_t* info, void*)
{
    if (terminal_own_broken_pipe(sig, info) || machine_shutdown_signal() != 0)
        return; // the first request stands
    int saved_errno = errno;
    machine_request_shutdown(sig);
    terminal_requests = terminal_requests + 1;
    if (terminal_watchdog_running)
        ::sem_post(&terminal_watchdog_wake);
    terminal_set_end_handlers(true);
    errno = saved_errno;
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

// A crash: put the terminal back, then let the signal do what it does by default (the handler
// was reset on entry).
void terminal_on_crash(int sig)
{
    terminal_reset_now();
    ::raise(sig);
}

void terminal_sleep_ms(int ms)
{
    timespec left{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

// Woken by each request to end; when that request is still pending after TERMINAL_WATCHDOG_MS
// the program has not found its way out, and is ended here with the terminal put back and the
// status it would have had. (A request withdrawn meanwhile, as tests do, is let be.)
void* terminal_watchdog(void*)
{
    for (;;) {
        if (::sem_wait(&terminal_watchdog_wake) != 0)
            continue;
        std::sig_atomic_t request = terminal_requests;
        terminal_sleep_ms(TERMINAL_WATCHDOG_MS);
        int sig = machine_shutdown_signal();
        if (sig == 0 || terminal_requests != request)
            continue;
        terminal_reset_now();
        ::_exit(128 + sig);
    }
    return nullptr;
}

// A child made by fork has no watchdog: it starts its own if it starts the terminal.
void terminal_forget_watchdog()
{
    terminal_watchdog_running = false;
}

// Starts the watchdog once, with every signal blocked in it: they are all taken by the
// program's own thread, whose waits they must cut short.
void terminal_start_watchdog()
{
    if (!terminal_fork_noted)
        terminal_fork_noted = ::pthread_atfork(nullptr, nullptr, terminal_forget_watchdog) == 0;
    if (terminal_watchdog_running || ::sem_init(&terminal_watchdog_wake, 0, 0) != 0)
        return;
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    pthread_t thread;
    if (::pthread_create(&thread, nullptr, terminal_watchdog, nullptr) == 0) {
        ::pthread_detach(thread);
        terminal_watchdog_running = true;
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

} // namespace

void terminal_add_end_signals(sigset_t* set)
{
    for (int sig : TERMINAL_END_SIGNALS)
        sigaddset(set, sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig)
        sigaddset(set, sig);
}

void terminal_reset_now()
{
    if (!terminal_active)
        return;
    terminal_active = 0;
    int fd = terminal_tty_path[0] != '\0'
                 ? ::open(terminal_tty_path, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)
                 : -1;
    if (fd >= 0) {
        ssize_t ignored = ::write(fd, terminal_reset_seq, terminal_reset_len);
        (void)ignored;
        ::close(fd);
    } else {
        pollfd pfd{terminal.out_fd, POLLOUT, 0};
        if (::poll(&pfd, 1, 0) > 0) {
            ssize_t ignored = ::write(terminal.out_fd, terminal_reset_seq, terminal_reset_len);
            (void)ignored;
        }
    }
    if (terminal.have_saved_modes)
        ::tcsetattr(terminal.in_fd, TCSANOW, &terminal.saved_modes);
}

void terminal_install_signals()
{
    terminal_start_watchdog();
    terminal_set_end_handlers(false);
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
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
    for (int sig : TERMINAL_CRASH_SIGNALS)
        ::sigaction(sig, &sa, nullptr);
}

void terminal_build_reset()
{
    terminal.out_buf.clear();
    terminal_put(terminal.caps.sgr0);
    terminal_put(terminal.caps.cnorm);
    terminal_put_user_cursor();
    terminal_put(terminal_cap("rmkx"));
    terminal_put(terminal_cap("rmcup"));
    terminal.out_buf += "\r\n";
    std::size_t n = terminal.out_buf.size();
    if (n > sizeof terminal_reset_seq)
        n = sizeof terminal_reset_seq;
    std::memcpy(terminal_reset_seq, terminal.out_buf.data(), n);
    terminal_reset_len = n;
    terminal.out_buf.clear();
    if (::ttyname_r(terminal.out_fd, terminal_tty_path, sizeof terminal_tty_path) != 0)
        terminal_tty_path[0] = '\0';
}
