// The history of results: every drill, timed writing and practice session of a lesson as one
// line of a CSV file beside the profile, "<name>.csv", appended whole; and its reader, which
// gives the records back and passes over what it cannot read.
// Layer: coach. Uses lessons/runner.h, lessons/drill_stats.h, student/record.h,
// platform/files.h, platform/machine.h, toolkit/boxes.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/runner.h"
#include "platform/files.h"

// The first line of a history of this format; a file that begins otherwise is not ours.
constexpr const char* HISTORY_HEADER = "Vantorel Keyloom history format 1";
// What the first line of a history of any format begins with.
constexpr const char* HISTORY_HEADER_STEM = "Vantorel Keyloom history format ";
// The second line: the names of the columns.
constexpr const char* HISTORY_COLUMNS =
    "time,kind,section,drill,characters,errors,accuracy,seconds,wpm,keys";
constexpr int HISTORY_KEY_MAX = 128; // key numbers run below this

// What a result was.
enum class HistoryKind { DRILL, TIMED, PRACTICE, COACH };

// One key of a result: strokes on it, errors charged to it, hundredths its strokes took.
struct HistoryKey {
    int key = 0; // main key table index 0-51, or 64 + keypad table index
    std::uint32_t strokes = 0;
    std::uint32_t errors = 0;
    std::uint32_t hundredths = 0;
    bool operator==(const HistoryKey&) const = default;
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
    int skipped = 0; // damaged lines passed over, a torn last line included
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
// Reads the text of a history, appending its records to out.
HistoryParse history_parse(std::string_view text, std::vector<HistoryRecord>* out);
// Reads the history file at path; a missing or unreadable file reads as empty and ours.
HistoryParse history_load(const char* path, std::vector<HistoryRecord>* out);
// The record of a lesson's result, stamped with the machine clock's time now.
HistoryRecord history_record_of(const LessonResult& result);
// Appends a record to the history of the student signed in (created when missing).
DosAppend history_append(const HistoryRecord& record);
// Keeps a record in the history of the student signed in; the first time in a run that one
// cannot be kept, the student is told. Nobody signed in: nothing is kept.
void history_keep(const HistoryRecord& record);
// Keeps a lesson's result as history_keep does.
void history_take_result(const LessonResult& result);
