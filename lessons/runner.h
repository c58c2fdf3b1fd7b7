// The lesson runner: plays a loaded section line by line, shows text, collects drill blocks
// and carries out the one-letter commands.
// Layer: lessons. Uses lessons/lesson_file.h, lessons/drill.h, lessons/practice.h,
// keyboard/*, student/record.h, toolkit/screen.h, toolkit/settings.h.
#pragma once

#include <cstddef>
#include <cstdint>

// The runner's own layout state.
struct RunnerState {
    std::uint16_t drill_block = 0;   // set between an opening and a closing D
    std::size_t drill_write_pos = 0; // offset in the lesson area of the next drill line
};

extern RunnerState g_runner;

void runner_reset();
// Plays the loaded section; returns 0.
int run_lesson();
void show_text_line(const char* line);
void toggle_drill_block(const char* line);
void clear_rows(const char* line);
void set_text_position(const char* line);
void draw_frame(const char* line);
// Chains to the section named after an L command; 0 loaded, 1 file missing, -1 section missing.
int link_lesson_section(const char* line);
