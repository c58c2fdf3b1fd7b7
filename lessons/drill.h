// The drill engine: shows the drill text, takes the keystrokes into the typing area, echoes
// and lights them, times them, and scores the typed text against the drill text. Also the
// release queue that returns lit keys to their resting look.
// Layer: lessons. Uses lessons/lesson_file.h, keyboard/keys.h, keyboard/diagram.h,
// toolkit/screen.h, lessons/drill_stats.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/screen.h"

constexpr int RELEASE_QUEUE_SIZE = 8;

// Drill and layout state shared by the drill, the statistics box, the runner and practice.
struct DrillState {
    std::int16_t first_drill_row = 0;
    std::int16_t last_drill_row = 0;
    std::int16_t current_row = 0; // first row of the typing area, and of the next text line
    std::int16_t current_col = 0;
    std::int16_t typing_bottom = 0;
    std::int16_t characters = 0;
    std::int16_t errors = 0;
    std::int16_t typed_length = 0;
    std::uint16_t elapsed = 0;
    std::uint16_t pending_drill = 0;
    TimeStamp start_stamp;
};

// One lit key waiting to be released.
struct ReleaseEntry {
    std::uint8_t key = 0;
    char state = 'R';
    TimeStamp stamp;
};

struct ReleaseQueue {
    ReleaseEntry entries[RELEASE_QUEUE_SIZE];
    std::uint16_t count = 0;
};

extern DrillState g_drill;
extern ReleaseQueue g_release;

// Puts the drill state and the release queue back to their start values (tests).
void drill_reset();
// True when limit is negative, or while the time since start is below limit (hundredths).
bool within_time_limit(std::int16_t limit, TimeStamp start);
// The state a key about to be struck falls back to: reverse, or the one it has now when the
// student keeps struck keys as they were.
char release_state_of(std::uint8_t key);
// Appends a printable key to the typed text; queues it for release when a diagram is shown.
void record_keystroke(std::uint8_t key, char state);
// Gives due keys back their stored state; returns the entries left.
int release_keys();
// Runs one drill over the drill text; seconds -1 for no limit. Returns 0.
int run_drill(std::int16_t seconds);
// Scores typed against expected (both changed: line breaks removed); returns the errors.
int score_drill(char* expected, char* typed, bool timed);
// The errors score_drill finds in typed against expected (neither holding line breaks),
// charging no key.
int score_errors(const char* expected, const char* typed);
// Removes every line break from text in place.
void strip_newlines(char* text);
// The offset of pattern's first occurrence in text, or -1.
int find_text(const char* text, const char* pattern);

// The time limit of run_drill in hundredths, as the 16-bit check takes it: negative for none;
// limits above 327 seconds are held at 327 seconds.
std::int16_t drill_limit_hundredths(std::int16_t seconds);
// Puts every key of the release queue back to its stored state at once.
void release_all_keys();
// Blanks the screen rows from first to last (at least the first) in attr.
void drill_blank_rows(int first, int last, int attr);
// The length of the typed text, never counted past the room the lesson area has for it.
std::size_t drill_typed_length();
// Appends c to the typed text; false when the lesson area has no room left for it.
bool drill_typed_append(char c);
// Shortens the typed text to length characters (nothing happens when it is shorter).
void drill_typed_cut(std::size_t length);
