// The key heat map: the main keyboard diagram with every key's face painted by how well the
// student types it against their own median, a legend, and the five weakest keys with their
// figures above the diagram. W there asks for a weak-key drill.
// Layer: coach. Uses coach/history.h, coach/weakness.h, keyboard/diagram.h, keyboard/keys.h,
// student/record.h, keyboard/colour_scheme.h, help/help.h, toolkit/screen.h, toolkit/settings.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "coach/weakness.h"

// How well a key is typed. A ranked key's step comes from its weakness score (0 is the
// student's median; 1 is a key twice the median in one of the two measures, or half as much
// again in both); a key never hit is WEAKEST; a key not ranked is FEW.
enum class HeatStep {
    FEW,     // too few attempts to say
    FINE,    // score below HEAT_FAIR_FROM: about the median or better
    FAIR,    // from HEAT_FAIR_FROM
    WEAK,    // from HEAT_WEAK_FROM
    WEAKEST, // from HEAT_WEAKEST_FROM: twice the median or worse
};
constexpr int HEAT_STEPS = 5;
constexpr double HEAT_FAIR_FROM = 0.25;
constexpr double HEAT_WEAK_FROM = 0.5;
constexpr double HEAT_WEAKEST_FROM = 1.0;

constexpr int HEAT_LISTED = 5;                      // the weakest keys named above the diagram
constexpr const char* HEAT_HELP_KEY = "COACH.HEAT"; // the help topic of F1
constexpr int HEAT_DRILL = 1;                       // show_heat_map's result for W

// The keys struck in place of each key, as weakness_window_confusions gives them.
using HeatConfusions = std::vector<std::vector<KeyConfusion>>;

// How a step shows on a key: the attribute of the key's whole face, and the glyph put in the
// face's top right cell (blank for none).
struct HeatLook {
    std::uint8_t attr = 0x07;
    std::uint8_t glyph = ' ';
};

// The step of a ranked key's weakness score.
HeatStep heat_step(double score);
// The step of every key number below HISTORY_KEY_MAX; keys not ranked are FEW.
std::vector<HeatStep> heat_steps(const std::vector<WeakKey>& ranked);
// The look of a step in the video mode in effect (colour in mode 3, else black and white).
HeatLook heat_look(HeatStep step);
// The figures of the signed-in student: the history beside the profile and the profile's slots.
// With stopped given, Esc stops a long history's loading: *stopped tells, and no figures come.
// With confusions given, the keys struck in place of others over the same window go there.
std::vector<KeyFigures> heat_gather(bool* stopped = nullptr, HeatConfusions* confusions = nullptr);
// A listed key's name and, as far as they fit its column, the one or two keys most often
// struck in its place: "j \x1A h 8 g 3".
std::string heat_key_column(const KeyFigures& key, const std::vector<KeyConfusion>& struck);
// A line of the weakest keys: "1 f \x1A r 4     120 tries   8.3% missed  0.31 s" (" -- s" for
// a key with no hit timed).
std::string heat_key_line(int place, const KeyFigures& key,
                          const std::vector<KeyConfusion>& struck = {});
// Draws the whole screen for these figures on a cleared screen, the main keyboard selected.
void heat_draw(const std::vector<KeyFigures>& totals, const HeatConfusions& confusions = {});
// Shows the student's heat map until Esc or Enter (0) or W (HEAT_DRILL); F1 shows its help.
// The screen is cleared afterwards, the keyboard, the diagram state and every key's display
// state are put back as they were, and no statistics change. Esc while a long history loads
// goes back at once (0).
int show_heat_map();
