// Fuzz target for the keyboard file reader: the input is a keyboard's text, then a form feed
// and its board's text (the PC board when there is no form feed). A text that reads whole is
// built into the key tables, drawn whole in every state on both tables and struck with every
// character, none of which may read or write outside the tables, the geometry or the screen.
// Layer: keyboard. Built with -DKEYLOOM_FUZZ=ON under clang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "keyboard/layout_file.h"
#include "keyboard/pc_keyboard.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    reset_program_state();
    bind_draw_routines();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t cut = input.find('\f');
    std::string_view keyboard = input.substr(0, cut);
    std::string_view board = cut == std::string_view::npos ? PC_BOARD_TEXT : input.substr(cut + 1);
    auto layout = std::make_unique<KeyboardLayout>();
    LayoutError error;
    if (!layout_read(keyboard, board, layout.get(), &error)) {
        char text[160];
        layout_error_text(error, text, sizeof text);
        return 0;
    }
    keys_install(*layout);
    g_diagram.enter_state = 'N';
    for (char letter : {'A', 'N'}) {
        select_keyboard(letter);
        for (char state : {'I', 'N', 'H', 'R', 'K'})
            show_whole_keyboard(state);
        for (int c = 0; c < 256; ++c) {
            strike_key('H', static_cast<std::uint8_t>(c), 10);
            show_key('R', static_cast<std::uint8_t>(c));
            count_key_error(static_cast<std::uint8_t>(c));
        }
    }
    keys_reset();
    return 0;
}
