// Weak keys: each key's strokes, errors and time gathered from the history or the profile, and
// a score of how far its error rate and its time per stroke lie above the student's own median.
// Layer: coach. Uses coach/history.h, student/record.h, keyboard/keys.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "coach/history.h"

constexpr std::uint32_t WEAKNESS_MIN_STROKES = 5; // fewer strokes than this: the key is not ranked
// The least error rate a key's excess over the median is measured in: for a nearly faultless
// student one error more or less on a key is chance, not a weakness many times the median.
constexpr double WEAKNESS_ERROR_FLOOR = 0.05;

// What a key was typed like, summed over results.
struct KeyFigures {
    int key = 0; // as in HistoryKey: main key table index, or 64 + keypad table index
    std::uint32_t strokes = 0;
    std::uint32_t errors = 0;
    std::uint32_t hundredths = 0;
};

// A ranked key: its figures and how weak it is. 0 is the median; each of the two parts is the
// key's excess over the median as a share of the median (1 is twice the median; the error
// part is measured against at least WEAKNESS_ERROR_FLOOR).
struct WeakKey {
    KeyFigures figures;
    double error_part = 0; // error rate against the median error rate
    double pace_part = 0;  // hundredths per stroke against the median
    double score = 0;      // the sum of the two
};

// Adds the keys of every history record into totals (indexed by key, grown as needed).
void weakness_add_history(const std::vector<HistoryRecord>& records,
                          std::vector<KeyFigures>* totals);
// Adds the main keys of every lesson slot of a profile's statistics table.
void weakness_add_profile(const std::uint8_t* stats, std::vector<KeyFigures>* totals);
// One set of figures per key from the history's and the profile's, which count the same lesson
// strokes and so are never added: each key's from whichever of the two counted more strokes on
// it (the history once it reaches further back than the profile's twelve slots).
std::vector<KeyFigures> weakness_merge(const std::vector<KeyFigures>& history,
                                       const std::vector<KeyFigures>& profile);
// The figures every coach screen ranks: the history's records merged with a profile's
// statistics table (none when stats is null).
std::vector<KeyFigures> weakness_figures(const std::vector<HistoryRecord>& records,
                                         const std::uint8_t* stats);
// The keys with at least WEAKNESS_MIN_STROKES strokes, weakest first (ties by key number).
std::vector<WeakKey> weakness_rank(const std::vector<KeyFigures>& totals);
// How a key is named to the student: its unshifted character (its shifted one where it types
// nothing unshifted), in the code page; "space" for the space bar, "#n" for a number not in the
// tables or a key that types nothing.
std::string weakness_key_name(int key);
