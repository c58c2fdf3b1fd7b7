// The section being run: its name, the slot of the student record its figures go to, and where
// the runner stands in the lesson area. The lessons load and run it; the student record starts
// it afresh (a new record records nothing until a lesson is chosen) and records into its slot.
// Layer: student. Uses the standard library only.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int LESSON_NAME_SIZE = 20;

// Where things are in the lesson area (offsets from its start) and what to load next.
struct LessonFile {
    char name[LESSON_NAME_SIZE + 1] = {};
    std::int16_t index = -1;     // -1 do not record, 0 tutorial, 1 to 11 lessons
    std::size_t read_pos = 0;    // the runner's next line
    std::size_t drill_start = 0; // just after the body's zero
    std::size_t typed_start = 0; // just after the drill text's zero
};

extern LessonFile g_lesson;
