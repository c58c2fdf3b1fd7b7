// Mastery in the course: the judgement of a lesson's drills against the accuracy target, and
// the notice that tells the student why the lesson comes again.
// Layer: lessons. Uses student/options.h.
#include "lessons/mastery.h"

#include <cmath>
#include <cstdio>

#include "student/options.h"

float mastery_accuracy(const LessonDrills& drills)
{
    if (drills.characters <= 0)
        return 100.0f;
    return static_cast<float>(drills.characters - drills.errors) /
           static_cast<float>(drills.characters) * 100.0f;
}

bool mastery_lesson_done(const LessonDrills& drills)
{
    if (!g_options.course_mastery || drills.characters <= 0)
        return true;
    return mastery_accuracy(drills) >= static_cast<float>(g_options.guided_accuracy);
}

void mastery_notice(int index, const LessonDrills& drills, char* notice, std::size_t size)
{
    char lesson[16];
    if (index == 0)
        std::snprintf(lesson, sizeof lesson, "The tutorial");
    else
        std::snprintf(lesson, sizeof lesson, "Lesson %d", index);
    // Cut, not rounded, to the tenth shown: 96.96 is under 97 and must not read as 97.0.
    float accuracy = std::floor(mastery_accuracy(drills) * 10.0f) / 10.0f;
    std::snprintf(notice, size,
                  ";%s again: your accuracy was %.1f %%,;under your target of %d %%.;"
                  "Next Lesson repeats it.",
                  lesson, accuracy < 0.0f ? 0.0 : static_cast<double>(accuracy),
                  g_options.guided_accuracy);
}
