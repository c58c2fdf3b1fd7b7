// lesson_check: checks a lesson file the way the program plays it and lists every problem
// found, one a line with its section and line number. Exit status 0 when there is none, 1
// when there are problems, 2 for a wrong command line.
#include <cstdio>

#include "lessons/lesson_check.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lesson_check LESSONFILE\n");
        return 2;
    }
    LessonReport report = check_lesson_file(argv[1]);
    for (const LessonProblem& problem : report.problems)
        std::printf("%s: %s\n", argv[1], format_lesson_problem(problem).c_str());
    if (!report.problems.empty()) {
        std::printf("%zu problems\n", report.problems.size());
        return 1;
    }
    std::printf("%s: %zu drills, no problems\n", argv[1], report.drills.size());
    return 0;
}
