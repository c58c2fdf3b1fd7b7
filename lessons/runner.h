// The lesson runner: plays a loaded section line by line, shows text, collects drill blocks
// and carries out the one-letter commands.
// Layer: lessons. Uses lessons/lesson_file.h, lessons/drill.h, lessons/practice.h,
// lessons/mastery.h, keyboard/*, student/record.h, toolkit/screen.h, toolkit/settings.h,
// toolkit/boxes.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "keyboard/keys.h"
#include "lessons/keystroke_figures.h"
#include "lessons/mastery.h"

// A keypad key's number in a result: this plus its index in the keypad table (main keys are
// numbered by their index in the main table, 0 to 51).
constexpr int RESULT_KEYPAD_BASE = 64;

// The runner's own layout state.
struct RunnerState {
    std::uint16_t drill_block = 0;   // set between an opening and a closing D
    std::size_t drill_write_pos = 0; // offset in the lesson area of the next drill line
    int results = 0;                 // drills and practice sessions since the section loaded
    LessonDrills drills;             // the lesson's drills so far, chained sections included
};

// What a result of a lesson was.
enum class LessonResultKind { DRILL, TIMED, PRACTICE };

// What one key took during one result: strokes on it, errors charged to it, and the hundredths
// its strokes took (each held at the latency cap, as the key table counts them).
struct ResultKey {
    int key = 0; // main table index, or RESULT_KEYPAD_BASE + keypad table index
    std::uint32_t strokes = 0;
    std::uint32_t errors = 0;
    std::uint32_t hundredths = 0;
};

// One drill, timed writing or practice session of a lesson, with the figures of its box.
struct LessonResult {
    LessonResultKind kind = LessonResultKind::DRILL;
    const char* section = "";
    int number = 0; // 1 for the first result of the section
    int characters = 0;
    int typed_length = 0;
    int errors = 0;
    std::uint16_t elapsed = 0; // hundredths
    ResultKey keys[MAIN_KEY_COUNT];
    int key_count = 0; // only keys struck or charged an error are listed
    KeystrokeFigures keystrokes; // the coach's figures, keystroke by keystroke (left included)
};

// Who hears of results: the history, when the program keeps one. Not touched by runner_reset.
struct RunnerHooks {
    void (*result)(const LessonResult& result) = nullptr;
};

extern RunnerState g_runner;
extern RunnerHooks g_runner_hooks;

void runner_reset();
// Plays the loaded section; returns 0.
int run_lesson();
void show_text_line(const char* line);
void toggle_drill_block(const char* line);
void clear_rows(const char* line);
void set_text_position(const char* line);
// What the key table counted between before and now, for the keys that changed (the table of
// the keyboard selected, with before taken from the same table).
int result_key_changes(const KeyEntry* before, const KeyEntry* now, int count, int number_base,
                       ResultKey* out);
void draw_frame(const char* line);
// Chains to the section named after an L command; 0 loaded, 1 file missing, -1 section missing.
int link_lesson_section(const char* line);
