// The DOS-style file layer over the host's stdio and POSIX calls. Text mode is done here: CR LF
// and bare LF both read as LF, and LF is written as CR LF. A name that does not exist as spelled
// is looked up case-insensitively in its directory, as DOS would find it. Hardware-type errors
// (read-only medium, I/O error, no device) are reported to the critical-error hook with the drive
// C and the failure is returned as usual, with errno left as the run-time error indicator.
//
// Only regular files are used. A FIFO, a device or a socket under a file's name is opened
// without waiting (if at all) and then refused as a missing file would be, so no name planted
// in a shared directory can hang a read or feed it without end; a file is read no further than
// it was long when it was opened. Writes never go through a symbolic link, and the temporary
// file of a replacement is created new under a name nobody can guess. The lock file this
// process holds is never opened here, whatever name a link in the folder gives it.
// A file name is in code page 437, as all the program's text; the host spells its last part in
// UTF-8 (an accented letter of a student's name).
// Layer: platform. Uses platform/code_page.h, platform/locks.h (the lock file's identity),
// the host's stdio, dirent, fcntl, getrandom and
// unistd.
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <strings.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/code_page.h"
#include "platform/locks.h"

struct DosFile {
    std::FILE* stream = nullptr;
    bool text = false;
    bool writing = false;
    bool device = false;  // a character device: failures come with bit 15 set
    int pending = -1;     // one character read ahead while looking past a CR
    long long limit = -1; // reading: the file's length when it was opened (-1: no bound)
    long long taken = 0;  // reading: bytes taken from the stream, the one read ahead included
};

// Opens the host's side of a printer or serial device; lives in printer.cpp.
std::FILE* printer_open_stream(const char* device);

namespace {

// A temporary file is "<stem>.$$$" followed by this many random letters; "<stem>.$$$" alone is
// what an interrupted save of an earlier version may have left.
constexpr const char* DOS_TEMP_MARK = ".$$$";
constexpr std::size_t DOS_TEMP_LETTERS = 8; // 52^8: about 5e13 names
constexpr int DOS_TEMP_TRIES = 16;          // names already taken before giving up
constexpr std::size_t DOS_SMALL_PIECE = 64 * 1024; // bytes dos_read_small reads at a time
constexpr char DOS_TEMP_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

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

// A DOS path as the host spells it: the drive letter is dropped (every drive is this host's
// file system) and backslashes separate directories.
std::string dos_spelled(const char* dos_name)
{
    std::string spelled = dos_name;
    if (spelled.size() >= 2 && spelled[1] == ':')
        spelled.erase(0, 2);
    for (char& c : spelled)
        if (c == '\\')
            c = '/';
    return spelled;
}

// A DOS spelling as the host spells it: its last part, a file name in code page 437, in UTF-8;
// the directories before it are host paths already.
std::string dos_host_spelling(const std::string& spelled)
{
    std::size_t slash = spelled.rfind('/');
    std::size_t base_at = slash == std::string::npos ? 0 : slash + 1;
    return spelled.substr(0, base_at) + code_page_to_utf8(spelled.substr(base_at));
}

// Finds the spelling of name that exists on the host: as given, or the first directory entry
// that matches its last component without regard to case (accented letters included).
std::string dos_host_name(const char* dos_name)
{
    std::string dos_spelling = dos_spelled(dos_name);
    std::size_t slash = dos_spelling.rfind('/');
    std::size_t base_at = slash == std::string::npos ? 0 : slash + 1;
    std::string dos_base = dos_spelling.substr(base_at);
    std::string spelled = dos_host_spelling(dos_spelling);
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

// The next byte of the stream, -1 at the end of the file or at its length when opened.
int dos_next_byte(DosFile* file)
{
    if (file->limit >= 0 && file->taken >= file->limit)
        return EOF;
    int c = std::fgetc(file->stream);
    if (c != EOF)
        ++file->taken;
    return c;
}

// Reads one byte in the file's mode: in text mode a CR followed by LF gives the LF alone.
int dos_get(DosFile* file)
{
    int c;
    if (file->pending >= 0) {
        c = file->pending;
        file->pending = -1;
    } else {
        c = dos_next_byte(file);
    }
    if (c == EOF) {
        if (std::ferror(file->stream)) {
            dos_report(errno, DosOperation::READ, file->device);
            std::clearerr(file->stream);
        }
        return -1;
    }
    if (file->text && c == '\r') {
        int next = dos_next_byte(file);
        if (next == '\n')
            return '\n';
        if (next != EOF)
            file->pending = next;
    }
    return c;
}

// True for a regular file other than the lock file this process holds: the lock file is no
// companion of a student under any name a link gives it, and under the POSIX locks that stand
// in for OFD locks the close after a read would even let go of every lock held.
bool dos_usable(const struct stat& st)
{
    return S_ISREG(st.st_mode) && !dos_lock_file_is(static_cast<std::uint64_t>(st.st_dev),
                                                    static_cast<std::uint64_t>(st.st_ino));
}

// What a name that is there but no regular file counts as: a directory is one, anything else
// (a FIFO, a device, a socket) a file that is not there.
int dos_not_regular_error(const struct stat& st)
{
    return S_ISDIR(st.st_mode) ? EISDIR : ENOENT;
}

// Opens a regular file for reading; -1 for anything else. The open cannot wait for a writer
// (a FIFO) or a modem line, and a name that is no regular file before the open is not opened
// at all; the check after it closes the gap of a name changed in between.
int dos_open_read_fd(const std::string& host, long long* length)
{
    struct stat st;
    if (::stat(host.c_str(), &st) == 0 && !dos_usable(st)) {
        errno = dos_not_regular_error(st);
        return -1;
    }
    int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        dos_report(errno, DosOperation::OTHER, false);
        return -1;
    }
    bool known = ::fstat(fd, &st) == 0;
    if (!known || !dos_usable(st)) {
        int error = known ? dos_not_regular_error(st) : ENOENT;
        ::close(fd);
        errno = error;
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    *length = static_cast<long long>(st.st_size);
    return fd;
}

// Creates or empties a regular file for writing; never writes through a symbolic link at the
// name and never opens a FIFO or a device there (EACCES: the name cannot be written).
int dos_open_write_fd(const std::string& host)
{
    struct stat st;
    if (::lstat(host.c_str(), &st) == 0 && !dos_usable(st)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
        return -1;
    }
    int fd = ::open(host.c_str(),
                    O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        dos_report(errno, DosOperation::OTHER, false);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !dos_usable(st)) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    if (::ftruncate(fd, 0) != 0) {
        int error = errno;
        ::close(fd);
        dos_report(error, DosOperation::WRITE, false);
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Wraps an open descriptor in a DosFile; closes it and returns nullptr when that fails.
DosFile* dos_wrap(int fd, DosMode mode, long long limit)
{
    std::FILE* stream = ::fdopen(fd, dos_fopen_mode(mode));
    if (stream == nullptr) {
        int error = errno;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    DosFile* file = new DosFile;
    file->stream = stream;
    file->text = mode == DosMode::READ_TEXT || mode == DosMode::WRITE_TEXT;
    file->writing = dos_is_writing(mode);
    file->limit = limit;
    return file;
}

// The directory part of a host path ("" for the current directory) and the name without its
// extension: "sub/Ann.pro" gives "sub/" and "Ann".
void dos_split_stem(const std::string& spelled, std::string* dir, std::string* stem)
{
    std::size_t slash = spelled.rfind('/');
    std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    *dir = spelled.substr(0, base);
    std::size_t dot = spelled.rfind('.');
    *stem = spelled.substr(base,
                           dot == std::string::npos || dot < base ? std::string::npos : dot - base);
}

// Fills letters with random letters of DOS_TEMP_ALPHABET; false when the host has no
// randomness to give.
bool dos_random_letters(char* letters, std::size_t count)
{
    unsigned char bytes[DOS_TEMP_LETTERS] = {};
    std::size_t got = 0;
    while (got < count) {
        ssize_t n = ::getrandom(bytes + got, count - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    for (std::size_t i = 0; i < count; ++i)
        letters[i] = DOS_TEMP_ALPHABET[bytes[i] % (sizeof DOS_TEMP_ALPHABET - 1)];
    return true;
}

// True when entry is a temporary file name of stem: "<stem>.$$$" or that and the letters.
bool dos_is_temp_of(const char* entry, const std::string& stem)
{
    std::size_t mark = std::strlen(DOS_TEMP_MARK);
    std::size_t length = std::strlen(entry);
    if (length < stem.size() + mark || ::strncasecmp(entry, stem.c_str(), stem.size()) != 0 ||
        std::strncmp(entry + stem.size(), DOS_TEMP_MARK, mark) != 0)
        return false;
    const char* letters = entry + stem.size() + mark;
    std::size_t count = length - stem.size() - mark;
    if (count == 0)
        return true;
    if (count != DOS_TEMP_LETTERS)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (std::strchr(DOS_TEMP_ALPHABET, letters[i]) == nullptr)
            return false;
    return true;
}

// Makes the directory's entries (a rename done in it) durable. A file system that cannot sync
// a directory still has the rename; nothing is reported.
void dos_sync_directory(const std::string& dir)
{
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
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
    long long limit = -1;
    int fd = dos_is_writing(mode) ? dos_open_write_fd(host) : dos_open_read_fd(host, &limit);
    return fd < 0 ? nullptr : dos_wrap(fd, mode, limit);
}

DosFile* dos_create_temp(const char* name, std::string* temp_name)
{
    temp_name->clear();
    std::string dir, stem;
    dos_split_stem(dos_spelled(name != nullptr ? name : ""), &dir, &stem);
    for (int tries = 0; tries < DOS_TEMP_TRIES; ++tries) {
        char letters[DOS_TEMP_LETTERS];
        if (!dos_random_letters(letters, sizeof letters))
            return nullptr; // errno from the host
        std::string dos_temp = dir + stem + DOS_TEMP_MARK + std::string(letters, sizeof letters);
        std::string path = dos_host_spelling(dos_temp);
        // O_EXCL: created here and now, never an existing file or a link of any kind.
        int fd = ::open(path.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            dos_report(errno, DosOperation::OTHER, false);
            return nullptr;
        }
        DosFile* file = dos_wrap(fd, DosMode::WRITE_BINARY, -1);
        if (file == nullptr) {
            int error = errno;
            ::unlink(path.c_str());
            errno = error;
            return nullptr;
        }
        *temp_name = dos_temp;
        return file;
    }
    errno = EEXIST;
    return nullptr;
}

std::vector<std::string> dos_folder_files(const std::string& folder, const char* ending)
{
    std::vector<std::string> names;
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (d == nullptr)
        return names;
    std::size_t end_size = std::strlen(ending);
    while (dirent* e = ::readdir(d)) {
        std::size_t n = std::strlen(e->d_name);
        struct stat st;
        if (n > end_size && std::strcmp(e->d_name + n - end_size, ending) == 0 &&
            ::fstatat(::dirfd(d), e->d_name, &st, 0) == 0 && dos_usable(st))
            names.emplace_back(e->d_name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

bool dos_folder_index(const std::string& folder, DosFolderIndex* index, int* error)
{
    *index = DosFolderIndex{};
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (d == nullptr) {
        *error = errno;
        return false;
    }
    std::string entry;
    errno = 0;
    while (dirent* e = ::readdir(d)) {
        index->names.emplace_back(e->d_name);
        index->spelled.insert(e->d_name);
        // The first entry of a spelling wins, as the look-up of dos_open takes the first.
        if (code_page_from_utf8(e->d_name, &entry))
            index->folded.emplace(code_page_fold(entry), entry);
        errno = 0;
    }
    *error = errno;
    ::closedir(d);
    return *error == 0;
}

std::string dos_folder_find(const DosFolderIndex& index, const std::string& name)
{
    if (index.spelled.count(code_page_to_utf8(name)) > 0)
        return name;
    auto found = index.folded.find(code_page_fold(name));
    return found != index.folded.end() ? found->second : std::string();
}

int dos_remove_temp_leftovers(const char* name)
{
    std::string dir, stem;
    dos_split_stem(dos_host_spelling(dos_spelled(name != nullptr ? name : "")), &dir, &stem);
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (d == nullptr)
        return 0;
    std::vector<std::string> leftovers;
    while (dirent* e = ::readdir(d)) {
        struct stat st;
        // Only the program's own: a regular file of this user, never what a link points at.
        if (dos_is_temp_of(e->d_name, stem) &&
            ::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            leftovers.emplace_back(e->d_name);
    }
    int removed = 0;
    for (const std::string& leftover : leftovers)
        removed += ::unlinkat(::dirfd(d), leftover.c_str(), 0) == 0 ? 1 : 0;
    ::closedir(d);
    return removed;
}

bool dos_replace_whole(const char* name, const std::string& text)
{
    dos_remove_temp_leftovers(name);
    std::string temp;
    DosFile* file = dos_create_temp(name, &temp);
    if (file == nullptr)
        return false;
    bool written = dos_write(file, text.data(), text.size()) == text.size();
    written = dos_sync(file) == 0 && written;
    written = dos_close(file) == 0 && written;
    if (written && dos_replace(temp.c_str(), name) == 0)
        return true;
    dos_remove(temp.c_str());
    return false;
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
    std::FILE* stream = printer_open_stream(device);
    if (stream == nullptr) {
        dos_report(errno, DosOperation::OTHER, true);
        return nullptr;
    }
    DosFile* file = new DosFile;
    file->stream = stream;
    file->text = true;
    file->writing = true;
    file->device = true;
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
    if (std::fclose(file->stream) != 0 && result == 0) {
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
        if (file->limit >= 0) {
            long long left = file->limit > file->taken ? file->limit - file->taken : 0;
            if (static_cast<unsigned long long>(left) < size)
                size = static_cast<std::size_t>(left);
        }
        std::size_t n = std::fread(out, 1, size, file->stream);
        file->taken += static_cast<long long>(n);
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

DosSmallRead dos_read_small(DosFile* file, std::size_t most, std::string* text)
{
    text->clear();
    if (file == nullptr)
        return DosSmallRead::NOT_OPEN;
    // One byte past the bound is asked for, to tell a file of exactly `most` bytes from a longer one.
    std::string piece(std::min(most + 1, DOS_SMALL_PIECE), '\0');
    std::size_t n = 0;
    while (text->size() <= most &&
           (n = dos_read(file, piece.data(), std::min(piece.size(), most + 1 - text->size()))) > 0)
        text->append(piece, 0, n);
    dos_close(file);
    if (text->size() <= most)
        return DosSmallRead::WHOLE;
    text->resize(most);
    return DosSmallRead::LONGER;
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
    file->taken = position;
    return 0;
}

long dos_tell(DosFile* file)
{
    if (file == nullptr)
        return -1;
    long position = std::ftell(file->stream);
    return file->pending >= 0 ? position - 1 : position;
}

int dos_sync(DosFile* file)
{
    if (dos_flush(file) != 0)
        return -1;
    if (::fsync(::fileno(file->stream)) != 0) {
        dos_report(errno, DosOperation::WRITE, file->device);
        return -1;
    }
    return 0;
}

// The rename replaces whatever the name is, a symbolic link included, and never writes through
// it.
int dos_replace(const char* from, const char* name)
{
    std::string host = dos_host_name(name);
    if (std::rename(dos_host_name(from).c_str(), host.c_str()) != 0) {
        dos_report(errno, DosOperation::OTHER, false);
        return -1;
    }
    std::string dir, stem;
    dos_split_stem(host, &dir, &stem);
    dos_sync_directory(dir);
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
    return ::stat(dos_host_name(name).c_str(), &st) == 0 && dos_usable(st);
}

bool dos_exists_not_regular(const char* name)
{
    std::string host = dos_host_name(name);
    struct stat st;
    if (::lstat(host.c_str(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode) && ::stat(host.c_str(), &st) != 0)
        return true; // a link that leads nowhere
    return !S_ISREG(st.st_mode);
}

namespace {

// Opens a regular file for appending and reading its beginning, creating it when missing;
// -1 for a link, a FIFO, a device or a directory at the name (EACCES, EISDIR).
int dos_open_append_fd(const std::string& host, struct stat* st)
{
    // The lock file is never opened, not even to be refused after.
    if (::lstat(host.c_str(), st) == 0 && S_ISREG(st->st_mode) && !dos_usable(*st)) {
        errno = EACCES;
        return -1;
    }
    int fd = ::open(host.c_str(),
                    O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                    0666);
    if (fd < 0) {
        int error = errno == ELOOP ? EACCES : errno;
        dos_report(error, DosOperation::OTHER, false);
        return -1;
    }
    if (::fstat(fd, st) != 0 || !dos_usable(*st)) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}

// True when the file open on fd begins with head.
bool dos_begins_with(int fd, const std::string& head)
{
    std::string start(head.size(), '\0');
    return ::pread(fd, start.data(), start.size(), 0) == static_cast<ssize_t>(head.size()) &&
           start == head;
}

// True when the last byte of a file of size bytes open on fd is no line break.
bool dos_ends_open(int fd, off_t size)
{
    char last = '\n';
    return size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n';
}

// Cuts a file back to size bytes after a write that fell short; what cannot be cut off stays
// a torn last line, which readers skip.
bool dos_cut_back(int fd, off_t size)
{
    return ::ftruncate(fd, size) == 0;
}

} // namespace

DosAppend dos_append_line(const char* name, const std::string& head, const std::string& line)
{
    // Opened without waiting: a FIFO under the name would otherwise hold the open up.
    struct stat st;
    int fd = dos_open_append_fd(dos_host_name(name), &st);
    if (fd < 0)
        return DosAppend::FAILED;
    bool created = st.st_size == 0; // an empty file is one whose first write never came
    if (!created && !dos_begins_with(fd, head)) {
        ::close(fd);
        return DosAppend::FOREIGN;
    }
    std::string text = created ? head + line : dos_ends_open(fd, st.st_size) ? "\n" + line : line;
    ssize_t written = ::write(fd, text.data(), text.size());
    int error = written < 0 ? errno : ENOSPC;
    if (written != static_cast<ssize_t>(text.size())) {
        if (written > 0)
            dos_cut_back(fd, st.st_size);
        ::close(fd);
        dos_report(error, DosOperation::WRITE, false);
        return DosAppend::FAILED;
    }
    if (::close(fd) != 0) {
        dos_report(errno, DosOperation::WRITE, false);
        return DosAppend::FAILED;
    }
    return created ? DosAppend::CREATED : DosAppend::APPENDED;
}

std::string dos_folder_path(const char* path, int* error)
{
    *error = 0;
    char resolved[PATH_MAX];
    struct stat st;
    if (path == nullptr || *path == '\0') {
        *error = ENOENT;
    } else if (::realpath(path, resolved) == nullptr) {
        *error = errno;
    } else if (::stat(resolved, &st) != 0) {
        *error = errno;
    } else if (!S_ISDIR(st.st_mode)) {
        *error = ENOTDIR;
    } else if (::access(resolved, R_OK | W_OK | X_OK) != 0) {
        *error = errno;
    }
    if (*error != 0)
        return "";
    std::string folder = resolved;
    if (folder.back() != '/')
        folder += '/';
    return folder;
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
