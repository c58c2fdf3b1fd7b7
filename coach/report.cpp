// The class report. Everything is read and nothing written: the profiles and the histories are
// opened through the file layer, which opens only regular files, so a pipe or a device at a
// profile's name is listed as unreadable instead of waiting for data that never comes. The
// folder is read once: a student's history and options file are found in that listing, so a
// class of thousands costs a look-up each, not a reading of the folder each. Every text the
// folder gives goes out through shown_text, so no name or file can steer the terminal or add
// a line of its own. The guided column comes last in the CSV, so that a reader of the columns
// before it reads them as it did; in the text guided practice is a line under the student's
// row, so that every line stays as wide as it was and the report of a class that has not used
// it is as it was.
#include "coach/report.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "coach/guided.h"
#include "coach/history.h"
#include "coach/weakness.h"
#include "platform/code_page.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "platform/files.h"
#include "platform/shown_text.h"
#include "student/options.h"
#include "student/record.h"
#include "toolkit/settings.h"

namespace {

constexpr const char* PROFILE_EXTENSION = ".PRO";
// Columns of the text report, each with the gap after it; the weak keys take the rest of a
// line of REPORT_LINE_WIDTH, a note the lines after the row (it may be long: a keyboard's
// name in it comes from a file), below the lesson.
constexpr std::size_t NAME_COLUMN = 10;   // a student's name is at most eight characters
constexpr std::size_t LESSON_COLUMN = 10; // "tutorial"
constexpr std::size_t ACCESS_COLUMN = 27; // the profile's 14 + 8 + 2 characters, spaced
constexpr std::size_t LESSONS_COLUMN = 9;
constexpr std::size_t FIGURES_COLUMN = 17; // "99999.9 / 100.0%", the highest a history holds
constexpr std::size_t KEYS_COLUMN = REPORT_LINE_WIDTH - NAME_COLUMN - LESSON_COLUMN -
                                    ACCESS_COLUMN - LESSONS_COLUMN - 2 * FIGURES_COLUMN;
static_assert(KEYS_COLUMN >= 9, "a key's name (\"backspace\") fits the weak keys' column");
constexpr const char* TRUNCATED = "\u2026"; // marks a field cut to its column

// "12.3" from tenths.
std::string report_tenths(int tenths)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
    return text;
}

// The last lesson as the Statistics screen names it: the record's last lesson 0 is the
// tutorial, 1 to 11 the lessons of those numbers.
std::string report_lesson(const ReportLine& line)
{
    if (!line.profile)
        return "";
    if (line.last_lesson < 0)
        return "none";
    return line.last_lesson == 0 ? "tutorial" : std::to_string(line.last_lesson);
}

std::string report_keys(const ReportLine& line)
{
    std::string text;
    for (const std::string& key : line.weak_keys)
        text += (text.empty() ? "" : " ") + key;
    return text;
}

// Characters as the terminal shows them: a UTF-8 sequence counts once.
std::size_t report_width(std::string_view text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// Where the first characters of text that fill at most width columns end.
std::size_t report_fit(std::string_view text, std::size_t width)
{
    std::size_t n = 0, at = 0;
    for (; at < text.size(); ++at) {
        bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        if (starts && n++ == width)
            break;
    }
    return at;
}

// A field in a column of width (a gap included): padded, or cut to leave the gap, its last
// character a mark that more was there.
void report_cell(std::string* out, std::string_view text, std::size_t width)
{
    std::size_t n = report_width(text);
    if (n + 1 > width) {
        *out += text.substr(0, report_fit(text, width - 2));
        *out += TRUNCATED;
        n = width - 1;
    } else {
        *out += text;
    }
    out->append(width - n, ' ');
}

// Items (whole key names, or the words of a note) on lines of at most width columns: an item
// goes to the next line when it does not fit after the last, an item wider than a line goes on
// over the next lines.
std::vector<std::string> report_wrap(const std::vector<std::string>& items, std::size_t width)
{
    std::vector<std::string> lines;
    std::size_t used = 0;
    for (std::string_view item : items) {
        std::size_t n = report_width(item);
        if (!lines.empty() && used > 0 && used + 1 + n <= width) {
            lines.back() += " ";
            lines.back() += item;
            used += 1 + n;
            continue;
        }
        for (;;) {
            std::size_t at = report_fit(item, width);
            lines.emplace_back(item.substr(0, at));
            used = std::min(n, width);
            if (at == item.size())
                break;
            item.remove_prefix(at);
            n -= width;
        }
    }
    return lines;
}

std::vector<std::string> report_words(std::string_view text)
{
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// A text in the code page, from a file, as the report shows it.
std::string report_shown(std::string_view text)
{
    return shown_text(code_page_to_utf8(text));
}

// Characters a spreadsheet takes as the start of a formula (a tab or CR as the start of one
// after them).
bool report_starts_formula(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos;
}

// The companion file `name` of a profile in the folder, spelled as the file layer takes it;
// empty when the folder holds none.
std::string report_companion(const std::string& folder, const DosFolderIndex& index,
                             const std::string& name)
{
    std::string found = dos_folder_find(index, name);
    return found.empty() ? found : folder + found;
}

// "<name>.pro", the extension in any case.
bool report_is_profile(const std::string& host_name)
{
    std::size_t n = host_name.size();
    if (n <= 4 || host_name[n - 4] != '.')
        return false;
    for (std::size_t i = 1; i < 4; ++i)
        if ((host_name[n - 4 + i] & ~0x20) != PROFILE_EXTENSION[i])
            return false;
    return true;
}

void report_read_profile(const std::string& path, ReportLine* line, std::vector<KeyFigures>* keys)
{
    DosFile* file = dos_open(path.c_str(), DosMode::READ_BINARY);
    if (file == nullptr) {
        // The folder listed it, so a missing file is one the file layer would not open: a
        // pipe, a device or a link to one.
        line->note = std::string("unreadable profile (") +
                     (errno == ENOENT ? "not a regular file" : dos_error_text(errno)) + ")";
        errno = 0;
        return;
    }
    // One byte more than a profile holds tells a long file from a whole one.
    std::vector<std::uint8_t> record(STUDENT_RECORD_SIZE + 1);
    std::size_t n = dos_read(file, record.data(), record.size());
    dos_close(file);
    if (n != STUDENT_RECORD_SIZE) {
        line->note = n > STUDENT_RECORD_SIZE
                         ? "damaged profile (longer than " + std::to_string(STUDENT_RECORD_SIZE) +
                               " bytes)"
                         : "damaged profile (" + std::to_string(n) + " bytes, not " +
                               std::to_string(STUDENT_RECORD_SIZE) + ")";
        return;
    }
    line->profile = true;
    line->last_lesson = record_course_position(record.data());
    for (std::size_t field : {RECORD_DATE, RECORD_TIME, RECORD_AMPM}) {
        std::string text = record_text(record.data(), field);
        if (!text.empty())
            line->last_access += (line->last_access.empty() ? "" : " ") + report_shown(text);
    }
    line->last_access_iso = record_access_iso(record.data());
    const std::uint8_t* stats = record.data() + RECORD_STATS;
    for (int slot = 0; slot < LESSON_SLOTS; ++slot) {
        bool used = false;
        for (int key = 0; key < MAIN_KEY_COUNT - 1 && !used; ++key) {
            KeyRecord k = record_key(stats, slot, key);
            used = k.shifted_strokes + k.unshifted_strokes > 0;
        }
        line->lessons += used ? 1 : 0;
    }
    weakness_add_profile(stats, keys);
}

void report_add_note(ReportLine* line, const std::string& note)
{
    line->note += (line->note.empty() ? "" : "; ") + note;
}

// Guided practice of the student on the keyboard named, from the state file found beside the
// profile: line->guided "learned/keys focus", the focus left out when there is none, and
// line->guided_words the same in words.
void report_guided(const std::string& path, const std::string& keyboard, ReportLine* line)
{
    GuidedSummary summary;
    if (path.empty() || !guided_summary_at(path, keyboard.c_str(), &summary))
        return;
    std::string learned = std::to_string(summary.learned);
    std::string keys = std::to_string(summary.order_size);
    line->guided = learned + "/" + keys;
    line->guided_words = "guided practice: " + learned + " of " + keys + " keys learned";
    if (summary.focus != 0) {
        std::string focus = report_shown(std::string(1, static_cast<char>(summary.focus)));
        line->guided += " " + focus;
        line->guided_words += ", focus " + focus;
    }
}

// One student's lines of the text report: the row, the weak keys that did not fit on it below
// their column, then guided practice and the note below the lesson (the note on the row itself
// when the row holds nothing but the name).
std::string report_text_lines(const ReportLine& line)
{
    const std::size_t keys_at = REPORT_LINE_WIDTH - KEYS_COLUMN;
    std::string name;
    report_cell(&name, line.name, NAME_COLUMN);
    std::string text = name;
    report_cell(&text, report_lesson(line), LESSON_COLUMN);
    report_cell(&text, line.last_access, ACCESS_COLUMN);
    report_cell(&text, line.profile ? std::to_string(line.lessons) : "", LESSONS_COLUMN);
    std::string latest, best;
    if (line.results > 0) {
        latest = report_tenths(line.latest_wpm_tenths) + " / " +
                 report_tenths(line.latest_accuracy_tenths) + "%";
        best = report_tenths(line.best_wpm_tenths) + " / " +
               report_tenths(line.best_accuracy_tenths) + "%";
    }
    report_cell(&text, latest, FIGURES_COLUMN);
    report_cell(&text, best, FIGURES_COLUMN);
    std::vector<std::string> rows = report_wrap(line.weak_keys, KEYS_COLUMN);
    for (std::size_t i = 1; i < rows.size(); ++i)
        rows[i] = std::string(keys_at, ' ') + rows[i];
    if (rows.empty())
        rows.emplace_back();
    rows[0] = text + rows[0];
    bool name_only =
        rows.size() == 1 && rows[0].find_first_not_of(' ', name.size()) == std::string::npos;
    if (!line.guided_words.empty()) {
        std::string guided(NAME_COLUMN, ' ');
        report_cell(&guided, line.guided_words, REPORT_LINE_WIDTH - NAME_COLUMN);
        rows.push_back(guided);
    }
    std::vector<std::string> note =
        report_wrap(report_words(line.note), REPORT_LINE_WIDTH - NAME_COLUMN);
    for (std::size_t i = 0; i < note.size(); ++i) {
        if (i == 0 && name_only)
            rows[0] = name + note[0];
        else
            rows.push_back(std::string(NAME_COLUMN, ' ') + note[i]);
    }
    std::string out;
    for (std::string& row : rows) {
        row.erase(row.find_last_not_of(' ') + 1);
        out += row + "\n";
    }
    return out;
}

} // namespace

ReportLine report_student(const std::string& folder, const std::string& file_name,
                          const DosFolderIndex& index)
{
    ReportLine line;
    std::string name = file_name.substr(0, file_name.size() - 4);
    line.name = report_shown(name);
    std::vector<KeyFigures> profile_keys;
    report_read_profile(folder + file_name, &line, &profile_keys);

    std::vector<HistoryRecord> records;
    HistoryParse parse;
    std::string history = report_companion(folder, index, history_file_name(name.c_str()));
    if (!history.empty())
        parse = history_load(history.c_str(), &records);
    if (parse.read == HistoryRead::FOREIGN)
        report_add_note(&line, "foreign history file");
    else if (parse.read == HistoryRead::LATER)
        report_add_note(&line, "history of a later format");
    else if (parse.skipped > 0)
        report_add_note(&line, std::to_string(parse.skipped) + " damaged history lines passed over");
    // A drill left before its end is no result: it gives no speed.
    for (const HistoryRecord& r : records) {
        if (r.left)
            continue;
        ++line.results;
        line.best_wpm_tenths = std::max(line.best_wpm_tenths, r.wpm_tenths);
        line.best_accuracy_tenths = std::max(line.best_accuracy_tenths, r.accuracy_tenths);
        line.latest_wpm_tenths = r.wpm_tenths;
        line.latest_accuracy_tenths = r.accuracy_tenths;
    }

    // Ranked as the heat map and the weak-key drill rank them.
    std::vector<WeakKey> ranked = weakness_rank(weakness_figures(records, profile_keys));
    // Keys are named by what they type on the student's own keyboard, which the options file
    // beside the profile names (else the keyboard of this run); the tables are put back after.
    KeyTablesCopy tables;
    keys_copy_tables(&tables);
    std::string options = report_companion(folder, index, options_file_name(name.c_str()));
    std::string keyboard = options.empty() ? "" : options_keyboard_at(options);
    report_guided(report_companion(folder, index, guided_file_name(name.c_str())),
                  keyboard.empty() ? KEYBOARD_DEFAULT : keyboard, &line);
    if (!keyboard.empty() && keyboard != keyboard_current() &&
        keyboard_choose(keyboard.c_str()) != 0)
        report_add_note(&line, "keyboard " + report_shown(keyboard) +
                                   " not found, keys named as on " + keyboard_current());
    // A key's name is in the code page (the German keyboard's a-umlaut is byte 132); the report
    // goes to standard output, in UTF-8 like the names.
    for (std::size_t i = 0; i < ranked.size() && i < REPORT_WEAK_KEYS; ++i)
        line.weak_keys.push_back(report_shown(weakness_key_name(ranked[i].figures.key)));
    keys_put_back_tables(tables);
    return line;
}

bool report_gather(const std::string& folder, std::vector<ReportLine>* lines, int* error)
{
    DosFolderIndex index;
    if (!dos_folder_index(folder, &index, error))
        return false;
    std::vector<std::pair<std::string, ReportLine>> found;
    for (const std::string& host_name : index.names) {
        if (!report_is_profile(host_name))
            continue;
        std::string file_name;
        ReportLine line;
        if (code_page_from_utf8(host_name, &file_name)) {
            line = report_student(folder, file_name, index);
        } else {
            line.name = shown_text(host_name.substr(0, host_name.size() - 4));
            line.note = "a name that cannot be signed in with";
            file_name = line.name;
        }
        found.emplace_back(code_page_fold(file_name), std::move(line));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.name < b.second.name;
    });
    for (auto& entry : found)
        lines->push_back(std::move(entry.second));
    return true;
}

std::string report_text(const std::vector<ReportLine>& lines)
{
    std::string out;
    report_cell(&out, "Name", NAME_COLUMN);
    report_cell(&out, "Lesson", LESSON_COLUMN);
    report_cell(&out, "Last access", ACCESS_COLUMN);
    report_cell(&out, "Lessons", LESSONS_COLUMN);
    report_cell(&out, "Latest wpm/acc", FIGURES_COLUMN);
    report_cell(&out, "Best wpm/acc", FIGURES_COLUMN);
    out += "Weak keys\n";
    for (const ReportLine& line : lines)
        out += report_text_lines(line);
    return out;
}

std::string report_csv_field(std::string_view text)
{
    bool formula = report_starts_formula(text);
    if (!formula && text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    // A quote before a formula's first character makes a spreadsheet read the cell as text.
    std::string out = formula ? "\"'" : "\"";
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

std::string report_csv(const std::vector<ReportLine>& lines)
{
    std::string out = "name,last lesson,last access,lessons,results,latest wpm,latest accuracy,"
                      "best wpm,best accuracy,weak keys,note,guided\r\n";
    for (const ReportLine& line : lines) {
        bool results = line.results > 0;
        const std::string fields[] = {
            line.name,
            report_lesson(line),
            // A spreadsheet sorts the form the history's times take; a profile whose texts
            // are no date keeps its own words.
            line.last_access_iso.empty() ? line.last_access : line.last_access_iso,
            line.profile ? std::to_string(line.lessons) : "",
            std::to_string(line.results),
            results ? report_tenths(line.latest_wpm_tenths) : "",
            results ? report_tenths(line.latest_accuracy_tenths) : "",
            results ? report_tenths(line.best_wpm_tenths) : "",
            results ? report_tenths(line.best_accuracy_tenths) : "",
            report_keys(line),
            line.note,
            line.guided,
        };
        std::string row;
        for (const std::string& field : fields)
            row += (row.empty() ? "" : ",") + report_csv_field(field);
        out += row + "\r\n";
    }
    return out;
}

int report_run(const char* folder_arg, bool csv, std::string* out)
{
    std::string folder;
    if (folder_arg != nullptr) {
        if (*folder_arg == '\0') {
            *out = "keyloom: --report needs the name of a folder\n";
            return 2;
        }
        folder = folder_arg;
        // Names are read in DOS terms further on: a backslash or a drive colon would be misread.
        if (folder.find_first_of("\\:") != std::string::npos) {
            *out = "keyloom: cannot report on " + shown_text(folder) +
                   ": a backslash or a colon in its path cannot be used\n";
            return 2;
        }
        if (folder.back() != '/')
            folder += '/';
    }
    std::vector<ReportLine> lines;
    int error = 0;
    if (!report_gather(folder, &lines, &error)) {
        *out = std::string("keyloom: cannot report on ") +
               shown_text(folder_arg != nullptr ? folder_arg : ".") + ": " + dos_error_text(error) +
               "\n";
        return 2;
    }
    *out = csv ? report_csv(lines) : report_text(lines);
    return 0;
}
