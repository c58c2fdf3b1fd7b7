// The colour scheme: one set of attributes for colour mode 3, one for every other mode (the
// black-and-white mode 2 and the monochrome adapter's mode 7). Installed once at sign-in.
// Uses toolkit/settings.h for the screen attribute.
#include "keyboard/colour_scheme.h"

#include "toolkit/settings.h"

namespace {

// The colour values are the record's defaults.
constexpr ColourScheme COLOUR_SCHEME = {};

constexpr ColourScheme MONOCHROME_SCHEME = {
    .text = 0x07,
    .drill_text = 0x70,
    .prompt = 0x70,
    .lesson_menu = 0x07,
    .heading = 0x07,
    .stats_title = 0x0F,
    .warning = 0x0F,
    .key_frame = 0x07,
    .home_frame = 0x0F,
    .key_normal = 0x07,
    .key_struck = 0x0F,
    .key_reverse = 0x70,
};

} // namespace

ColourScheme g_scheme;

void install_colour_scheme(int video_mode)
{
    g_scheme = video_mode == 3 ? COLOUR_SCHEME : MONOCHROME_SCHEME;
    g_program.screen_attr = 0x07;
}

void colour_scheme_reset()
{
    g_scheme = COLOUR_SCHEME;
}
