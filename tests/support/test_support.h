// Helpers that make tests read well: a temporary working directory with fixture files, the
// text and attributes of the screen, a window's interior as lines, keys pushed by name.
// Layer: tests. Uses platform/virtual_backend.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Changes into a fresh empty directory for the life of the object and removes it afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // Writes a file (binary, exactly these bytes) in the directory.
    void write(const std::string& name, const std::string& bytes) const;
    // Reads a whole file of the directory; empty when it is missing.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string path_;
    std::string previous_;
};

// Scan codes of the extended keys, for scripts.
namespace scan {
constexpr std::uint8_t F1 = 59, F2 = 60, F3 = 61, UP = 72, DOWN = 80, LEFT = 75, RIGHT = 77, HOME = 71,
                       END = 79, PGUP = 73, PGDN = 81, INS = 82, DEL = 83, CTRL_HOME = 119,
                       CTRL_END = 117, SHIFT_TAB = 15;
}

// Pushes an extended key (character byte 0) onto the script.
void push_scan(std::uint8_t scan_code, std::uint32_t delay = 0);
// Pushes a plain key (Enter 13, Esc 27, Backspace 8, letters ...).
void push_key(char ch, std::uint32_t delay = 0);
// Pushes every character of text.
void push_text(const std::string& text, std::uint32_t delay = 0);

// The text of a screen row, trailing blanks removed.
std::string row_text(int row);
// The text of a rectangle of the screen (height rows of width characters from (row, col)).
std::vector<std::string> screen_lines(int row, int col, int width, int height);
// The attribute of a cell.
std::uint8_t attr_at(int row, int col);
// The interior of an open window by name, one string per row, trailing blanks kept.
std::vector<std::string> window_interior(const char* name);
// Path of a file in the source tree ("data/VKLM.LSN").
std::string source_path(const std::string& relative);
// The bytes of a file in the source tree; empty when it cannot be read.
std::string source_file(const std::string& relative);
// Path of a file in the build tree ("data/VKLM.HLP").
std::string build_path(const std::string& relative);
