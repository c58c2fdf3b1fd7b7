// Weak keys: each key's figures gathered from the history, keystroke by keystroke (attempts
// of the key expected, misses, and the time of its hits) over a recent window, and a score of
// how far its miss rate and its time per hit lie above the student's own median. A history
// that holds no such figures yet (one of format 1) is ranked on the older figures, the
// strokes and errors the Statistics screen counts, from the history and the profile.
// Layer: coach. Uses coach/history.h, student/record.h, keyboard/keys.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "coach/history.h"

constexpr std::uint64_t WEAKNESS_MIN_ATTEMPTS = 5; // fewer: not ranked, unless never once hit
// The least miss rate a key's excess over the median is measured in: for a nearly faultless
// student one miss more or less on a key is chance, not a weakness many times the median.
constexpr double WEAKNESS_ERROR_FLOOR = 0.05;
// The window ranked: every result of the last 30 days up to the latest one, and further back
// for each key until it has 300 attempts, whichever says more.
constexpr int WEAKNESS_WINDOW_DAYS = 30;
constexpr std::uint64_t WEAKNESS_WINDOW_ATTEMPTS = 300;

// What a key was typed like, summed over results (64 bits: a hostile history cannot wrap it).
struct KeyFigures {
    int key = 0; // as in HistoryKey: main key table index, or 64 + keypad table index
    std::uint64_t attempts = 0;
    std::uint64_t misses = 0; // never more than attempts
    std::uint64_t timed_hits = 0;
    std::uint64_t hit_hundredths = 0;
    bool older = false; // older figures: strokes and errors as the Statistics screen counts them
    std::uint64_t hits() const { return attempts - misses; }
};

// A key struck in place of another, and how often, summed over results.
struct KeyConfusion {
    int struck = 0; // numbered as KeyFigures' keys
    std::uint64_t count = 0;
    bool operator==(const KeyConfusion&) const = default;
};

// A ranked key: its figures and how weak it is. 0 is the median; each of the two parts is the
// key's excess over the median as a share of the median (1 is twice the median; the miss
// part is measured against at least WEAKNESS_ERROR_FLOOR). A key attempted and never hit is
// weaker than any key hit at all, whatever the scores.
struct WeakKey {
    KeyFigures figures;
    double error_part = 0; // miss rate against the median miss rate
    double pace_part = 0;  // hundredths per timed hit against the median
    double score = 0;      // the sum of the two
    bool no_hits = false;
};

// Adds the keystroke figures of every record into totals (indexed by key, grown as needed).
void weakness_add_history(const std::vector<HistoryRecord>& records,
                          std::vector<KeyFigures>* totals);
// Adds the older figures (strokes, errors, time) of every record into totals.
void weakness_add_older(const std::vector<HistoryRecord>& records, std::vector<KeyFigures>* totals);
// Adds the older figures of the main keys of every lesson slot of a profile's statistics table.
void weakness_add_profile(const std::uint8_t* stats, std::vector<KeyFigures>* totals);
// The older figures of the history and the profile, which count the same lesson strokes and so
// are never added: each key's from whichever of the two counted more strokes on it.
std::vector<KeyFigures> weakness_merge(const std::vector<KeyFigures>& history,
                                       const std::vector<KeyFigures>& profile);
// The keystroke figures of the window: records from the latest one's day back over
// WEAKNESS_WINDOW_DAYS days, and older ones for each key short of WEAKNESS_WINDOW_ATTEMPTS.
std::vector<KeyFigures> weakness_window(const std::vector<HistoryRecord>& records);
// The keys struck in place of each key over the window weakness_window takes for that key,
// indexed by the key expected (HISTORY_KEY_MAX lists), most often first, ties by key number.
std::vector<std::vector<KeyConfusion>> weakness_window_confusions(
    const std::vector<HistoryRecord>& records);
// The figures every coach screen ranks: the window's when any record has keystroke figures,
// else the older figures of the records merged with profile (the profile's, as
// weakness_add_profile gives them), each marked older.
std::vector<KeyFigures> weakness_figures(const std::vector<HistoryRecord>& records,
                                         const std::vector<KeyFigures>& profile);
// The same with the profile's statistics table (none when stats is null).
std::vector<KeyFigures> weakness_figures(const std::vector<HistoryRecord>& records,
                                         const std::uint8_t* stats);
// Whether the figures are older ones.
bool weakness_older(const std::vector<KeyFigures>& figures);
// The keys with at least WEAKNESS_MIN_ATTEMPTS attempts, or (keystroke figures only) attempts
// and no hit, weakest first (ties by key number).
std::vector<WeakKey> weakness_rank(const std::vector<KeyFigures>& totals);
// How a key is named to the student: its unshifted character (its shifted one where it types
// nothing unshifted), in the code page; "space" for the space bar, "#n" for a number not in the
// tables or a key that types nothing.
std::string weakness_key_name(int key);
