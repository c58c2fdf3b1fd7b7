// The opening screen and sign-in: colour scheme, title window, the name field, the profile
// loaded, the greeting.
// Layer: student. Uses student/record.h, student/colour_scheme.h, keyboard/diagram.h,
// toolkit/windows.h, toolkit/fields.h, toolkit/boxes.h, shell/settings.h.
#pragma once

#include <cstdint>

// Signs the student in; returns 0.
int sign_in(std::uint8_t* record, std::uint8_t* stats, int video_mode);
// True when name is safe as a profile file name (no path, drive, leading dot, control
// character or device name).
bool sign_in_name_allowed(const char* name);
