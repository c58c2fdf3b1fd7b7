// Guided practice: a course that adapts to the student. The keys of the current keyboard come
// in one at a time in an order made for that keyboard and its language; the newest not yet
// learned is the focus, and the next key is let in only when every key let in is learned. A
// key is learned when, over its recent attempts (the coach's own figures: the key expected at
// each keystroke, hit or missed, and the time of its hits), both its speed and its accuracy
// reach the targets; a learned key is never locked again. Once every key is in, the focus is the
// weakest key, with a share of the text on the second weakest. The lines are real words of the
// keyboard's language made of the keys let in, the focus in most of them, and pronounceable
// made-up words from a letter model of the language while too few real ones exist.
// Its state lives in a file of its own beside the profile, "<name>.gdp", one part a keyboard.
// Layer: coach. Uses coach/word_list.h, lessons/keystroke_figures.h, keyboard/keys.h,
// keyboard/keyboards.h, student/record.h, student/options.h, platform/files.h,
// platform/code_page.h, platform/text_lines.h (in guided_order, guided_mastery, guided_lines and
// guided_file).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "coach/word_list.h"
#include "keyboard/keys.h"
#include "lessons/keystroke_figures.h"

constexpr const char* GUIDED_HEADER = "Vantorel Keyloom guided practice, format 1";
constexpr const char* GUIDED_HEADER_STEM = "Vantorel Keyloom guided practice, format ";
constexpr std::size_t GUIDED_MAX_BYTES = 65536; // a longer file is damaged
constexpr const char* GUIDED_SECTION = "GUIDED"; // the section its results carry in the history
constexpr int GUIDED_WPM_DEFAULT = 35;      // the targets a teacher would set to begin with
constexpr int GUIDED_ACCURACY_DEFAULT = 97; // per cent
constexpr int GUIDED_SAMPLES = 8;           // lines a key's recent figures are kept from
constexpr int GUIDED_RECENT_FEWEST = 20;    // attempts a key is judged on at the fewest
constexpr std::size_t GUIDED_LINE_WIDTH = 60; // characters a line holds at most

// The targets a key is learned at.
struct GuidedTargets {
    int wpm = GUIDED_WPM_DEFAULT;
    int accuracy = GUIDED_ACCURACY_DEFAULT; // per cent
};

// A key's figures over one line.
struct GuidedSample {
    std::uint32_t attempts = 0;
    std::uint32_t misses = 0;
    std::uint32_t timed_hits = 0;
    std::uint32_t hit_hundredths = 0;
    bool operator==(const GuidedSample&) const = default;
};

// One key of the order: its recent lines' figures, newest first, and whether it is learned.
struct GuidedKey {
    int key = 0; // main key table index
    bool learned = false;
    GuidedSample samples[GUIDED_SAMPLES];
    int sample_count = 0;
    bool operator==(const GuidedKey&) const = default;
};

// How far a key is on its way to the targets, over its recent attempts.
struct GuidedProgress {
    std::uint32_t attempts = 0;
    int wpm_tenths = 0;      // 0 while no hit was timed
    int accuracy_tenths = 0; // per cent in tenths, 0 while nothing was attempted
    bool enough = false;     // at least GUIDED_RECENT_FEWEST attempts
    bool speed_met = false;
    bool accuracy_met = false;
    int percent = 0; // 0-100: the lesser of speed and accuracy toward their targets, for a bar
};

// The student's guided practice on one keyboard.
struct GuidedState {
    std::string keyboard;        // its name ("pc", "de" ...)
    std::vector<GuidedKey> keys; // the keys let in, in the order they came
    int focus = -1;              // main key table index of the focus key, -1 before any
    int second = -1;             // the second weakest once every key is in, else -1
    std::uint32_t lines = 0;     // lines typed
    int order_size = 0;          // keys in the keyboard's order, for readers without the keyboard
    // The character the focus key types without Shift (code page 437), 0 for none or Shift: set
    // by guided_save from the keyboard, kept in the file for readers without the keyboard.
    std::uint8_t focus_char = 0;
    bool operator==(const GuidedState&) const = default;
};

// What a line changed.
struct GuidedNews {
    std::vector<int> learned; // keys learned by it
    int unlocked = -1;        // the key let in after it, -1 for none
};

// The words and the letter model a keyboard's lines are made from.
struct GuidedWords {
    WordList words;
    std::vector<std::string> blocked; // words a school would not show, small letters, code page
    // The letter model (filled by guided_words_prepare): implementation's own tables.
    std::vector<std::uint32_t> model;
    // Also filled by guided_words_prepare, for the current keyboard: for each word the keys
    // typing it (bit 63: a character no key of the main table types) and what it needs.
    std::vector<std::uint64_t> word_keys;
    std::vector<std::uint8_t> word_flags;
    std::uint8_t letter_of[256] = {}; // a small letter's place in the model, 0 for none
    std::uint8_t letter_at[256] = {}; // and back
    int letters = 0;                  // small letters the model knows
};

// The keys of the current keyboard in the order they come in: its home row's letters first,
// then its other letters in an order that makes real words soonest in the language of words,
// then Shift and the marks words carry, as main key table indices.
std::vector<int> guided_key_order(const WordList& words);
// How many keys of the order are let in at the start: the home keys, and the vowels that
// follow them when the home keys hold fewer than two.
int guided_start_count(const std::vector<int>& order);
// Whether a character of the code page is a small vowel (y and the accented ones counted): the
// start holds two of them, and a made-up word at least one.
bool guided_is_vowel(std::uint8_t c);
// A key let in that has no figures yet.
GuidedKey guided_key_of(int key);
// How far a key is toward targets.
GuidedProgress guided_progress(const GuidedKey& key, const GuidedTargets& targets);
// A new state on the current keyboard: the first keys of order let in, the focus the first.
GuidedState guided_begin(const std::vector<int>& order);
// Takes one line's figures: each key's sample, keys learned, the next key let in when every key
// let in is learned, and the focus (and second) chosen again.
GuidedNews guided_take_line(GuidedState* state, const std::vector<int>& order,
                            const KeystrokeFigures& figures, const GuidedTargets& targets);
// Builds the letter model of words (and drops nothing else), and notes for the current keyboard
// the keys each word needs and which words are blocked.
void guided_words_prepare(GuidedWords* words);
// Adds the blocked words of a language from the text of a blocked-words file (lines of
// LANGUAGE WORD REASON, "#" comments; a WORD ending in "*" is a stem), in small letters, code page.
void guided_blocked_parse(std::string_view text, const char* language,
                          std::vector<std::string>* out);
// Reads the word list and the blocked words of the current keyboard's language (data files) and
// prepares them; false when there is no word list (the lines are then made-up words only).
bool guided_words_load(GuidedWords* words);
// The next line: words typed with the keys let in only, the focus in most of them; the same
// seed gives the same line.
std::string guided_line(const GuidedState& state, const GuidedWords& words, std::uint64_t seed);

// The state file's name for a student's name: "Ann" gives "Ann.gdp".
std::string guided_file_name(const char* name);
// The text of a state file holding states (one part a keyboard).
std::string guided_format(const std::vector<GuidedState>& states);
// Reads the text of a state file; false, and nothing in *states, when it is not ours, of a
// later format or damaged.
bool guided_parse(const std::string& text, std::vector<GuidedState>* states);
// Reads the state of the student signed in on the keyboard named (a new state when there is
// none): 0, or -1 with *why when a file there cannot be read or is not ours (it is then never
// written over).
int guided_load(const char* keyboard, const std::vector<int>& order, GuidedState* state,
                std::string* why);
// Writes the state into the file of the student signed in, crash-safely, the other keyboards'
// parts kept: 0, or -1 with *why.
int guided_save(const GuidedState& state, std::string* why);
// For the class report: keys learned and the focus on the keyboard named, from the state file at
// path; false when there is none or it cannot be read.
struct GuidedSummary {
    int learned = 0;
    int order_size = 0; // the keyboard's keys in the order
    std::uint8_t focus = 0; // the focus key's character, 0 for none
};
bool guided_summary_at(const std::string& path, const char* keyboard, GuidedSummary* summary);
