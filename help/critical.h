// The DOS critical-error handler: fails the DOS call that hit hardware trouble and, for disk
// errors, records a ready-made message for the next error box.
// Layer: help. Uses nothing above the standard library.
#pragma once

#include <cstdint>

// The pending critical-error text and its flag.
struct CriticalError {
    char text[64] = {};
    bool pending = false;
};

extern CriticalError g_critical;

// Clears the pending text (tests).
void critical_reset();
// The handler the file layer calls: device-error word and error code.
void critical_error_handler(std::uint16_t device_word, std::uint16_t code);
// Installs the handler on the file layer.
void critical_install();
// The text waiting for the next error box, nullptr for none.
const char* critical_waiting_text();
// Marks the waiting text shown.
void critical_shown();
