// Fuzz target for the pieces of a printed line: the input's first byte is the page width, the
// rest one line of text. Every piece must fit the width plus the seven blanks a tab may add,
// the destination of exactly that size must never be overrun, and the pieces must use up the
// line without going past its end.
// Layer: manual. Built with -DKEYLOOM_FUZZ=ON under clang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "manual/print.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    int width = data[0] % 100 + 1;
    std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<char> dest(static_cast<std::size_t>(width) + 8);
    const char* source = line.c_str();
    const char* end = source + std::strlen(source);
    for (;;) {
        int used = cut_print_piece(source, dest.data(), width);
        if (std::strlen(dest.data()) > static_cast<std::size_t>(width) + 7)
            std::abort();
        if (used == 0)
            break;
        if (used < 0 || source + used > end)
            std::abort();
        source += used;
    }
    return 0;
}
