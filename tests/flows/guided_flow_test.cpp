// Guided practice on the virtual backend: a student types every line as shown, faster than the
// target, from the first keys to the third key let in, on the PC keyboard and on the German
// one, with the shipped word lists; then with the focus key always struck wrong, nothing more
// is let in. The state file, the history's guided lines and the untouched profile are checked
// after; a state file that cannot be used is told of and left as it was.
// Each flow shows its keys, its fixture folder and what must hold afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "coach/guided.h"
#include "coach/guided_screen.h"
#include "coach/history.h"
#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

constexpr int LINE_ROW = 3;  // where the screen shows the line to type
constexpr int KEYS_ROW = 5;  // the pause's keys
constexpr int NEWS_ROW = 4;  // "New key: ..." at the pause
constexpr const char* PAUSE_KEYS = "Enter Next line   Esc Back   F1 Help";
constexpr int LINES_MOST = 400; // a flow that needs more has gone wrong

// What the typist does: types each line as shown (a tenth of a second a key, far above the
// target speed), and at the pause goes on until `unlocks` keys were
// let in or `lines` lines typed. With `wrong` set, each character of that key is struck as
// `instead`.
struct Typist {
    int unlocks_wanted = 3;
    int lines_wanted = LINES_MOST;
    std::uint8_t wrong = 0;
    std::uint8_t instead = 0;
    std::vector<std::string> lines;
    std::vector<std::string> news; // every "New key" notice seen
    bool typing = false;
    bool paused = false;
};

Typist g_typist;

bool typist_done()
{
    return static_cast<int>(g_typist.news.size()) >= g_typist.unlocks_wanted ||
           static_cast<int>(g_typist.lines.size()) >= g_typist.lines_wanted;
}

void typist_pause()
{
    if (g_typist.paused)
        return;
    g_typist.paused = true;
    std::string news = row_text(NEWS_ROW);
    if (!g_typist.lines.empty() && news.rfind("New key:", 0) == 0)
        g_typist.news.push_back(news);
    push_key(typist_done() ? '\x1b' : '\r', 10);
}

void typist_line()
{
    g_typist.typing = true;
    std::string line = row_text(LINE_ROW);
    g_typist.lines.push_back(line);
    for (char c : line)
        push_key(static_cast<std::uint8_t>(c) == g_typist.wrong ? static_cast<char>(g_typist.instead)
                                                                 : c,
                 10);
}

void typist_watch()
{
    if (!virtual_script_done())
        return;
    if (row_text(KEYS_ROW) == PAUSE_KEYS) {
        g_typist.typing = false;
        typist_pause();
        return;
    }
    g_typist.paused = false;
    bool band = attr_at(LINE_ROW, 0) == g_scheme.drill_text && !row_text(LINE_ROW).empty();
    if (band && !g_typist.typing)
        typist_line();
}

std::vector<GuidedState> states_in(const std::string& text)
{
    std::vector<GuidedState> states;
    EXPECT_TRUE(guided_parse(text, &states));
    return states;
}

const GuidedState* state_of(const std::vector<GuidedState>& states, const char* keyboard)
{
    for (const GuidedState& s : states)
        if (s.keyboard == keyboard)
            return &s;
    return nullptr;
}

int learned_count(const GuidedState& s)
{
    return static_cast<int>(std::count_if(s.keys.begin(), s.keys.end(),
                                          [](const GuidedKey& k) { return k.learned; }));
}

class GuidedFlow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        screen_watch_start();
        install_colour_scheme(3);
        g_program.video_mode = 3;
        bind_draw_routines();
        g_typist = Typist{};
        g_virtual.on_present = typist_watch;
        dos_set_data_directory((source_path("data") + "/").c_str());
        std::snprintf(g_student.name, sizeof g_student.name, "Ann");
        std::snprintf(g_student.file_name, sizeof g_student.file_name, "Ann.pro");
        init_student_record(g_program.student_record);
        ASSERT_EQ(save_student_record(g_program.student_record), 0);
        find_key('a')->unshifted_strokes = 7; // strokes of a lesson not yet recorded
        std::memcpy(keys_before, g_main_keys, sizeof keys_before);
        profile_before = dir.read("Ann.pro");
    }
    void TearDown() override
    {
        g_virtual.on_present = nullptr;
        dos_set_data_directory("");
        keys_reset();
    }

    // Runs the screen on the keyboard named until the typist leaves it.
    void practise(const char* keyboard)
    {
        ASSERT_EQ(keyboard_choose(keyboard), 0);
        std::memcpy(keys_before, g_main_keys, sizeof keys_before);
        g_typist.lines.clear();
        g_typist.news.clear();
        g_typist.typing = g_typist.paused = false;
        EXPECT_EQ(run_guided_practice(), 0);
        EXPECT_TRUE(virtual_script_done());
    }
    std::vector<HistoryRecord> guided_lines() const
    {
        std::vector<HistoryRecord> records, guided;
        EXPECT_EQ(history_load("Ann.csv", &records).skipped, 0);
        for (const HistoryRecord& r : records)
            if (r.kind == HistoryKind::GUIDED)
                guided.push_back(r);
        return guided;
    }
    void expect_left_as_found() const
    {
        EXPECT_EQ(dir.read("Ann.pro"), profile_before);
        for (int i = 0; i < MAIN_KEY_COUNT; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(g_main_keys[i].unshifted_strokes, keys_before[i].unshifted_strokes);
            EXPECT_EQ(g_main_keys[i].errors, keys_before[i].errors);
        }
        EXPECT_EQ(g_diagram.enter_state, ' ');
        EXPECT_EQ(row_text(0), "");
    }

    TempDir dir;
    KeyEntry keys_before[MAIN_KEY_COUNT];
    std::string profile_before;
};

// From the first keys to the third key let in, on two keyboards; both parts stay in the file.
TEST_F(GuidedFlow, ThreeKeysComeInOnEachKeyboardAndTheStateAndHistoryKeepThem)
{
    const char* keyboards[] = {"pc", "de"};
    std::size_t history_lines = 0;
    for (const char* keyboard : keyboards) {
        SCOPED_TRACE(keyboard);
        practise(keyboard);
        ASSERT_EQ(g_typist.news.size(), 3u) << "lines typed: " << g_typist.lines.size();
        for (const std::string& n : g_typist.news)
            EXPECT_NE(n.find("reaches 35 wpm at 97 %"), std::string::npos) << n;
        EXPECT_TRUE(screen_watch_saw("You have learned "));
        expect_left_as_found();

        std::vector<GuidedState> states = states_in(dir.read("Ann.gdp"));
        const GuidedState* s = state_of(states, keyboard);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->lines, g_typist.lines.size());
        std::vector<int> order;
        {
            WordList words;
            ASSERT_TRUE(word_list_load(word_list_current_name().c_str(), &words));
            order = guided_key_order(words);
        }
        int start = guided_start_count(order);
        ASSERT_EQ(static_cast<int>(s->keys.size()), start + 3);
        EXPECT_GE(learned_count(*s), start + 2); // all but the newest, which may be too
        for (std::size_t i = 0; i < s->keys.size(); ++i)
            EXPECT_EQ(s->keys[i].key, order[i]) << i;
        // Every line was made of the keys let in by then: the newest key's character shows
        // only in lines after its notice.
        for (const std::string& line : g_typist.lines)
            for (char c : line) {
                auto types_c = [c](const GuidedKey& k) {
                    auto b = static_cast<std::uint8_t>(c);
                    return g_main_keys[k.key].unshifted == b || g_main_keys[k.key].shifted == b;
                };
                if (c != ' ') {
                    EXPECT_TRUE(std::any_of(s->keys.begin(), s->keys.end(), types_c)) << line;
                }
            }

        std::vector<HistoryRecord> guided = guided_lines();
        ASSERT_EQ(guided.size(), history_lines + g_typist.lines.size());
        for (std::size_t i = history_lines; i < guided.size(); ++i) {
            SCOPED_TRACE(i);
            const std::string& line = g_typist.lines[i - history_lines];
            EXPECT_EQ(guided[i].section, GUIDED_SECTION);
            EXPECT_EQ(guided[i].number, static_cast<int>(i - history_lines) + 1);
            EXPECT_EQ(guided[i].characters, static_cast<int>(line.size()));
            EXPECT_EQ(guided[i].errors, 0);
            EXPECT_FALSE(guided[i].left);
            EXPECT_FALSE(guided[i].figures.empty());
        }
        history_lines = guided.size();
    }
    EXPECT_NE(state_of(states_in(dir.read("Ann.gdp")), "pc"), nullptr) << "the first part kept";
}

// With the focus key always struck wrong, no key is learned for it and nothing comes in.
TEST_F(GuidedFlow, AFocusKeyStruckWrongIsNeverLearnedAndStaysTheFocus)
{
    practise("pc");
    ASSERT_EQ(g_typist.news.size(), 3u);
    GuidedState before = *state_of(states_in(dir.read("Ann.gdp")), "pc");
    ASSERT_GE(before.focus, 0);
    ASSERT_FALSE(std::find_if(before.keys.begin(), before.keys.end(), [&](const GuidedKey& k) {
                     return k.key == before.focus;
                 })->learned);
    std::uint8_t focus = g_main_keys[before.focus].unshifted;
    std::uint8_t other = g_main_keys[before.keys[0].key].unshifted;
    ASSERT_NE(focus, other);

    g_typist = Typist{};
    g_typist.unlocks_wanted = 1;
    g_typist.lines_wanted = 12;
    g_typist.wrong = focus;
    g_typist.instead = other;
    practise("pc");
    EXPECT_EQ(g_typist.lines.size(), 12u);
    EXPECT_TRUE(g_typist.news.empty());
    bool focus_typed = false;
    for (const std::string& line : g_typist.lines)
        focus_typed |= line.find(static_cast<char>(focus)) != std::string::npos;
    EXPECT_TRUE(focus_typed) << "the lines hold the focus key";

    GuidedState after = *state_of(states_in(dir.read("Ann.gdp")), "pc");
    EXPECT_EQ(after.focus, before.focus);
    EXPECT_EQ(after.keys.size(), before.keys.size());
    EXPECT_EQ(after.lines, before.lines + 12);
    EXPECT_FALSE(std::find_if(after.keys.begin(), after.keys.end(), [&](const GuidedKey& k) {
                     return k.key == before.focus;
                 })->learned);
    std::vector<HistoryRecord> guided = guided_lines();
    ASSERT_GE(guided.size(), 12u);
    for (std::size_t i = guided.size() - 12; i < guided.size(); ++i)
        EXPECT_GT(guided[i].errors, 0) << i;
    expect_left_as_found();
}

// A file under the state's name that is not a state file the screen may write: the student is
// told once, practice runs, and the file is as it was.
TEST_F(GuidedFlow, AStateFileThatCannotBeUsedIsToldOfAndLeftAlone)
{
    struct Case {
        const char* what;
        void (*make)(const TempDir&);
    };
    const Case cases[] = {
        {"garbage", [](const TempDir& d) { d.write("Ann.gdp", std::string("\x01\x02garbage\n", 10)); }},
        {"a later format",
         [](const TempDir& d) { d.write("Ann.gdp", std::string(GUIDED_HEADER_STEM) + "9\n"); }},
        {"too long",
         [](const TempDir& d) {
             d.write("Ann.gdp", std::string(GUIDED_HEADER) + "\n" +
                                    std::string(GUIDED_MAX_BYTES, 'x') + "\n");
         }},
        {"a FIFO", [](const TempDir&) { ASSERT_EQ(mkfifo("Ann.gdp", 0600), 0); }},
        {"a link to another file",
         [](const TempDir& d) {
             d.write("other", "someone else's\n");
             ASSERT_EQ(symlink("other", "Ann.gdp"), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        std::remove("Ann.gdp"); // the fixture folder outlives the cases
        std::remove("Ann.csv");
        std::remove("other");
        c.make(dir);
        struct stat before_stat;
        ASSERT_EQ(lstat("Ann.gdp", &before_stat), 0);
        std::string before = S_ISREG(before_stat.st_mode) ? dir.read("Ann.gdp") : "";
        g_typist.unlocks_wanted = 99;
        g_typist.lines_wanted = 2;
        practise("pc");
        EXPECT_EQ(g_typist.lines.size(), 2u);
        EXPECT_TRUE(screen_watch_saw("Guided practice runs without saving"));
        struct stat after_stat;
        ASSERT_EQ(lstat("Ann.gdp", &after_stat), 0);
        EXPECT_EQ(after_stat.st_mode, before_stat.st_mode);
        EXPECT_EQ(after_stat.st_ino, before_stat.st_ino);
        if (S_ISREG(before_stat.st_mode)) {
            EXPECT_EQ(dir.read("Ann.gdp"), before);
        }
        if (S_ISLNK(before_stat.st_mode)) {
            EXPECT_EQ(dir.read("other"), "someone else's\n");
        }
        EXPECT_EQ(guided_lines().size(), 2u) << "the lines still go to the history";
        std::remove("Ann.gdp");
    }
}

// Nobody signed in: a notice, and nothing is written.
TEST_F(GuidedFlow, NobodySignedInGetsANotice)
{
    g_student.name[0] = '\0';
    EXPECT_EQ(run_guided_practice(), -1);
    EXPECT_TRUE(screen_watch_saw("Sign in to start it"));
    EXPECT_FALSE(dir.exists(".gdp"));
}

} // namespace
