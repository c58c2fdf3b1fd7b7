// The statistics box after a drill or practice, and the wait for Enter with the Enter key
// blinking on the keyboard diagram.
// Layer: lessons. Uses lessons/drill.h, keyboard/diagram.h, toolkit/windows.h, toolkit/fields.h.
#pragma once

#include <cstdint>

// The six figures of the box.
struct DrillFigures {
    float accuracy;
    float seconds;
    int words;
    float words_per_minute;
};

// Computes the figures from characters, typed length, errors and elapsed hundredths.
DrillFigures drill_figures(int characters, int typed_length, int errors, std::uint16_t elapsed);
// Shows the statistics box until Enter (or Esc).
void show_drill_statistics(int characters, int typed_length, int errors);
// Waits for Enter; flag 1 from the statistics box, 0 for a lesson's W pause.
int wait_for_enter(int flag);
// Waits until Enter, Esc or F2 and returns it.
int wait_enter_escape_f2();
