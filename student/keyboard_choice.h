// The keyboard a student learns on: the one start-up was asked for, else the one the options
// file remembers, else the PC keyboard; one asked for is remembered for the next start.
// Layer: student. Uses keyboard/keyboards.h, student/options.h, student/record.h.
#pragma once

#include <string>

// Which keyboard to take, and whether it is to be written to the options file.
struct KeyboardWanted {
    std::string name;
    bool remember = false;
};

// The keyboard asked for (empty: none) wins over the remembered one (empty: none), and either
// over the PC keyboard; an asked one is remembered when it is not the one remembered already.
KeyboardWanted keyboard_choice_wanted(const std::string& asked, const std::string& remembered);
// Makes the student's keyboard current after the options are read (g_student.keyboard_asked,
// g_options.keyboard) and writes an asked one to the options file. Returns the note the
// student is to see (a remembered keyboard that cannot be had, a choice that could not be
// kept, lines the options file had to leave out to keep it), or an empty text.
std::string keyboard_choice_at_sign_in();
