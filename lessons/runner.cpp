// The lesson runner: plays the loaded section line by line. Text lines go on the screen, or
// into the drill text inside a drill block; command lines (">" and a letter) clear rows, place
// text, draw frames, light keys, choose the keyboard, run drills and practice, pause and chain
// to other sections. At an L command and at the end the lesson's keystrokes are recorded.
// Each drill and practice session is also handed on as a result, with what each key took
// during it, to whoever keeps results (the runner keeps none itself).
// The drill text is written into the lesson area after the section body; every write there is
// bounded so that room stays for the typed text behind it.
#include "lessons/runner.h"

#include <cstring>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "lessons/drill_stats.h"
#include "lessons/keystroke_figures.h"
#include "lessons/lesson_file.h"
#include "lessons/mastery.h"
#include "lessons/practice.h"
#include "platform/files.h"
#include "student/record.h"
#include "toolkit/boxes.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

RunnerState g_runner;
RunnerHooks g_runner_hooks;

namespace {

constexpr int TEXT_WIDTH = 80;           // a text line shows at most 80 characters
constexpr int DIAGRAM_ROW = 14;          // clearing this row removes the keyboard diagram
constexpr std::size_t TYPED_ROOM = 1024; // lesson-area bytes the drill text leaves to typing
constexpr int TAB_BLANKS = 8;            // a tab in drill text is typed as eight blanks
// Sections chained with L and no drill or pause between them: more than this many is a loop
// in the lesson file (a section naming itself, or two naming each other), and the lesson ends.
constexpr int CHAINS_WITHOUT_WAIT = 64;

constexpr std::uint8_t FRAME_HORIZONTAL = 0xCD;
constexpr std::uint8_t FRAME_VERTICAL = 0xB3;
constexpr std::uint8_t FRAME_TOP_LEFT = 0xD5;
constexpr std::uint8_t FRAME_TOP_RIGHT = 0xB8;
constexpr std::uint8_t FRAME_BOTTOM_LEFT = 0xD4;
constexpr std::uint8_t FRAME_BOTTOM_RIGHT = 0xBE;

char runner_upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Stores one drill line (with its line break) at the drill write position, each tab as eight
// blanks, and ends the drill text after it. A line that would crowd out the room kept for the
// typed text is dropped whole, so the drill text always ends in whole lines.
void runner_store_drill_line(const char* line)
{
    char* area = g_program.lesson_area;
    std::size_t limit = LESSON_AREA_SIZE - TYPED_ROOM; // the ending zero stays below this
    std::size_t pos = g_runner.drill_write_pos < limit ? g_runner.drill_write_pos : limit - 1;
    std::size_t needed = 0;
    for (const char* c = line; *c != '\0'; ++c)
        needed += *c == '\t' ? TAB_BLANKS : 1;
    if (pos + needed < limit) {
        for (const char* c = line; *c != '\0'; ++c) {
            if (*c == '\t') {
                std::memset(area + pos, ' ', TAB_BLANKS);
                pos += TAB_BLANKS;
            } else {
                area[pos++] = *c;
            }
        }
    }
    area[pos] = '\0';
    g_runner.drill_write_pos = pos;
    g_lesson.typed_start = pos + 1;
}

// Writes one text line at the current row and column and moves the row down.
void runner_show_text(const char* line)
{
    char text[TEXT_WIDTH + 1];
    std::size_t n = 0;
    while (n < TEXT_WIDTH && line[n] != '\0' && line[n] != '\n') {
        text[n] = line[n];
        ++n;
    }
    text[n] = '\0';
    if (std::strchr(text, '\t') == nullptr) {
        text_put(g_drill.current_row, g_drill.current_col, g_scheme.text, text);
    } else {
        // The standard output puts out each tab as blanks up to the next multiple of eight.
        cursor_move(g_drill.current_row, g_drill.current_col);
        g_video.fill_attr = static_cast<std::uint8_t>(g_scheme.text);
        stdout_write(text);
    }
    ++g_drill.current_row;
    cursor_hide();
}

// Writes count cells of one frame row at (row, col), cut at the right edge of the screen.
void runner_frame_row(int row, int col, int width, std::uint8_t left, std::uint8_t middle,
                      std::uint8_t right)
{
    int columns = g_video.columns < TEXT_WIDTH ? g_video.columns : TEXT_WIDTH;
    if (row < 0 || row >= g_video.rows || col < 0 || col >= columns || width <= 0)
        return;
    char cells[TEXT_WIDTH + 1];
    int shown = width < columns - col ? width : columns - col;
    for (int i = 0; i < shown; ++i)
        cells[i] = static_cast<char>(i == 0 ? left : i == width - 1 ? right : middle);
    cells[shown] = '\0';
    text_put(row, col, g_scheme.text, cells);
}

// Records the lesson's keystrokes; it counts as done unless the course asks for mastery and
// its drills so far stayed under the accuracy target.
void runner_record()
{
    if (mastery_lesson_done(g_runner.drills))
        record_lesson_statistics(g_program.student_record, g_program.stats_table);
    else
        record_lesson_attempt(g_program.student_record, g_program.stats_table);
}

// At the end of a lesson that does not count as done, the student is told why it comes again.
void runner_tell_mastery()
{
    if (g_lesson.index < 0 || g_lesson.index >= LESSON_SLOTS ||
        record_course_position(g_program.student_record) >= g_lesson.index)
        return;
    char notice[MASTERY_NOTICE_SIZE];
    mastery_notice(g_lesson.index, g_runner.drills, notice, sizeof notice);
    notice_box(notice);
}

// Ends the lesson as at the end of its section: record, no diagram, bottom row cleared.
int runner_finish()
{
    runner_record();
    g_diagram.enter_state = ' ';
    clear_bottom_row(g_program.screen_attr);
    runner_tell_mastery();
    return 0;
}

// Leaves the lesson at a W pause: nothing is recorded and the keystrokes are dropped.
int runner_leave()
{
    clear_bottom_row(g_program.screen_attr);
    g_lesson.index = -1;
    g_diagram.enter_state = ' ';
    clear_key_statistics();
    return 0;
}

// True when the lesson file can be opened where the loader looks for it (the current
// directory, then the program's data directory).
bool runner_lesson_file_present()
{
    DosFile* file = dos_open_data(lesson_file_name().c_str(), DosMode::READ_TEXT);
    if (file == nullptr)
        return false;
    dos_close(file);
    return true;
}

// The first number of a T command: the drill's time limit in seconds, none when absent.
std::int16_t runner_time_limit(const char* line)
{
    std::int16_t seconds = -1;
    std::int16_t unused = 0;
    read_command_numbers(line, &seconds, &unused);
    return seconds;
}

// The key table of the keyboard selected, its real keys (the end entry left out), and the
// number its first key has in a result.
const KeyEntry* runner_key_table(int* count, int* number_base)
{
    bool main = g_keyboard_letter == 'A';
    *count = (main ? MAIN_KEY_COUNT : KEYPAD_KEY_COUNT) - 1;
    *number_base = main ? 0 : RESULT_KEYPAD_BASE;
    return main ? g_main_keys : g_keypad_keys;
}

// Runs a drill (seconds as run_drill takes them) or a practice session, then hands its result
// to the hook, if any, after the statistics box is gone.
void runner_take_result(LessonResultKind kind, std::int16_t seconds)
{
    int count = 0;
    int base = 0;
    const KeyEntry* table = runner_key_table(&count, &base);
    KeyEntry before[MAIN_KEY_COUNT];
    std::memcpy(before, table, sizeof(KeyEntry) * count);
    keystrokes_reset(); // a practice session has no text to take keystrokes against
    if (kind == LessonResultKind::PRACTICE)
        run_practice_session();
    else
        run_drill(seconds);
    if (kind != LessonResultKind::PRACTICE) {
        g_runner.drills.characters += g_drill.characters;
        g_runner.drills.errors += g_drill.errors;
    }
    ++g_runner.results;
    if (g_runner_hooks.result == nullptr)
        return;
    LessonResult result;
    result.kind = kind;
    result.section = g_lesson.name;
    result.number = g_runner.results;
    result.characters = g_drill.characters;
    result.typed_length = g_drill.typed_length;
    result.errors = g_drill.errors;
    result.elapsed = g_drill.elapsed;
    result.key_count = result_key_changes(before, table, count, base, result.keys);
    result.keystrokes = g_keystrokes;
    g_runner_hooks.result(result);
}

} // namespace

int result_key_changes(const KeyEntry* before, const KeyEntry* now, int count, int number_base,
                       ResultKey* out)
{
    int listed = 0;
    for (int i = 0; i < count; ++i) {
        const KeyEntry& a = before[i];
        const KeyEntry& b = now[i];
        // The 16-bit counters may wrap during a result: the differences are taken as they do.
        ResultKey k;
        k.key = number_base + i;
        k.strokes = static_cast<std::uint16_t>(b.shifted_strokes - a.shifted_strokes) +
                    static_cast<std::uint32_t>(
                        static_cast<std::uint16_t>(b.unshifted_strokes - a.unshifted_strokes));
        k.errors = static_cast<std::uint16_t>(b.errors - a.errors);
        k.hundredths = (b.shifted_time - a.shifted_time) + (b.unshifted_time - a.unshifted_time);
        if (k.strokes != 0 || k.errors != 0 || k.hundredths != 0)
            out[listed++] = k;
    }
    return listed;
}

void runner_reset()
{
    g_runner = RunnerState{};
}

int run_lesson()
{
    char line[LESSON_LINE_SIZE];
    int chains = 0; // L commands since the student last had a drill or a pause
    g_runner.results = 0;
    g_runner.drills = LessonDrills{};
    while (next_lesson_line(line) == 0) {
        if (line[0] != '>') {
            show_text_line(line);
            continue;
        }
        switch (runner_upper(line[1])) {
        case 'B':
            chains = 0;
            if (g_drill.pending_drill != 0)
                runner_take_result(LessonResultKind::DRILL, -1);
            else
                runner_take_result(LessonResultKind::PRACTICE, -1);
            break;
        case 'C':
            clear_rows(line);
            break;
        case 'D':
            toggle_drill_block(line);
            break;
        case 'I':
        case 'K':
        case 'N':
        case 'R':
            show_key_list(line);
            break;
        case 'L':
            runner_record();
            if (++chains > CHAINS_WITHOUT_WAIT || link_lesson_section(line) < 0)
                return runner_finish(); // a chain loop, or no such section: the lesson ends
            break;
        case 'M':
            select_keyboard(runner_upper(line[2]));
            break;
        case 'P':
            set_text_position(line);
            break;
        case 'S':
            draw_frame(line);
            break;
        case 'T': {
            chains = 0;
            std::int16_t seconds = runner_time_limit(line);
            runner_take_result(seconds >= 0 ? LessonResultKind::TIMED : LessonResultKind::DRILL,
                               seconds);
            break;
        }
        case 'U':
            read_command_numbers(line, &g_drill.current_row, &g_drill.typing_bottom);
            break;
        case 'W':
            chains = 0;
            if (wait_for_enter(0) == -1)
                return runner_leave();
            break;
        default:
            break; // any other letter is ignored
        }
    }
    return runner_finish();
}

void show_text_line(const char* line)
{
    if (g_runner.drill_block != 0)
        runner_store_drill_line(line);
    else
        runner_show_text(line);
}

void toggle_drill_block(const char* line)
{
    g_runner.drill_block = g_runner.drill_block != 0 ? 0 : 1;
    if (g_runner.drill_block == 0) {
        g_drill.pending_drill = 1;
        return;
    }
    read_command_numbers(line, &g_drill.first_drill_row, &g_drill.last_drill_row);
    // A new block replaces any earlier drill text.
    g_runner.drill_write_pos = g_lesson.drill_start;
    if (g_runner.drill_write_pos < LESSON_AREA_SIZE)
        g_program.lesson_area[g_runner.drill_write_pos] = '\0';
}

void clear_rows(const char* line)
{
    std::int16_t first = 0;
    std::int16_t last = -1; // no numbers: nothing is cleared
    read_command_numbers(line, &first, &last);
    int from = first < 0 ? 0 : first;
    int to = last >= g_video.rows ? g_video.rows - 1 : last;
    cursor_save_page0();
    for (int row = from; row <= to; ++row) {
        cursor_move(row, 0);
        line_clear_attr(g_scheme.text);
        if (row == DIAGRAM_ROW)
            g_diagram.enter_state = ' ';
    }
    cursor_restore_page0();
}

void set_text_position(const char* line)
{
    read_command_numbers(line, &g_drill.current_row, &g_drill.current_col);
    cursor_move(g_drill.current_row, g_drill.current_col);
}

void draw_frame(const char* line)
{
    std::int16_t height = 0;
    std::int16_t width = 0;
    read_command_numbers(line, &height, &width);
    int row = g_drill.current_row;
    int col = g_drill.current_col;
    if (width < 0)
        return;
    if (width <= 1) {
        // A vertical bar from the current row down to row h below it (at least one below).
        int bottom = height > 1 ? height : 1;
        for (int i = 0; i <= bottom; ++i)
            runner_frame_row(row + i, col, 1, FRAME_VERTICAL, FRAME_VERTICAL, FRAME_VERTICAL);
        return;
    }
    if (height == 0) {
        runner_frame_row(row, col, width, FRAME_HORIZONTAL, FRAME_HORIZONTAL, FRAME_HORIZONTAL);
        return;
    }
    if (height < 0)
        return;
    runner_frame_row(row, col, width, FRAME_TOP_LEFT, FRAME_HORIZONTAL, FRAME_TOP_RIGHT);
    for (int i = 1; i < height; ++i)
        runner_frame_row(row + i, col, width, FRAME_VERTICAL, ' ', FRAME_VERTICAL);
    runner_frame_row(row + height, col, width, FRAME_BOTTOM_LEFT, FRAME_HORIZONTAL,
                     FRAME_BOTTOM_RIGHT);
}

int link_lesson_section(const char* line)
{
    // The name runs from the third character to the line break; a longer name than the lesson
    // name holds is cut, which still finds its section (a header matches by its beginning).
    std::size_t n = 0;
    const char* name = line[0] != '\0' && line[1] != '\0' ? line + 2 : "";
    while (n < LESSON_NAME_SIZE && name[n] != '\0' && name[n] != '\n') {
        g_lesson.name[n] = name[n];
        ++n;
    }
    g_lesson.name[n] = '\0';
    // The loader answers -1 both for a missing file (after telling the student) and for a
    // missing section; only the second ends the lesson.
    bool file_present = runner_lesson_file_present();
    if (load_lesson_section() == 0) {
        g_runner.results = 0;
        return 0;
    }
    return file_present ? -1 : 1;
}
