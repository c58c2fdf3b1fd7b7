// Printer devices on this host. lpt1/lpt2 map to the parallel device nodes when they exist,
// else to the print spooler (lp or lpr found on PATH) fed on its standard input; com1/com2 map
// to the serial device nodes. Any other name is refused. The printer status comes from the
// parallel port's status register where the host driver offers it; with a spooler the printer
// counts as ready, and with neither a node nor a spooler it never answers (a time-out).
// Layer: platform. Uses the host's stdio, stat, open, ioctl and popen.
#include "platform/printer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <strings.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/lp.h>
#endif

namespace {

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

// Quotes a path for the shell that popen runs, so no character of it is interpreted.
std::string printer_quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    quoted += '\'';
    return quoted;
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

// Feeds the print job to the spooler on its standard input. Its own messages ("request id
// is ...") would land on the program's screen, so they are discarded; its verdict comes back
// as its exit status when the device is closed.
std::FILE* printer_open_spooler(const std::string& spooler)
{
    // A spooler that ends early must make the next write fail, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::string command = printer_quote(spooler) + " >/dev/null 2>&1";
    return ::popen(command.c_str(), "w");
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

std::FILE* printer_open_stream(const char* device, bool* is_pipe)
{
    *is_pipe = false;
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
    std::FILE* pipe = printer_open_spooler(spooler);
    if (pipe != nullptr)
        *is_pipe = true;
    return pipe;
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
