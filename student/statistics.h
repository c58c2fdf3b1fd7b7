// The statistics screen: strokes, words per minute and accuracy per finger, for the last
// recorded lesson and for all lessons before it.
// Layer: student. Uses student/record.h, keyboard/colour_scheme.h, toolkit/screen.h,
// toolkit/settings.h.
#pragma once

#include <cstdint>

// The sums of one finger.
struct FingerTotals {
    std::int32_t shifted_strokes = 0;
    std::int32_t unshifted_strokes = 0;
    std::int32_t shifted_time = 0;
    std::int32_t unshifted_time = 0;
    std::int32_t errors = 0;
};

// One finger's three figures as the chart shows them.
struct FingerFigures {
    int strokes;
    float speed;
    float accuracy;
};

FingerFigures finger_figures(const FingerTotals& totals);
// What the screen offers beyond its own figures, set by the subsystems above it: a hint line on
// row 23 and a routine that takes a character key; when it returns true it has used the whole
// screen, and the statistics are drawn again. The wait for Enter comes from above as well: it
// hands every other key to its routine and returns 1 when that used the screen; unset, the
// screen does not wait.
struct StatisticsHooks {
    const char* hint = nullptr;
    bool (*key)(std::uint8_t key) = nullptr;
    int (*wait)(bool (*other)(std::uint8_t key)) = nullptr;
};

extern StatisticsHooks g_statistics_hooks;

// Takes the hooks away (tests).
void statistics_reset();

int show_statistics();
int draw_finger_chart(int base_row, const FingerTotals* totals);
