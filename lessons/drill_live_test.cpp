// Tests of the live figures: whole drills and practice typed on the virtual clock with the
// keyboard diagram on the screen, the bottom row watched at every present.
#include "lessons/drill_live.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "lessons/lesson_file.h"
#include "lessons/practice.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/options.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

// One look at the screen as it was presented.
struct Seen {
    std::uint64_t clock;
    std::string bottom; // row 24 as text, trailing blanks kept
    std::vector<std::uint8_t> cells; // the whole grid: character and attribute a cell
    std::vector<std::string> box;    // the statistics box's interior, when it is open
};

std::vector<Seen> g_seen;

void live_test_watch()
{
    Seen s{g_virtual.clock, virtual_text(LIVE_ROW, 0, MACHINE_COLS), {}, {}};
    for (int r = 0; r < MACHINE_ROWS; ++r)
        for (int c = 0; c < MACHINE_COLS; ++c) {
            s.cells.push_back(virtual_char(r, c));
            s.cells.push_back(virtual_attr(r, c));
        }
    s.box = window_interior("STATA");
    g_seen.push_back(s);
}

std::string figures_part(const std::string& bottom)
{
    return bottom.substr(LIVE_FIGURES_COL, LIVE_FIGURES_WIDTH);
}

std::string time_part(const std::string& bottom)
{
    return bottom.substr(LIVE_TIME_COL, LIVE_TIME_WIDTH);
}

// A box line's figure: the text after its label, blanks taken off.
std::string box_figure(const Seen& s, int row)
{
    std::string line = s.box.at(static_cast<std::size_t>(row)).substr(20, 6);
    line.erase(line.find_last_not_of(' ') + 1);
    return line.substr(line.find_first_not_of(' '));
}

class DrillLiveFlow : public ::testing::Test {
  protected:
    // The layout of the first lessons: drill rows 1 and 2, typing rows 3 and 4, the main
    // keyboard drawn on rows 6 to 24.
    void SetUp() override
    {
        reset_program_state();
        bind_draw_routines();
        install_colour_scheme(3);
        show_key_list(">I \\s\\t\\b\\rabcdefghijklmnopqrstuvwxyz\n");
        g_drill.first_drill_row = 1;
        g_drill.last_drill_row = 2;
        g_drill.current_row = 3;
        g_drill.typing_bottom = 4;
        g_seen.clear();
        g_virtual.on_present = live_test_watch;
        g_virtual.idle_cap = 1000;
    }
    void TearDown() override { g_virtual.on_present = nullptr; }
    void set_drill(const char* text)
    {
        std::size_t length = std::strlen(text);
        g_lesson.drill_start = 1;
        std::memcpy(g_program.lesson_area + 1, text, length + 1);
        g_lesson.typed_start = 1 + length + 1;
        g_drill.pending_drill = 1;
    }
    // Types keys (one every step hundredths) into a drill over text, then Enter for the box.
    void run(const char* text, const std::string& keys, std::uint32_t step,
             std::int16_t seconds = -1)
    {
        set_drill(text);
        for (std::size_t i = 0; i < keys.size(); ++i)
            push_key(keys[i], i == 0 ? 0 : step);
        push_key('\r', 1);
        run_drill(seconds);
        EXPECT_TRUE(virtual_script_done());
    }
    // The last look with the statistics box open.
    const Seen& at_box() const
    {
        for (auto s = g_seen.rbegin(); s != g_seen.rend(); ++s)
            if (!s->box.empty())
                return *s;
        ADD_FAILURE() << "the box never showed";
        return g_seen.back();
    }
};

TEST_F(DrillLiveFlow, OffTheScreenIsAsItAlwaysWasAndOnOnlyTheFiguresCellsDiffer)
{
    std::string before = virtual_text(LIVE_ROW, 0, MACHINE_COLS);
    run("abcdef\nghijkl\n", "abcxefghijkl", 10);
    std::vector<Seen> off = g_seen;
    for (const Seen& s : off)
        ASSERT_EQ(s.bottom, before) << "at " << s.clock;

    SetUp();
    g_options.live_figures = true;
    run("abcdef\nghijkl\n", "abcxefghijkl", 10);
    ASSERT_EQ(g_seen.size(), off.size()) << "the figures add no poll";
    bool shown = false;
    for (std::size_t i = 0; i < off.size(); ++i) {
        for (std::size_t cell = 0; cell < off[i].cells.size(); cell += 2) {
            int row = static_cast<int>(cell / 2) / MACHINE_COLS;
            int col = static_cast<int>(cell / 2) % MACHINE_COLS;
            bool live = row == LIVE_ROW && col >= LIVE_FIGURES_COL;
            if (!live) {
                ASSERT_EQ(g_seen[i].cells[cell], off[i].cells[cell]) << row << "," << col;
                ASSERT_EQ(g_seen[i].cells[cell + 1], off[i].cells[cell + 1]) << row << "," << col;
            } else if (g_seen[i].cells[cell] != ' ') {
                shown = true;
                EXPECT_EQ(g_seen[i].cells[cell + 1], g_scheme.text);
            }
        }
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(virtual_text(LIVE_ROW, 0, MACHINE_COLS), before) << "the row is put back after";
}

// The row shows the box's own figures: a hand-worked case, and the figures while typing equal
// those of the box of a drill made of just the characters typed so far.
TEST_F(DrillLiveFlow, ShowsTheFiguresTheBoxShowsForTheSameCharacters)
{
    g_options.live_figures = true;
    run("abcdefgh\n", "abxdefgh", 20); // 8 characters, 1 error, 1.40 s
    const Seen& box = at_box();
    EXPECT_EQ(figures_part(box.bottom), "  85.7 wpm  87.5% ");
    EXPECT_EQ(box_figure(box, 3), "87.5%");
    EXPECT_EQ(box_figure(box, 8), "85.7");

    const struct {
        const char* what;
        const char* whole;  // the drill typed
        const char* stretch; // a drill of the characters typed so far
        const char* keys;
        std::int16_t seconds;
    } cases[] = {
        {"a slip realigned", "the cat sat on the mat\n", "the cat sat \n", "thxe cat sat", -1},
        {"a line left early", "the cat\non the mat sat\n", "the cat\non the mat\n",
         "th\ron the mat", -1},
        {"a slip too late to realign", "abcdefgh\n", "abcdef\n", "abxdef", -1},
        {"a timed writing", "the cat sat on the mat\n", "the cat sat \n", "thxe cat sat", 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_options.live_figures = true;
        run(c.stretch, c.keys, 15, c.seconds);
        const Seen& end = at_box();
        std::string wpm = box_figure(end, 8);
        std::string accuracy = box_figure(end, 3);

        SetUp();
        g_options.live_figures = true;
        set_drill(c.whole);
        for (std::size_t i = 0; c.keys[i] != '\0'; ++i)
            push_key(c.keys[i], i == 0 ? 0 : 15);
        push_key('\x1b', 300); // a pause long enough for an update, then Esc
        push_key('\r', 1);
        run_drill(c.seconds);
        std::string shown;
        for (const Seen& s : g_seen)
            if (s.box.empty())
                shown = figures_part(s.bottom);
        EXPECT_NE(shown.find(" " + wpm + " wpm"), std::string::npos) << shown;
        EXPECT_NE(shown.find(" " + accuracy), std::string::npos) << shown;
    }
}

TEST_F(DrillLiveFlow, ATimedWritingCountsTheTimeLeftDown)
{
    g_options.live_figures = true;
    set_drill("abcdefgh\n");
    push_key('a', 50); // the clock starts with the first keystroke
    push_key('b', 600);
    push_key('\x1b', 10);
    push_key('\r', 1);
    run_drill(30);
    std::vector<std::string> times;
    for (const Seen& s : g_seen)
        if (times.empty() || times.back() != time_part(s.bottom))
            times.push_back(time_part(s.bottom));
    std::vector<std::string> expected;
    for (int left = 30; left >= 24; --left)
        expected.push_back(" Time left 0:" + std::to_string(left) + " ");
    EXPECT_EQ(times, expected);
    EXPECT_EQ(time_part(virtual_text(LIVE_ROW, 0, MACHINE_COLS)), std::string(16, ' '));
}

TEST_F(DrillLiveFlow, UpdatesComeAtMostEveryQuarterSecondWhileTyping)
{
    g_options.live_figures = true;
    std::string keys = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz";
    std::string text = keys.substr(0, 26) + "\n" + keys.substr(26) + "\n";
    set_drill(text.c_str());
    for (std::size_t i = 0; i < keys.size(); ++i)
        push_key(keys[i], i == 0 ? 0 : 3); // a key every 0.03 s
    push_key('\r', 1);
    run_drill(-1);
    std::vector<std::uint64_t> changes;
    std::string last = figures_part(g_seen.front().bottom);
    for (const Seen& s : g_seen) {
        if (!s.box.empty())
            break; // the figures of the end come with the box
        if (figures_part(s.bottom) != last)
            changes.push_back(s.clock);
        last = figures_part(s.bottom);
    }
    ASSERT_GE(changes.size(), 4u) << "1.53 s of typing updates the row every quarter second";
    for (std::size_t i = 1; i < changes.size(); ++i)
        EXPECT_GE(changes[i] - changes[i - 1], LIVE_EVERY) << "update " << i;
}

TEST_F(DrillLiveFlow, PracticeShowsTheSpeedOnly)
{
    g_options.live_figures = true;
    g_lesson.typed_start = 0;
    push_text("asdf jkl", 20);
    push_key('\x1b', 300);
    push_key('\r', 1);
    run_practice_session();
    std::string shown;
    for (const Seen& s : g_seen)
        if (s.box.empty() && figures_part(s.bottom) != std::string(LIVE_FIGURES_WIDTH, ' '))
            shown = figures_part(s.bottom);
    EXPECT_EQ(shown, "  85.7 wpm        ") << "8 characters in 1.40 s, no accuracy";
}

// A lesson that types on the bottom row, or put text where the figures go, keeps it.
TEST_F(DrillLiveFlow, TheRowIsLeftToALessonThatUsesIt)
{
    const struct {
        const char* what;
        std::int16_t bottom;
        const char* text; // written at (24, 70) before the drill
        std::int16_t seconds;
    } cases[] = {
        {"typing on the bottom row", 24, "", -1},
        {"text under the figures", 4, "Ready", -1},
        {"text under the time left", 4, "", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_options.live_figures = true;
        g_drill.typing_bottom = c.bottom;
        if (c.seconds > 0)
            text_put(LIVE_ROW, 2, g_scheme.text, "Go");
        else
            text_put(LIVE_ROW, 70, g_scheme.text, c.text);
        run("abc\n", "abc", 10, c.seconds);
        ASSERT_FALSE(g_seen.empty());
        for (const Seen& s : g_seen) {
            ASSERT_EQ(s.bottom.find("wpm"), std::string::npos) << "at " << s.clock;
            ASSERT_EQ(s.bottom.find("Time left"), std::string::npos) << "at " << s.clock;
        }
        if (c.text[0] != '\0') {
            EXPECT_EQ(virtual_text(LIVE_ROW, 70, 5), c.text);
        }
    }
}

} // namespace
