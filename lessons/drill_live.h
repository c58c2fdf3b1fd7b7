// The figures of a drill while it is typed, for the student who asked for them: the running
// words a minute and accuracy, and the time left of a timed writing, on the bottom row beside
// the space bar. Drawn while the drill waits for a key, never as a key is echoed.
// Layer: lessons. Uses lessons/drill.h, lessons/drill_stats.h, toolkit/screen.h.
#pragma once

#include <cstdint>

#include "toolkit/screen.h"

constexpr int LIVE_ROW = 24;                  // the bottom row
constexpr int LIVE_FIGURES_COL = 62;          // right of the space bar
constexpr int LIVE_FIGURES_WIDTH = 18;        // to the right edge
constexpr int LIVE_TIME_COL = 0;              // left of the space bar
constexpr int LIVE_TIME_WIDTH = 16;           // up to the space bar's frame
constexpr std::uint16_t LIVE_EVERY = 25;      // hundredths at least between two updates
constexpr float LIVE_WPM_SHOWN_MAX = 999.9f;  // what the narrow field has room for

// The figures on show for the run in progress.
struct DrillLive {
    bool on = false;
    const char* text = nullptr; // the drill text; none for practice, which shows speed only
    std::int16_t seconds = -1;  // the drill's limit as run_drill was given it
    std::int16_t limit = -1;    // the same in hundredths, negative for none
    int expected = 0;           // the offset in the text of the character expected next
    bool due = false;           // a key was taken since the figures were drawn
    TimeStamp drawn;            // when the row was drawn last
    TimeStamp key_stamp;        // when the last key was taken: the figures' time so far
    int seconds_shown = -1;     // the time left on show, in whole seconds
    std::uint8_t under_figures[LIVE_FIGURES_WIDTH * 2] = {};
    std::uint8_t under_time[LIVE_TIME_WIDTH * 2] = {};
    std::uint8_t shown_figures[LIVE_FIGURES_WIDTH * 2] = {};
    std::uint8_t shown_time[LIVE_TIME_WIDTH * 2] = {};
};

extern DrillLive g_drill_live;

// Starts the figures of a drill over text (nullptr for practice) with its limit in seconds
// (-1 for none), when the student asked for them and the bottom row is free.
void drill_live_begin(const char* text, std::int16_t seconds);
// Notes a key taken; expected is the offset of the character expected next.
void drill_live_key_taken(int expected);
// Draws the figures when a key has been taken or the time left has changed, at most every
// LIVE_EVERY hundredths; tells the key poll when the next update falls due.
void drill_live_idle();
// Shows the figures the statistics box shows, at the end of the run.
void drill_live_final(int characters, int typed_length, int errors);
// Puts back what the row held where it still shows the figures, and ends them.
void drill_live_end();
// The text of the figures: speed and accuracy, or speed alone; width LIVE_FIGURES_WIDTH + 1.
void drill_live_figures_text(float wpm, float accuracy, bool with_accuracy, char* line);
// The text of the time left in hundredths; width LIVE_TIME_WIDTH + 1.
void drill_live_time_text(int left, char* line);
