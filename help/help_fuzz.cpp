// Fuzz target for the help files: the input is split into an index and a text file. The index
// is read as the program reads VKLM.HDX, every topic it names is looked up and shown from the
// text file on the virtual screen with PgDn and Esc, and the text is also laid out for a window
// width taken from the input. Nothing may read or write outside its buffers.
// Layer: help. Built with -DKEYLOOM_FUZZ=ON under clang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "help/help.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "toolkit/screen.h"
#include "tests/support/fuzz_support.h"

namespace {

constexpr std::uint8_t FUZZ_SCAN_PGDN = 81;

void fuzz_write(const char* name, const std::uint8_t* data, std::size_t size)
{
    std::FILE* out = std::fopen(name, "wb");
    if (out == nullptr)
        std::abort();
    std::fwrite(data, 1, size, out);
    std::fclose(out);
}

HelpPage fuzz_sink(void* context, const char* line)
{
    (void)context;
    return line[0] == '@' && line[1] == '@' ? HelpPage::ENDED : HelpPage::CONTINUE;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    fuzz_enter_directory();
    reset_program_state();
    help_set_data_directory("");
    g_virtual.idle_cap = 4; // a request that waits longer than the script ends at once

    // Byte 0 chooses where the index ends, byte 1 the width of the pure layout.
    std::size_t split = 2 + (size - 2) * data[0] / 255;
    int width = 1 + data[1] % 78;
    fuzz_write("VKLM.HDX", data + 2, split - 2);
    fuzz_write("VKLM.HLP", data + split, size - split);

    locate_help_files();
    for (int topic = 0; topic <= g_help.loaded + 1 && topic <= 8; ++topic) {
        const char* key = topic >= 1 && topic <= g_help.loaded && g_help.topics[topic].key
                              ? g_help.topics[topic].key
                              : "NEXT";
        for (int i = 0; i < 6; ++i)
            virtual_push_scan(FUZZ_SCAN_PGDN);
        virtual_push(27);
        try {
            show_help(key, topic % 2 == 0 ? "HELP02" : nullptr);
        } catch (const ScriptExhausted&) {
        }
        key_flush();
    }

    HelpLayout layout;
    help_layout_start(&layout, width, fuzz_sink, nullptr);
    const char* text = reinterpret_cast<const char*>(data + split);
    std::size_t length = size - split;
    // Pieces as the text file gives them: at most 79 bytes, ending after a line feed.
    for (std::size_t pos = 0; pos < length && layout.state == HelpPage::CONTINUE;) {
        std::size_t n = 0;
        while (pos + n < length && n < std::size_t(HELP_PIECE_MAX) && text[pos + n++] != '\n') {
        }
        help_layout_piece(&layout, text + pos, static_cast<int>(n));
        pos += n;
    }
    help_layout_finish(&layout);
    help_reset();
    return 0;
}
