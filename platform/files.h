// DOS-style files by name: text mode (CR LF read as LF, a bare LF accepted) and binary, a name
// that does not exist as spelled matched case-insensitively in its directory, hardware-type
// failures reported to the installed critical-error handler in DOS terms, the run-time error
// indicator (errno) left by every failure. A file name is code page 437 inside the program
// and UTF-8 on the host (directories before it are host paths as they are). Also the current
// directory, drive, PATH and the program's data directory.
// Layer: platform. Uses the standard library and the host's file calls (inside files.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// How a file is opened.
enum class DosMode {
    READ_TEXT,
    READ_BINARY,
    WRITE_TEXT,   // created or emptied; each line feed written goes out as CR LF
    WRITE_BINARY, // created or emptied
};

// DOS critical-error codes the file layer reports.
constexpr std::uint16_t DOS_CE_WRITE_PROTECTED = 0;
constexpr std::uint16_t DOS_CE_NOT_READY = 2;
constexpr std::uint16_t DOS_CE_WRITE_FAULT = 10;
constexpr std::uint16_t DOS_CE_READ_FAULT = 11;
constexpr std::uint16_t DOS_CE_GENERAL_FAILURE = 12;
// Bit 15 of the device-error word: the failure is on a character device (the printer).
constexpr std::uint16_t DOS_CE_CHARACTER_DEVICE = 0x8000;
constexpr std::uint16_t DOS_DRIVE_C = 2;

// The critical-error hook: device-error word (drive in the low 7 bits, bit 15 for character
// devices) and error code. The failing operation fails whatever the handler does.
using DosCriticalHandler = void (*)(std::uint16_t device_word, std::uint16_t code);

struct DosFile; // an open file or device

// Installs the critical-error hook (nullptr: none).
void dos_set_critical_handler(DosCriticalHandler handler);
// Opens a file by name; nullptr on failure (errno set, hardware trouble reported). Only a
// regular file is opened: for reading, anything else fails as a missing file (ENOENT; EISDIR
// for a directory) without waiting, and read no further than it was long when opened; a write
// never goes through a symbolic link. The lock file this process holds (platform/locks.h) is
// no regular file here, whatever name a link gives it: missing for reading, EACCES for writing.
DosFile* dos_open(const char* name, DosMode mode);
// Creates a new temporary file for binary writing beside the file `name`: "<stem>.$$$" and
// random letters, made here and now (never an existing file, never through a link). Stores
// its name, spelled as the other operations take names, in *temp_name; nullptr on failure.
DosFile* dos_create_temp(const char* name, std::string* temp_name);
// Removes what interrupted replacements of `name` left ("<stem>.$$$", with or without the
// letters, stem in any case), only where it is a regular file of this user; the count removed.
int dos_remove_temp_leftovers(const char* name);
// Writes text as the whole of the file `name`, crash-safely: what interrupted replacements
// left is removed, the text goes to a new temporary file beside it, synced, which then takes
// the place of `name`; false (the temporary file removed, `name` as it was) on any failure.
bool dos_replace_whole(const char* name, const std::string& text);
// Opens a printer or serial device (lpt1, lpt2, com1, com2) for writing text; nullptr on failure.
DosFile* dos_open_device(const char* device);
// Opens a data file delivered with the program: as named (the current directory first), else,
// for a bare name, from the program's data directory. The failure is that of the first open.
DosFile* dos_open_data(const char* name, DosMode mode);
// Closes the file; -1 when a buffered write failed on closing.
int dos_close(DosFile* file);
// Reads a line of at most size - 1 bytes, ending after a line feed; stores a NUL after it.
// Returns the number of bytes stored, 0 at the end of the file (or on a read error).
int dos_read_line(DosFile* file, char* buffer, int size);
// Reads up to size bytes (text mode drops the CR of CR LF); returns the bytes read, 0 at end.
std::size_t dos_read(DosFile* file, void* buffer, std::size_t size);
// Reads one character, -1 at the end of the file.
int dos_read_char(DosFile* file);

// What dos_read_small found.
enum class DosSmallRead {
    WHOLE,    // the file ended within the bound: *text holds all of it
    LONGER,   // more bytes follow the bound: *text holds the first `most`
    NOT_OPEN, // no file was given: *text is empty
};

// Reads a small file from where it stands to its end, but no further than `most` bytes, into
// *text, a piece at a time so that a short file costs only its size; then closes it.
DosSmallRead dos_read_small(DosFile* file, std::size_t most, std::string* text);
// Writes size bytes; returns the bytes written (fewer on failure).
std::size_t dos_write(DosFile* file, const void* buffer, std::size_t size);
// Writes a zero-terminated text; -1 on failure.
int dos_write_text(DosFile* file, const char* text);
// Pushes buffered output to the file; -1 on failure (errno set, hardware trouble reported).
int dos_flush(DosFile* file);
// Pushes buffered output to the file and the file to the disk; -1 on failure.
int dos_sync(DosFile* file);
// Sets the position from the start of the file in bytes; -1 on failure.
int dos_seek(DosFile* file, long position);
// The position in bytes from the start of the file, as the host counts them (CR included).
long dos_tell(DosFile* file);
// Replaces the file `name` by `from` in one step (both in the same directory) and makes the
// change durable; a link at `name` is replaced, never written through. -1 on failure.
int dos_replace(const char* from, const char* name);
// Removes a file; -1 on failure.
int dos_remove(const char* name);
// True when a file of this name (matched as dos_open matches) exists and is a regular file.
bool dos_exists(const char* name);
// True when something of this name (matched as dos_open matches) is there but is no regular
// file: a directory, a FIFO, a device, a socket, or a link to one of them or to nothing.
bool dos_exists_not_regular(const char* name);

// What dos_append_line did.
enum class DosAppend {
    APPENDED, // the line is at the end of the file
    CREATED,  // the file was missing (or empty) and now holds head, then the line
    FOREIGN,  // the file does not begin with head: nothing was written
    FAILED,   // nothing was written (errno set, hardware trouble reported)
};

// Appends a line (its line break included) to the file `name` in one write, so that it lands
// whole or not at all: a write that falls short is cut off again. Only a regular file that
// begins with head is written, never through a link; a line break goes first when the last
// line there was left without one.
DosAppend dos_append_line(const char* name, const std::string& head, const std::string& line);

// The names of the regular files of a folder (a host path, "" for the current one) whose
// names end in `ending`, sorted; empty when the folder cannot be read. A link counts as what
// it points at; the lock file this process holds is left out under any name.
std::vector<std::string> dos_folder_files(const std::string& folder, const char* ending);

// A folder's entries read once, so that many names can be found in it as dos_open finds each
// (as spelled, else without regard to case) without reading the folder again for every one.
struct DosFolderIndex {
    std::vector<std::string> names;                      // host spellings, in the folder's order
    std::unordered_set<std::string> spelled;             // the same, to look one up
    std::unordered_map<std::string, std::string> folded; // folded name -> first entry's, code page
};

// Reads the entries of a folder (a host path, "" for the current one) into *index; false with
// errno's value in *error when it cannot be listed.
bool dos_folder_index(const std::string& folder, DosFolderIndex* index, int* error);
// The file name (code page 437, no directory) of the entry dos_open would take for name in
// that folder; empty when there is none.
std::string dos_folder_find(const DosFolderIndex& index, const std::string& name);

// The folder a user named, as a whole host path ending in '/' (links resolved), for names to be
// put after; empty with *error set (ENOENT, ENOTDIR, EACCES ...) when it is not a folder this
// user can read, write and enter.
std::string dos_folder_path(const char* path, int* error);
// The current directory as a DOS path: "C:" followed by the host path (its / kept).
std::string dos_current_directory();
// The value of the PATH variable, or empty.
std::string dos_path_variable();
// The separator between the directories of PATH on this host.
char dos_path_separator();
// The program's data directory (ending in '/'), where the build or the installation put the
// data files; empty when none holds them.
std::string dos_data_directory();
// Tests: use dir as the data directory ("" for none); nullptr goes back to finding it.
void dos_set_data_directory(const char* dir);
// Remembers argv[0] so that the data directory can be found relative to the program.
void dos_set_program_path(const char* argv0);
// The host's message text for an error number ("No such file or directory").
const char* dos_error_text(int number);
