// Fuzz target for the lesson checker: any bytes are checked as a lesson file, and every problem
// is formatted as the checker's report prints it. The report must stay inside the file (line
// numbers), and a file the checker passes must work: when it finds no problem, every time
// limit fits the drill's 16-bit clock and the loader finds every section by its header's name.
// Layer: lessons. Built with -DKEYLOOM_FUZZ=ON under clang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/lesson_check.h"
#include "lessons/lesson_file.h"
#include "shell/state.h"
#include "tests/support/fuzz_support.h"

namespace {

constexpr int FUZZ_TIME_MAX = 327; // seconds a drill's limit can hold in 16-bit hundredths

[[noreturn]] void fuzz_fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "lesson checker: %s: %s\n", what, detail.c_str());
    std::abort();
}

// The names the headers of the file give: the text after "@@" up to the first blank.
std::vector<std::string> fuzz_section_names(std::string_view text)
{
    std::vector<std::string> names;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (line.size() >= 2 && line[0] == '@' && line[1] == '@') {
            std::string_view name = line.substr(2);
            name = name.substr(0, name.find_first_of(" \t\r"));
            names.emplace_back(name.substr(0, LESSON_NAME_SIZE));
        }
        pos = end + 1;
    }
    return names;
}

int fuzz_line_count(std::string_view text)
{
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    LessonReport report = check_lesson_text(text);
    int lines = fuzz_line_count(text);
    for (const LessonProblem& problem : report.problems) {
        std::string shown = format_lesson_problem(problem);
        if (problem.line < 0 || problem.line > lines)
            fuzz_fail("problem outside the file", shown);
    }
    for (const LessonDrill& drill : report.drills)
        if (drill.line < 1 || drill.line > lines)
            fuzz_fail("drill outside the file", drill.section);
    for (const LessonKeyList& list : report.key_lists)
        if (list.line < 1 || list.line > lines)
            fuzz_fail("key list outside the file", list.section);
    if (!report.problems.empty())
        return 0;
    for (const LessonDrill& drill : report.drills)
        if (drill.seconds < -1 || drill.seconds > FUZZ_TIME_MAX)
            fuzz_fail("a time limit the checker passed cannot be held", drill.section);

    // A clean report: the program must be able to load every section the file holds.
    fuzz_enter_directory();
    reset_program_state();
    fuzz_write_file(LESSON_FILE_NAME, data, size);
    for (const std::string& name : fuzz_section_names(text)) {
        std::snprintf(g_lesson.name, sizeof g_lesson.name, "%s", name.c_str());
        if (load_lesson_section() != 0)
            fuzz_fail("a section the checker passed does not load", name);
    }
    return 0;
}
