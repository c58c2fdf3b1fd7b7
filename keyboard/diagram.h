// The keyboard diagram: keys drawn one at a time in display states, each in the frame its
// keyboard's data gives it, the home keys framed in their own colour, key lists from lessons,
// the Enter-key state that tells whether a diagram is on the screen (kept with the tables).
// Layer: keyboard. Uses keyboard/keys.h, toolkit/screen.h, keyboard/colour_scheme.h.
#pragma once

#include <cstdint>

#include "keyboard/keys.h"

// Puts the diagram state back to its start values.
void diagram_reset();
// Gives every entry of the key tables its draw routine, now and whenever a keyboard is built.
void bind_draw_routines();
// Shows the key typing c in state s; returns its previous state, or -1 when there is none.
int show_key(char s, std::uint8_t c);
// Applies a key-list command line (">", state letter, keys).
void show_key_list(const char* line);
// Shows one key of the tables in state s, asked for by the character it types without Shift
// (or with it, where it types nothing without): a key that types nothing unshifted, such as a
// dead key, is drawn too, which show_key cannot be asked for.
void show_entry(char s, KeyEntry* key);
// Draws every key of the current table, and the keys beyond it, in state s.
void show_whole_keyboard(char s);
// The frame of a key on the screen (key_box); for the Shift entry, the left Shift key's;
// height 0 for a key without a picture (the keypad's Backspace).
KeyBox diagram_key_box(const KeyEntry& key);
// The frame of the right Shift key.
KeyBox diagram_right_shift_box();
