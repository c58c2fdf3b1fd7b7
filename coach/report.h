// The class report: for every student with a profile in a folder, one line of the profile's
// progress, the history's latest and best results, the weakest keys and how far guided practice
// is, as text or as CSV.
// Needs no terminal. Layer: coach. Uses coach/history.h, coach/weakness.h, coach/guided.h,
// student/record.h,
// student/options.h, keyboard/keyboards.h, platform/files.h, platform/code_page.h,
// platform/shown_text.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

constexpr int REPORT_WEAK_KEYS = 3;            // the weakest keys a line names
constexpr std::size_t REPORT_LINE_WIDTH = 100; // no line of the text report is wider

// What one student's files say.
struct ReportLine {
    std::string name;            // in UTF-8
    bool profile = false;        // the profile was read whole; the profile columns are filled
    int last_lesson = -1;        // the course position, -1 for none
    std::string last_access;     // date and time as the profile keeps them
    std::string last_access_iso; // the same as YYYY-MM-DDTHH:MM:SS; empty when it is no date
    int lessons = 0;             // lesson slots with strokes in them
    int results = 0;             // records in the history
    int latest_wpm_tenths = 0;   // of the last record in the history
    int latest_accuracy_tenths = 0;
    int best_wpm_tenths = 0; // the best of each over the history
    int best_accuracy_tenths = 0;
    std::vector<std::string> weak_keys; // weakest first, by their names, in UTF-8
    // Guided practice on the student's keyboard: keys learned of its keys and the focus key
    // ("9/26 e", the CSV's cell), in UTF-8; empty when the student has no guided state there.
    std::string guided;
    // The same said in words for the text report's line under the row.
    std::string guided_words;
    std::string note;                   // what could not be read; empty when all was
};

// Reads the profile named file_name (code page 437, ".pro" in any case) of the folder (a host
// path ending in '/', or empty for the current directory) and the history and options file
// beside it, found in the folder's index.
ReportLine report_student(const std::string& folder, const std::string& file_name,
                          const DosFolderIndex& index);
// Every student with a profile in the folder, sorted by name; false (with errno's value in
// *error) when the folder cannot be listed.
bool report_gather(const std::string& folder, std::vector<ReportLine>* lines, int* error);
// The lines as aligned text with a heading, each ended by a line feed, none wider than
// REPORT_LINE_WIDTH: a field too wide for its column is cut with an ellipsis, weak keys that
// do not fit go on below their column, then guided practice and a note on the lines after the
// row, indented.
std::string report_text(const std::vector<ReportLine>& lines);
// The lines as CSV: a header row, then one row each, every row ended by CR LF.
std::string report_csv(const std::vector<ReportLine>& lines);
// One CSV field: quoted, inner quotes doubled, when it holds a comma, quote or line break; one
// that starts with =, +, -, @, a tab or a CR is quoted with a ' before it, so that a
// spreadsheet reads it as text and not as a formula.
std::string report_csv_field(std::string_view text);
// The report of the folder named (nullptr: the current directory) into *out: 0, or 2 with the
// line for standard error in *out when the folder cannot be read.
int report_run(const char* folder_arg, bool csv, std::string* out);
