// The colour scheme: the attributes of lessons, drills, prompts, the statistics screen and the
// keyboard diagram, one set for colour mode 3 and one for every other mode.
// Layer: keyboard. Uses toolkit/settings.h (the screen attribute).
#pragma once

#include <cstdint>

struct ColourScheme {
    std::uint16_t text = 0x07;
    std::uint16_t drill_text = 0x17;
    std::uint16_t prompt = 0x40;
    std::uint16_t lesson_menu = 0x07;
    std::uint16_t heading = 0x03;
    std::uint16_t stats_title = 0x02;
    std::uint16_t warning = 0x04;
    std::uint16_t key_frame = 0x07;
    std::uint16_t home_frame = 0x0E;
    std::uint16_t key_normal = 0x03;
    std::uint16_t key_struck = 0x07;
    std::uint16_t key_reverse = 0x30;
};

extern ColourScheme g_scheme;

// Installs the colour scheme for mode 3, the monochrome scheme for any other mode, and sets
// the screen attribute.
void install_colour_scheme(int video_mode);
// Puts the colour scheme back (tests).
void colour_scheme_reset();
