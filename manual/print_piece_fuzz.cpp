// Fuzz target for the print piece cutter: the input is cut into lines as the print loop reads
// them (at most 511 bytes, ending after a line feed) and every line into pieces at a page width
// chosen by the input, into a destination of exactly width + 8 bytes. Every piece must fit,
// hold only what a printer is sent (codes 32 to 126 and the form feed), and together the pieces
// must carry every character of the line that is not white space, once and in order (others
// than 32 to 126 as "."), so that nothing is lost or doubled where a line is cut.
// Input: a width byte (page widths -2 to 253), then the text.
// Layer: manual. Built with -DKEYLOOM_FUZZ=ON under clang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "manual/print.h"

namespace {

constexpr std::size_t FUZZ_LINE_MAX = 511; // bytes the print loop reads as one line

[[noreturn]] void fuzz_fail(const char* what, const std::string& line, int width)
{
    std::fprintf(stderr, "print pieces at width %d: %s\nline: \"%s\"\n", width, what, line.c_str());
    std::abort();
}

bool fuzz_is_space(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The characters of a line that are not white space, as a printer must receive them.
std::string fuzz_visible(const std::string& line)
{
    std::string visible;
    for (unsigned char c : line)
        if (!fuzz_is_space(c))
            visible += c >= 32 && c <= 126 ? static_cast<char>(c) : '.';
    return visible;
}

void fuzz_cut_line(const std::string& line, int width)
{
    std::size_t room = static_cast<std::size_t>(width > 0 ? width : 0) + 8;
    std::vector<char> dest(room); // exactly the room the cutter is promised
    std::string printed;
    const char* source = line.c_str();
    for (;;) {
        int used = cut_print_piece(source, dest.data(), width);
        std::string piece(dest.data());
        if (piece.size() >= room)
            fuzz_fail("a piece overran its destination", line, width);
        for (unsigned char c : piece) {
            if ((c < 32 || c > 126) && c != '\f')
                fuzz_fail("a piece holds a character no printer is sent", line, width);
            if (c != ' ' && c != '\f')
                printed += static_cast<char>(c);
        }
        if (used == 0)
            break;
        if (used < 0 || static_cast<std::size_t>(used) > std::string(source).size())
            fuzz_fail("the cutter used more than the line holds", line, width);
        source += used;
    }
    if (width >= 1 && printed != fuzz_visible(line))
        fuzz_fail("the pieces do not carry the line's characters", line, width);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    int width = static_cast<int>(data[0]) - 2;
    std::string line;
    for (std::size_t i = 1; i < size; ++i) {
        // The cutter takes a zero-terminated text, so a NUL byte is left out.
        if (data[i] != '\0')
            line += static_cast<char>(data[i]);
        if (data[i] == '\n' || line.size() == FUZZ_LINE_MAX || i + 1 == size) {
            fuzz_cut_line(line, width);
            line.clear();
        }
    }
    return 0;
}
