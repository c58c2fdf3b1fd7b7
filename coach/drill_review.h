// The review after a drill: from the statistics box, R shows the drill's lines with every miss
// marked (the character to type in the error look, the one struck below it) and the words that
// hold misses; Enter types those words again as a short drill of the coach's, Esc goes back to
// the box. Offered after a lesson's drill with at least one miss, never after practice or the
// coach's own drills.
// Layer: coach. Uses coach/drill_screen.h, lessons/keystroke_figures.h, lessons/drill_stats.h,
// lessons/drill.h, keyboard/*, student/colour_scheme.h, help/help.h, toolkit/*.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lessons/keystroke_figures.h"

constexpr const char* REVIEW_HINT = "R Review your errors"; // on the box's empty top row
constexpr std::uint8_t REVIEW_KEY = 'R';
constexpr const char* REVIEW_HELP = "COACH.REVIEW";
constexpr const char* REVIEW_SECTION = "REVIEW"; // what its drills carry in the history
constexpr int REVIEW_LINES_SHOWN = 8;            // drill lines on the screen, two rows each
constexpr int REVIEW_LIT_KEYS = 5;               // keys lit on the diagram of its drill

// What the review shows: the drill's lines, the misses that fall in them (in the order struck),
// the words holding misses (in the order of the text, each once), and the drill made of them.
struct DrillReview {
    std::vector<std::string> lines;
    std::vector<KeystrokePlace> misses;
    std::vector<std::string> words;
    std::vector<std::string> drill; // at most three lines
    std::vector<int> keys;          // main key table indices of keys missed, for the diagram
};

// Installs the review in the statistics box (start-up and tests).
void drill_review_reset();
// The review of a drill's lines and its keystroke figures.
DrillReview drill_review_make(const std::string& text, const KeystrokeFigures& figures);
// The lines of the drill of words: each word twice over, in order, wrapped at the width the
// coach's drills run to, three lines at most.
std::vector<std::string> drill_review_lines(const std::vector<std::string>& words);
// The box's hint after the run just ended: REVIEW_HINT after a lesson's drill with a miss,
// else nullptr.
const char* drill_review_hint();
// The review screen until Esc; the screen, the diagram and the figures of the drill reviewed
// are as they were afterwards.
void drill_review_open();
