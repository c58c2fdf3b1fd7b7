// The weak-key drill screen. Each drill begins at a pause over the keyboard diagram: the keys
// taught so far show their labels (as known keys do in a lesson), the five chosen keys are lit,
// and the rows above the diagram name them with their figures while the Enter key blinks.
// Enter runs the drill, Esc goes back, F1 gives help. The drill is the drill engine's own run
// over drill text placed in the lesson area as a lesson's drill block places it, so it looks,
// lights keys and scores as a lesson's drill does, and its statistics box follows; then the
// pause comes back with the keys chosen afresh, the new result counted in.
//
// Screen plan: with the main diagram on rows 6 to 24, the three drill lines take rows 0 to 2
// and the typing area rows 3 to 5; the pause's text uses the same rows before the drill starts.
//
// Nothing of a lesson is disturbed: the key tables, the keyboard selected, the drill and layout
// state and the lesson area are put back as they were after every drill (the profile's slot
// is written from the key tables later), nothing is recorded in the profile, and the result
// goes to the history as a coach result.
// Layer: coach. Uses coach/weak_drill.h, coach/taught_keys.h, coach/word_list.h,
// coach/history.h, lessons/runner.h, lessons/drill.h, lessons/lesson_file.h, keyboard/*,
// student/record.h, keyboard/colour_scheme.h, help/help.h, toolkit/screen.h, toolkit/settings.h,
// toolkit/boxes.h, platform/machine.h.
#include "coach/drill_screen.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "coach/history.h"
#include "coach/taught_keys.h"
#include "coach/weak_drill.h"
#include "coach/weakness.h"
#include "coach/word_list.h"
#include "help/help.h"
#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "lessons/keystroke_figures.h"
#include "lessons/lesson_file.h"
#include "lessons/runner.h"
#include "platform/machine.h"
#include "student/record.h"
#include "toolkit/boxes.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

DrillScreenState g_drill_screen;

namespace {

constexpr int BAND_FIRST = DrillScreenRows{}.band;
constexpr int TYPING_LAST = DrillScreenRows{}.typing_last;
static_assert(DrillScreenRows{}.typing == BAND_FIRST + WEAK_DRILL_LINES);
static_assert(TYPING_LAST == DrillScreenRows{}.typing + WEAK_DRILL_LINES - 1);
static_assert(TYPING_LAST < 6, "the drill and its typing stay above the keyboard diagram");

constexpr std::uint16_t BLINK_AFTER = 45; // hundredths between two looks of the Enter key
constexpr int TABLE_FIRST_COL = 20;       // the pause's table of keys: first key's column
constexpr int TABLE_PITCH = 10;           // columns a key

// The pause's texts: row, column, which attribute of the colour scheme, text.
enum class NoteAttr { TITLE, HEADING, TEXT };
struct NoteLine {
    int row;
    int col;
    NoteAttr attr;
    const char* text;
};

// clang-format off
constexpr NoteLine NOTE_LINES[] = {
    {0, 0,  NoteAttr::TITLE,   "WEAK-KEY DRILL"},
    {0, 18, NoteAttr::TEXT,    "Real words on your weakest keys, lit on the keyboard."},
    {1, 2,  NoteAttr::HEADING, "Key"},
    {2, 2,  NoteAttr::HEADING, "Errors"},
    {3, 2,  NoteAttr::HEADING, "Seconds a stroke"},
    {5, 70, NoteAttr::HEADING, "F1 Help"},
};
// clang-format on

constexpr const char* NOTE_FIRST = "Press Enter to start the drill, Esc to go back.";
constexpr const char* NOTE_AGAIN = "Press Enter for another drill on these keys, Esc to go back.";
constexpr const char* NOTE_FEW = "-"; // a key with too few strokes to tell

constexpr const char* NOTICE_NO_LIST =
    "Cannot read the word list %s;;The weak-key drill is made of its words;and cannot start";
constexpr const char* NOTICE_NO_WORDS =
    "No word of the list %s;can be typed with the keys taught so far;;The weak-key drill "
    "cannot start";

// What the drills of one session are made from.
struct DrillSession {
    WordList words;
    TaughtKeys taught;
    std::vector<KeyFigures> figures;
    int drills = 0; // drills run in this session
    const char* section = DRILL_SCREEN_SECTION; // what the results carry in the history
};

// A notice naming the word list of the current keyboard's language.
void drill_screen_notice(const char* format)
{
    char text[200];
    std::snprintf(text, sizeof text, format, word_list_current_name().c_str());
    notice_box(text);
}

// Where the next drill's random choice starts: a number taken from the clock at the run's
// first drill, plus the count of drills made, so that no two drills of a run are drawn alike.
std::uint64_t drill_screen_next_seed()
{
    if (g_drill_screen.seed == 0) {
        MachineDateTime now = machine_now();
        std::uint64_t days = (now.year * 12ull + now.month) * 31 + now.day;
        std::uint64_t hundredths =
            ((now.hour * 60ull + now.minute) * 60 + now.second) * 100 + now.hundredths;
        g_drill_screen.seed = days * 8640000 + hundredths + 1; // never 0
    }
    return g_drill_screen.seed + g_drill_screen.made++;
}

int drill_screen_attr(NoteAttr attr)
{
    switch (attr) {
    case NoteAttr::TITLE:
        return g_scheme.stats_title;
    case NoteAttr::HEADING:
        return g_scheme.heading;
    case NoteAttr::TEXT:
        break;
    }
    return g_scheme.text;
}

// The keyboard as a lesson shows it: every key a frame (a dead key and the keys beyond the
// table too), the taught keys labelled (Shift lit once first, since its labels show only
// after), Backspace and Enter labelled, the weak keys lit. Keys are drawn by entry, never
// looked up by a character, which a key typing nothing without Shift has none of.
void drill_screen_diagram(const WeakDrill& drill, const TaughtKeys& taught)
{
    g_diagram.enter_state = ' ';
    show_whole_keyboard('K');
    int shift = taught_shift_key();
    if (taught.keys.test(static_cast<std::size_t>(shift)))
        show_entry('R', &g_main_keys[shift]);
    for (int i = 0; i < MAIN_KEY_COUNT - 1; ++i)
        if (taught.keys.test(static_cast<std::size_t>(i)) ||
            g_main_keys[i].kind == KIND_BACKSPACE || g_main_keys[i].kind == KIND_ENTER)
            show_entry('N', &g_main_keys[i]);
    for (int key : drill.keys)
        show_entry('R', &g_main_keys[key]);
}

// One key's column of the pause's table: its name, miss rate and time a hit.
void drill_screen_key_column(int col, int key, const std::vector<KeyFigures>& figures)
{
    std::string name = weakness_key_name(key);
    text_put(1, col, g_scheme.stats_title, name.c_str());
    const KeyFigures* f = static_cast<std::size_t>(key) < figures.size() ? &figures[key] : nullptr;
    char text[16];
    bool no_hits = f != nullptr && f->attempts > 0 && f->hits() == 0;
    if (f == nullptr || (f->attempts < WEAKNESS_MIN_ATTEMPTS && !no_hits)) {
        text_put(2, col, g_scheme.text, NOTE_FEW);
        text_put(3, col, g_scheme.text, NOTE_FEW);
        return;
    }
    std::snprintf(text, sizeof text, "%.0f%%",
                  100.0 * static_cast<double>(f->misses) / static_cast<double>(f->attempts));
    text_put(2, col, g_scheme.text, text);
    if (f->timed_hits > 0)
        std::snprintf(text, sizeof text, "%.2f",
                      static_cast<double>(f->hit_hundredths) / 100.0 /
                          static_cast<double>(f->timed_hits));
    else
        std::snprintf(text, sizeof text, "%s", NOTE_FEW);
    text_put(3, col, g_scheme.text, text);
}

// The pause's text on the rows the drill will take.
void drill_screen_note(const WeakDrill& drill, const DrillSession& session)
{
    drill_blank_rows(BAND_FIRST, TYPING_LAST, g_scheme.text);
    for (const NoteLine& l : NOTE_LINES)
        text_put(l.row, l.col, drill_screen_attr(l.attr), l.text);
    int col = TABLE_FIRST_COL;
    for (int key : drill.keys) {
        drill_screen_key_column(col, key, session.figures);
        col += TABLE_PITCH;
    }
    text_put(5, 0, g_scheme.text, session.drills == 0 ? NOTE_FIRST : NOTE_AGAIN);
    cursor_hide();
}

void drill_screen_blink()
{
    const KeyEntry* enter = find_key(KEY_ENTER);
    char now = enter != nullptr ? enter->state : 'N';
    show_key(now == 'N' ? 'R' : 'N', KEY_ENTER);
}

// The pause: the Enter key blinks until Enter or Esc, which it returns; F1 shows the help.
KeyCode drill_screen_wait()
{
    while (key_poll_now() != KEY_NONE) {
    } // type-ahead from the box or the screen before is dropped
    g_last_stamp = TimeStamp{};
    clock_stamp(g_last_stamp);
    TimeStamp blink = g_last_stamp;
    for (;;) {
        KeyCode key = key_poll();
        if (key == KEY_ENTER || key == KEY_ESC) {
            show_key('N', KEY_ENTER);
            return key;
        }
        if (key == KEY_F1)
            show_help(DRILL_SCREEN_HELP, nullptr);
        std::uint16_t shown = clock_stamp(blink);
        if (shown > BLINK_AFTER) {
            drill_screen_blink();
            blink = g_last_stamp;
            shown = 0;
        }
        key_poll_wake_within(static_cast<std::uint16_t>(BLINK_AFTER + 1 - shown));
    }
}

// Places the drill lines in the lesson area as a drill block would, and sets the rows.
void drill_screen_place(const std::vector<std::string>& lines, const DrillScreenRows& rows)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    // The typed text needs as much room again behind the drill text; a loaded section leaves
    // LESSON_DRILL_ROOM bytes behind its body, far more than three lines take.
    std::size_t at = g_lesson.drill_start;
    if (at + 2 * (text.size() + 1) > LESSON_AREA_SIZE)
        at = 0;
    std::memcpy(g_program.lesson_area + at, text.c_str(), text.size() + 1);
    g_lesson.drill_start = at;
    g_lesson.typed_start = at + text.size() + 1;
    g_drill.first_drill_row = static_cast<std::int16_t>(rows.band);
    g_drill.last_drill_row = static_cast<std::int16_t>(rows.band + lines.size() - 1);
    g_drill.current_row = static_cast<std::int16_t>(rows.typing);
    g_drill.current_col = 0;
    g_drill.typing_bottom = static_cast<std::int16_t>(rows.typing_last);
    g_drill.pending_drill = 1; // the box's title: a drill's
}

// Runs the drill, keeps its result in the history and in the session's figures, and puts the
// key tables back as they were.
void drill_screen_run(const WeakDrill& drill, const DrillScreenSaved& saved,
                      DrillSession* session)
{
    ++session->drills;
    HistoryRecord record =
        drill_screen_type(drill.lines, saved, session->section, session->drills, HistoryKind::COACH);
    if (weakness_older(session->figures))
        session->figures.clear(); // ranked from now on on keystroke figures, as a new screen would
    weakness_add_history({record}, &session->figures);
}

// The drills of a session, until Esc at a pause; -1 when no drill can be made.
int drill_screen_loop(DrillSession* session, const DrillScreenSaved& saved)
{
    for (;;) {
        WeakDrill drill = weak_drill_build(session->figures, session->taught, session->words,
                                           drill_screen_next_seed());
        if (drill.lines.empty()) {
            drill_screen_notice(NOTICE_NO_WORDS);
            return -1;
        }
        clear_screen();
        drill_screen_diagram(drill, session->taught);
        drill_screen_note(drill, *session);
        if (drill_screen_wait() == KEY_ESC)
            return 0;
        drill_screen_run(drill, saved, session);
    }
}

} // namespace

void drill_screen_save(DrillScreenSaved* saved)
{
    keys_copy_tables(&saved->tables);
    saved->drill = g_drill;
    saved->lesson = g_lesson;
    saved->area.assign(g_program.lesson_area, g_program.lesson_area + LESSON_AREA_SIZE);
}

void drill_screen_restore(const DrillScreenSaved& saved)
{
    keys_put_back_tables(saved.tables);
    g_drill = saved.drill;
    g_lesson = saved.lesson;
    std::memcpy(g_program.lesson_area, saved.area.data(), LESSON_AREA_SIZE);
    g_release.count = 0;
    g_diagram.enter_state = ' ';
    g_diagram.shift_lit = 0;
    clear_screen();
    cursor_hide();
}

HistoryRecord drill_screen_type(const std::vector<std::string>& lines,
                                const DrillScreenSaved& saved, const char* section, int number,
                                HistoryKind kind, const DrillScreenRows& rows)
{
    drill_screen_place(lines, rows);
    g_drill_screen.running = true;
    run_drill(-1);
    g_drill_screen.running = false;
    LessonResult result;
    result.section = section;
    result.number = number;
    result.characters = g_drill.characters;
    result.typed_length = g_drill.typed_length;
    result.errors = g_drill.errors;
    result.elapsed = g_drill.elapsed;
    result.key_count =
        result_key_changes(saved.tables.main, g_main_keys, MAIN_KEY_COUNT - 1, 0, result.keys);
    result.keystrokes = g_keystrokes;
    HistoryRecord record = history_record_of(result);
    record.kind = kind;
    history_keep(record);
    std::memcpy(g_main_keys, saved.tables.main, sizeof g_main_keys);
    std::memcpy(g_main_extra_keys, saved.tables.main_extra, sizeof g_main_extra_keys);
    return record;
}

void drill_screen_run_lines(const std::vector<std::string>& lines, const std::vector<int>& lit,
                            const char* section)
{
    assert(g_program.lesson_area != nullptr);
    if (lines.empty())
        return;
    DrillSession session;
    session.section = section;
    taught_keys_load(record_course_position(g_program.student_record), &session.taught);
    WeakDrill drill;
    for (std::size_t i = 0; i < std::min<std::size_t>(lines.size(), WEAK_DRILL_LINES); ++i)
        drill.lines.push_back(lines[i]);
    drill.keys = lit;
    DrillScreenSaved saved;
    drill_screen_save(&saved);
    select_keyboard('A');
    clear_screen();
    drill_screen_diagram(drill, session.taught);
    drill_screen_run(drill, saved, &session);
    drill_screen_restore(saved);
}

void drill_screen_reset()
{
    g_drill_screen = DrillScreenState{};
}

int run_weak_key_drill()
{
    assert(g_program.lesson_area != nullptr); // the work area is reserved at start-up
    DrillSession session;
    if (!word_list_load(word_list_current_name().c_str(), &session.words)) {
        drill_screen_notice(NOTICE_NO_LIST);
        return -1;
    }
    taught_keys_load(record_course_position(g_program.student_record), &session.taught);
    std::vector<HistoryRecord> records;
    if (g_student.name[0] != '\0' &&
        history_load(student_path(history_file_name(g_student.name).c_str()).c_str(), &records,
                     history_stop_on_esc)
            .stopped)
        return 0; // Esc while the history loaded: back, as Esc at the pause goes
    session.figures = weakness_figures(records, g_program.stats_table);
    records = {};
    DrillScreenSaved saved;
    drill_screen_save(&saved);
    select_keyboard('A');
    int result = drill_screen_loop(&session, saved);
    drill_screen_restore(saved);
    return result;
}
