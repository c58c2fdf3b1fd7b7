// Fuzz target for the profile file: any bytes as "<name>.pro" are loaded, shown on the
// statistics screen, greeted at sign-in and taken to the next lesson, none of which may read
// or write outside the record or pick a section outside the course.
// Layer: student. Built with -DKEYLOOM_FUZZ=ON under clang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "keyboard/colour_scheme.h"
#include "keyboard/keys.h"
#include "lessons/lesson_file.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "student/sign_in.h"
#include "student/statistics.h"
#include "tests/support/fuzz_support.h"
#include "toolkit/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_enter_directory();
    reset_program_state();
    std::FILE* out = std::fopen("fuzz.pro", "wb");
    if (out == nullptr)
        return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    // Sign in as "fuzz": the profile is loaded and the greeting formatted from its texts.
    virtual_type("fuzz\r", 1);
    sign_in(g_program.student_record, g_program.stats_table, 3);
    // The statistics screen reads the slots the loaded last lesson points at.
    virtual_push('\r', 0, 1);
    show_statistics();
    // Next Lesson: no lesson file here, so only the choice of section is exercised.
    select_keyboard('A');
    start_next_lesson();
    return 0;
}
