// The terminal backend: presents the cell grid on a real terminal and decodes its input into
// BIOS-style (character, scan code) pairs.
// Layer: platform. Uses platform/machine.h; curses only inside terminal_backend.cpp.
#pragma once

#include "platform/machine.h"

extern const MachineBackend TERMINAL_BACKEND;

// Checks that standard input and output are a capable terminal and starts it; on failure
// prints one line to standard error and returns false. Installs the signal handlers first.
bool terminal_start();
// Restores the terminal (safe to call twice).
void terminal_stop();
