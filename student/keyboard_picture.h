// The picture of a keyboard on the whole screen, for choosing one: its name, its description
// and every key in the frame-and-reverse look, the home keys framed in their own colour.
// Layer: student. Uses keyboard/keyboards.h, keyboard/diagram.h, toolkit/screen.h,
// toolkit/settings.h, keyboard/colour_scheme.h.
#pragma once

#include <vector>

#include "keyboard/keyboards.h"

// Shows the picture of names[shown] until a key: Space steps to the next keyboard of the list
// (round to the first), any other key ends. Returns the index shown last. The screen, the
// current keyboard (tables, statistics, display states) and the keyboard letter are put back
// as they were; the cursor is hidden while the picture shows and shown again afterwards.
int keyboard_picture_run(const std::vector<KeyboardName>& names, int shown);
