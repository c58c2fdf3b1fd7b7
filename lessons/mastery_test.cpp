// Tests of the course's mastery: when a lesson's drills count as done, and the notice, whose
// accuracy is cut to the tenth so that a figure just under the target never reads as it.
#include "lessons/mastery.h"

#include <gtest/gtest.h>
#include <string>

#include "shell/state.h"
#include "student/options.h"

namespace {

TEST(Mastery, TheDrillsTakenTogetherAreJudgedAgainstTheTarget)
{
    // Columns: what, mastery on, target, characters, errors, done, the notice's accuracy line.
    const struct {
        const char* what;
        bool on;
        int target;
        std::int64_t characters;
        std::int64_t errors;
        bool done;
        const char* line;
    } cases[] = {
        {"off, however low",            false, 97,  10,    10,  true,  nullptr                    },
        {"no drill",                    true,  97,  0,     0,   true,  nullptr                    },
        {"at the target",               true,  97,  100,   3,   true,  nullptr                    },
        {"just under: cut, not 97",     true,  97,  10000, 304, false, "your accuracy was 96.9 %,"},
        {"a hundred asks for all",      true,  100, 1000,  1,   false, "your accuracy was 99.9 %,"},
        {"more errors than characters", true,  80,  10,    20,  false, "your accuracy was 0.0 %," },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_program_state();
        g_options.course_mastery = c.on;
        g_options.guided_accuracy = c.target;
        LessonDrills drills{c.characters, c.errors};
        EXPECT_EQ(mastery_lesson_done(drills), c.done);
        if (c.line == nullptr)
            continue;
        char notice[MASTERY_NOTICE_SIZE];
        mastery_notice(3, drills, notice, sizeof notice);
        EXPECT_NE(std::string(notice).find(c.line), std::string::npos) << notice;
        EXPECT_EQ(std::string(notice).rfind(";Lesson 3 again: ", 0), 0u) << notice;
    }
    char notice[MASTERY_NOTICE_SIZE];
    g_options.guided_accuracy = 97;
    mastery_notice(0, LessonDrills{10, 5}, notice, sizeof notice);
    EXPECT_STREQ(notice, ";The tutorial again: your accuracy was 50.0 %,;under your target of "
                         "97 %.;Next Lesson repeats it.");
}

} // namespace
