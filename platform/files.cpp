// The DOS-style file layer over the host's stdio and POSIX calls. Text mode is done here: CR LF
// and bare LF both read as LF, and LF is written as CR LF. A name that does not exist as spelled
// is looked up case-insensitively in its directory, as DOS would find it. Hardware-type errors
// (read-only medium, I/O error, no device) are reported to the critical-error hook with the drive
// C and the failure is returned as usual, with errno left as the run-time error indicator.
// Layer: platform. Uses platform/code_page.h, the host's stdio, dirent and unistd.
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/code_page.h"

struct DosFile {
    std::FILE* stream = nullptr;
    bool text = false;
    bool writing = false;
    bool device = false; // a character device: failures come with bit 15 set
    bool pipe = false;   // a print spooler fed through a pipe
    int pending = -1;    // one character read ahead while looking past a CR
};

// Opens the host's side of a printer or serial device; lives in printer.cpp.
std::FILE* printer_open_stream(const char* device, bool* is_pipe);

namespace {

DosCriticalHandler dos_critical_handler = nullptr;
std::string dos_program_path;
bool dos_data_overridden = false; // tests: dos_data_override replaces the search
std::string dos_data_override;

// What a failing operation was doing, for the kind of fault an I/O error is reported as.
enum class DosOperation { READ, WRITE, OTHER };

// Tells the critical-error hook about a hardware-type failure; other failures only set errno.
// An I/O error is a read fault while reading data, a write fault while writing it and a
// general failure in every other operation (opening, closing, positioning, renaming).
void dos_report(int error, DosOperation operation, bool device)
{
    std::uint16_t code;
    switch (error) {
    case EROFS:
        code = DOS_CE_WRITE_PROTECTED;
        break;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
        code = DOS_CE_NOT_READY;
        break;
    case EIO:
        code = operation == DosOperation::READ    ? DOS_CE_READ_FAULT
               : operation == DosOperation::WRITE ? DOS_CE_WRITE_FAULT
                                                  : DOS_CE_GENERAL_FAILURE;
        break;
    default:
        errno = error;
        return;
    }
    std::uint16_t word = device ? DOS_CE_CHARACTER_DEVICE : DOS_DRIVE_C;
    if (dos_critical_handler != nullptr)
        dos_critical_handler(word, code);
    errno = error;
}

// Finds the spelling of name that exists on the host: as given, or the first directory entry
// that matches its last component without regard to case.
std::string dos_host_name(const char* dos_name)
{
    // A DOS path: the drive letter is dropped (every drive is this host's file system) and
    // backslashes separate directories.
    std::string spelled = dos_name;
    if (spelled.size() >= 2 && spelled[1] == ':')
        spelled.erase(0, 2);
    for (char& c : spelled)
        if (c == '\\')
            c = '/';
    // The last part is a DOS file name in code page 437, which the host spells in UTF-8 (an
    // accented letter of a student's name); the directories before it are host paths already.
    std::size_t slash = spelled.rfind('/');
    std::size_t base_at = slash == std::string::npos ? 0 : slash + 1;
    std::string dos_base = spelled.substr(base_at);
    spelled = spelled.substr(0, base_at) + code_page_to_utf8(dos_base);
    struct stat st;
    if (::stat(spelled.c_str(), &st) == 0)
        return spelled;
    std::string dir = base_at > 0 ? spelled.substr(0, base_at) : "./";
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr)
        return spelled;
    std::string found = spelled;
    std::string folded = code_page_fold(dos_base);
    std::string entry;
    while (dirent* e = ::readdir(d)) {
        if (code_page_from_utf8(e->d_name, &entry) && code_page_fold(entry) == folded) {
            found = (base_at > 0 ? dir : std::string()) + e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

const char* dos_fopen_mode(DosMode mode)
{
    switch (mode) {
    case DosMode::READ_TEXT:
    case DosMode::READ_BINARY:
        return "rb";
    case DosMode::WRITE_TEXT:
    case DosMode::WRITE_BINARY:
        return "wb";
    }
    return "rb";
}

bool dos_is_writing(DosMode mode)
{
    return mode == DosMode::WRITE_TEXT || mode == DosMode::WRITE_BINARY;
}

// Reads one byte in the file's mode: in text mode a CR followed by LF gives the LF alone.
int dos_get(DosFile* file)
{
    int c;
    if (file->pending >= 0) {
        c = file->pending;
        file->pending = -1;
    } else {
        c = std::fgetc(file->stream);
    }
    if (c == EOF) {
        if (std::ferror(file->stream)) {
            dos_report(errno, DosOperation::READ, file->device);
            std::clearerr(file->stream);
        }
        return -1;
    }
    if (file->text && c == '\r') {
        int next = std::fgetc(file->stream);
        if (next == '\n')
            return '\n';
        if (next != EOF)
            file->pending = next;
    }
    return c;
}

} // namespace

void dos_set_critical_handler(DosCriticalHandler handler)
{
    dos_critical_handler = handler;
}

DosFile* dos_open(const char* name, DosMode mode)
{
    if (name == nullptr || *name == '\0') {
        errno = ENOENT;
        return nullptr;
    }
    std::string host = dos_host_name(name);
    struct stat st;
    if (!dos_is_writing(mode) && ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return nullptr;
    }
    std::FILE* stream = std::fopen(host.c_str(), dos_fopen_mode(mode));
    if (stream == nullptr) {
        dos_report(errno, DosOperation::OTHER, false);
        return nullptr;
    }
    DosFile* file = new DosFile;
    file->stream = stream;
    file->text = mode == DosMode::READ_TEXT || mode == DosMode::WRITE_TEXT;
    file->writing = dos_is_writing(mode);
    return file;
}

DosFile* dos_open_data(const char* name, DosMode mode)
{
    DosFile* file = dos_open(name, mode);
    if (file != nullptr || name == nullptr || std::strpbrk(name, "/\\:") != nullptr)
        return file;
    int first_error = errno;
    std::string dir = dos_data_directory();
    if (!dir.empty())
        file = dos_open((dir + name).c_str(), mode);
    // The probe of the current directory is not a failure the student needs to hear about.
    errno = file != nullptr ? 0 : first_error;
    return file;
}

DosFile* dos_open_device(const char* device)
{
    bool is_pipe = false;
    std::FILE* stream = printer_open_stream(device, &is_pipe);
    if (stream == nullptr) {
        dos_report(errno, DosOperation::OTHER, true);
        return nullptr;
    }
    DosFile* file = new DosFile;
    file->stream = stream;
    file->text = true;
    file->writing = true;
    file->device = true;
    file->pipe = is_pipe;
    return file;
}

int dos_close(DosFile* file)
{
    if (file == nullptr)
        return -1;
    int result = 0;
    if (file->writing && std::fflush(file->stream) != 0) {
        dos_report(errno, DosOperation::WRITE, file->device);
        result = -1;
    }
    int closed = file->pipe ? ::pclose(file->stream) : std::fclose(file->stream);
    if (closed != 0 && result == 0) {
        if (!file->pipe)
            dos_report(errno, file->writing ? DosOperation::WRITE : DosOperation::OTHER,
                       file->device);
        result = -1;
    }
    delete file;
    return result;
}

int dos_read_line(DosFile* file, char* buffer, int size)
{
    if (file == nullptr || size <= 0)
        return 0;
    int n = 0;
    while (n < size - 1) {
        int c = dos_get(file);
        if (c < 0)
            break;
        buffer[n++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    buffer[n] = '\0';
    return n;
}

std::size_t dos_read(DosFile* file, void* buffer, std::size_t size)
{
    if (file == nullptr)
        return 0;
    auto* out = static_cast<unsigned char*>(buffer);
    if (!file->text) {
        std::size_t n = std::fread(out, 1, size, file->stream);
        if (n < size && std::ferror(file->stream)) {
            dos_report(errno, DosOperation::READ, file->device);
            std::clearerr(file->stream);
        }
        return n;
    }
    std::size_t n = 0;
    while (n < size) {
        int c = dos_get(file);
        if (c < 0)
            break;
        out[n++] = static_cast<unsigned char>(c);
    }
    return n;
}

int dos_read_char(DosFile* file)
{
    return file == nullptr ? -1 : dos_get(file);
}

std::size_t dos_write(DosFile* file, const void* buffer, std::size_t size)
{
    if (file == nullptr)
        return 0;
    const auto* in = static_cast<const unsigned char*>(buffer);
    std::size_t n = 0;
    for (; n < size; ++n) {
        if (file->text && in[n] == '\n' && std::fputc('\r', file->stream) == EOF)
            break;
        if (std::fputc(in[n], file->stream) == EOF)
            break;
    }
    if (n < size) {
        dos_report(errno, DosOperation::WRITE, file->device);
        std::clearerr(file->stream);
    }
    return n;
}

int dos_write_text(DosFile* file, const char* text)
{
    std::size_t len = std::strlen(text);
    return dos_write(file, text, len) == len ? 0 : -1;
}

int dos_flush(DosFile* file)
{
    if (file == nullptr)
        return -1;
    if (std::fflush(file->stream) != 0) {
        dos_report(errno, DosOperation::WRITE, file->device);
        std::clearerr(file->stream);
        return -1;
    }
    return 0;
}

int dos_seek(DosFile* file, long position)
{
    if (file == nullptr || position < 0) {
        errno = EINVAL;
        return -1;
    }
    file->pending = -1;
    if (std::fseek(file->stream, position, SEEK_SET) != 0) {
        dos_report(errno, DosOperation::OTHER, file->device);
        return -1;
    }
    return 0;
}

long dos_tell(DosFile* file)
{
    if (file == nullptr)
        return -1;
    long position = std::ftell(file->stream);
    return file->pending >= 0 ? position - 1 : position;
}

int dos_replace(const char* from, const char* name)
{
    if (std::rename(dos_host_name(from).c_str(), dos_host_name(name).c_str()) != 0) {
        dos_report(errno, DosOperation::OTHER, false);
        return -1;
    }
    return 0;
}

int dos_remove(const char* name)
{
    if (std::remove(dos_host_name(name).c_str()) != 0) {
        dos_report(errno, DosOperation::OTHER, false);
        return -1;
    }
    return 0;
}

bool dos_exists(const char* name)
{
    struct stat st;
    return ::stat(dos_host_name(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string dos_current_directory()
{
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr)
        return "C:\\";
    return std::string("C:") + buffer;
}

std::string dos_path_variable()
{
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

char dos_path_separator()
{
    return ':';
}

void dos_set_program_path(const char* argv0)
{
    dos_program_path = argv0 ? argv0 : "";
}

void dos_set_data_directory(const char* dir)
{
    dos_data_overridden = dir != nullptr;
    dos_data_override = dir != nullptr ? dir : "";
}

std::string dos_data_directory()
{
    if (dos_data_overridden)
        return dos_data_override;
    char exe[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string program = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : dos_program_path;
    std::size_t slash = program.rfind('/');
    std::string dir = slash == std::string::npos ? "./" : program.substr(0, slash + 1);
    // The build tree keeps the data beside the program; an installation under share/.
    const std::string candidates[] = {dir + "data/", dir + "../share/keyloom/"};
    for (const std::string& candidate : candidates) {
        struct stat st;
        if (::stat(candidate.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return candidate;
    }
    return "";
}

const char* dos_error_text(int number)
{
    return std::strerror(number);
}
