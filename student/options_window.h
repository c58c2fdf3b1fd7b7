// The options window: the student's options as Yes/No fields and the keyboard as a field over
// the keyboards there are, F1 help on each, F4 the keyboard's picture, F2 to keep them (the
// keyboard made current, all written to the options file), Esc to leave them as they were.
// Layer: student. Uses toolkit/windows.h, toolkit/fields.h, toolkit/boxes.h, student/options.h,
// keyboard/keyboards.h, student/keyboard_picture.h.
#pragma once

// Opens the options window over the current screen, runs it and closes it again.
void run_options_window();
