// The student's history, beside the profile and named after it, one result a line:
//
//   Vantorel Keyloom history format 2
//   time,kind,section,drill,characters,errors,accuracy,seconds,wpm,keys,ended,figures,confusions
//   2026-03-05T13:05:07,drill,LESSON1,2,104,3,97.1,41.37,30.4,"13:9:0:210 14:8:1:197",end,
//       "13:9:0:8:180 14:9:1:7:160","14:13:1"
//
// CSV as RFC 4180 has it, lines ended by CR LF, so that a spreadsheet opens it as it stands: the
// title line holds no comma and fills one cell above the column names. time is local time of
// the machine clock, kind one of drill, timed, practice, coach and guided (a line of guided
// practice; a reader that knows no such kind passes it over as damaged), drill the result's
// place in its section (drills and practice sessions counted together, from 1), accuracy and
// wpm with one decimal, seconds with two. keys lists "key:strokes:errors:hundredths" groups,
// one for each key struck or charged an error, parted by blanks; a key is its index in the
// main key table (0-51) or 64 plus its index in the keypad table. The section is in UTF-8,
// quoted when it holds a comma, a quote or a blank at an end; keys is always quoted, so that a
// line cut short anywhere cannot be read as a whole one.
//
// The last three columns are the coach's, taken keystroke by keystroke (lessons/
// keystroke_figures.h): ended is "end", or "left" for a drill left with Esc before its end;
// figures lists "key:attempts:misses:timed hits:hundredths" for every key expected, and
// confusions "expected:struck:count" for every key struck in place of another; both are always
// quoted. A history of format 1 has only the first ten columns, and is read as it is, its lines
// "older". Before a result is added to it, it is copied under the header of format 2 and put
// in its place in one step, each of its lines given ended "older" and no figures; a line of
// format 2 always has all thirteen columns, so one cut short is never taken for another.
//
// A line is appended whole or not at all. The reader passes over a line it cannot read, one
// whose figures no drill can give, a line longer than any result makes and a last line left
// without its line break, and never stops at one; a file that does not begin with our header
// is never written, and the student hears of it once a run.
//
// A file is read a piece at a time and each piece is looked at once: its line breaks are found
// in it alone, and only the start of a line running on into the next piece is kept, so that
// the time a reading takes grows with the file's size and its memory does not.
// Layer: coach. Uses lessons/runner.h, lessons/drill_stats.h, keyboard/keys.h,
// student/record.h, platform/files.h, platform/code_page.h, platform/machine.h,
// toolkit/boxes.h, toolkit/screen.h.
#include "coach/history.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "keyboard/keys.h"
#include "lessons/drill_stats.h"
#include "lessons/keystroke_figures.h"
#include "platform/code_page.h"
#include "platform/machine.h"
#include "student/record.h"
#include "toolkit/boxes.h"
#include "toolkit/screen.h"

HistoryState g_history;

namespace {

constexpr const char* HISTORY_EXTENSION = ".csv";
constexpr const char* HISTORY_EOL = "\r\n";
constexpr std::uint32_t HISTORY_NUMBER_MAX = 4000000000u; // larger figures are damage

// The largest figures a result can have; a line with larger ones is damaged. Only figures no
// drill can give are refused: a key may well be charged more errors than it was struck.
constexpr int HISTORY_COUNT_MAX = 32767;         // characters and errors: 16-bit signed counts
constexpr int HISTORY_ACCURACY_MAX = 1000;       // tenths: 100.0 per cent
constexpr int HISTORY_HUNDREDTHS_MAX = 65535;    // a result's time: a 16-bit count
constexpr int HISTORY_WPM_MAX = 999999;          // tenths: the statistics box's 99999.9
constexpr std::uint32_t HISTORY_KEY_STROKES_MAX = 2 * 65535u; // a key's two 16-bit counts
constexpr std::uint32_t HISTORY_KEY_ERRORS_MAX = 65535u;      // a key's 16-bit count
constexpr const char* HISTORY_ENDED = "end";
constexpr const char* HISTORY_LEFT = "left";
constexpr const char* HISTORY_OLDER = "older"; // a line written in format 1
// What a line of format 1 is given when its history is brought to format 2.
constexpr const char* HISTORY_OLDER_COLUMNS = ",older,\"\",\"\"";

constexpr const char* HISTORY_KIND_NAMES[] = {"drill", "timed", "practice", "coach", "guided"};
static_assert(std::size(HISTORY_KIND_NAMES) == static_cast<std::size_t>(HistoryKind::GUIDED) + 1);

constexpr const char* NOTE_FOREIGN = "%s is not a history file of Keyloom;;Your results are not "
                                     "added to it;and the file is left as it is";
constexpr const char* NOTE_FAILED = "Unable to add your result to %s";

// --- writing

// A field as RFC 4180 wants it: quoted, quotes doubled, when it holds a comma, a quote, a line
// break or a blank at either end (which a spreadsheet would drop).
void history_put_field(std::string* line, std::string_view field, bool quote)
{
    quote = quote || field.find_first_of(",\"\r\n") != std::string_view::npos ||
            (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quote) {
        line->append(field);
        return;
    }
    line->push_back('"');
    for (char c : field) {
        if (c == '"')
            line->push_back('"');
        line->push_back(c);
    }
    line->push_back('"');
}

// Tenths (or hundredths, places 2) as a decimal number: 975 and 1 give "97.5".
void history_put_fixed(std::string* line, int value, int places)
{
    int scale = places == 1 ? 10 : 100;
    char text[24];
    std::snprintf(text, sizeof text, ",%d.%0*d", value / scale, places, value % scale);
    line->append(text);
}

std::string history_keys_text(const std::vector<HistoryKey>& keys)
{
    std::string text;
    char group[48];
    for (const HistoryKey& k : keys) {
        std::snprintf(group, sizeof group, "%s%d:%u:%u:%u", text.empty() ? "" : " ", k.key,
                      k.strokes, k.errors, k.hundredths);
        text += group;
    }
    return text;
}

std::string history_figures_text(const std::vector<HistoryFigure>& figures)
{
    std::string text;
    char group[64];
    for (const HistoryFigure& f : figures) {
        std::snprintf(group, sizeof group, "%s%d:%u:%u:%u:%u", text.empty() ? "" : " ", f.key,
                      f.attempts, f.misses, f.timed_hits, f.hit_hundredths);
        text += group;
    }
    return text;
}

std::string history_confusions_text(const std::vector<HistoryConfusion>& confusions)
{
    std::string text;
    char group[48];
    for (const HistoryConfusion& c : confusions) {
        std::snprintf(group, sizeof group, "%s%d:%d:%u", text.empty() ? "" : " ", c.expected,
                      c.struck, c.count);
        text += group;
    }
    return text;
}

// --- reading

// A field of a line, its quotes taken off; false when the line cannot be read there. The field
// is a view into the line, or into scratch when doubled quotes had to be made single.
bool history_take_field(std::string_view line, std::size_t* at, std::string* scratch,
                        std::string_view* field)
{
    std::size_t i = *at;
    if (i >= line.size() || line[i] != '"') {
        std::size_t end = line.find(',', i);
        if (end == std::string_view::npos)
            end = line.size();
        *field = line.substr(i, end - i);
        *at = end;
        return field->find('"') == std::string_view::npos;
    }
    std::size_t close = line.find('"', i + 1);
    if (close == std::string_view::npos)
        return false; // no closing quote: a line cut short
    if (close + 1 >= line.size() || line[close + 1] != '"') {
        *field = line.substr(i + 1, close - i - 1); // the common case: no quote inside
    } else {
        scratch->clear();
        for (++i;; ++i) {
            if (i >= line.size())
                return false;
            if (line[i] == '"') {
                if (i + 1 >= line.size() || line[i + 1] != '"')
                    break;
                ++i;
            }
            scratch->push_back(line[i]);
        }
        close = i;
        *field = *scratch;
    }
    *at = close + 1;
    return *at == line.size() || line[*at] == ',';
}

// Whether the field numbered n is always written quoted: keys, figures and confusions, so that
// a line cut short before one of them is never read as a whole one.
bool history_quoted_field(std::size_t n)
{
    return n == HISTORY_FIELDS_1 - 1 || n == HISTORY_FIELDS - 2 || n == HISTORY_FIELDS - 1;
}

// Splits a line into exactly count fields (HISTORY_FIELDS at most).
bool history_split(std::string_view line, std::size_t count, std::string* scratch,
                   std::string_view* fields)
{
    std::size_t at = 0;
    for (std::size_t n = 0; n < count; ++n) {
        if (n > 0) {
            if (at >= line.size() || line[at] != ',')
                return false;
            ++at;
        }
        if (history_quoted_field(n) && (at >= line.size() || line[at] != '"'))
            return false;
        if (!history_take_field(line, &at, &scratch[n], &fields[n]))
            return false;
    }
    return at == line.size();
}

// Reads the decimal digits at *p (no further than end) into *value, moving *p past them; false
// for none, for more than ten, or for too large a number. The keys field holds some eighty
// numbers a line, so this loop is the reader's hottest: a digit costs a subtraction, a compare
// and a multiply-add (a run of more than ten digits may wrap v, but is refused by its length).
inline bool history_digits(const char** p, const char* end, std::uint32_t* value)
{
    const char* start = *p;
    const char* q = start;
    std::uint64_t v = 0;
    for (; q != end; ++q) {
        auto digit = static_cast<unsigned>(static_cast<unsigned char>(*q)) - unsigned{'0'};
        if (digit > 9)
            break;
        v = v * 10 + digit;
    }
    if (static_cast<std::size_t>(q - start) - 1 >= 10 || v > HISTORY_NUMBER_MAX) // 1 to 10 digits
        return false;
    *p = q;
    *value = static_cast<std::uint32_t>(v);
    return true;
}

// A whole field of digits.
bool history_number(std::string_view text, int* value)
{
    const char* p = text.data();
    const char* end = p + text.size();
    std::uint32_t v = 0;
    if (!history_digits(&p, end, &v) || p != end || v > 0x7FFFFFFF)
        return false;
    *value = static_cast<int>(v);
    return true;
}

// Exactly width digits at p, as a number.
bool history_width_digits(const char* p, int width, int* value)
{
    int v = 0;
    for (int i = 0; i < width; ++i) {
        auto digit = static_cast<unsigned>(static_cast<unsigned char>(p[i])) - unsigned{'0'};
        if (digit > 9)
            return false;
        v = v * 10 + static_cast<int>(digit);
    }
    *value = v;
    return true;
}

// A decimal number of exactly places decimals ("97.5" with 1), as a whole count of them.
bool history_fixed(std::string_view text, int places, int* value)
{
    const char* p = text.data();
    const char* end = p + text.size();
    std::uint32_t whole = 0;
    int part = 0;
    if (!history_digits(&p, end, &whole) || whole > 20000000 || end - p != places + 1 ||
        *p != '.' || !history_width_digits(p + 1, places, &part))
        return false;
    *value = static_cast<int>(whole) * (places == 1 ? 10 : 100) + part;
    return true;
}

// "YYYY-MM-DDTHH:MM:SS", each part in its range.
bool history_time(std::string_view text, HistoryRecord* r)
{
    int parts[6] = {};
    constexpr char AFTER[] = "--T::";
    constexpr int WIDTHS[] = {4, 2, 2, 2, 2, 2};
    constexpr int LOW[] = {1980, 1, 1, 0, 0, 0};
    constexpr int HIGH[] = {9999, 12, 31, 23, 59, 59};
    if (text.size() != 19)
        return false;
    const char* p = text.data();
    for (int i = 0; i < 6; ++i) {
        if (!history_width_digits(p, WIDTHS[i], &parts[i]) || parts[i] < LOW[i] ||
            parts[i] > HIGH[i])
            return false;
        p += WIDTHS[i];
        if (i < 5 && *p++ != AFTER[i])
            return false;
    }
    *r = HistoryRecord{};
    r->year = parts[0];
    r->month = parts[1];
    r->day = parts[2];
    r->hour = parts[3];
    r->minute = parts[4];
    r->second = parts[5];
    return true;
}

bool history_kind(std::string_view text, HistoryKind* kind)
{
    for (std::size_t i = 0; i < std::size(HISTORY_KIND_NAMES); ++i)
        if (text == HISTORY_KIND_NAMES[i]) {
            *kind = static_cast<HistoryKind>(i);
            return true;
        }
    return false;
}

// A ':' at *p, passed over.
bool history_colon(const char** p, const char* end)
{
    if (*p == end || **p != ':')
        return false;
    ++*p;
    return true;
}

// The keys field: groups of four numbers parted by ':', the groups by single blanks. The
// groups are gathered in scratch, which keeps its room from line to line, and copied to keys
// once, so that a record's keys take one allocation of their exact size.
bool history_keys(std::string_view text, std::vector<HistoryKey>* scratch,
                  std::vector<HistoryKey>* keys)
{
    scratch->clear();
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end) {
        if (!scratch->empty() && *p++ != ' ')
            return false;
        // Four plain variables, not an array: each number stays in a register.
        std::uint32_t key = 0, strokes = 0, errors = 0, hundredths = 0;
        if (!history_digits(&p, end, &key) || !history_colon(&p, end) ||
            !history_digits(&p, end, &strokes) || !history_colon(&p, end) ||
            !history_digits(&p, end, &errors) || !history_colon(&p, end) ||
            !history_digits(&p, end, &hundredths) || key >= HISTORY_KEY_MAX)
            return false;
        scratch->push_back(HistoryKey{static_cast<int>(key), strokes, errors, hundredths});
    }
    keys->assign(scratch->begin(), scratch->end());
    return true;
}

// Groups of N numbers parted by ':', the groups by single blanks, each handed to take, which
// says whether the group can be.
template <int N, typename Take>
bool history_groups(std::string_view text, Take take)
{
    const char* p = text.data();
    const char* end = p + text.size();
    bool first = true;
    while (p != end) {
        if (!first && *p++ != ' ')
            return false;
        first = false;
        std::uint32_t v[N] = {};
        for (int i = 0; i < N; ++i)
            if ((i > 0 && !history_colon(&p, end)) || !history_digits(&p, end, &v[i]))
                return false;
        if (!take(v))
            return false;
    }
    return true;
}

// The figures field: a key no more than once, and no more misses than attempts, timed hits
// than hits, or time than timed hits without a pause take.
bool history_figures(std::string_view text, std::vector<HistoryFigure>* figures)
{
    figures->clear();
    bool seen[HISTORY_KEY_MAX] = {};
    return history_groups<5>(text, [&](const std::uint32_t* v) {
        if (v[0] >= HISTORY_KEY_MAX || seen[v[0]] || v[1] == 0 || v[2] > v[1] ||
            v[3] > v[1] - v[2] || v[4] > std::uint64_t{v[3]} * KEYSTROKE_PAUSE)
            return false;
        seen[v[0]] = true;
        figures->push_back(HistoryFigure{static_cast<int>(v[0]), v[1], v[2], v[3], v[4]});
        return true;
    });
}

bool history_confusions(std::string_view text, std::vector<HistoryConfusion>* confusions)
{
    confusions->clear();
    return history_groups<3>(text, [&](const std::uint32_t* v) {
        if (v[0] >= HISTORY_KEY_MAX || v[1] >= HISTORY_KEY_MAX || v[0] == v[1] || v[2] == 0)
            return false;
        confusions->push_back(
            HistoryConfusion{static_cast<int>(v[0]), static_cast<int>(v[1]), v[2]});
        return true;
    });
}

// The three columns of format 2; a line of format 1 (or one written before it) has none.
bool history_take_coach(const std::string_view* f, std::size_t count, HistoryRecord* r)
{
    r->figures.clear();
    r->confusions.clear();
    if (count == HISTORY_FIELDS_1) {
        r->older = true;
        r->left = false;
        return true;
    }
    r->older = f[10] == HISTORY_OLDER;
    r->left = f[10] == HISTORY_LEFT;
    if (r->older)
        return f[11].empty() && f[12].empty();
    return (r->left || f[10] == HISTORY_ENDED) && history_figures(f[11], &r->figures) &&
           history_confusions(f[12], &r->confusions);
}

// The number of fields of a line of a format.
std::size_t history_field_count(int format)
{
    return format == 1 ? HISTORY_FIELDS_1 : HISTORY_FIELDS;
}

// The section from UTF-8; plain ASCII, as every shipped section name is, is taken as it is.
bool history_section(std::string_view text, std::string* section)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return code_page_from_utf8(text, section);
    section->assign(text);
    return true;
}

// Whether a record's figures are ones a result can have: none beyond what the counters behind
// them hold or the statistics box shows, never more errors than characters, and no key timed
// longer than its strokes allow.
bool history_plausible(const HistoryRecord& r)
{
    if (r.characters > HISTORY_COUNT_MAX || r.errors > r.characters ||
        r.accuracy_tenths > HISTORY_ACCURACY_MAX || r.hundredths > HISTORY_HUNDREDTHS_MAX ||
        r.wpm_tenths > HISTORY_WPM_MAX)
        return false;
    for (const HistoryKey& k : r.keys)
        if (k.strokes > HISTORY_KEY_STROKES_MAX || k.errors > HISTORY_KEY_ERRORS_MAX ||
            k.hundredths > std::uint64_t{k.strokes} * KEY_LATENCY_CAP)
            return false;
    return true;
}

// One data line into a record; false when any field cannot be read or the figures cannot be.
bool history_take_line(std::string_view line, int format, std::string* scratch,
                       std::vector<HistoryKey>* key_scratch, HistoryRecord* r)
{
    std::string_view f[HISTORY_FIELDS];
    std::size_t count = history_field_count(format);
    if (!history_split(line, count, scratch, f) || !history_time(f[0], r) ||
        !history_kind(f[1], &r->kind) || !history_section(f[2], &r->section) ||
        !history_number(f[3], &r->number) ||
        !history_number(f[4], &r->characters) || !history_number(f[5], &r->errors) ||
        !history_fixed(f[6], 1, &r->accuracy_tenths) || !history_fixed(f[7], 2, &r->hundredths) ||
        !history_fixed(f[8], 1, &r->wpm_tenths))
        return false;
    if (r->section.find_first_of("\r\n") != std::string::npos)
        return false; // never written: a line break in a section goes out as a blank
    return history_keys(f[9], key_scratch, &r->keys) && history_take_coach(f, count, r) &&
           history_plausible(*r);
}

// A line without the CR of its CR LF.
std::string_view history_strip_cr(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::string history_path()
{
    return student_path(history_file_name(g_student.name).c_str());
}

// Tells the student, once a run, why a result was not kept.
void history_tell(const char* format)
{
    if (g_history.told)
        return;
    g_history.told = true;
    char note[160];
    std::snprintf(note, sizeof note, format, history_file_name(g_student.name).c_str());
    notice_box(note);
}

int history_tenths(float value)
{
    return static_cast<int>(std::lround(static_cast<double>(value) * 10.0));
}

// Takes one line (without its line break; whole false for a last line that had none).
void history_reader_take(HistoryReader* r, std::string_view line, bool whole,
                         std::vector<HistoryRecord>* out)
{
    if (r->first) {
        r->first = false;
        if (line.substr(0, std::strlen(HISTORY_HEADER_STEM)) != HISTORY_HEADER_STEM) {
            r->result.read = HistoryRead::FOREIGN;
            r->done = true;
        } else if (line == HISTORY_HEADER_1) {
            r->format = 1;
        } else if (line != HISTORY_HEADER) {
            r->result.read = HistoryRead::LATER;
            r->done = true;
        }
        return;
    }
    if (line == (r->format == 1 ? HISTORY_COLUMNS_1 : HISTORY_COLUMNS) || (line.empty() && whole))
        return;
    if (whole && history_take_line(line, r->format, r->scratch, &r->key_scratch, &r->record))
        out->push_back(std::move(r->record));
    else
        ++r->result.skipped;
}

// A line found too long, given by its start: a damaged result, or, as the first line, not our
// header (of a later format when it begins as one does).
void history_reader_overlong(HistoryReader* r, std::string_view start)
{
    if (!r->first) {
        ++r->result.skipped;
        return;
    }
    r->first = false;
    r->done = true;
    r->result.read = start.starts_with(HISTORY_HEADER_STEM) ? HistoryRead::LATER
                                                            : HistoryRead::FOREIGN;
}

// Gives up the line whose start is carried and which goes on with more: too long to be ours.
// As the first line, its start (as much as our header's stem takes) tells what it is.
void history_reader_give_up(HistoryReader* r, std::string_view more)
{
    if (r->first)
        r->carry.append(more.substr(0, std::strlen(HISTORY_HEADER_STEM)));
    history_reader_overlong(r, r->carry);
    r->carry.clear();
}

// The start of a line that the piece ends in, kept until its line break comes; once it is too
// long to be ours, it is given up and the rest of the line is passed over as it comes.
void history_reader_hold(HistoryReader* r, std::string_view part)
{
    if (r->overlong)
        return;
    // One byte more than a line may hold: the CR of its CR LF may end a piece.
    if (r->carry.size() + part.size() <= HISTORY_LINE_MAX + 1) {
        r->carry.append(part);
        return;
    }
    // Counted when its line break comes; as the first line, at once.
    r->overlong = true;
    if (r->first)
        history_reader_give_up(r, part);
    r->carry.clear();
}

// A line whose line break has come: the carried start, if any, and its end in this piece.
void history_reader_line(HistoryReader* r, std::string_view end, std::vector<HistoryRecord>* out)
{
    if (r->overlong) {
        r->overlong = false;
        ++r->result.skipped;
        return;
    }
    std::string_view line = end;
    if (!r->carry.empty()) {
        if (r->carry.size() + end.size() > HISTORY_LINE_MAX + 1) {
            history_reader_give_up(r, end);
            return;
        }
        r->carry.append(end);
        line = r->carry;
    }
    line = history_strip_cr(line);
    if (line.size() > HISTORY_LINE_MAX)
        history_reader_overlong(r, line);
    else
        history_reader_take(r, line, true, out);
    r->carry.clear();
}

// The header lines of a history of format 1.
std::string history_head_1()
{
    return std::string(HISTORY_HEADER_1) + HISTORY_EOL + HISTORY_COLUMNS_1 + HISTORY_EOL;
}

// Copies the lines of a history of format 1 that follow its header from the open file to the
// new one, each line given the columns of format 2 as a line written then has none: ended
// "older", no figures. An empty line, and a last line without its line break, are copied as
// they are (the one is passed over by the reader, the other counted as damage, as before).
bool history_copy_rest(DosFile* from, DosFile* to)
{
    std::vector<char> chunk(HISTORY_READ_CHUNK);
    std::string out;
    std::size_t suffix = std::strlen(HISTORY_OLDER_COLUMNS);
    out.reserve(HISTORY_READ_CHUNK + HISTORY_READ_CHUNK / 8);
    bool cr = false;         // a CR was read and not yet copied: it may end the line
    std::size_t length = 0;  // bytes of the line so far, a CR held back not counted
    for (;;) {
        std::size_t n = dos_read(from, chunk.data(), chunk.size());
        if (n == 0)
            break;
        for (std::size_t i = 0; i < n; ++i) {
            char c = chunk[i];
            if (c == '\n') {
                if (length > 0)
                    out.append(HISTORY_OLDER_COLUMNS, suffix);
                out += cr ? "\r\n" : "\n";
                cr = false;
                length = 0;
                continue;
            }
            if (cr) {
                out += '\r';
                ++length;
            }
            cr = c == '\r';
            if (!cr) {
                out += c;
                ++length;
            }
        }
        if (dos_write(to, out.data(), out.size()) != out.size())
            return false;
        out.clear();
    }
    if (cr)
        out += '\r';
    return dos_write(to, out.data(), out.size()) == out.size();
}

// Brings a history of format 1 at path to this format: a copy under the new header lines,
// put in its place in one step, so that a failure anywhere leaves the file as it was. False
// when the file is not of format 1 or the copy could not be made.
bool history_upgrade(const char* path)
{
    std::string old_head = history_head_1();
    DosFile* from = dos_open(path, DosMode::READ_BINARY);
    if (from == nullptr)
        return false;
    std::string begin(old_head.size(), '\0');
    bool ours = dos_read(from, begin.data(), begin.size()) == begin.size() && begin == old_head;
    std::string temp;
    DosFile* to = ours ? dos_create_temp(path, &temp) : nullptr;
    bool done = false;
    if (to != nullptr) {
        std::string head = history_head();
        done = dos_write(to, head.data(), head.size()) == head.size() &&
               history_copy_rest(from, to) && dos_sync(to) == 0;
        done = dos_close(to) == 0 && done;
        done = done && dos_replace(temp.c_str(), path) == 0;
        if (!done)
            dos_remove(temp.c_str());
    }
    dos_close(from);
    return done;
}

} // namespace

void history_reset()
{
    g_history = HistoryState{};
    g_runner_hooks.result = history_take_result;
}

std::string history_file_name(const char* name)
{
    return std::string(name) + HISTORY_EXTENSION;
}

std::string history_head()
{
    return std::string(HISTORY_HEADER) + HISTORY_EOL + HISTORY_COLUMNS + HISTORY_EOL;
}

std::string history_format(const HistoryRecord& r)
{
    std::string line;
    line.reserve(128 + r.keys.size() * 16);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d,%s,", r.year, r.month, r.day,
                  r.hour, r.minute, r.second, HISTORY_KIND_NAMES[static_cast<int>(r.kind)]);
    line += text;
    std::string section = code_page_to_utf8(r.section);
    for (char& c : section)
        if (c == '\r' || c == '\n')
            c = ' '; // a line break would part the record
    history_put_field(&line, section, false);
    std::snprintf(text, sizeof text, ",%d,%d,%d", r.number, r.characters, r.errors);
    line += text;
    history_put_fixed(&line, r.accuracy_tenths, 1);
    history_put_fixed(&line, r.hundredths, 2);
    history_put_fixed(&line, r.wpm_tenths, 1);
    line += ',';
    history_put_field(&line, history_keys_text(r.keys), true);
    line += ',';
    // A line of format 1 brought over keeps saying so, and has no figures to give.
    line += r.older ? HISTORY_OLDER : r.left ? HISTORY_LEFT : HISTORY_ENDED;
    line += ',';
    history_put_field(&line, r.older ? "" : history_figures_text(r.figures), true);
    line += ',';
    history_put_field(&line, r.older ? "" : history_confusions_text(r.confusions), true);
    line += HISTORY_EOL;
    return line;
}

void history_read_piece(HistoryReader* r, std::string_view piece, std::vector<HistoryRecord>* out)
{
    const char* p = piece.data();
    const char* end = p + piece.size();
    while (!r->done && p != end) {
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        if (lf == nullptr) {
            history_reader_hold(r, std::string_view(p, static_cast<std::size_t>(end - p)));
            return;
        }
        const char* at = static_cast<const char*>(lf);
        history_reader_line(r, std::string_view(p, static_cast<std::size_t>(at - p)), out);
        p = at + 1;
    }
}

HistoryParse history_read_end(HistoryReader* r, std::vector<HistoryRecord>* out)
{
    if (r->done)
        return r->result;
    if (r->overlong)
        history_reader_overlong(r, "");
    else if (!r->carry.empty())
        history_reader_take(r, history_strip_cr(r->carry), false, out);
    r->overlong = false;
    r->carry.clear();
    return r->result;
}

HistoryParse history_parse(std::string_view text, std::vector<HistoryRecord>* out)
{
    HistoryReader reader;
    history_read_piece(&reader, text, out);
    return history_read_end(&reader, out);
}

HistoryParse history_load(const char* path, std::vector<HistoryRecord>* out, HistoryStop stop)
{
    DosFile* file = dos_open(path, DosMode::READ_BINARY);
    if (file == nullptr) {
        errno = 0;
        return HistoryParse{};
    }
    HistoryReader reader;
    std::vector<char> chunk(HISTORY_READ_CHUNK);
    for (;;) {
        std::size_t n = dos_read(file, chunk.data(), chunk.size());
        if (n == 0)
            break;
        history_read_piece(&reader, std::string_view(chunk.data(), n), out);
        if (reader.done)
            break;
        // Only a full piece may have more behind it: a short history is never asked about.
        if (n == chunk.size() && stop != nullptr && stop()) {
            reader.result.stopped = true;
            break;
        }
    }
    dos_close(file);
    return reader.result.stopped ? reader.result : history_read_end(&reader, out);
}

bool history_stop_on_esc()
{
    for (KeyCode key = key_poll_now(); key != KEY_NONE; key = key_poll_now())
        if (key == KEY_ESC)
            return true;
    return false;
}

HistoryRecord history_record_of(const LessonResult& result)
{
    MachineDateTime now = machine_now();
    DrillFigures figures =
        drill_figures(result.characters, result.typed_length, result.errors, result.elapsed);
    HistoryRecord r;
    r.year = now.year;
    r.month = now.month;
    r.day = now.day;
    r.hour = now.hour;
    r.minute = now.minute;
    r.second = now.second;
    r.kind = result.kind == LessonResultKind::TIMED      ? HistoryKind::TIMED
             : result.kind == LessonResultKind::PRACTICE ? HistoryKind::PRACTICE
                                                         : HistoryKind::DRILL;
    r.section = result.section != nullptr ? result.section : "";
    r.number = result.number;
    r.characters = result.characters < 0 ? 0 : result.characters;
    r.errors = result.errors < 0 ? 0 : result.errors;
    r.accuracy_tenths = history_tenths(figures.accuracy < 0 ? 0.0f : figures.accuracy);
    r.hundredths = result.elapsed;
    r.wpm_tenths = history_tenths(drill_wpm_shown(figures)); // the figure the box showed
    r.keys.reserve(result.key_count);
    for (int i = 0; i < result.key_count; ++i) {
        const ResultKey& k = result.keys[i];
        r.keys.push_back(HistoryKey{k.key, k.strokes, k.errors, k.hundredths});
    }
    const KeystrokeFigures& taken = result.keystrokes;
    r.left = taken.left;
    for (int key = 0; key < KEYSTROKE_KEY_MAX && key < HISTORY_KEY_MAX; ++key) {
        const KeystrokeKey& k = taken.keys[key];
        if (k.attempts > 0)
            r.figures.push_back(
                HistoryFigure{key, k.attempts, k.misses, k.timed_hits, k.hit_hundredths});
    }
    for (int i = 0; i < taken.confusion_count && i < KEYSTROKE_CONFUSIONS; ++i) {
        const KeystrokeConfusion& c = taken.confusions[i];
        if (c.expected >= 0 && c.expected < HISTORY_KEY_MAX && c.struck >= 0 &&
            c.struck < HISTORY_KEY_MAX && c.expected != c.struck)
            r.confusions.push_back(HistoryConfusion{c.expected, c.struck, c.count});
    }
    return r;
}

DosAppend history_append(const HistoryRecord& record)
{
    std::string path = history_path();
    std::string line = history_format(record);
    DosAppend done = dos_append_line(path.c_str(), history_head(), line);
    if (done == DosAppend::FOREIGN && history_upgrade(path.c_str()))
        done = dos_append_line(path.c_str(), history_head(), line);
    errno = 0;
    return done;
}

void history_keep(const HistoryRecord& record)
{
    if (g_student.name[0] == '\0')
        return; // nobody signed in (the lesson checker's runs): nowhere to keep it
    DosAppend done = history_append(record);
    if (done == DosAppend::FOREIGN)
        history_tell(NOTE_FOREIGN);
    else if (done == DosAppend::FAILED)
        history_tell(NOTE_FAILED);
}

void history_take_result(const LessonResult& result)
{
    if (g_student.name[0] != '\0')
        history_keep(history_record_of(result));
}
