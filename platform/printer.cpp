// Printer devices on this host. lpt1/lpt2 map to the parallel device nodes when they exist,
// else to the print spooler (lp or lpr found on PATH) fed on its standard input; com1/com2 map
// to the serial device nodes. Any other name is refused. The printer status comes from the
// parallel port's status register where the host driver offers it; with a spooler the printer
// counts as ready, and with neither a node nor a spooler it never answers (a time-out).
// A spooler is a child process of its own, fed through a pipe that is never waited on for more
// than a moment: while it takes nothing, the student may still press Esc and the host may still
// end the program, and one that does not finish soon after its job is ended.
// Layer: platform. Uses platform/machine.h (the shutdown request) and the host's stdio, stat,
// open, ioctl, poll and process calls.
#include "platform/printer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/lp.h>
#endif

#include "platform/machine.h"

extern char** environ;

namespace {

constexpr int PRINTER_STEP_MS = 50;          // the longest a wait goes without a look around
constexpr int PRINTER_STALL_MS = 10000;      // a spooler taking nothing this long is not working
constexpr int PRINTER_EXIT_MS = 5000;        // from the end of the job to the spooler's verdict
constexpr int PRINTER_GRACE_MS = 500;        // from the request to end to the kill
constexpr int PRINTER_CANCEL_EVERY_MS = 100; // how often the student's cancel is looked for

// A running spooler: its process (the leader of a process group of its own) and the write end
// of its standard input, which never blocks.
struct PrinterSpooler {
    pid_t pid = -1;
    int fd = -1;
};

PrinterCancelCheck printer_cancel_check = nullptr;
PrinterSpooler* printer_running = nullptr; // the one spooler open, if any

struct PrinterDevice {
    const char* name;
    const char* node; // host device node
    int port;         // parallel port number, -1 for serial devices
};

// Columns: DOS name, host device node, parallel port.
constexpr PrinterDevice PRINTER_DEVICES[] = {
    {"lpt1", "/dev/lp0",   0 },
    {"lpt2", "/dev/lp1",   1 },
    {"com1", "/dev/ttyS0", -1},
    {"com2", "/dev/ttyS1", -1},
};

constexpr std::uint8_t PRINTER_READY = PRINTER_NOT_BUSY | PRINTER_SELECTED;

const PrinterDevice* printer_find(const char* device)
{
    for (const PrinterDevice& d : PRINTER_DEVICES)
        if (::strcasecmp(d.name, device) == 0)
            return &d;
    return nullptr;
}

bool printer_node_exists(const char* node)
{
    struct stat st;
    return ::stat(node, &st) == 0 && S_ISCHR(st.st_mode);
}

// The first spooler command on PATH, as a full path; empty when there is none.
std::string printer_spooler()
{
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return "";
    for (const char* command : {"lp", "lpr"}) {
        std::string dirs = path;
        std::size_t start = 0;
        while (start <= dirs.size()) {
            std::size_t end = dirs.find(':', start);
            if (end == std::string::npos)
                end = dirs.size();
            std::string dir = dirs.substr(start, end - start);
            if (dir.empty())
                dir = ".";
            std::string full = dir;
            full.append("/").append(command);
            struct stat st;
            if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                ::access(full.c_str(), X_OK) == 0)
                return full;
            start = end + 1;
        }
    }
    return "";
}

// Opens a device node for writing without creating anything and without waiting for a modem
// line (a serial port would otherwise block until carrier).
std::FILE* printer_open_node(const char* node)
{
    int fd = ::open(node, O_WRONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* stream = ::fdopen(fd, "wb");
    if (stream == nullptr) {
        int error = errno;
        ::close(fd);
        errno = error;
    }
    return stream;
}

long long printer_now_ms()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void printer_sleep_ms(int ms)
{
    timespec ts{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    ::nanosleep(&ts, nullptr);
}

// True when what the spooler is doing is no longer wanted: the program is to end, or the
// student cancelled (looked for at most every PRINTER_CANCEL_EVERY_MS).
bool printer_stop_asked(long long* next_look)
{
    if (machine_shutdown_signal() != 0)
        return true;
    long long now = printer_now_ms();
    if (printer_cancel_check == nullptr || now < *next_look)
        return false;
    *next_look = now + PRINTER_CANCEL_EVERY_MS;
    return printer_cancel_check();
}

constexpr int PRINTER_STILL_RUNNING = -1;
constexpr int PRINTER_NOT_WANTED = -2;

// Waits up to ms for the spooler to end: its wait status (0 when it was reaped elsewhere),
// PRINTER_STILL_RUNNING, or, when watching, PRINTER_NOT_WANTED as soon as a stop is asked.
int printer_reap(PrinterSpooler* job, int ms, bool watch)
{
    long long deadline = printer_now_ms() + ms;
    long long next_look = 0;
    for (;;) {
        int status = 0;
        pid_t got = ::waitpid(job->pid, &status, WNOHANG);
        if (got > 0 || (got < 0 && errno != EINTR)) {
            job->pid = -1;
            return got > 0 ? status : 0;
        }
        if (watch && printer_stop_asked(&next_look))
            return PRINTER_NOT_WANTED;
        if (printer_now_ms() >= deadline)
            return PRINTER_STILL_RUNNING;
        printer_sleep_ms(10);
    }
}

// Ends the spooler and what it started: asked first, killed after a short grace.
void printer_end(PrinterSpooler* job)
{
    if (job->pid <= 0)
        return;
    ::kill(-job->pid, SIGTERM);
    if (printer_reap(job, PRINTER_GRACE_MS, false) != PRINTER_STILL_RUNNING)
        return;
    ::kill(-job->pid, SIGKILL);
    // A process that a kill does not end in a second is left to the system.
    printer_reap(job, 1000, false);
}

// The stream's writes: all of it or a failure, waiting for room in short steps. A failure
// leaves errno: EPIPE the spooler is gone, EINTR the program is to end, ECANCELED the student
// cancelled, EBUSY the spooler took nothing for PRINTER_STALL_MS.
ssize_t printer_spooler_write(void* cookie, const char* data, std::size_t size)
{
    auto* job = static_cast<PrinterSpooler*>(cookie);
    std::size_t done = 0;
    long long stalled_until = printer_now_ms() + PRINTER_STALL_MS;
    long long next_look = 0;
    while (done < size) {
        ssize_t n = ::write(job->fd, data + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            stalled_until = printer_now_ms() + PRINTER_STALL_MS;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return 0;
        if (printer_stop_asked(&next_look)) {
            errno = machine_shutdown_signal() != 0 ? EINTR : ECANCELED;
            return 0;
        }
        if (printer_now_ms() >= stalled_until) {
            errno = EBUSY;
            return 0;
        }
        pollfd pfd{job->fd, POLLOUT, 0};
        ::poll(&pfd, 1, PRINTER_STEP_MS);
    }
    return static_cast<ssize_t>(size);
}

// The end of the job: the spooler's input is closed and its verdict awaited. One that says
// nothing within PRINTER_EXIT_MS has failed and is ended. The spooler of a job cancelled before
// has a short grace to take the last words and finish, then it is ended too; a cancel or a
// request to end during the wait ends it at once. A cancel is no failure of the printer (it
// has its own message).
int printer_spooler_close(void* cookie)
{
    auto* job = static_cast<PrinterSpooler*>(cookie);
    ::close(job->fd);
    job->fd = -1;
    bool cancelled =
        machine_shutdown_signal() == 0 && printer_cancel_check != nullptr && printer_cancel_check();
    int status = cancelled ? printer_reap(job, PRINTER_GRACE_MS, false)
                           : printer_reap(job, PRINTER_EXIT_MS, true);
    cancelled = cancelled || status == PRINTER_NOT_WANTED;
    if (status < 0)
        printer_end(job);
    int result = 0;
    if (cancelled) {
        result = 0;
    } else if (status == PRINTER_STILL_RUNNING) {
        errno = EBUSY;
        result = -1;
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        errno = 0; // the spooler's own failure: there is no host error to show
        result = -1;
    }
    if (printer_running == job)
        printer_running = nullptr;
    delete job;
    return result;
}

// Starts the spooler in a process group of its own, fed on its standard input; its own
// messages ("request id is ...") would land on the program's screen, so they are discarded.
// No shell is involved: the path is run as it is. The child starts with the default signal
// actions and nothing blocked, whatever this program changed.
bool printer_spawn(const std::string& spooler, PrinterSpooler* job)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                        POSIX_SPAWN_SETPGROUP);
    char* argv[] = {const_cast<char*>(spooler.c_str()), nullptr};
    int error = ::posix_spawn(&job->pid, spooler.c_str(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(fds[0]);
    if (error != 0) {
        ::close(fds[1]);
        errno = error;
        return false;
    }
    job->fd = fds[1];
    ::fcntl(job->fd, F_SETFL, ::fcntl(job->fd, F_GETFL) | O_NONBLOCK);
    return true;
}

// The print job's stream to a new spooler.
std::FILE* printer_open_spooler(const std::string& spooler)
{
    // A spooler that ends early must make the next write fail, not end the program: where
    // nothing else handles the broken pipe's signal, it is ignored.
    struct sigaction current {};
    if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
        !(current.sa_flags & SA_SIGINFO))
        std::signal(SIGPIPE, SIG_IGN);
    auto* job = new PrinterSpooler;
    if (!printer_spawn(spooler, job)) {
        delete job;
        return nullptr;
    }
    cookie_io_functions_t io{};
    io.write = printer_spooler_write;
    io.close = printer_spooler_close;
    std::FILE* stream = ::fopencookie(job, "w", io);
    if (stream == nullptr) {
        int error = errno;
        ::close(job->fd);
        job->fd = -1;
        printer_end(job);
        delete job;
        errno = error;
        return nullptr;
    }
    printer_running = job;
    return stream;
}

// The status register of a parallel port node, or -1 when the host has none to offer.
int printer_read_port(const char* node, int* open_error)
{
    *open_error = 0;
    int fd = ::open(node, O_WRONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *open_error = errno;
        return -1;
    }
    int bits = -1;
#if defined(LPGETSTATUS)
    int status = 0;
    if (::ioctl(fd, LPGETSTATUS, &status) == 0)
        bits = status & 0xFF;
#endif
    ::close(fd);
    return bits;
}

} // namespace

std::FILE* printer_open_stream(const char* device)
{
    const PrinterDevice* d = printer_find(device);
    if (d == nullptr) {
        errno = ENODEV;
        return nullptr;
    }
    if (d->port < 0 || printer_node_exists(d->node))
        return printer_open_node(d->node);
    std::string spooler = printer_spooler();
    if (spooler.empty()) {
        errno = ENODEV;
        return nullptr;
    }
    // The stream closes with fclose, which gives the spooler's verdict.
    return printer_open_spooler(spooler);
}

void printer_set_cancel_check(PrinterCancelCheck check)
{
    printer_cancel_check = check;
}

void printer_end_spooler()
{
    if (printer_running == nullptr)
        return;
    printer_end(printer_running);
}

std::uint8_t printer_status_from_port(std::uint8_t port_bits)
{
    // The register's acknowledge and error lines are active low; the BIOS reports them set.
    return static_cast<std::uint8_t>((port_bits & 0xF8) ^ (PRINTER_ACKNOWLEDGE | PRINTER_IO_ERROR));
}

std::uint8_t printer_status(int port)
{
    const PrinterDevice& d = PRINTER_DEVICES[port == 1 ? 1 : 0];
    if (printer_node_exists(d.node)) {
        int open_error = 0;
        int bits = printer_read_port(d.node, &open_error);
        if (bits >= 0)
            return printer_status_from_port(static_cast<std::uint8_t>(bits));
        if (open_error == EACCES || open_error == EPERM)
            return PRINTER_IO_ERROR;
        // A node that opens but keeps its status to itself takes output as it comes.
        return open_error == 0 ? PRINTER_READY : PRINTER_TIME_OUT;
    }
    return printer_spooler().empty() ? PRINTER_TIME_OUT : PRINTER_READY;
}
