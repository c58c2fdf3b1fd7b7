// The statistics screen: strokes, words per minute and accuracy per finger, for the last
// recorded lesson and for all lessons before it.
// Layer: student. Uses student/record.h, student/colour_scheme.h, lessons/drill_stats.h,
// toolkit/screen.h, toolkit/settings.h.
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
int show_statistics();
int draw_finger_chart(int base_row, const FingerTotals* totals);
