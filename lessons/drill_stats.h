// The statistics box after a drill or practice, and the wait for Enter with the Enter key
// blinking on the keyboard diagram.
// Layer: lessons. Uses lessons/drill.h, keyboard/diagram.h, toolkit/windows.h, toolkit/fields.h.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t STATS_LINE_SIZE = 27; // a box line: 26 characters and the zero
constexpr float STATS_WPM_SHOWN_MAX = 99999.9f; // the widest figure the box's line has room for

// The coach's part of the box after a drill; unset, the box is as it always was. hint gives the
// text for the box's empty top row after the run just ended (nullptr: no hint, and the key does
// nothing); key is the capital letter it names (its small letter works too); open runs what the
// key opens, with the box closed, and leaves the screen as it found it; the box comes back.
struct DrillStatsHooks {
    const char* (*hint)() = nullptr;
    std::uint8_t key = 0;
    void (*open)() = nullptr;
    // A coach's screen that shows a run's figures itself sets this while its run is typed:
    // no box then, and no wait for it.
    bool quiet = false;
};

extern DrillStatsHooks g_drill_stats_hooks;

// The six figures of the box.
struct DrillFigures {
    float accuracy;
    float seconds;
    int words;
    float words_per_minute;
};

// Computes the figures from characters, typed length, errors and elapsed hundredths.
DrillFigures drill_figures(int characters, int typed_length, int errors, std::uint16_t elapsed);
// Words per minute as the box shows them: the figure, or STATS_WPM_SHOWN_MAX when it is larger
// (a few characters within a hundredth or two make figures of 100000 and more).
float drill_wpm_shown(const DrillFigures& figures);
// Formats the box line of interior row 1, 2, 3, 5, 7 or 8 into line (STATS_LINE_SIZE bytes);
// false, and an empty line, for the rows that stay empty.
bool drill_stats_line(int row, int characters, int errors, const DrillFigures& figures, char* line);
// Shows the statistics box until Enter (or Esc).
void show_drill_statistics(int characters, int typed_length, int errors);
// Waits for Enter; flag 1 from the statistics box, 0 for a lesson's W pause.
int wait_for_enter(int flag);
// Waits until Enter, Esc or F2 and returns it.
int wait_enter_escape_f2();
// wait_for_enter(1) where a routine of the caller's sees every other key first (the statistics
// screen's F3 and its coach keys): when it returns true the wait ends with 1, for the caller has
// left its screen. With a diagram on the screen, wait_for_enter(1) itself.
int wait_for_enter_or(bool (*other)(std::uint8_t key));
// Hands the statistics screen its wait for Enter (wait_for_enter_or). Called at start-up.
void drill_stats_hooks_install();
