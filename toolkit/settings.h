// Program-wide settings made at start-up: the video mode in effect, the start-up directory, the
// screen attribute, the work area (student record, then lesson area), and the two clears.
// Layer: toolkit. Uses toolkit/screen.h (inside settings.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::size_t STUDENT_RECORD_SIZE = 10216;
constexpr std::size_t STATISTICS_OFFSET = 39; // the statistics table within the record
constexpr std::size_t LESSON_AREA_SIZE = 16000;
constexpr std::size_t WORK_AREA_SIZE = STUDENT_RECORD_SIZE + LESSON_AREA_SIZE; // 26216

// The settings record.
struct ProgramSettings {
    std::int16_t video_mode = 3;
    char startup_dir[81] = {};          // drive, colon, backslash and path; at most 80 characters
    std::string startup_path;           // the same whole, however long: where help is looked for
    std::uint16_t screen_attr = 0;      // 0 until the colour scheme sets it to 7
    std::uint8_t* work_area = nullptr;  // WORK_AREA_SIZE bytes, kept until the program ends
    std::uint8_t* student_record = nullptr; // work area + 0
    std::uint8_t* stats_table = nullptr;    // student record + 39
    char* lesson_area = nullptr;            // work area + 10216
};

extern ProgramSettings g_program;

// Reserves the work area and derives the three addresses; false when memory is short.
bool work_area_reserve();
// Releases the work area (tests only; the program keeps it to the end).
void work_area_release();
// Puts the settings back to their start values (the work area is zeroed, not released).
void settings_reset();
// Sets the scroll attribute to the screen attribute and blanks the screen with it.
void clear_screen();
// Blanks the last screen row in attr; the cursor goes back where it was.
void clear_bottom_row(int attr);
