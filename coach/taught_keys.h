// The keys taught so far: the characters the course's drills have had the student type in the
// sections up to the last lesson recorded, read from the current keyboard's lesson file as the
// runner would play it, and the main keys that type them. Never fewer than the home row.
// Layer: coach. Uses lessons/lesson_check.h, lessons/lesson_file.h, keyboard/keys.h,
// platform/files.h.
#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

#include "keyboard/keys.h"

// Characters taught and the main key table entries (indices) that type them; Shift is taught
// with the first shifted character (a capital letter, a colon ...).
struct TaughtKeys {
    std::bitset<256> chars;
    std::bitset<MAIN_KEY_COUNT> keys;
};

// The main key table's entry of the Shift keys (one entry stands for both).
int taught_shift_key();
// The home keys of the current keyboard (those its board frames as home keys: a s d f j k l ;
// on the PC keyboard, a o e u h t n s on Dvorak) and the space bar: what a student who has
// recorded nothing is taught.
TaughtKeys taught_home_row();
// Adds a character and the main key typing it (a tab counts as the blanks it is typed as); a
// character typed by a key beyond the main table (the ISO board's key beside the home row)
// adds the character alone; one no key types adds nothing.
void taught_add(TaughtKeys* taught, std::uint8_t c);
// The keys of the main keyboard's drills in the course's sections up to position (0 the
// tutorial, 1 to 11 the lessons, below 0 none) and the sections they chain to, in lesson text.
TaughtKeys taught_keys_of_text(std::string_view text, int position);
// The same from the lesson file where the loader finds it; false, and the home row, when it
// cannot be read.
bool taught_keys_load(int position, TaughtKeys* out);
