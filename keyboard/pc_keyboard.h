// The PC keyboard's data files, data/keyboards/pc.kbd and pc.board, as texts built into the
// program (a source file written at build time holds them), so that the default keyboard never
// depends on finding a file.
// Layer: keyboard. Uses nothing above the standard library.
#pragma once

#include <string_view>

extern const std::string_view PC_KEYBOARD_TEXT;
extern const std::string_view PC_BOARD_TEXT;
