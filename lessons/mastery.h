// Mastery in the course: with the option on, a lesson whose drills taken together stayed under
// the student's accuracy target does not count as done, and Next Lesson gives it again.
// Layer: lessons. Uses student/options.h.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t MASTERY_NOTICE_SIZE = 160;

// The drills of the lesson being run so far: their characters and errors added up.
struct LessonDrills {
    std::int64_t characters = 0;
    std::int64_t errors = 0;
};

// The accuracy of drills taken together, per cent, as the box after a drill works it out for one.
float mastery_accuracy(const LessonDrills& drills);
// True when the lesson counts as done: the option off, no drill in it, or its drills at the
// target or above.
bool mastery_lesson_done(const LessonDrills& drills);
// The notice telling why lesson index (0 the tutorial) is given again; ';' breaks its lines.
void mastery_notice(int index, const LessonDrills& drills, char* notice, std::size_t size);
