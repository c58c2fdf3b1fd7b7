// The opening screen and sign-in: colour scheme, title window, the name field, the profile
// loaded, the greeting, the student's options and keyboard.
// Layer: student. Uses student/record.h, keyboard/colour_scheme.h, keyboard/diagram.h,
// toolkit/windows.h, toolkit/fields.h, toolkit/boxes.h, toolkit/settings.h,
// platform/locks.h, platform/code_page.h, student/keyboard_choice.h.
#pragma once

#include <cstdint>
#include <string>

// Signs the student in; returns 0.
int sign_in(std::uint8_t* record, std::uint8_t* stats, int video_mode);
// The typed name as sign-in takes it: the blanks before and after it dropped.
std::string sign_in_trim_name(const char* typed);
// Why a name cannot be a student's, as the error box says it; empty when it can. Refused are
// a path, a drive, a leading dot, a control character, a device name, blanks only, a ';' and,
// beyond ASCII, everything but letters (a character the code page lacks comes in as 0xFF).
std::string sign_in_name_refusal(const char* name);
// True when the name is safe as a profile file name: sign_in_name_refusal has nothing to say.
bool sign_in_name_allowed(const char* name);
