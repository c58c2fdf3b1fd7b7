// The student record and its profile file.
//
// The record is the first 10216 bytes of the work area and is stored byte for byte as the
// profile file "<name>.pro". Numbers are little-endian and read and written a byte at a time,
// because the statistics table starts at the odd offset 39 and none of its fields is aligned:
//
//   0   last lesson, 16-bit signed (-1 none, 0 tutorial, 1 to 11 lessons)
//   2   date text (15 bytes)   17 weekday text (10)   27 time text (9)   36 "AM"/"PM" (3)
//   39  12 lesson slots of 848 bytes: 53 key records of 16 bytes each, in the order of the
//       main key table (finger, shifted strokes, unshifted strokes, shifted time 32-bit,
//       unshifted time 32-bit, errors)
//
// A record read from disk is trusted for nothing: its texts are read up to their zero or the
// end of their field, and its last lesson is folded into -1 ... 11 before it picks a slot or a
// section. Saving writes a new temporary file of an unguessable name beside the profile and
// moves it over the old one only once it is complete and on the disk, so no failure or
// interruption can leave half a profile behind, and no link planted in the directory is ever
// written through.
#include "student/record.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "keyboard/keys.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "student/lesson_place.h"
#include "toolkit/boxes.h"
#include "toolkit/settings.h"

StudentFile g_student;

namespace {

constexpr const char* MONTH_NAMES[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* WEEKDAY_NAMES[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
constexpr int MONTH_DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
static_assert(std::size(MONTH_NAMES) == 12 && std::size(MONTH_DAYS) == 12);

// Sizes of the four text fields, each including its terminating zero.
constexpr std::size_t DATE_FIELD = RECORD_WEEKDAY - RECORD_DATE;    // 15
constexpr std::size_t WEEKDAY_FIELD = RECORD_TIME - RECORD_WEEKDAY; // 10
constexpr std::size_t TIME_FIELD = RECORD_AMPM - RECORD_TIME;       // 9
constexpr std::size_t AMPM_FIELD = RECORD_STATS - RECORD_AMPM;      // 3
static_assert(RECORD_STATS + LESSON_SLOTS * LESSON_SLOT_SIZE + 1 == STUDENT_RECORD_SIZE);
static_assert(RECORD_STATS == STATISTICS_OFFSET);

std::uint16_t record_get16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t record_get32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void record_put16(std::uint8_t* p, std::uint16_t value)
{
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

void record_put32(std::uint8_t* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

bool record_leap_year(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int record_month_days(int year, int month)
{
    return month == 2 && record_leap_year(year) ? 29 : MONTH_DAYS[month - 1];
}

// Copies text into a field of size bytes: cut to size - 1 characters, zero-filled after it so
// that the file holds no stray bytes of an earlier stamp.
void record_put_text(std::uint8_t* field, std::size_t size, const char* text)
{
    std::size_t n = std::strlen(text);
    if (n > size - 1)
        n = size - 1;
    std::memcpy(field, text, n);
    std::memset(field + n, 0, size - n);
}

// Writes the whole record to the new temporary file, puts it on the disk and closes it; false
// when any byte did not reach it.
bool record_write_temp(DosFile* file, const std::uint8_t* record)
{
    if (file == nullptr)
        return false;
    bool written = dos_write(file, record, STUDENT_RECORD_SIZE) == STUDENT_RECORD_SIZE;
    written = dos_sync(file) == 0 && written;
    written = dos_close(file) == 0 && written;
    return written;
}

// The save itself; quiet when no box may wait for a key (the terminal is going away).
int record_save(std::uint8_t* record, bool quiet)
{
    if (g_student.file_name[0] == '\0')
        return -1; // nobody has signed in: there is no profile to write
    stamp_last_access(record);
    std::string path = student_path(g_student.file_name);
    // What an interrupted save left goes first: on a full disk it may be the room needed.
    dos_remove_temp_leftovers(path.c_str());
    std::string temp;
    bool saved = record_write_temp(dos_create_temp(path.c_str(), &temp), record);
    if (saved && g_student.before_replace != nullptr)
        g_student.before_replace();
    saved = saved && dos_replace(temp.c_str(), path.c_str()) == 0;
    if (saved)
        return 0;
    if (!temp.empty())
        dos_remove(temp.c_str()); // the old profile, if any, is still as it was
    if (!quiet) {
        char message[64];
        std::snprintf(message, sizeof message, "Unable to save %s", g_student.file_name);
        error_box(message);
    }
    return -1;
}

} // namespace

void student_reset()
{
    g_student = StudentFile{};
}

std::string student_path(const char* file_name)
{
    return g_student.folder + file_name;
}

void init_student_record(std::uint8_t* record)
{
    g_lesson.index = -1;
    record_set_last_lesson(record, -1);
    record[RECORD_DATE] = 0;
    record[RECORD_TIME] = 0;
    std::memset(record + RECORD_STATS, 0, LESSON_SLOTS * LESSON_SLOT_SIZE);
}

bool load_student_record(std::uint8_t* record)
{
    DosFile* file = dos_open(student_path(g_student.file_name).c_str(), DosMode::READ_BINARY);
    if (file == nullptr)
        return false;
    // A short file leaves the rest of the record as initialised.
    dos_read(file, record, STUDENT_RECORD_SIZE);
    dos_close(file);
    return true;
}

int weekday_of(int year, int month, int day)
{
    if (month < 1 || month > 12)
        return 0;
    long days = 2; // 1 January 1980 was a Tuesday
    for (int y = 1980; y < year; ++y)
        days += record_leap_year(y) ? 366 : 365;
    for (int y = year; y < 1980; ++y) // a clock set before 1980 counts backwards
        days -= record_leap_year(y) ? 366 : 365;
    for (int m = 1; m < month; ++m)
        days += record_month_days(year, m);
    days += day - 1;
    int weekday = static_cast<int>(days % 7);
    return weekday < 0 ? weekday + 7 : weekday;
}

AccessStamp make_access_stamp(int year, int month, int day, int hour, int minute, int second)
{
    AccessStamp stamp{};
    const char* month_name = month >= 1 && month <= 12 ? MONTH_NAMES[month - 1] : "???";
    std::snprintf(stamp.date, sizeof stamp.date, "%s %2d, %04d", month_name, day % 100,
                  year % 10000);
    std::snprintf(stamp.weekday, sizeof stamp.weekday, "%s",
                  WEEKDAY_NAMES[weekday_of(year, month, day)]);
    // The clock gives 0-23, 0-59, 0-59; anything else is folded into range.
    unsigned h = static_cast<unsigned>(hour) % 24u;
    unsigned m = static_cast<unsigned>(minute) % 60u;
    unsigned s = static_cast<unsigned>(second) % 60u;
    // Midnight to 00:59:59 keeps the hour 00; noon to 12:59:59 keeps 12.
    if (h > 12)
        std::snprintf(stamp.time, sizeof stamp.time, "%2u:%02u:%02u", h - 12, m, s);
    else
        std::snprintf(stamp.time, sizeof stamp.time, "%02u:%02u:%02u", h, m, s);
    std::snprintf(stamp.ampm, sizeof stamp.ampm, "%s", h >= 12 ? "PM" : "AM");
    return stamp;
}

void stamp_last_access(std::uint8_t* record)
{
    MachineDateTime now = machine_now();
    AccessStamp stamp =
        make_access_stamp(now.year, now.month, now.day, now.hour, now.minute, now.second);
    record_put_text(record + RECORD_DATE, DATE_FIELD, stamp.date);
    record_put_text(record + RECORD_WEEKDAY, WEEKDAY_FIELD, stamp.weekday);
    record_put_text(record + RECORD_TIME, TIME_FIELD, stamp.time);
    record_put_text(record + RECORD_AMPM, AMPM_FIELD, stamp.ampm);
}

int save_student_record(std::uint8_t* record)
{
    return record_save(record, false);
}

int save_student_record_quiet(std::uint8_t* record)
{
    return record_save(record, true);
}

void record_lesson_statistics(std::uint8_t* record, std::uint8_t* stats)
{
    std::int16_t lesson = g_lesson.index;
    if (lesson < 0 || lesson >= LESSON_SLOTS)
        return; // -1: not recorded; the keystrokes stay in the key table
    record_set_last_lesson(record, lesson);
    record_lesson_attempt(record, stats);
}

void record_lesson_attempt(std::uint8_t* record, std::uint8_t* stats)
{
    std::int16_t lesson = g_lesson.index;
    if (lesson < 0 || lesson >= LESSON_SLOTS)
        return;
    for (int i = 0; i < MAIN_KEY_COUNT; ++i) {
        const KeyEntry& key = g_main_keys[i];
        KeyRecord value;
        value.finger = key.finger;
        value.shifted_strokes = key.shifted_strokes;
        value.unshifted_strokes = key.unshifted_strokes;
        value.shifted_time = key.shifted_time;
        value.unshifted_time = key.unshifted_time;
        value.errors = key.errors;
        record_set_key(stats, lesson, i, value);
    }
    save_student_record(record);
    clear_key_statistics();
}

std::int16_t record_last_lesson(const std::uint8_t* record)
{
    return static_cast<std::int16_t>(record_get16(record + RECORD_LAST_LESSON));
}

int record_course_position(const std::uint8_t* record)
{
    int lesson = record_last_lesson(record);
    if (lesson < -1)
        return -1;
    return lesson >= LESSON_SLOTS ? LESSON_SLOTS - 1 : lesson;
}

void record_set_last_lesson(std::uint8_t* record, std::int16_t lesson)
{
    record_put16(record + RECORD_LAST_LESSON, static_cast<std::uint16_t>(lesson));
}

KeyRecord record_key(const std::uint8_t* stats, int slot, int key)
{
    KeyRecord value;
    if (slot < 0 || slot >= LESSON_SLOTS || key < 0 || key >= MAIN_KEY_COUNT)
        return value;
    const std::uint8_t* p = stats + slot * LESSON_SLOT_SIZE + key * KEY_RECORD_SIZE;
    value.finger = record_get16(p);
    value.shifted_strokes = record_get16(p + 2);
    value.unshifted_strokes = record_get16(p + 4);
    value.shifted_time = record_get32(p + 6);
    value.unshifted_time = record_get32(p + 10);
    value.errors = record_get16(p + 14);
    return value;
}

void record_set_key(std::uint8_t* stats, int slot, int key, const KeyRecord& value)
{
    if (slot < 0 || slot >= LESSON_SLOTS || key < 0 || key >= MAIN_KEY_COUNT)
        return;
    std::uint8_t* p = stats + slot * LESSON_SLOT_SIZE + key * KEY_RECORD_SIZE;
    record_put16(p, value.finger);
    record_put16(p + 2, value.shifted_strokes);
    record_put16(p + 4, value.unshifted_strokes);
    record_put32(p + 6, value.shifted_time);
    record_put32(p + 10, value.unshifted_time);
    record_put16(p + 14, value.errors);
}

std::string record_text(const std::uint8_t* record, std::size_t field)
{
    std::size_t size = field == RECORD_DATE      ? DATE_FIELD
                       : field == RECORD_WEEKDAY ? WEEKDAY_FIELD
                       : field == RECORD_TIME    ? TIME_FIELD
                       : field == RECORD_AMPM    ? AMPM_FIELD
                                                 : 0;
    const char* text = reinterpret_cast<const char*>(record + field);
    std::size_t n = 0;
    while (n < size && text[n] != '\0')
        ++n;
    return std::string(text, n);
}

std::string record_access_iso(const std::uint8_t* record)
{
    std::string date = record_text(record, RECORD_DATE);
    std::string time = record_text(record, RECORD_TIME);
    std::string ampm = record_text(record, RECORD_AMPM);
    // "Mar  5, 2026", "01:05:07" or " 1:05:07", "AM" or "PM"; %n makes sure nothing follows.
    char month_name[4] = {};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0, end = 0;
    if (std::sscanf(date.c_str(), "%3c %2d, %4d%n", month_name, &day, &year, &end) != 3 ||
        static_cast<std::size_t>(end) != date.size() || date.size() != 12)
        return "";
    end = 0;
    if (std::sscanf(time.c_str(), "%2d:%2d:%2d%n", &hour, &minute, &second, &end) != 3 ||
        static_cast<std::size_t>(end) != time.size() || time.size() != 8)
        return "";
    int month = 0;
    for (int m = 0; m < 12 && month == 0; ++m)
        month = std::strcmp(month_name, MONTH_NAMES[m]) == 0 ? m + 1 : 0;
    bool pm = ampm == "PM";
    if (month == 0 || (!pm && ampm != "AM") || day < 1 || day > record_month_days(year, month) ||
        year < 0 || hour < 0 || hour > 12 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || (pm && hour == 0))
        return "";
    // The stamp keeps 00 for the hour after midnight and 12 for the hour after noon; a "12 AM"
    // of another writer is midnight all the same.
    if (pm && hour < 12)
        hour += 12;
    else if (!pm && hour == 12)
        hour = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return text;
}
