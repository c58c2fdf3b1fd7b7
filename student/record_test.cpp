// Tests of the student record: the access stamp texts and the weekday reckoning, the byte
// layout of the profile, loading short and missing files, and saving that never loses the old
// profile (a directory that refuses the file, a save interrupted before the replace).
#include "student/record.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "help/critical.h"
#include "keyboard/keys.h"
#include "lessons/lesson_file.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

// One row drives two tests: the forward one compares the four texts, the other feeds them to
// record_access_iso and expects the same numbers back. A row therefore has to be a real date and
// time.
struct StampCase {
    int year, month, day, hour, minute, second;
    const char* date;
    const char* weekday;
    const char* time;
    const char* ampm;
};

// The rows pin the uneven padding: hour 13 becomes " 1" with a space, while morning hour 9 becomes
// "09" with a zero. Hour 0 stays "00" with AM, hour 12 stays "12" with PM, and a one-digit day is
// padded with a space. The row for 1 March 2100 comes out a day late if 2100 is taken for a leap
// year.
constexpr StampCase STAMP_CASES[] = {
    {1988, 3,  5,  13, 5,  7,  "Mar  5, 1988", "Saturday", " 1:05:07", "PM"},
    {1988, 11, 25, 0,  30, 0,  "Nov 25, 1988", "Friday",   "00:30:00", "AM"},
    {1988, 3,  5,  12, 0,  0,  "Mar  5, 1988", "Saturday", "12:00:00", "PM"},
    {1988, 3,  5,  9,  5,  7,  "Mar  5, 1988", "Saturday", "09:05:07", "AM"},
    {1988, 3,  5,  23, 59, 59, "Mar  5, 1988", "Saturday", "11:59:59", "PM"},
    {1980, 1,  1,  0,  0,  0,  "Jan  1, 1980", "Tuesday",  "00:00:00", "AM"},
    {2000, 2,  29, 12, 59, 59, "Feb 29, 2000", "Tuesday",  "12:59:59", "PM"},
    {2100, 3,  1,  1,  0,  0,  "Mar  1, 2100", "Monday",   "01:00:00", "AM"},
    {2026, 1,  1,  9,  0,  0,  "Jan  1, 2026", "Thursday", "09:00:00", "AM"},
};

TEST(AccessStamp, DateWeekdayAndTwelveHourTime)
{
    for (const StampCase& c : STAMP_CASES) {
        SCOPED_TRACE(c.date);
        // Four rows share the date of 5 March 1988, so the date alone would not tell which one
        // failed.
        SCOPED_TRACE(c.time);
        AccessStamp s = make_access_stamp(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_STREQ(s.date, c.date);
        EXPECT_STREQ(s.weekday, c.weekday);
        EXPECT_STREQ(s.time, c.time);
        EXPECT_STREQ(s.ampm, c.ampm);
    }
}

// Every stamp the clock can give reads back as the time it was made from, on a 24-hour clock.
TEST(AccessStamp, ReadsBackInTheHistorysForm)
{
    // The weekday field stays zero throughout, so reading back cannot depend on it. One record
    // serves all rows because the copies below overwrite the date, time and AM/PM fields in full.
    std::vector<std::uint8_t> record(STUDENT_RECORD_SIZE);
    for (const StampCase& c : STAMP_CASES) {
        AccessStamp s = make_access_stamp(c.year, c.month, c.day, c.hour, c.minute, c.second);
        // The date array has 16 bytes but its field only 15. Copying the last byte too would land
        // on offset 17, the first byte of the weekday. The text of 12 characters and its zero
        // still fit.
        std::memcpy(record.data() + RECORD_DATE, s.date, sizeof s.date - 1);
        std::memcpy(record.data() + RECORD_TIME, s.time, sizeof s.time);
        std::memcpy(record.data() + RECORD_AMPM, s.ampm, sizeof s.ampm);
        char want[24];
        std::snprintf(want, sizeof want, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day,
                      c.hour, c.minute, c.second);
        // For the first row, " 1:05:07" with "PM" has to come back as "1988-03-05T13:05:07".
        EXPECT_EQ(record_access_iso(record.data()), want) << c.date << " " << c.time << c.ampm;
    }
}

// Texts of a hand-edited or foreign profile that are no date and time give nothing.
TEST(AccessStamp, TextsThatAreNoTimeReadAsNone)
{
    struct Case {
        const char* date;
        const char* time;
        const char* ampm;
        const char* iso;
    };
    // The reader takes "12" with AM as hour 0, although make_access_stamp writes midnight as "00".
    // Otherwise it is strict: "00" with PM, an hour of one character, a character after the year,
    // and month or AM/PM texts in the wrong letter case all give an empty result.
    const Case cases[] = {
        {"Mar  5, 2026", "12:30:00", "AM", "2026-03-05T00:30:00"}, // midnight as others write it
        {"", "", "", ""},                                          // a new student's record
        {"Feb 29, 2025", "01:00:00", "AM", ""},                    // no such day
        {"Mar 32, 2026", "01:00:00", "AM", ""},
        {"Foo  5, 2026", "01:00:00", "AM", ""},
        {"mar  5, 2026", "01:00:00", "AM", ""},
        {"Mar  5, 2026x", "01:00:00", "AM", ""},
        {"Mar  5,2026", "01:00:00", "AM", ""},
        {"Mar  5, 2026", "13:00:00", "PM", ""},
        {"Mar  5, 2026", "00:00:00", "PM", ""},
        {"Mar  5, 2026", "01:60:00", "AM", ""},
        {"Mar  5, 2026", "-1:00:00", "AM", ""},
        {"Mar  5, 2026", "1:00:00", "AM", ""},
        {"Mar  5, 2026", "01:00:00", "pm", ""},
        {"Mar  5, 2026", "01:00:00", "", ""},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps an earlier text from showing through. "Mar  5,2026"
        // written over "Mar  5, 2026x" would otherwise end in a stray "6x".
        std::vector<std::uint8_t> record(STUDENT_RECORD_SIZE);
        // The copy leaves out the terminating zero; the zero-filled record supplies it.
        std::memcpy(record.data() + RECORD_DATE, c.date, std::strlen(c.date));
        std::memcpy(record.data() + RECORD_TIME, c.time, std::strlen(c.time));
        std::memcpy(record.data() + RECORD_AMPM, c.ampm, std::strlen(c.ampm));
        EXPECT_EQ(record_access_iso(record.data()), c.iso) << c.date << "|" << c.time << "|"
                                                            << c.ampm;
    }
}

struct WeekdayCase {
    int year, month, day;
    int weekday; // 0 Sunday
};

// The first rows can be checked by hand: 1 January 1980 is a Tuesday (2), and the 366 days of that
// leap year are 52 weeks and 2 days, so 1 January 1981 is 4. The rows before 1980 need a negative
// day count folded into 0 to 6. The neighbouring days in 2000 and 2100 show that 2000 has a 29
// February and 2100 has none.
constexpr WeekdayCase WEEKDAY_CASES[] = {
    {1980, 1,  1,  2},
    {1980, 12, 31, 3},
    {1981, 1,  1,  4},
    {1988, 3,  5,  6},
    {1900, 3,  1,  4},
    {1979, 12, 31, 1},
    {2000, 2,  29, 2},
    {2000, 3,  1,  3},
    {2100, 2,  28, 0},
    {2100, 3,  1,  1},
    {2107, 12, 31, 6},
};

TEST(AccessStamp, WeekdayReckonedFrom1980WithLeapRules)
{
    for (const WeekdayCase& c : WEEKDAY_CASES) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        EXPECT_EQ(weekday_of(c.year, c.month, c.day), c.weekday);
    }
}

// The names in the directory, sorted.
std::vector<std::string> dir_entries(const TempDir& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, so sorting is what lets tests compare whole
    // lists. The order is by byte: capitals come before small letters, and "ann.$$$" before
    // "ann.pro".
    std::sort(names.begin(), names.end());
    return names;
}

std::uint16_t bytes16(const std::uint8_t* p)
{
    // Built from single bytes so that the check does not lean on record_last_lesson: 03 02 gives
    // 0x03 | 0x02 << 8 = 0x0203.
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Both pointers refer to the global program state and own nothing. The statistics table lies
// inside the record, so a write through stats shows up in record_bytes.
class RecordTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        record = g_program.student_record;
        stats = g_program.stats_table;
    }
    // The record as the bytes a profile file holds.
    std::string record_bytes() const
    {
        // The explicit length matters: the record is full of zero bytes, and a plain C string
        // would stop at the first.
        return std::string(reinterpret_cast<const char*>(record), STUDENT_RECORD_SIZE);
    }
    std::uint8_t* record = nullptr;
    std::uint8_t* stats = nullptr;
};

TEST_F(RecordTest, KeyRecordsSitLittleEndianAtTheirUnalignedOffsets)
{
    // After the finger, the bytes 01 to 0E occur once each, so a swapped field or a wrong byte
    // order changes the result.
    KeyRecord value{9, 0x0102, 0x0304, 0x05060708, 0x090A0B0C, 0x0D0E};
    record_set_key(stats, 11, 52, value);
    // Slot 11, key 52: 39 + 11 * 848 + 52 * 16 = 10199 in the record; 10215 stays unused.
    const std::uint8_t expected[16] = {9,    0,    0x02, 0x01, 0x04, 0x03, 0x08, 0x07,
                                       0x06, 0x05, 0x0C, 0x0B, 0x0A, 0x09, 0x0E, 0x0D};
    // Written through stats but compared through record, which also proves that the table starts
    // at offset 39.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record + 10199), 16),
              std::string(reinterpret_cast<const char*>(expected), 16));
    EXPECT_EQ(record[10215], 0);
    KeyRecord back = record_key(stats, 11, 52);
    EXPECT_EQ(back.finger, 9);
    EXPECT_EQ(back.shifted_strokes, 0x0102);
    EXPECT_EQ(back.unshifted_strokes, 0x0304);
    EXPECT_EQ(back.shifted_time, 0x05060708u);
    EXPECT_EQ(back.unshifted_time, 0x090A0B0Cu);
    EXPECT_EQ(back.errors, 0x0D0E);

    record_set_last_lesson(record, -1);
    EXPECT_EQ(record[0], 0xFF);
    EXPECT_EQ(record[1], 0xFF);
    record_set_last_lesson(record, 0x0203);
    EXPECT_EQ(bytes16(record), 0x0203);
    EXPECT_EQ(record_last_lesson(record), 0x0203);
}

TEST_F(RecordTest, SlotsAndKeysOutsideTheTableAreNeverTouched)
{
    // Key 53 of slot 0 would fall at 53 * 16 = 848, which is key 0 of slot 1. That is still inside
    // the table, so the keys need a bound of their own, and comparing the whole record reveals a
    // stray write there.
    std::string before = record_bytes();
    KeyRecord value{1, 2, 3, 4, 5, 6};
    record_set_key(stats, 12, 0, value);
    record_set_key(stats, -1, 0, value);
    record_set_key(stats, 0, 53, value);
    EXPECT_EQ(record_bytes(), before);
    EXPECT_EQ(record_key(stats, 12, 0).finger, 0);
}

TEST_F(RecordTest, LastLessonOutsideTheCourseIsFoldedIntoIt)
{
    // The values include both ends of the 16-bit range and the nearest ones outside the course, -2
    // and 12.
    const std::pair<int, int> cases[] = {
        {-1,     -1},
        {-2,     -1},
        {-32768, -1},
        {0,      0 },
        {11,     11},
        {12,     11},
        {32767,  11}
    };
    for (auto [stored, position] : cases) {
        SCOPED_TRACE(stored);
        record_set_last_lesson(record, static_cast<std::int16_t>(stored));
        EXPECT_EQ(record_course_position(record), position);
    }
}

TEST_F(RecordTest, InitClearsLessonTextsAndSlotsOnly)
{
    // A non-zero fill tells bytes that were cleared from bytes that were never touched.
    std::memset(record, 0x5A, STUDENT_RECORD_SIZE);
    g_lesson.index = 4;
    init_student_record(record);
    EXPECT_EQ(g_lesson.index, -1);
    EXPECT_EQ(record_last_lesson(record), -1);
    EXPECT_EQ(record[RECORD_DATE], 0);
    EXPECT_EQ(record[RECORD_TIME], 0);
    EXPECT_EQ(record[RECORD_WEEKDAY], 0x5A); // weekday, AM/PM and byte 10215 are left alone
    EXPECT_EQ(record[RECORD_AMPM], 0x5A);
    EXPECT_EQ(record[10215], 0x5A);
    for (std::size_t i = RECORD_STATS; i < 10215; ++i)
        ASSERT_EQ(record[i], 0) << "byte " << i;
}

TEST_F(RecordTest, LoadReadsWhatTheFileHoldsAndLeavesTheRestAsInitialised)
{
    TempDir dir;
    init_student_record(record);
    std::snprintf(g_student.file_name, sizeof g_student.file_name, "ann.pro");
    EXPECT_FALSE(load_student_record(record));
    EXPECT_EQ(record_last_lesson(record), -1);

    // The length of 5 keeps the embedded zero. Bytes 03 00 are lesson 3 and "Mar" starts at offset
    // 2; the file ends there, so the text is closed by the zero already in the record at byte 5.
    dir.write("ann.pro", std::string("\x03\x00Mar", 5));
    EXPECT_TRUE(load_student_record(record));
    EXPECT_EQ(record_last_lesson(record), 3);
    EXPECT_EQ(record_text(record, RECORD_DATE), "Mar");
    EXPECT_EQ(record_key(stats, 0, 0).finger, 0);
}

TEST_F(RecordTest, TextFieldsEndAtTheirFieldWhenTheZeroIsMissing)
{
    // Fills offsets 2 to 38, the four fields end to end (15 + 10 + 9 + 3 = 37 bytes), so no zero
    // stops a read from running into the next field.
    std::memset(record + RECORD_DATE, 'x', RECORD_STATS - RECORD_DATE);
    EXPECT_EQ(record_text(record, RECORD_DATE), std::string(15, 'x'));
    EXPECT_EQ(record_text(record, RECORD_WEEKDAY), std::string(10, 'x'));
    EXPECT_EQ(record_text(record, RECORD_TIME), std::string(9, 'x'));
    EXPECT_EQ(record_text(record, RECORD_AMPM), std::string(3, 'x'));
}

TEST_F(RecordTest, SaveWritesTheWholeRecordStampedFromTheClock)
{
    TempDir dir;
    init_student_record(record);
    std::snprintf(g_student.file_name, sizeof g_student.file_name, "ann.pro");
    // Saving takes its stamp from the clock, so the virtual clock is set to make the texts
    // predictable.
    g_virtual.start.year = 1988;
    g_virtual.start.month = 3;
    g_virtual.start.day = 5;
    g_virtual.start.hour = 13;
    g_virtual.start.minute = 5;
    g_virtual.start.second = 7;
    ASSERT_EQ(save_student_record(record), 0);
    std::string file = dir.read("ann.pro");
    ASSERT_EQ(file.size(), STUDENT_RECORD_SIZE);
    // The save stamps the record in memory as well as the file, so the two still match afterwards.
    EXPECT_EQ(file, record_bytes());
    EXPECT_EQ(file.substr(0, 2), std::string("\xFF\xFF", 2));
    EXPECT_EQ(record_text(record, RECORD_DATE), "Mar  5, 1988");
    EXPECT_EQ(record_text(record, RECORD_WEEKDAY), "Saturday");
    EXPECT_EQ(record_text(record, RECORD_TIME), " 1:05:07");
    EXPECT_EQ(record_text(record, RECORD_AMPM), "PM");
    EXPECT_EQ(dir_entries(dir), std::vector<std::string>{"ann.pro"}) << "no temporary file left";
}

TEST_F(RecordTest, SaveReplacesTheProfileWhateverItsLetterCase)
{
    TempDir dir;
    dir.write("ANN.pro", std::string(STUDENT_RECORD_SIZE, '\0'));
    init_student_record(record);
    // Lesson 4 tells the saved record from the old file, which is all zeros.
    record_set_last_lesson(record, 4);
    std::snprintf(g_student.file_name, sizeof g_student.file_name, "ann.pro");
    ASSERT_EQ(save_student_record(record), 0);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "ANN.pro");
        ++files;
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(dir.read("ANN.pro").substr(0, 2), std::string("\x04\x00", 2));
}

// A save the directory refuses: the old profile stays, the error box names the file, and the
// quiet save of a shutdown shows nothing at all.
void expect_refused_save(const TempDir& dir, const std::string& old, std::uint8_t* record)
{
    screen_watch_start();
    init_student_record(record);
    std::snprintf(g_student.file_name, sizeof g_student.file_name, "ann.pro");
    // The bell is counted from here: the normal save must add one ring, the quiet save none.
    int bells = g_virtual.bells;
    EXPECT_EQ(save_student_record(record), -1);
    EXPECT_TRUE(screen_watch_saw("Unable to save ann.pro"));
    EXPECT_EQ(g_virtual.bells, bells + 1);
    EXPECT_EQ(dir.read("ann.pro"), old);

    std::size_t screens = screen_watch_screens().size();
    EXPECT_EQ(save_student_record_quiet(record), -1);
    EXPECT_EQ(screen_watch_screens().size(), screens);
    EXPECT_EQ(g_virtual.bells, bells + 1);
    EXPECT_EQ(dir.read("ann.pro"), old);
}

TEST_F(RecordTest, ReadOnlyDirectoryKeepsTheOldProfileAndSaysSo)
{
    TempDir dir;
    std::string old(STUDENT_RECORD_SIZE, '\x07');
    dir.write("ann.pro", old);
    // Without write permission no temporary file can be created, while read and search permission
    // still let the test read the old profile.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
    if (::access(dir.path().c_str(), W_OK) == 0)
        GTEST_SKIP() << "the directory stays writable (running with privileges)";
    expect_refused_save(dir, old, record);
}

TEST_F(RecordTest, ASaveCutShortKeepsTheOldProfileAndSaysSo)
{
    TempDir dir;
    std::string old(STUDENT_RECORD_SIZE, '\x07');
    dir.write("ann.pro", old);
    // A file-size limit stops the temporary file at 4 KiB, even with privileges.
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // Only the soft limit drops, so it can be raised again afterwards. 4096 bytes is less than the
    // 10216 of a record, so the write has to fail partway.
    small.rlim_cur = 4096;
    // By default this signal ends the process; when it is ignored, the write past the limit
    // returns an error that the save can handle.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    expect_refused_save(dir, old, record);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The handler goes back after the limit, so no write can meet the small limit with the default
    // action in force.
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(dir_entries(dir), std::vector<std::string>{"ann.pro"}) << "no temporary file left";
}

// Names in the directory that are no regular file of the program's, at the old fixed temporary
// name and beside it: the save goes round them, writes through none and leaves them as they are.
TEST_F(RecordTest, PlantedNamesAreNeitherWrittenThroughNorRemoved)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path() + "/outside");
    dir.write("outside/victim", "keep");
    std::filesystem::create_directory(dir.path() + "/ann.$$$");
    dir.write("ann.$$$/keep", "x");
    std::filesystem::create_symlink("outside/victim", dir.path() + "/ANN.$$$");
    // The link's target does not exist, so a write through it would create outside/new, which is
    // checked below.
    std::filesystem::create_symlink("outside/new", dir.path() + "/ann.$$$ABCDEFGH");
    std::filesystem::create_symlink("/dev/null", dir.path() + "/ann.pro");
    init_student_record(record);
    std::snprintf(g_student.file_name, sizeof g_student.file_name, "ann.pro");
    ASSERT_EQ(save_student_record(record), 0);
    // symlink_status looks at the name itself, not at a link's target, so this proves that the
    // link to /dev/null was replaced by a real file.
    EXPECT_EQ(std::filesystem::symlink_status(dir.path() + "/ann.pro").type(),
              std::filesystem::file_type::regular);
    EXPECT_EQ(dir.read("ann.pro"), record_bytes());
    EXPECT_EQ(dir.read("outside/victim"), "keep");
    EXPECT_FALSE(dir.exists("outside/new"));
    EXPECT_EQ(dir.read("ann.$$$/keep"), "x");
    EXPECT_EQ(dir_entries(dir), (std::vector<std::string>{"ANN.$$$", "ann.$$$", "ann.$$$ABCDEFGH",
                                                          "ann.pro", "outside"}));
}

TEST_F(RecordTest, ANameThatIsNoRegularFileIsANewStudent)
{
    TempDir dir;
    // Opening a FIFO for reading normally blocks until a writer comes, so a load that simply
    // opened the name would hang here.
    ASSERT_EQ(::mkfifo("ann.pro", 0600), 0);
    std::snprintf(g_student.file_name, sizeof g_student.file_name, "ann.pro");
    EXPECT_FALSE(load_student_record(record)) << "no wait for a writer, no read";
    std::filesystem::remove("ann.pro");
    // A link to an endless device: following it would fill the record with zeros and report a
    // profile as found.
    std::filesystem::create_symlink("/dev/zero", "ann.pro");
    EXPECT_FALSE(load_student_record(record));
}

// A type of its own, so that EXPECT_THROW accepts nothing but the exception thrown by the hook.
struct Interrupted {};

TEST_F(RecordTest, SaveInterruptedBeforeTheReplaceKeepsTheOldProfile)
{
    TempDir dir;
    std::string old(STUDENT_RECORD_SIZE, '\x07');
    dir.write("ann.pro", old);
    dir.write("ANN.$$$", "what an older version's interrupted save left");
    init_student_record(record);
    record_set_last_lesson(record, 2);
    std::snprintf(g_student.file_name, sizeof g_student.file_name, "ann.pro");
    // The exception leaves the save between the finished temporary file and the replace, standing
    // in for a process killed at that point.
    g_student.before_replace = [] { throw Interrupted{}; };
    EXPECT_THROW(save_student_record(record), Interrupted);
    EXPECT_EQ(dir.read("ann.pro"), old);
    std::vector<std::string> entries = dir_entries(dir);
    ASSERT_EQ(entries.size(), 2u) << "the old leftover went, the new one stayed";
    // rfind with position 0 tests for a prefix; what follows "ann.$$$" is left open.
    EXPECT_EQ(entries[0].rfind("ann.$$$", 0), 0u);
    EXPECT_EQ(dir.read(entries[0]).size(), STUDENT_RECORD_SIZE); // what the kill left behind
    EXPECT_EQ(entries[1], "ann.pro");

    // The next save clears the leftover and goes through.
    g_student.before_replace = nullptr;
    ASSERT_EQ(save_student_record(record), 0);
    EXPECT_EQ(dir.read("ann.pro"), record_bytes());
    EXPECT_EQ(dir_entries(dir), std::vector<std::string>{"ann.pro"});
}

TEST_F(RecordTest, NothingIsSavedBeforeSignIn)
{
    TempDir dir;
    // No name has been set in this test, so the save has no file to write: it must report failure
    // and create nothing, not even a temporary file.
    EXPECT_EQ(save_student_record_quiet(record), -1);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

} // namespace
