// Fuzz target for the text file viewer: the input's first byte picks the free memory (so the
// text area runs from its smallest to its largest size), the next bytes up to the first NUL are
// the keys pressed (arrows, PgUp, PgDn), and the rest is the file viewed. Nothing may read or
// write outside the viewer's block or the screen, and Esc must always end the viewing.
// Layer: manual. Built with -DKEYLOOM_FUZZ=ON under clang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "manual/viewer.h"
#include "platform/machine.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "toolkit/windows.h"
#include "tests/support/fuzz_support.h"

namespace {

// Scan codes of Up, Down, PgUp, PgDn, Right and Left.
constexpr std::uint8_t FUZZ_KEYS[] = {72, 80, 73, 81, 77, 75};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz_enter_directory();
    reset_program_state();
    g_machine.free_memory = 8000 + static_cast<long>(data[0]) * 100;
    std::size_t at = 1;
    for (; at < size && at < 200 && data[at] != 0; ++at)
        virtual_push(0, FUZZ_KEYS[data[at] % 6]);
    virtual_push(27);
    if (at < size)
        ++at;
    std::FILE* out = std::fopen("FUZZ.TXT", "wb");
    if (out == nullptr)
        return 0;
    std::fwrite(data + at, 1, size - at, out);
    std::fclose(out);
    if (view_text_file("VIEW", "FUZZ.TXT") != 0 || !virtual_script_done())
        std::abort();
    if (win_find("VIEW")->open != nullptr)
        std::abort();
    return 0;
}
