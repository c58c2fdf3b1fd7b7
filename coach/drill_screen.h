// The weak-key drill screen: a drill made for the student from the keys taught so far and the
// weakest of them, shown, typed and scored by the drill engine as a lesson's drill is, over the
// keyboard diagram with the taught keys labelled and the weak ones lit; its result goes to the
// history, never to the profile.
// Layer: coach. Uses coach/weak_drill.h, coach/history.h, lessons/*, keyboard/*, student/*,
// help/help.h, toolkit/*.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "coach/history.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "student/lesson_place.h"

// The help topic of the screen's pause (F1).
constexpr const char* DRILL_SCREEN_HELP = "COACH.DRILL";
// The section a weak-key drill's results carry in the history.
constexpr const char* DRILL_SCREEN_SECTION = "WEAKKEYS";

// The screen's state for the run: where the drills' draws start, and how many were made.
struct DrillScreenState {
    std::uint64_t seed = 0; // 0: taken from the clock when the first drill is made
    std::uint64_t made = 0;
    bool running = false; // one of the coach's drills is being typed
};

extern DrillScreenState g_drill_screen;

// What a coach screen puts back when it ends: the key tables (the keys beyond them count
// strokes too), the drill state, the lesson and its area.
struct DrillScreenSaved {
    KeyTablesCopy tables;
    DrillState drill;
    LessonFile lesson;
    std::vector<char> area;
};

// The rows a coach drill's lines and their typing take above the diagram: the weak-key
// drill's three lines at the top, their typing under them.
struct DrillScreenRows {
    int band = 0;
    int typing = 3;
    int typing_last = 5;
};

// Keeps what the coach's drills change.
void drill_screen_save(DrillScreenSaved* saved);
// Puts it back and leaves a cleared screen without a keyboard diagram.
void drill_screen_restore(const DrillScreenSaved& saved);
// Runs lines (at most three) on rows through the drill engine over the diagram on the screen,
// as the coach's drill: the result goes to the history under kind and section as result number,
// the key tables' statistics are put back as saved holds them; the record kept is returned, and
// g_keystrokes holds the line's figures.
HistoryRecord drill_screen_type(const std::vector<std::string>& lines,
                                const DrillScreenSaved& saved, const char* section, int number,
                                HistoryKind kind, const DrillScreenRows& rows = {});

// Runs one drill of lines (at most three, from anywhere in a lesson or its box) over the
// keyboard diagram with the keys lit (main key table indices), as the weak-key drill runs its
// own; its result goes to the history as the coach's under section, never to the profile, and
// the key tables, keyboard, drill state and lesson area are put back as they were. The screen
// is left cleared, without a diagram.
void drill_screen_run_lines(const std::vector<std::string>& lines, const std::vector<int>& lit,
                            const char* section);
// Forgets the state (tests and start-up).
void drill_screen_reset();
// Runs weak-key drills until Esc at the pause between them, or Esc while a long history loads:
// 0; -1 when no drill could be made
// (no word list, or no word of it typed with the taught keys), after a notice saying so.
int run_weak_key_drill();
