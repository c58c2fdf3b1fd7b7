// The terminal backend: presents the cell grid on a real terminal and decodes its input into
// BIOS-style (character, scan code) pairs.
// Layer: platform. Uses platform/machine.h; curses only inside platform/terminal_*.cpp, through
// their private platform/terminal_internal.h.
#pragma once

#include <cstdint>

#include "platform/machine.h"

extern const MachineBackend TERMINAL_BACKEND;

// Checks that standard input and output are a capable terminal and starts it; on failure
// prints one line to standard error and returns false. Installs the signal handlers first.
bool terminal_start();
// The same on the given descriptors instead of standard input and output (a benchmark or a
// test drives a pseudo-terminal this way).
bool terminal_start_on(int in_fd, int out_fd);
// Restores the terminal (safe to call twice).
void terminal_stop();
// The Unicode character the terminal shows for a code-page-437 byte.
std::uint32_t terminal_glyph(std::uint8_t ch);
