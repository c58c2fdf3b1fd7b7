// The student record and its profile file: 10216 bytes, stored byte for byte as they lie in
// the work area. Offsets (little-endian numbers): 0 last lesson (16-bit signed), 2 date text
// (15), 17 weekday text (10), 27 time text (9), 36 AM/PM (3), 39 the statistics table of
// 12 lesson slots of 53 key records of 16 bytes (finger, shifted strokes, unshifted strokes,
// shifted time 32-bit, unshifted time 32-bit, errors).
// Layer: student. Uses toolkit/settings.h, platform/files.h, keyboard/keys.h,
// student/lesson_place.h (the section being run).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::size_t RECORD_LAST_LESSON = 0;
constexpr std::size_t RECORD_DATE = 2;
constexpr std::size_t RECORD_WEEKDAY = 17;
constexpr std::size_t RECORD_TIME = 27;
constexpr std::size_t RECORD_AMPM = 36;
constexpr std::size_t RECORD_STATS = 39;
constexpr int LESSON_SLOTS = 12;
constexpr std::size_t KEY_RECORD_SIZE = 16;
constexpr std::size_t LESSON_SLOT_SIZE = 53 * KEY_RECORD_SIZE; // 848

// One key record of a lesson slot, unpacked.
struct KeyRecord {
    std::uint16_t finger = 0;
    std::uint16_t shifted_strokes = 0;
    std::uint16_t unshifted_strokes = 0;
    std::uint32_t shifted_time = 0;
    std::uint32_t unshifted_time = 0;
    std::uint16_t errors = 0;
};

// The texts of the last access.
struct AccessStamp {
    char date[16];
    char weekday[10];
    char time[9];
    char ampm[3];
};

struct StudentFile {
    char name[9] = {};       // as typed at sign-in
    char file_name[13] = {}; // the name followed by ".pro"
    // The folder of the profiles, the lock file and the options files, as a host path ending
    // in '/'; empty for the current directory.
    std::string folder;
    // The keyboard start-up was asked for (--keyboard, else KEYLOOM_KEYBOARD), by its name;
    // empty when neither named one. The sign-in makes it the student's choice.
    std::string keyboard_asked;
    // Tests: called during a save once the temporary file is complete, before it replaces
    // the profile (an interruption there must leave the old profile as it was).
    void (*before_replace)() = nullptr;
};

extern StudentFile g_student;

// Forgets the signed-in name and the test hook (tests).
void student_reset();
// Where a file of the profile folder is: the folder followed by the name.
std::string student_path(const char* file_name);
// Prepares a fresh record: lesson index and last lesson -1, empty texts, all slots zero.
void init_student_record(std::uint8_t* record);
// Reads the profile file into the record; true when it was found.
bool load_student_record(std::uint8_t* record);
// Fills the four text fields from date and time values.
AccessStamp make_access_stamp(int year, int month, int day, int hour, int minute, int second);
// The weekday (0 Sunday) of a date, reckoned from 1 January 1980.
int weekday_of(int year, int month, int day);
// Fills the four text fields from the system clock.
void stamp_last_access(std::uint8_t* record);
// Stamps and writes the record; 0, or -1 when the save failed (the error box has told).
int save_student_record(std::uint8_t* record);
// The same without any box, for a shutdown the host asked for (no key may be waited for).
int save_student_record_quiet(std::uint8_t* record);
// Copies the main key table into the slot of the lesson index, saves, clears the key table.
void record_lesson_statistics(std::uint8_t* record, std::uint8_t* stats);
// The same without moving the last lesson: a lesson taken but not counted as done.
void record_lesson_attempt(std::uint8_t* record, std::uint8_t* stats);
// The record's last lesson, read as stored.
std::int16_t record_last_lesson(const std::uint8_t* record);
// The last lesson folded into -1 ... 11: below -1 counts as none, above 11 as the whole course.
int record_course_position(const std::uint8_t* record);
void record_set_last_lesson(std::uint8_t* record, std::int16_t lesson);
// One key record of a slot; slots and keys outside the table read as zero and are never written.
KeyRecord record_key(const std::uint8_t* stats, int slot, int key);
void record_set_key(std::uint8_t* stats, int slot, int key, const KeyRecord& value);
// A text field (RECORD_DATE, RECORD_WEEKDAY, RECORD_TIME, RECORD_AMPM) up to its zero or the
// end of the field, whichever comes first.
std::string record_text(const std::uint8_t* record, std::size_t field);
// The last access as "YYYY-MM-DDTHH:MM:SS" (24-hour clock), read back from the texts
// make_access_stamp writes; empty when they do not read as a real date and time.
std::string record_access_iso(const std::uint8_t* record);
