// The review after a lesson's drill: the box's hint, the misses marked where they fell, the
// words holding them, and their drill kept in the history as the coach's while the profile
// stays as the lesson left it; no hint, and R does nothing, after a drill without a miss.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "coach/history.h"
#include "keyboard/colour_scheme.h"
#include "lessons/lesson_file.h"
#include "lessons/runner.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

// Two drill lines on rows 2 and 3, typed on rows 5 and 6.
constexpr const char* COURSE = "@@TUTORIAL\n"
                               ">D2,3\njam jog\nthe red\n>D\n"
                               ">U5,6\n"
                               ">B\n";
// j typed as h twice, e as a once.
constexpr const char* SLIPS[] = {"ham hog", "the rad"};
constexpr const char* HINT = "R Review your errors";

class ReviewFlow : public ::testing::Test {
  protected:
    void SetUp() override { begin(); }
    void begin()
    {
        reset_program_state();
        install_colour_scheme(3);
        init_student_record(g_program.student_record);
        std::snprintf(g_student.name, sizeof g_student.name, "Ann");
        std::snprintf(g_student.file_name, sizeof g_student.file_name, "Ann.pro");
        select_keyboard('A');
        dir.write("VKLM.LSN", COURSE);
        screen_watch_start();
    }
    void type_slips()
    {
        for (const char* line : SLIPS)
            push_text(line, 30);
    }
    void run()
    {
        ASSERT_EQ(start_next_lesson(), 0);
        ASSERT_EQ(run_lesson(), 0);
    }
    std::vector<HistoryRecord> history() const
    {
        std::vector<HistoryRecord> records;
        EXPECT_EQ(history_load("Ann.csv", &records).skipped, 0);
        return records;
    }
    TempDir dir;
};

// The review stands waiting for a key when the script runs out: its cells can be read.
TEST_F(ReviewFlow, MarksExactlyTheMissesAndListsTheirWords)
{
    type_slips();
    push_key('r', 10); // a small r works as the capital the hint names
    ASSERT_EQ(start_next_lesson(), 0);
    EXPECT_ANY_THROW(run_lesson()); // waiting in the review
    EXPECT_TRUE(screen_watch_saw(HINT));

    EXPECT_EQ(row_text(2), "jam jog");
    EXPECT_EQ(row_text(3), "h   h");
    EXPECT_EQ(row_text(4), "the red");
    EXPECT_EQ(row_text(5), "     a");
    const std::pair<int, int> marked[] = {{2, 0}, {2, 4}, {4, 5}, {3, 0}, {3, 4}, {5, 5}};
    for (int row = 2; row <= 5; ++row)
        for (int col = 0; col < 8; ++col) {
            bool mark = std::find(std::begin(marked), std::end(marked), std::pair{row, col}) !=
                        std::end(marked);
            bool line = row % 2 == 0;
            SCOPED_TRACE(testing::Message() << row << "," << col);
            if (mark) {
                EXPECT_EQ(attr_at(row, col), g_scheme.warning);
            } else if (line) {
                EXPECT_EQ(attr_at(row, col), g_scheme.text);
            }
        }
    EXPECT_EQ(row_text(20), "jam jog red");
}

// Enter types the words again through the drill engine: the result is the coach's in the
// history, and the profile is byte for byte the one a student who never pressed R gets.
TEST_F(ReviewFlow, ItsDrillGoesToTheHistoryAndNeverToTheProfile)
{
    type_slips();
    push_key('\r', 10); // the box, as ever
    run();
    std::string plain = dir.read("Ann.pro");
    ASSERT_EQ(plain.size(), 10216u);
    std::vector<HistoryRecord> once = history();
    ASSERT_EQ(once.size(), 1u);

    std::remove("Ann.pro");
    std::remove("Ann.csv");
    begin();
    type_slips();
    push_key('R', 10);
    push_key('\r', 10);                         // the review's drill
    push_text("jam jog red jam jog red", 30);   // its one line, typed right
    push_key('\r', 10);                         // its box
    push_key(27, 10);                           // out of the review
    push_key('\r', 10);                         // the lesson's box again
    run();
    // Byte for byte but the clock time of the save, later by the time the review took.
    std::string reviewed = dir.read("Ann.pro");
    ASSERT_EQ(reviewed.size(), plain.size());
    EXPECT_NE(reviewed.substr(RECORD_TIME, 8), plain.substr(RECORD_TIME, 8));
    reviewed.replace(RECORD_TIME, 8, plain.substr(RECORD_TIME, 8));
    EXPECT_TRUE(reviewed == plain) << "the review changed the profile";
    std::vector<HistoryRecord> records = history();
    // The review's drill ends, and is kept, while the lesson's box still waits.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, HistoryKind::COACH);
    EXPECT_EQ(records[0].section, "REVIEW");
    EXPECT_EQ(records[0].characters, 23);
    EXPECT_EQ(records[0].errors, 0);
    EXPECT_EQ(records[1].kind, HistoryKind::DRILL);
    EXPECT_EQ(records[1].errors, once[0].errors);
    EXPECT_EQ(records[1].figures, once[0].figures); // the lesson's own, not the review's
    EXPECT_EQ(records[1].confusions, once[0].confusions);
}

TEST_F(ReviewFlow, NoMissNoHintAndRDoesNothing)
{
    push_text("jam jog", 30);
    push_text("the red", 30);
    push_key('R', 10);
    push_key('\r', 10);
    run();
    EXPECT_FALSE(screen_watch_saw(HINT));
    EXPECT_FALSE(screen_watch_saw("ERROR REVIEW"));
    EXPECT_EQ(history().size(), 1u);
}

} // namespace
