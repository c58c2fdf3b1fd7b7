// A student who types h for every j, through whole drills kept in the history: the statistics
// box and the key table count as they always have (no stroke on j, its errors charged to it),
// while the heat map, the weak-key drill and the class report all put j first.
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "coach/heat_map.h"
#include "coach/history.h"
#include "coach/report.h"
#include "coach/taught_keys.h"
#include "coach/weak_drill.h"
#include "coach/weakness.h"
#include "coach/word_list.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "lessons/lesson_file.h"
#include "lessons/runner.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

constexpr const char* DRILL = "jfj fjf jjf\nfjj jff fjf\n";
constexpr const char* TYPED = "hfh fhf hhf" "fhh hff fhf"; // h for every j, the rest right

// Runs one drill typed as TYPED and keeps its result as the lesson runner hands it on.
void type_drill(int number)
{
    std::size_t length = std::strlen(DRILL);
    g_lesson.drill_start = 1;
    std::memcpy(g_program.lesson_area + 1, DRILL, length + 1);
    g_lesson.typed_start = 1 + length + 1;
    g_drill.pending_drill = 1;
    g_drill.first_drill_row = 2;
    g_drill.last_drill_row = 4;
    g_drill.current_row = 6;
    g_drill.typing_bottom = 8;
    for (const char* k = TYPED; *k != '\0'; ++k)
        push_key(*k, 15);
    push_key('\r', 1); // closes the statistics box
    run_drill(-1);
    LessonResult result;
    result.section = "LESSON01";
    result.number = number;
    result.characters = g_drill.characters;
    result.typed_length = g_drill.typed_length;
    result.errors = g_drill.errors;
    result.elapsed = g_drill.elapsed;
    result.keystrokes = g_keystrokes;
    history_take_result(result);
}

const WordList& shipped_words()
{
    static WordList list = [] {
        std::ifstream file(source_path("data/words.en"), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        WordList l;
        word_list_parse(text.str(), &l);
        return l;
    }();
    return list;
}

TEST(CoachFigures, AKeyAlwaysMissedComesFirstOnEveryCoachScreen)
{
    reset_program_state();
    bind_draw_routines();
    TempDir dir;
    std::snprintf(g_student.name, sizeof g_student.name, "Ann");
    history_reset();
    for (int n = 1; n <= 3; ++n)
        type_drill(n);
    int j = keystroke_key_number('j');
    int h = keystroke_key_number('h');
    int f = keystroke_key_number('f');

    // The figures of the statistics box and the key table, as they have always been counted:
    // the last drill's box, strokes on the key struck and errors on the key expected.
    EXPECT_EQ(g_drill.characters, 22);
    EXPECT_EQ(g_drill.errors, 18); // nine slips, and the realignment charges nine more
    EXPECT_EQ(g_main_keys[j].unshifted_strokes + g_main_keys[j].shifted_strokes, 0);
    EXPECT_EQ(g_main_keys[h].unshifted_strokes, 3 * 9);
    EXPECT_GE(g_main_keys[j].errors, 3 * 9);

    // The history: each line with the figures of j, h never expected.
    std::vector<HistoryRecord> records;
    ASSERT_EQ(history_load("Ann.csv", &records).read, HistoryRead::READ);
    ASSERT_EQ(records.size(), 3u);
    for (const HistoryRecord& r : records) {
        EXPECT_FALSE(r.left);
        EXPECT_EQ(r.confusions, (std::vector<HistoryConfusion>{{j, h, 9}}));
        bool has_j = false;
        for (const HistoryFigure& fig : r.figures) {
            EXPECT_NE(fig.key, h);
            if (fig.key == j) {
                has_j = true;
                EXPECT_EQ(fig.attempts, 9u);
                EXPECT_EQ(fig.misses, 9u);
            }
        }
        EXPECT_TRUE(has_j);
    }

    // The heat map.
    std::vector<KeyFigures> figures = heat_gather();
    std::vector<WeakKey> ranked = weakness_rank(figures);
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(ranked.front().figures.key, j);
    EXPECT_EQ(heat_key_line(1, ranked.front().figures),
              "1 j               27 tries 100.0% missed    -- s");
    EXPECT_EQ(heat_steps(ranked)[j], HeatStep::WEAKEST);
    EXPECT_NE(heat_steps(ranked)[f], HeatStep::WEAKEST);

    // The weak-key drill.
    TaughtKeys taught;
    for (char c : std::string("asdfghjkl;"))
        taught_add(&taught, static_cast<std::uint8_t>(c));
    std::vector<int> chosen = weak_drill_choose(figures, taught, shipped_words());
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(chosen.front(), j);

    // The class report.
    std::vector<std::uint8_t> profile(STUDENT_RECORD_SIZE);
    init_student_record(profile.data());
    dir.write("Ann.pro", std::string(profile.begin(), profile.end()));
    std::vector<ReportLine> lines;
    int error = 0;
    ASSERT_TRUE(report_gather(dir.path() + "/", &lines, &error));
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_FALSE(lines[0].weak_keys.empty());
    EXPECT_EQ(lines[0].weak_keys.front(), "j");
    EXPECT_EQ(lines[0].results, 3);
}

} // namespace
