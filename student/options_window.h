// The options window: the student's options as Yes/No fields, F1 help on each, F2 to keep
// them (written to the options file), Esc to leave them as they were.
// Layer: student. Uses toolkit/windows.h, toolkit/fields.h, toolkit/boxes.h, student/options.h.
#pragma once

// Opens the options window over the current screen, runs it and closes it again.
void run_options_window();
