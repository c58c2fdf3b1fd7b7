// Lessons on a keyboard other than the PC's: a lesson typed on Dvorak and recorded in the
// profile, then read back on the US keyboard, where every record is the same physical key
// with the same finger and the statistics screen shows what it showed on Dvorak.
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "lessons/drill_stats.h"
#include "lessons/lesson_file.h"
#include "lessons/runner.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "student/statistics.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

// The tutorial: one drill on Dvorak's home row.
constexpr const char* HOME_ROW_COURSE = "@@TUTORIAL\n>D2,2\naoeu htns\n>D\n>U5,6\n>B\n";

std::uint16_t file_word(const std::string& file, std::size_t offset)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(file[offset]) |
                                      static_cast<std::uint8_t>(file[offset + 1]) << 8);
}

class KeyboardFlow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        drill_stats_hooks_install();
        bind_draw_routines();
        screen_watch_start();
        install_colour_scheme(3);
        dos_set_data_directory((source_path("data") + "/").c_str());
        init_student_record(g_program.student_record);
        std::snprintf(g_student.file_name, sizeof g_student.file_name, "ann.pro");
    }
    void TearDown() override { reset_program_state(); }
    // The statistics screen as it stands when it waits for its key.
    std::string statistics_screen()
    {
        init_student_record(g_program.student_record);
        EXPECT_TRUE(load_student_record(g_program.student_record));
        push_key('\r', 10);
        show_statistics();
        return screen_watch_screens().back();
    }
    TempDir dir;
};

TEST_F(KeyboardFlow, ADvorakLessonReadOnTheUsKeyboardKeepsItsKeysAndFingers)
{
    ASSERT_EQ(keyboard_choose("us-dvorak"), 0);
    dir.write(lesson_file_name(), HOME_ROW_COURSE); // the keyboard's own course
    push_text("aoeu htns\r", 10);
    ASSERT_EQ(start_next_lesson(), 0);
    ASSERT_EQ(run_lesson(), 0);
    const std::string file = dir.read("ann.pro");
    ASSERT_EQ(file.size(), STUDENT_RECORD_SIZE);

    // Dvorak's home keys stand where QWERTY's do: each of those records got one stroke.
    const std::pair<char, int> home[] = {
        {'a', 0},
        {'s', 1},
        {'d', 2},
        {'f', 3},
        {'j', 6},
        {'k', 7},
        {'l', 8},
        {';', 9}
    };
    const std::string on_dvorak = statistics_screen();
    ASSERT_EQ(keyboard_choose("us"), 0);
    for (auto [qwerty, finger] : home) {
        SCOPED_TRACE(qwerty);
        const KeyEntry* key = find_key(static_cast<std::uint8_t>(qwerty));
        int record = static_cast<int>(key - g_main_keys);
        std::size_t at = RECORD_STATS + record * KEY_RECORD_SIZE; // slot 0, the tutorial
        EXPECT_EQ(file_word(file, at), finger);
        EXPECT_EQ(key->finger, finger);
        EXPECT_EQ(file_word(file, at + 2) + file_word(file, at + 4), 1);
    }
    EXPECT_EQ(statistics_screen(), on_dvorak);
    EXPECT_NE(on_dvorak.find("NO STATISTICS AVAILABLE"), std::string::npos)
        << "only the tutorial is recorded: the screen shows the last lesson alone";
}

} // namespace
