// Whole lessons on the virtual backend: a new student's course from the tutorial on, the end of
// the course, recording at L commands and at the end, leaving at a pause, lessons chosen from
// the menu, and the profile that start-up signs in to and every way out saves.
// Each flow shows its keys, its fixture lesson file and what must hold afterwards.
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "lessons/lesson_file.h"
#include "lessons/runner.h"
#include "platform/machine.h"
#include "platform/virtual_backend.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "student/options.h"
#include "student/record.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

// Each course section runs one drill; the drill's statistics box waits for Enter.
constexpr const char* COURSE = "@@TUTORIAL\n"
                               "Welcome to the tutorial\n"
                               ">D2,2\nabc\n>D\n"
                               ">U5,6\n"
                               ">B\n"
                               "@@LESSON01\n"
                               "Lesson one\n"
                               "@@LESSON03\n"
                               ">D2,2\nabc\n>D\n"
                               ">U5,6\n"
                               ">B\n";

// The tutorial records after its first drill and chains to a second one.
constexpr const char* CHAINED = "@@TUTORIAL\n"
                                ">D2,2\nabc\n>D\n>U5,6\n>B\n"
                                ">LTUTOR2\n"
                                "@@TUTOR2\n"
                                ">D2,2\ndef\n>D\n>U5,6\n>B\n";

// The tutorial pauses after its drill; no keyboard diagram is shown, so Esc leaves at once.
constexpr const char* PAUSED = "@@TUTORIAL\n"
                               ">D2,2\nabc\n>D\n>U5,6\n>B\n"
                               ">W\n"
                               "never shown\n";

// Keys a tenth of a second apart, as a brisk typist gives them: a screen that drops type-ahead
// before it reads (fields, menus, the statistics box) never takes the next key.
void keys(const std::string& text)
{
    push_text(text, 10);
}

int key_index(char c)
{
    KeyEntry* key = find_key(static_cast<std::uint8_t>(c));
    return key == nullptr ? -1 : static_cast<int>(key - g_main_keys);
}

std::uint16_t file_word(const std::string& file, std::size_t offset)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(file[offset]) |
                                      static_cast<std::uint8_t>(file[offset + 1]) << 8);
}

// Unshifted strokes of a key in a lesson slot of a saved profile.
int file_strokes(const std::string& file, int slot, char c)
{
    std::size_t at = RECORD_STATS + slot * LESSON_SLOT_SIZE + key_index(c) * KEY_RECORD_SIZE;
    return file_word(file, at + 2) + file_word(file, at + 4);
}

int table_strokes(char c)
{
    const KeyEntry& key = g_main_keys[key_index(c)];
    return key.shifted_strokes + key.unshifted_strokes;
}

class LessonFlow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        screen_watch_start();
        install_colour_scheme(3);
        init_student_record(g_program.student_record);
        std::snprintf(g_student.file_name, sizeof g_student.file_name, "ann.pro");
        select_keyboard('A');
    }
    std::string record_bytes() const
    {
        return std::string(reinterpret_cast<const char*>(g_program.student_record),
                           STUDENT_RECORD_SIZE);
    }
    TempDir dir;
};

TEST_F(LessonFlow, NewStudentTakesTheTutorialThenLessonOne)
{
    dir.write("VKLM.LSN", COURSE);
    keys("abc\r");
    ASSERT_EQ(start_next_lesson(), 0);
    EXPECT_EQ(g_lesson.index, 0);
    EXPECT_STREQ(g_lesson.name, "TUTORIAL");
    ASSERT_EQ(run_lesson(), 0);
    EXPECT_TRUE(virtual_script_done());

    std::string file = dir.read("ann.pro");
    ASSERT_EQ(file.size(), STUDENT_RECORD_SIZE);
    EXPECT_EQ(file_word(file, 0), 0);         // last lesson: the tutorial
    EXPECT_EQ(file_strokes(file, 0, 'a'), 1); // slot 0 at offset 39 holds the drill's keys
    EXPECT_EQ(file_strokes(file, 0, 'c'), 1);
    EXPECT_EQ(file_word(file, RECORD_STATS + key_index('a') * KEY_RECORD_SIZE), 0); // finger 0
    EXPECT_EQ(file_strokes(file, 1, 'a'), 0);
    EXPECT_EQ(table_strokes('a'), 0); // recorded, then cleared

    ASSERT_EQ(start_next_lesson(), 0);
    EXPECT_EQ(g_lesson.index, 1);
    EXPECT_STREQ(g_lesson.name, "LESSON01");
}

TEST_F(LessonFlow, AfterTheLastLessonTheCourseIsCompleteAndNothingChanges)
{
    dir.write("VKLM.LSN", COURSE);
    for (int last : {11, 12, 32767}) {
        SCOPED_TRACE(last);
        record_set_last_lesson(g_program.student_record, static_cast<std::int16_t>(last));
        std::string before = record_bytes();
        std::uint64_t clock = g_virtual.clock;
        EXPECT_EQ(start_next_lesson(), -1);
        EXPECT_EQ(g_lesson.index, 0);
        EXPECT_EQ(record_bytes(), before);
        EXPECT_GE(g_virtual.clock - clock, 500u); // the notice stayed its five seconds
        EXPECT_TRUE(screen_watch_saw("Congratulations! You have completed"));
        EXPECT_TRUE(screen_watch_saw("the Vantorel Keyloom course"));
        EXPECT_FALSE(dir.exists("ann.pro"));
    }
}

TEST_F(LessonFlow, BelowTheCourseCountsAsANewStudent)
{
    dir.write("VKLM.LSN", COURSE);
    record_set_last_lesson(g_program.student_record, -9);
    ASSERT_EQ(start_next_lesson(), 0);
    EXPECT_EQ(g_lesson.index, 0);
    EXPECT_STREQ(g_lesson.name, "TUTORIAL");
}

TEST_F(LessonFlow, RecordingAtAnLKeepsOnlyTheKeystrokesAfterIt)
{
    dir.write("VKLM.LSN", CHAINED);
    keys("abc\rdef\r");
    ASSERT_EQ(start_next_lesson(), 0);
    ASSERT_EQ(run_lesson(), 0);
    EXPECT_TRUE(virtual_script_done());
    std::string file = dir.read("ann.pro");
    ASSERT_EQ(file.size(), STUDENT_RECORD_SIZE);
    EXPECT_EQ(file_word(file, 0), 0);
    EXPECT_EQ(file_strokes(file, 0, 'a'), 0);
    EXPECT_EQ(file_strokes(file, 0, 'b'), 0);
    EXPECT_EQ(file_strokes(file, 0, 'd'), 1);
    EXPECT_EQ(file_strokes(file, 0, 'f'), 1);
}

TEST_F(LessonFlow, LeavingAtAPauseRecordsNothingAndDropsTheKeystrokes)
{
    dir.write("VKLM.LSN", PAUSED);
    keys("abc\r\x1b");
    ASSERT_EQ(start_next_lesson(), 0);
    text_put(24, 0, 0x70, "bottom");
    ASSERT_EQ(run_lesson(), 0);
    EXPECT_TRUE(virtual_script_done());
    EXPECT_EQ(g_lesson.index, -1);
    EXPECT_FALSE(dir.exists("ann.pro"));
    EXPECT_EQ(record_last_lesson(g_program.student_record), -1);
    EXPECT_EQ(table_strokes('a'), 0);
    EXPECT_FALSE(screen_watch_saw("never shown"));
    EXPECT_EQ(row_text(24), "");
}

TEST_F(LessonFlow, AChosenLessonRecordsNothingAndItsKeystrokesCountInTheNext)
{
    dir.write("VKLM.LSN", COURSE);
    keys("abc\r");
    g_lesson.index = -1; // as Choose Lesson runs it
    std::snprintf(g_lesson.name, sizeof g_lesson.name, "LESSON03");
    ASSERT_EQ(load_lesson_section(), 0);
    ASSERT_EQ(run_lesson(), 0);
    EXPECT_FALSE(dir.exists("ann.pro"));
    EXPECT_EQ(table_strokes('a'), 1);

    keys("abc\r");
    ASSERT_EQ(start_next_lesson(), 0);
    ASSERT_EQ(run_lesson(), 0);
    std::string file = dir.read("ann.pro");
    ASSERT_EQ(file.size(), STUDENT_RECORD_SIZE);
    EXPECT_EQ(file_strokes(file, 0, 'a'), 2);
    EXPECT_EQ(file_strokes(file, 0, 'b'), 2);
}

// Lesson 1 drills ten characters; lesson 2 is text only.
constexpr const char* MASTERY_COURSE = "@@TUTORIAL\n"
                                       "Welcome\n"
                                       "@@LESSON01\n"
                                       ">D2,2\nabcdefghij\n>D\n>U5,6\n>B\n"
                                       "@@LESSON02\n"
                                       "Lesson two, only text\n";

// With the course's mastery on, a lesson whose drills stayed under the accuracy target is not
// recorded as done: its figures are kept in its slot, a notice says why, and Next Lesson gives
// it again. Off, or at the target, it is done as always; a lesson without drills is always done.
TEST_F(LessonFlow, UnderTheAccuracyTargetMasteryGivesTheLessonAgain)
{
    // Columns: what, mastery on, the accuracy target, what is typed in lesson 1's drill, the
    // last lesson afterwards, the notice (nullptr: none).
    const struct {
        const char* what;
        bool mastery;
        int target;
        const char* typed;
        int last;
        const char* notice;
    } cases[] = {
        {"low accuracy, mastery on",  true,  97, "abxxxxxxxx\r", 0,
         "Lesson 1 again: your accuracy was 20.0 %,"},
        {"low accuracy, mastery off", false, 97, "abxxxxxxxx\r", 1, nullptr},
        {"every key right, on",       true,  97, "abcdefghij\r", 1, nullptr},
        {"one error of ten under 97", true,  97, "abcdefghix\r", 0,
         "Lesson 1 again: your accuracy was 90.0 %,"},
        {"one error of ten at 90",    true,  90, "abcdefghix\r", 1, nullptr},
    };
    dir.write("VKLM.LSN", MASTERY_COURSE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        std::remove("ann.pro");
        g_options.course_mastery = c.mastery;
        g_options.guided_accuracy = c.target;
        record_set_last_lesson(g_program.student_record, 0); // the tutorial is done
        keys(c.typed);
        ASSERT_EQ(start_next_lesson(), 0);
        ASSERT_EQ(g_lesson.index, 1);
        ASSERT_EQ(run_lesson(), 0);
        EXPECT_TRUE(virtual_script_done());

        std::string file = dir.read("ann.pro");
        ASSERT_EQ(file.size(), STUDENT_RECORD_SIZE);
        EXPECT_EQ(file_word(file, 0), c.last);
        EXPECT_EQ(file_strokes(file, 1, 'a'), 1) << "the lesson's figures are kept either way";
        EXPECT_EQ(table_strokes('a'), 0);
        if (c.notice != nullptr) {
            EXPECT_TRUE(screen_watch_saw(c.notice)) << c.notice;
            EXPECT_TRUE(screen_watch_saw(std::string("under your target of ") +
                                         std::to_string(c.target) + " %."));
            EXPECT_TRUE(screen_watch_saw("Next Lesson repeats it."));
        } else {
            EXPECT_FALSE(screen_watch_saw("again: your accuracy was"));
        }
        ASSERT_EQ(start_next_lesson(), 0);
        EXPECT_EQ(g_lesson.index, c.last + 1);
        EXPECT_STREQ(g_lesson.name, c.last == 0 ? "LESSON01" : "LESSON02");
    }

    // A lesson of text only counts as done with mastery on.
    TearDown();
    SetUp();
    g_options.course_mastery = true;
    record_set_last_lesson(g_program.student_record, 1);
    ASSERT_EQ(start_next_lesson(), 0);
    ASSERT_EQ(run_lesson(), 0);
    EXPECT_EQ(file_word(dir.read("ann.pro"), 0), 2);
    EXPECT_FALSE(screen_watch_saw("again: your accuracy was"));
}

// The shipped course played with Enter at the first pause and then Esc and Enter over and over:
// Esc ends each drill and practice session and Enter closes its figures; at a pause over the
// diagram Esc asks and Enter answers No. Lesson 8 ends with practice on the keypad, lesson 7
// with practice on the main keyboard.
TEST_F(LessonFlow, ShippedLessonsSevenAndEightOfferPractice)
{
    struct Case {
        const char* section;
        const char* title;
    };
    const Case CASES[] = {
        {"LESSON07", "PRACTICE SESSION - Type any words or characters then press ESC"  },
        {"LESSON08", "PRACTICE SESSION - Type numbers on numeric keypad then press ESC"},
    };
    FILE* f = std::fopen(source_path("data/VKLM.LSN").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string course;
    for (int c; (c = std::fgetc(f)) != EOF;)
        course += static_cast<char>(c);
    std::fclose(f);
    dir.write("VKLM.LSN", course);
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.section);
        TearDown();
        SetUp();
        bind_draw_routines(); // as sign-in does: the diagram is drawn
        std::string script = "\r";
        for (int i = 0; i < 60; ++i)
            script += "\x1b\r";
        keys(script);
        g_lesson.index = -1;
        std::snprintf(g_lesson.name, sizeof g_lesson.name, "%s", c.section);
        ASSERT_EQ(load_lesson_section(), 0);
        ASSERT_EQ(run_lesson(), 0);
        EXPECT_TRUE(screen_watch_saw(c.title));
        EXPECT_TRUE(screen_watch_saw(" Practice Statistics "));
    }
}

// A backend that asks the program to end (as a signal would) once the script has run out.
bool stop_read_key(int wait_ms, MachineKey* key)
{
    if (virtual_script_done())
        machine_request_shutdown(15);
    return VIRTUAL_BACKEND.read_key(wait_ms, key);
}

void stop_present()
{
    VIRTUAL_BACKEND.present();
}

void stop_bell()
{
    VIRTUAL_BACKEND.bell();
}

void stop_now(MachineDateTime* now)
{
    VIRTUAL_BACKEND.now(now);
}

bool stop_has_colour()
{
    return VIRTUAL_BACKEND.has_colour();
}

const MachineBackend STOPPING_BACKEND = {
    "stopping", stop_present, stop_read_key, stop_bell, stop_now, stop_has_colour,
};

class ProgramFlow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        screen_watch_start();
        dir.write("VKLM.LSN", COURSE);
    }
    TempDir dir;
};

TEST_F(ProgramFlow, SignInTakeTheTutorialAndQuitSavesTheProfile)
{
    keys("ann\r");
    push_key('n', 700); // after the greeting has gone: Next Lesson
    keys("abc\r");      // the drill, then Enter at its statistics box
    keys("q");          // Quit
    keys("y");          // "Are you sure " Yes
    EXPECT_EQ(run_program(nullptr), 0);
    EXPECT_TRUE(virtual_script_done());
    EXPECT_TRUE(screen_watch_saw("Welcome to Vantorel Keyloom"));
    std::string file = dir.read("ann.pro");
    ASSERT_EQ(file.size(), STUDENT_RECORD_SIZE);
    EXPECT_EQ(file_word(file, 0), 0);
    EXPECT_EQ(file_strokes(file, 0, 'a'), 1);
}

TEST_F(ProgramFlow, AShutdownRequestStillSavesTheRecordedLesson)
{
    machine_attach(&STOPPING_BACKEND);
    keys("ann\r");
    push_key('n', 700);
    keys("abc\r");
    int signal = 0;
    try {
        run_program(nullptr);
    } catch (const ShutdownRequest& request) {
        signal = request.signal;
        shutdown_on_request();
    }
    EXPECT_EQ(signal, 15);
    std::string file = dir.read("ann.pro");
    ASSERT_EQ(file.size(), STUDENT_RECORD_SIZE);
    EXPECT_EQ(file_word(file, 0), 0);
    EXPECT_FALSE(dir.exists("ann.$$$"));
}

TEST_F(ProgramFlow, AShutdownBeforeSignInWritesNoProfile)
{
    machine_attach(&STOPPING_BACKEND);
    try {
        run_program(nullptr);
    } catch (const ShutdownRequest&) {
        shutdown_on_request();
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "VKLM.LSN"); // the fixture is all there is
        ++files;
    }
    EXPECT_EQ(files, 1);
}

} // namespace
