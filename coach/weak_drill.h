// Weak-key drills: the five weakest keys among those taught so far, and three lines of real
// words that carry them, every word typed with taught keys only.
// Layer: coach. Uses coach/weakness.h, coach/taught_keys.h, coach/word_list.h,
// coach/history.h, student/record.h, keyboard/keys.h, platform/code_page.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "coach/history.h"
#include "coach/taught_keys.h"
#include "coach/weakness.h"
#include "coach/word_list.h"

constexpr int WEAK_DRILL_KEYS = 5;
constexpr int WEAK_DRILL_LINES = 3;
constexpr std::size_t WEAK_DRILL_WIDTH = 76; // as wide as the lesson drills run at most

// How the words of a drill carry a key.
enum class WeakCarry {
    NONE,   // no word can: digits, Tab, Backspace, Enter, brackets ...
    LETTER, // words holding its letter
    SPACE,  // the blanks between the words
    SHIFT,  // words with a capital first letter
    MARK,   // a mark after, between or around words (a comma, a hyphen, quotes ...)
};

// One drill: its keys and its lines.
struct WeakDrill {
    std::vector<int> keys;          // main key table indices, weakest first
    std::vector<std::string> lines; // none when no word can be made of the taught keys
};

// How a key of the main table can be carried by words of the list made of taught keys.
WeakCarry weak_drill_carry(int key, const TaughtKeys& taught, const WordList& words);
// Up to five taught keys that words can carry: the weakest as ranked first; when fewer are
// ranked (too few strokes), the least practised, home keys first on a tie.
std::vector<int> weak_drill_choose(const std::vector<KeyFigures>& figures,
                                   const TaughtKeys& taught, const WordList& words);
// Three lines of at most WEAK_DRILL_WIDTH characters carrying the keys in turn, so that each
// line holds several of them; the same seed gives the same lines.
std::vector<std::string> weak_drill_lines(const std::vector<int>& keys, const TaughtKeys& taught,
                                          const WordList& words, std::uint64_t seed);
// Chooses the keys and makes the lines.
WeakDrill weak_drill_build(const std::vector<KeyFigures>& figures, const TaughtKeys& taught,
                           const WordList& words, std::uint64_t seed);
