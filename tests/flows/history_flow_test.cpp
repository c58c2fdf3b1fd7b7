// Results of lessons in the history: a drill of the tutorial taken through Next Lesson, a
// timed writing and a practice session of a chosen lesson, each one line with the figures its
// box showed and its keys, and the profile beside it as the lesson left it.
// Each flow shows its keys, its fixture lesson file and what must hold afterwards.
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "coach/drill_screen.h"
#include "coach/heat_map.h"
#include "coach/history.h"
#include "coach/progress_chart.h"
#include "keyboard/keys.h"
#include "lessons/lesson_file.h"
#include "lessons/runner.h"
#include "shell/state.h"
#include "keyboard/colour_scheme.h"
#include "student/record.h"
#include "platform/virtual_backend.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

// The tutorial: one drill with a slip in it; a second section with a timed writing of five
// seconds and a practice session.
constexpr const char* COURSE = "@@TUTORIAL\n"
                               ">D2,2\nabc\n>D\n"
                               ">U5,6\n"
                               ">B\n"
                               "@@LESSON01\n"
                               ">D2,2\nfff fff fff fff\n>D\n"
                               ">U5,6\n"
                               ">T5\n"
                               ">B\n";

int key_number(char c)
{
    return static_cast<int>(find_key(static_cast<std::uint8_t>(c)) - g_main_keys);
}

const HistoryKey* key_of(const HistoryRecord& r, char c)
{
    for (const HistoryKey& k : r.keys)
        if (k.key == key_number(c))
            return &k;
    return nullptr;
}

class HistoryFlow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        install_colour_scheme(3);
        init_student_record(g_program.student_record);
        std::snprintf(g_student.name, sizeof g_student.name, "Ann");
        std::snprintf(g_student.file_name, sizeof g_student.file_name, "Ann.pro");
        select_keyboard('A');
        dir.write("VKLM.LSN", COURSE);
    }
    std::vector<HistoryRecord> history() const
    {
        std::vector<HistoryRecord> records;
        EXPECT_EQ(history_load("Ann.csv", &records).skipped, 0);
        return records;
    }
    TempDir dir;
};

TEST_F(HistoryFlow, ADrillOfNextLessonAddsOneLineWithItsFigures)
{
    // "abx": one error, charged to c; the keys 50 hundredths apart.
    push_text("abx", 50);
    push_key('\r', 10); // the statistics box
    ASSERT_EQ(start_next_lesson(), 0);
    ASSERT_EQ(run_lesson(), 0);

    std::vector<HistoryRecord> records = history();
    ASSERT_EQ(records.size(), 1u);
    const HistoryRecord& r = records[0];
    EXPECT_EQ(r.kind, HistoryKind::DRILL);
    EXPECT_EQ(r.section, "TUTORIAL");
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.characters, 3);
    EXPECT_EQ(r.errors, 1);
    EXPECT_EQ(r.accuracy_tenths, 667);
    EXPECT_EQ(r.hundredths, 100); // from the first keystroke to the last
    EXPECT_EQ(r.wpm_tenths, 600); // one word in a second
    ASSERT_EQ(r.keys.size(), 4u); // a, b, x struck; c charged the error
    EXPECT_EQ(*key_of(r, 'b'), (HistoryKey{key_number('b'), 1, 0, 50}));
    EXPECT_EQ(*key_of(r, 'c'), (HistoryKey{key_number('c'), 0, 1, 0}));
    EXPECT_EQ(key_of(r, 'x')->strokes, 1u);

    // The profile holds the lesson as it always did, and is no bigger for the history.
    std::string file = dir.read("Ann.pro");
    ASSERT_EQ(file.size(), 10216u);
    EXPECT_EQ(file[0], 0); // last lesson: the tutorial
    EXPECT_EQ(dir.read("Ann.csv").rfind(HISTORY_HEADER, 0), 0u);
}

TEST_F(HistoryFlow, AChosenLessonAddsItsTimedWritingAndPracticeInOrder)
{
    push_text("fff fff", 20);
    push_key('f', 600);  // past the five seconds, for a blank: typed, and the writing ends
    push_key('\r', 10);  // the statistics box
    push_text("ff", 20);
    push_key(27, 20);    // Esc ends the practice
    push_key('\r', 10);  // its statistics box
    std::snprintf(g_lesson.name, sizeof g_lesson.name, "LESSON01");
    g_lesson.index = -1; // chosen from the menu: nothing goes into the profile's slots
    ASSERT_EQ(load_lesson_section(), 0);
    ASSERT_EQ(run_lesson(), 0);

    std::vector<HistoryRecord> records = history();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, HistoryKind::TIMED);
    EXPECT_EQ(records[0].number, 1);
    EXPECT_EQ(records[0].characters, 8);
    EXPECT_EQ(records[0].errors, 1);
    EXPECT_EQ(key_of(records[0], 'f')->strokes, 7u);
    EXPECT_EQ(key_of(records[0], ' ')->errors, 1u); // the blank that should have been struck
    EXPECT_EQ(records[1].kind, HistoryKind::PRACTICE);
    EXPECT_EQ(records[1].section, "LESSON01");
    EXPECT_EQ(records[1].number, 2);
    EXPECT_EQ(records[1].characters, 2);
    EXPECT_EQ(key_of(records[1], 'f')->strokes, 2u); // only the practice's own strokes
    EXPECT_FALSE(dir.exists("Ann.pro"));
}

// A history of eight pieces of reading, and Esc pressed while it loads (its delay lets the
// first pieces be read): each coach screen goes back at once, having looked at the keyboard
// only between those pieces, and nothing of it is drawn.
TEST_F(HistoryFlow, EscWhileALongHistoryLoadsGoesBackFromEveryCoachScreen)
{
    HistoryRecord r;
    r.section = "LESSON01";
    r.number = 1;
    r.keys = {{key_number('f'), 20, 1, 400}};
    std::string text = history_head();
    while (text.size() < 8 * HISTORY_READ_CHUNK)
        text += history_format(r);
    dir.write("Ann.csv", text);
    dir.write("words.en", "fad\nsad\nlad\n");
    struct Case {
        const char* what;
        int (*screen)();
        const char* row5; // afterwards
    };
    const Case cases[] = {
        {"progress chart",  show_progress_chart, "          the statistics"},
        {"heat map",        show_heat_map,       ""                        },
        {"weak-key drill",  run_weak_key_drill,  "          the statistics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear_screen();
        text_put(5, 10, 0x07, "the statistics");
        g_virtual.waits.clear();
        push_key(27, 2); // comes at the third look
        EXPECT_EQ(c.screen(), 0);
        EXPECT_TRUE(virtual_script_done());
        EXPECT_EQ(std::count(g_virtual.waits.begin(), g_virtual.waits.end(), 0), 3);
        EXPECT_EQ(g_virtual.waits.size(), 3u); // and no wait for a key of the screen
        EXPECT_EQ(row_text(5), c.row5);
        EXPECT_EQ(row_text(0), "");
    }
}

} // namespace
