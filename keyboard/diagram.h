// The keyboard diagram: keys drawn one at a time in display states, the home keys framed in
// their own colour, key lists from lessons, the Enter-key state that tells whether a diagram
// is on the screen.
// Layer: keyboard. Uses keyboard/keys.h, toolkit/screen.h, student/colour_scheme.h.
#pragma once

#include <cstdint>

// The diagram's program-wide state.
struct DiagramState {
    char enter_state = ' ';     // blank: no keyboard diagram on the screen
    std::int16_t shift_lit = 0; // both Shift keys show reverse labels
    const std::int16_t* col_origin = nullptr; // five entries, one per diagram row
    const std::int16_t* line_origin = nullptr;
};

struct KeyEntry; // keyboard/keys.h

// The cells a key's frame covers on the screen; height 0 for a key without a picture.
struct KeyBox {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    bool operator==(const KeyBox&) const = default;
};

extern DiagramState g_diagram;

// Puts the diagram state back to its start values (main keyboard origins).
void diagram_reset();
// Makes the origin tables of the keyboard letter current (called by select_keyboard).
void diagram_select_origins(char letter);
// Gives every entry of both key tables its draw routine.
void bind_draw_routines();
// Shows the key typing c in state s; returns its previous state, or -1 when there is none.
int show_key(char s, std::uint8_t c);
// Applies a key-list command line (">", state letter, keys).
void show_key_list(const char* line);
// The frame of a key at the current origins; for the Shift entry, the left Shift key's.
KeyBox diagram_key_box(const KeyEntry& key);
// The frame of the right Shift key at the current origins.
KeyBox diagram_right_shift_box();
