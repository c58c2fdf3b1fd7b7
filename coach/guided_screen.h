// The guided practice screen: the keys of the current keyboard coming in one at a time, one line
// at a time typed through the drill engine over the keyboard diagram, and after each line its
// figures, every key's way to the targets and word of a key learned or let in.
// Layer: coach. Uses coach/guided.h, coach/drill_screen.h, coach/heat_map.h, coach/history.h,
// keyboard/*, lessons/*, student/*, help/help.h, toolkit/*.
#pragma once

#include <string>
#include <vector>

#include "coach/guided.h"

constexpr const char* GUIDED_SCREEN_HELP = "GUIDED"; // the help topic of F1

// What a line changed, as the screen tells it under the line's figures.
struct GuidedNotice {
    std::string learned;  // "You have learned E and T.", empty for none
    std::string unlocked; // "New key: R. Practise it until it reaches 35 wpm at 97 %.", or ""
};

// The name a key is told by: its character (a small letter as its capital), or "shift" ...
std::string guided_key_label(int key);
// The notice of what a line changed, on the targets; both texts fit a screen row.
GuidedNotice guided_notice(const GuidedNews& news, const GuidedTargets& targets);
// The targets the student's options set (the defaults for figures no target can be).
GuidedTargets guided_screen_targets();
// Runs guided practice for the student signed in on the current keyboard until Esc at the
// pause after a line: 0; -1, after a notice saying why, when nobody is signed in or no line can
// be made. Each line's result goes to the history as kind guided, the state to "<name>.gdp"
// (a file there that cannot be used is told of once and then left alone: the practice runs
// without being saved); the profile, the key tables and the lesson are left as they were, and
// the screen is left cleared.
int run_guided_practice();
