// The lesson file: finds a section of VKLM.LSN by name, copies its body into the lesson area,
// and gives the runner its lines one by one and the numbers of its commands.
//
// The lesson area is one 16000-byte block of the work area. After a load it holds the section
// body (each line kept whole with its line break, at most 80 characters a line), the zero that
// ends the body, then the room for the drill text (which the runner collects from drill blocks,
// ending it with a zero) and the typed text behind it. g_lesson keeps three offsets into it:
// the runner's read position (0 after a load), the drill text start (just after the body's
// zero) and the typed text start (equal to the drill text start until drill lines are
// collected). A body must leave LESSON_DRILL_ROOM bytes behind its zero; a longer section is
// refused as a whole rather than cut, so a lesson never runs with part of its script missing.
// The search for the header reads through a line buffer of its own, so a section that is not
// found leaves the area and its offsets as they were.
#include "lessons/lesson_file.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "keyboard/keyboards.h"
#include "platform/files.h"
#include "student/record.h"
#include "toolkit/boxes.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"


const char* const SECTION_NAMES[13] = {
    "",         "TUTORIAL", "LESSON01", "LESSON02", "LESSON03", "LESSON04", "LESSON05",
    "LESSON06", "LESSON07", "LESSON08", "LESSON09", "LESSON10", "LESSON11",
};

namespace {

constexpr int LESSON_LINE_MAX = 80;                   // characters of a line, its break not counted
constexpr int LESSON_READ_SIZE = LESSON_LINE_MAX + 2; // the line, its break and the zero

constexpr const char* LESSON_MISSING_FORMAT =
    "Cannot find %s;;%s must be in the current directory;;when you execute the Keyloom";
constexpr const char* LESSON_TOO_LONG_FORMAT = "Lesson %.20s is too long;for the lesson area";
constexpr const char* LESSON_LOADING_TEXT = "Loading lesson...please wait";
constexpr const char* LESSON_BOX = "MSG02";

static_assert(LESSON_LINE_SIZE >= LESSON_READ_SIZE);
static_assert(LESSON_DRILL_ROOM < LESSON_AREA_SIZE);

// What copying a section body came to.
enum class LessonCopy { LOADED, TOO_LONG };

// Drops what is left of an over-long line up to and including its line break; true when the
// line had one (false: the file ended inside the line).
bool lesson_skip_rest(DosFile* file)
{
    char rest[LESSON_READ_SIZE];
    for (;;) {
        int n = dos_read_line(file, rest, sizeof rest);
        if (n == 0)
            return false;
        if (rest[n - 1] == '\n')
            return true;
    }
}

// Reads the next line of the file into line (LESSON_LINE_SIZE bytes) with its line break and
// a zero. A line longer than 80 characters keeps its first 80 and its break; a zero byte in a
// line ends its text there. Returns the bytes kept, 0 at the end of the file.
int lesson_read_line(DosFile* file, char* line)
{
    int n = dos_read_line(file, line, LESSON_READ_SIZE);
    if (n == 0)
        return 0;
    bool has_break = line[n - 1] == '\n';
    if (!has_break && n > LESSON_LINE_MAX) {
        has_break = lesson_skip_rest(file);
        n = LESSON_LINE_MAX;
    } else if (has_break) {
        --n;
    }
    n = static_cast<int>(strnlen(line, static_cast<std::size_t>(n)));
    if (has_break)
        line[n++] = '\n';
    line[n] = '\0';
    return n;
}

bool lesson_is_header(const char* line)
{
    return line[0] == '@' && line[1] == '@';
}

// A header matches when the text after "@@" begins with the whole name, case counting.
bool lesson_header_matches(const char* line, const char* name)
{
    return lesson_is_header(line) &&
           std::strncmp(line + 2, name, strnlen(name, LESSON_NAME_SIZE)) == 0;
}

// Reads up to and including the header of the named section; false when the file ends first.
bool lesson_find_section(DosFile* file)
{
    char line[LESSON_LINE_SIZE];
    while (lesson_read_line(file, line) > 0)
        if (lesson_header_matches(line, g_lesson.name))
            return true;
    return false;
}

// Copies the body lines after a header into the lesson area up to the next header or the
// end of the file, and sets the three offsets.
LessonCopy lesson_copy_body(DosFile* file)
{
    char* area = g_program.lesson_area;
    const std::size_t limit = LESSON_AREA_SIZE - LESSON_DRILL_ROOM; // the body and its zero
    std::size_t used = 0;
    char line[LESSON_LINE_SIZE];
    int n = 0;
    while ((n = lesson_read_line(file, line)) > 0 && !lesson_is_header(line)) {
        if (used + static_cast<std::size_t>(n) + 1 > limit) {
            // What was copied is no section: leave an empty one behind.
            area[0] = area[1] = '\0';
            g_lesson.read_pos = 0;
            g_lesson.drill_start = g_lesson.typed_start = 1;
            return LessonCopy::TOO_LONG;
        }
        std::memcpy(area + used, line, static_cast<std::size_t>(n));
        used += static_cast<std::size_t>(n);
    }
    // The body's zero, then an empty drill text: bytes of an earlier, longer section lie
    // there, and a T command before the first drill block must find no drill in them.
    area[used] = '\0';
    area[used + 1] = '\0'; // within the area: the limit keeps LESSON_DRILL_ROOM behind it
    g_lesson.read_pos = 0;
    g_lesson.drill_start = g_lesson.typed_start = used + 1;
    return LessonCopy::LOADED;
}

void lesson_notice_missing_file()
{
    char message[160];
    std::string name = lesson_file_name();
    std::snprintf(message, sizeof message, LESSON_MISSING_FORMAT, name.c_str(), name.c_str());
    notice_box(message);
}

void lesson_notice_too_long()
{
    char message[80];
    std::snprintf(message, sizeof message, LESSON_TOO_LONG_FORMAT, g_lesson.name);
    notice_box(message);
}

// The value of the decimal digits at text (16 bits, wrapping as the program's numbers do).
std::int16_t lesson_digits_value(const char* text)
{
    std::uint16_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        value = static_cast<std::uint16_t>(value * 10 + (*text - '0'));
    return static_cast<std::int16_t>(value);
}

bool lesson_is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A signed decimal number after optional blanks; 0 when no digit follows.
std::int16_t lesson_number(const char* text)
{
    while (lesson_is_blank(*text))
        ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    std::int16_t value = lesson_digits_value(text);
    return negative ? static_cast<std::int16_t>(-value) : value;
}

bool lesson_is_digit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr const char* CONGRATULATIONS =
    "Congratulations! You have completed;the Vantorel Keyloom course";

} // namespace

void lesson_file_reset()
{
    g_lesson = LessonFile{};
}

std::string lesson_file_name()
{
    std::string keyboard = keyboard_current();
    if (keyboard == KEYBOARD_DEFAULT)
        return LESSON_FILE_NAME;
    return LESSON_FILE_STEM + keyboard + LESSON_FILE_ENDING;
}

int load_lesson_section()
{
    assert(g_program.lesson_area != nullptr); // the work area is reserved at start-up
    DosFile* file = dos_open_data(lesson_file_name().c_str(), DosMode::READ_TEXT);
    if (file == nullptr) {
        lesson_notice_missing_file();
        return -1;
    }
    win_open(LESSON_BOX);
    win_puts(LESSON_BOX, "");
    win_puts(LESSON_BOX, "");
    win_center(LESSON_BOX, LESSON_LOADING_TEXT);
    if (!lesson_find_section(file)) {
        // No message: the callers treat a missing section as the end of the course or lesson.
        dos_close(file);
        win_close(LESSON_BOX);
        win_close("ALL");
        return -1;
    }
    LessonCopy copied = lesson_copy_body(file);
    dos_close(file);
    win_close("ALL"); // also removes a lesson pull-down menu still on the screen
    if (copied == LessonCopy::TOO_LONG) {
        lesson_notice_too_long();
        return -1;
    }
    return 0;
}

int start_next_lesson()
{
    g_lesson.index =
        static_cast<std::int16_t>(record_course_position(g_program.student_record) + 1);
    if (g_lesson.index >= LESSON_SLOTS) {
        g_lesson.index = 0;
        show_notice(CONGRATULATIONS);
        return -1;
    }
    std::snprintf(g_lesson.name, sizeof g_lesson.name, "%s", SECTION_NAMES[g_lesson.index + 1]);
    return load_lesson_section();
}

// A body line is at most 80 characters and its break; anything longer (only possible when
// something else wrote the area) is cut to that, and no read goes past the area's end.
int next_lesson_line(char* line)
{
    const char* area = g_program.lesson_area;
    const std::size_t start = g_lesson.read_pos;
    std::size_t n = 0;
    for (;;) {
        if (start + n >= LESSON_AREA_SIZE || area[start + n] == '\0')
            return -1; // the body has ended; a last line without its break is not returned
        if (area[start + n++] == '\n')
            break;
    }
    const std::size_t kept = n < LESSON_LINE_MAX + 1 ? n : LESSON_LINE_MAX + 1;
    std::memcpy(line, area + start, kept);
    line[kept - 1] = '\n';
    line[kept] = '\0';
    g_lesson.read_pos = start + n;
    return 0;
}

// The second number starts at the first digit after the first number's digits and the one
// character behind them, so with a blank after the letter it repeats the first number's
// digits. A line that ends right after its letter leaves both values alone.
void read_command_numbers(const char* line, std::int16_t* first, std::int16_t* second)
{
    if (line[0] == '\0' || line[1] == '\0' || line[2] == '\n' || line[2] == '\0')
        return;
    *first = lesson_number(line + 2);
    const char* p = line + 2;
    while (lesson_is_digit(*p))
        ++p;
    if (*p != '\0')
        ++p;
    while (*p != '\0' && *p != '\n' && !lesson_is_digit(*p))
        ++p;
    if (lesson_is_digit(*p))
        *second = lesson_digits_value(p);
}

char* lesson_drill_text()
{
    return g_program.lesson_area + g_lesson.drill_start;
}

char* lesson_typed_text()
{
    return g_program.lesson_area + g_lesson.typed_start;
}

std::size_t lesson_typed_room()
{
    return g_lesson.typed_start < LESSON_AREA_SIZE ? LESSON_AREA_SIZE - g_lesson.typed_start : 0;
}
