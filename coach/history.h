// The history of results: every drill, timed writing and practice session of a lesson as one
// line of a CSV file beside the profile, "<name>.csv", appended whole; and its reader, which
// gives the records back and passes over what it cannot read, piece by piece in time linear in
// the file's size, and can be stopped between two pieces.
// Layer: coach. Uses lessons/runner.h, lessons/drill_stats.h, keyboard/keys.h, student/record.h,
// platform/files.h, platform/machine.h, toolkit/boxes.h, toolkit/screen.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/runner.h"
#include "platform/files.h"

// The first line of a history of this format; a file that begins otherwise is not ours.
constexpr const char* HISTORY_HEADER = "Vantorel Keyloom history format 2";
// The first line of a history of the format before, still read, and brought to this format
// before a result is added to it.
constexpr const char* HISTORY_HEADER_1 = "Vantorel Keyloom history format 1";
// What the first line of a history of any format begins with.
constexpr const char* HISTORY_HEADER_STEM = "Vantorel Keyloom history format ";
// The second line: the names of the columns.
constexpr const char* HISTORY_COLUMNS =
    "time,kind,section,drill,characters,errors,accuracy,seconds,wpm,keys,ended,figures,confusions";
// The second line of a history of format 1.
constexpr const char* HISTORY_COLUMNS_1 =
    "time,kind,section,drill,characters,errors,accuracy,seconds,wpm,keys";
constexpr int HISTORY_KEY_MAX = 128; // key numbers run below this
constexpr std::size_t HISTORY_FIELDS = 13;
constexpr std::size_t HISTORY_FIELDS_1 = 10; // a line of format 1, or one written before format 2
// The longest line read, its CR LF not counted: more than twice the widest a result makes (a
// twenty-character section, the largest figures and 53 keys at their largest take about 1600
// bytes). A longer line is damaged, and is passed over without being kept.
constexpr std::size_t HISTORY_LINE_MAX = 4096;
constexpr std::size_t HISTORY_READ_CHUNK = 1 << 20; // bytes a file is read in at a time

// What a result was.
enum class HistoryKind { DRILL, TIMED, PRACTICE, COACH, GUIDED };

// One key of a result: strokes on it, errors charged to it, hundredths its strokes took.
struct HistoryKey {
    int key = 0; // main key table index 0-51, or 64 + keypad table index
    std::uint32_t strokes = 0;
    std::uint32_t errors = 0;
    std::uint32_t hundredths = 0;
    bool operator==(const HistoryKey&) const = default;
};

// The coach's figures of one key over a result: the keystrokes taken while it was expected,
// those that struck another, the hits that were timed and the hundredths they took.
struct HistoryFigure {
    int key = 0;
    std::uint32_t attempts = 0;
    std::uint32_t misses = 0;
    std::uint32_t timed_hits = 0;
    std::uint32_t hit_hundredths = 0;
    bool operator==(const HistoryFigure&) const = default;
};

// How often a key was struck in place of the one expected.
struct HistoryConfusion {
    int expected = 0;
    int struck = 0;
    std::uint32_t count = 0;
    bool operator==(const HistoryConfusion&) const = default;
};

// One line of the history.
struct HistoryRecord {
    int year = 1980; // local time of the machine clock when the result ended
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    HistoryKind kind = HistoryKind::DRILL;
    std::string section;      // the lesson section, in the program's code page
    int number = 0;           // the result's place in its section, from 1
    int characters = 0;
    int errors = 0;
    int accuracy_tenths = 0;  // per cent, in tenths
    int hundredths = 0;       // the time taken
    int wpm_tenths = 0;       // words per minute, in tenths
    std::vector<HistoryKey> keys;
    bool older = false; // a line of format 1: no figures of the keystrokes, left or not unknown
    bool left = false;  // a drill left with Esc before its end: no result for the chart
    std::vector<HistoryFigure> figures;       // keys expected, keystroke by keystroke
    std::vector<HistoryConfusion> confusions; // keys struck in place of others
    bool operator==(const HistoryRecord&) const = default;
};

// How the text of a history was taken.
enum class HistoryRead {
    READ,    // ours: the records that could be read (lines that could not are counted)
    LATER,   // ours, of a later format: no records
    FOREIGN, // not ours: no records
};

struct HistoryParse {
    HistoryRead read = HistoryRead::READ;
    int skipped = 0;      // damaged lines passed over, a torn last line included
    bool stopped = false; // the caller stopped the reading: the records are only the file's first
};

// Says, between two pieces of a file being read, whether to stop reading it.
using HistoryStop = bool (*)();

// A reading of a history whose text comes piece by piece: the start of a line that runs on
// into the next piece is kept (never more than HISTORY_LINE_MAX bytes of it); its first line
// is the header.
struct HistoryReader {
    HistoryParse result;
    bool first = true;
    bool done = false;     // not ours, or of a later format: nothing more is read
    bool overlong = false; // the line being read is too long: the rest of it is passed over
    std::string carry;     // the start of the line the last piece ended in
    std::string scratch[HISTORY_FIELDS];
    std::vector<HistoryKey> key_scratch; // the keys of the line being read
    int format = 2;                       // the format its header names
    HistoryRecord record;
};

// The run's history state: whether the student has been told that results are not kept.
struct HistoryState {
    bool told = false;
};

extern HistoryState g_history;

// Forgets the state and lets the lesson runner hand its results to the history.
void history_reset();
// The history file's name for a student's name: "Ann" gives "Ann.csv".
std::string history_file_name(const char* name);
// The two header lines a history begins with, each ended by CR LF.
std::string history_head();
// One record as a line of the history, ended by CR LF.
std::string history_format(const HistoryRecord& record);
// Reads the next piece of a history's text, appending the records of the lines it ends to out.
void history_read_piece(HistoryReader* reader, std::string_view piece,
                        std::vector<HistoryRecord>* out);
// Ends a reading at the end of the text: a last line without its line break is counted.
HistoryParse history_read_end(HistoryReader* reader, std::vector<HistoryRecord>* out);
// Reads the text of a history, appending its records to out.
HistoryParse history_parse(std::string_view text, std::vector<HistoryRecord>* out);
// Reads the history file at path; a missing or unreadable file reads as empty and ours. When
// stop is given it is asked after every whole piece read, and the reading ends when it says so.
HistoryParse history_load(const char* path, std::vector<HistoryRecord>* out,
                          HistoryStop stop = nullptr);
// A HistoryStop for the coach's screens: true once Esc has been pressed. Other keys pressed
// while a history loads are passed over, for the screen they were meant for is not shown yet.
bool history_stop_on_esc();
// The record of a lesson's result, stamped with the machine clock's time now.
HistoryRecord history_record_of(const LessonResult& result);
// Appends a record to the history of the student signed in (created when missing); a history
// of format 1 is first brought to this format, its lines kept as they are.
DosAppend history_append(const HistoryRecord& record);
// Keeps a record in the history of the student signed in; the first time in a run that one
// cannot be kept, the student is told. Nobody signed in: nothing is kept.
void history_keep(const HistoryRecord& record);
// Keeps a lesson's result as history_keep does.
void history_take_result(const LessonResult& result);
