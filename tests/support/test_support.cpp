// Test helpers over the virtual backend and a temporary working directory.
// Layer: tests. Uses platform/virtual_backend.h, toolkit/windows.h.
#include "tests/support/test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/virtual_backend.h"
#include "toolkit/windows.h"

namespace fs = std::filesystem;

// The current directory belongs to the whole process, so nested objects must be destroyed in
// reverse order for each to return to the directory it found.
TempDir::TempDir()
{
    previous_ = fs::current_path().string();
    std::string pattern = (fs::temp_directory_path() / "keyloom-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable copy ending in a null
    // byte; path_ is read back from that copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary directory");
    path_ = buffer.data();
    fs::current_path(path_);
}

TempDir::~TempDir()
{
    // With an error code these calls report failure without throwing from the destructor, and a
    // failed step does not stop the next one.
    std::error_code ec;
    // Leave the directory first, so the process is not left standing in a removed one.
    fs::current_path(previous_, ec);
    // A test may have made the directory read-only; give it back before removing it.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(fs::path(path_) / name, std::ios::binary);
    out << bytes;
}

std::string TempDir::read(const std::string& name) const
{
    std::ifstream in(fs::path(path_) / name, std::ios::binary);
    std::ostringstream text;
    // For a missing file nothing is inserted, and the result is the empty string.
    text << in.rdbuf();
    return text.str();
}

bool TempDir::exists(const std::string& name) const
{
    return fs::exists(fs::path(path_) / name);
}

void push_scan(std::uint8_t scan_code, std::uint32_t delay)
{
    virtual_push(0, scan_code, delay);
}

void push_key(char ch, std::uint32_t delay)
{
    virtual_push(static_cast<std::uint8_t>(ch), 0, delay);
}

void push_text(const std::string& text, std::uint32_t delay)
{
    virtual_type(text, delay);
}

std::string row_text(int row)
{
    std::string text = virtual_row(row);
    // "ab  " gives end = 1 and keeps two characters; a row of blanks gives npos and becomes "".
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? "" : text.substr(0, end + 1);
}

std::vector<std::string> screen_lines(int row, int col, int width, int height)
{
    std::vector<std::string> lines;
    for (int r = row; r < row + height; ++r)
        lines.push_back(virtual_text(r, col, width));
    return lines;
}

std::uint8_t attr_at(int row, int col)
{
    return virtual_attr(row, col);
}

std::vector<std::string> window_interior(const char* name)
{
    WindowDef* def = win_find(name);
    // An unknown or closed window gives no lines at all, while an open blank one gives height rows
    // of blanks.
    if (def == nullptr || def->open == nullptr)
        return {};
    const Window* w = def->open;
    // Width and height exclude the frame, hence the + 1: with top 13 and left 15 the text starts
    // at row 14, column 16.
    return screen_lines(w->top + 1, w->left + 1, w->width, w->height);
}

std::string source_path(const std::string& relative)
{
    // The root is fixed at compile time, not taken from the current directory, which TempDir
    // changes.
    return std::string(KEYLOOM_SOURCE_DIR) + "/" + relative;
}

std::string source_file(const std::string& relative)
{
    std::ifstream in(source_path(relative), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string build_path(const std::string& relative)
{
    return std::string(KEYLOOM_BINARY_DIR) + "/" + relative;
}
