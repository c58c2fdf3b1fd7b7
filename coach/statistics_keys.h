// The coach's keys on the statistics screen: the hint line above its prompt, and P for the
// progress chart, K for the key heat map, W for a weak-key drill.
// Layer: coach. Uses student/statistics.h, coach/progress_chart.h, coach/heat_map.h,
// coach/drill_screen.h.
#pragma once

#include <cstdint>

// The hint the statistics screen shows on its row 23.
constexpr const char* STATISTICS_COACH_HINT =
    "P Progress chart    K Key heat map    W Weak-key drill";

// Gives the statistics screen the coach's hint and keys.
void statistics_keys_install();
// Runs the coach screen of a character key; false when the key is none of the coach's.
bool statistics_coach_key(std::uint8_t key);
