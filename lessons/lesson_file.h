// The lesson file: the names of the course's sections, finding a section by name and loading
// it into the lesson area, the line reader and the number reader for command parameters.
// The lesson area (16000 bytes of the work area) holds, in order: the section body with its
// line breaks and a terminating zero, the drill text and its zero, then the typed text.
// Layer: lessons. Uses toolkit/settings.h, platform/files.h, toolkit/windows.h, toolkit/boxes.h,
// keyboard/keyboards.h (the keyboard in use chooses the course), student/lesson_place.h (the
// section being run), student/record.h (the student's place in the course).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "student/lesson_place.h"

constexpr const char* LESSON_FILE_NAME = "VKLM.LSN"; // the course of the PC keyboard
constexpr const char* LESSON_FILE_STEM = "VKLM-";    // other keyboards': VKLM-us.LSN ...
constexpr const char* LESSON_FILE_ENDING = ".LSN";
constexpr int LESSON_LINE_SIZE = 84; // a body line of up to 80 characters, its line break, zero
// Room a loaded section must leave behind it for its drill text and the typed text.
constexpr std::size_t LESSON_DRILL_ROOM = 2048;

extern const char* const SECTION_NAMES[13]; // "", "TUTORIAL", "LESSON01" ... "LESSON11"

// The course of the keyboard in use: VKLM.LSN for the PC keyboard, VKLM-<name>.LSN for any other.
std::string lesson_file_name();
// Puts the lesson file state back to its start values (tests).
void lesson_file_reset();
// Loads the section named by g_lesson.name; 0, or -1 when the file or section is missing.
int load_lesson_section();
// The main menu's Next Lesson: 0 when the next section was loaded.
int start_next_lesson();
// Copies the next body line (with its line break) into line (at least 82 bytes); -1 at the end.
int next_lesson_line(char* line);
// Reads the numbers of a command line into first and second (absent ones keep their values).
void read_command_numbers(const char* line, std::int16_t* first, std::int16_t* second);
// The drill text in the lesson area.
char* lesson_drill_text();
// The typed text in the lesson area.
char* lesson_typed_text();
// Bytes of the lesson area from the typed text start to the end (room for typed text).
std::size_t lesson_typed_room();
