// Printer devices on this host. lpt1/lpt2 map to the parallel device nodes when they exist,
// else to the print spooler (lp or lpr found on PATH) fed on its standard input; com1/com2 map
// to the serial device nodes. Any other name is refused.
// Layer: platform. Uses the host's stdio, stat and popen.
#include "platform/printer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct PrinterDevice {
    const char* name;
    const char* node; // host device node
    int port;         // parallel port number, -1 for serial devices
};

// Columns: DOS name, host device node, parallel port.
constexpr PrinterDevice PRINTER_DEVICES[] = {
    {"lpt1", "/dev/lp0", 0},
    {"lpt2", "/dev/lp1", 1},
    {"com1", "/dev/ttyS0", -1},
    {"com2", "/dev/ttyS1", -1},
};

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
            if (::access(full.c_str(), X_OK) == 0)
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

} // namespace

std::FILE* printer_open_stream(const char* device, bool* is_pipe)
{
    *is_pipe = false;
    const PrinterDevice* d = printer_find(device);
    if (d == nullptr) {
        errno = ENODEV;
        return nullptr;
    }
    if (printer_node_exists(d->node) || d->port < 0)
        return std::fopen(d->node, "wb");
    std::string spooler = printer_spooler();
    if (spooler.empty()) {
        errno = ENODEV;
        return nullptr;
    }
    // The spooler reads the print job on its standard input; no argument comes from outside.
    std::FILE* pipe = ::popen(printer_quote(spooler).c_str(), "w");
    if (pipe != nullptr)
        *is_pipe = true;
    return pipe;
}

std::uint8_t printer_status(int port)
{
    const PrinterDevice& d = PRINTER_DEVICES[port == 1 ? 1 : 0];
    if (printer_node_exists(d.node))
        return ::access(d.node, W_OK) == 0 ? 0x90 : PRINTER_IO_ERROR;
    return printer_spooler().empty() ? PRINTER_TIME_OUT : 0x90;
}
