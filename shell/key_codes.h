// The key-code screen of "--keys": shows the key code, character and scan code of every key
// pressed, for users whose terminal sends unusual sequences.
// Layer: shell. Uses toolkit/screen.h, platform/machine.h.
#pragma once

// Shows key codes until Esc is pressed twice in a row; returns 0.
int show_key_codes();
