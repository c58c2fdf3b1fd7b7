// Weak-key drills on the virtual backend: drills typed as they appear, their results in the
// history as coach results while the profile, the key tables, the layout state and the lesson
// area stay as they were; the pause's keyboard in colour and in black and white; no word list.
// Each flow shows its keys, its fixture folder and what must hold afterwards.
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "coach/drill_screen.h"
#include "coach/history.h"
#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "lessons/lesson_file.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/key_script.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace {

// The tutorial teaches F and J, lesson 1 the home row with G and H; lesson 2 is not reached.
constexpr const char* COURSE = "@@TUTORIAL\n"
                               ">D1,1\nfj fj\n>D\n>U3,3\n>B\n"
                               "@@LESSON01\n"
                               ">D1,1\nasdfg hjkl;\n>D\n>U3,3\n>B\n"
                               "@@LESSON02\n"
                               ">D1,1\nwere\n>D\n>U3,3\n>B\n";

// A few words of the home row, and some the student has not been taught.
constexpr const char* WORDS = "ask\nlad\nsad\nglad\nflash\nhalf\ndash\nhas\nhad\nshall\ngash\n"
                              "hall\nflask\nsalad\ngas\nflag\nwere\nquiz\n";

constexpr const char* TAUGHT = "asdfghjkl; ";

// What the typist does: each drill band that appears is typed as shown, a tenth of a second a
// key, then Enter closes the box and the next key of `after` answers the pause.
struct Typist {
    std::vector<std::string> drills; // the drill texts typed, lines ended by '\n'
    std::vector<char> after;         // per drill: Enter for another, Esc to leave
    bool typing = false;
    // The pause's keyboard, looked at when it is first seen.
    bool pause_seen = false;
    std::uint8_t weak_attr = 0, taught_attr = 0, untaught_char = 0;
};

Typist g_typist;

std::string band_text()
{
    std::string text;
    for (int row = 0; row < 3; ++row)
        if (!row_text(row).empty())
            text += row_text(row) + "\n";
    return text;
}

// Label cells of the diagram's home row (row 2: column origin 13, labels on line 16).
int label_col(int key_col)
{
    return 5 * key_col + 13 + 1;
}

void typist_watch()
{
    if (row_text(0).rfind("WEAK-KEY DRILL", 0) == 0 && !g_typist.pause_seen) {
        g_typist.pause_seen = true;
        g_typist.weak_attr = attr_at(16, label_col(4));  // g, the weakest
        g_typist.taught_attr = attr_at(16, label_col(8)); // l
        g_typist.untaught_char = virtual_char(12, 11 + 1); // q's label on diagram row 1
    }
    bool band = attr_at(0, 0) == g_scheme.drill_text;
    if (!band) {
        g_typist.typing = false;
        return;
    }
    if (g_typist.typing || !virtual_script_done() || g_typist.drills.size() >= g_typist.after.size())
        return;
    g_typist.typing = true;
    std::string text = band_text();
    g_typist.drills.push_back(text);
    for (char c : text)
        if (c != '\n')
            push_key(c, 10);
    push_key('\r', 10); // the statistics box
    push_key(g_typist.after[g_typist.drills.size() - 1], 10);
}

// The figures of the history's first line: G typed slowly and wrongly, the rest evenly.
HistoryRecord lesson_result()
{
    HistoryRecord r;
    r.section = "LESSON01";
    r.number = 1;
    for (const char* c = TAUGHT; *c != '\0'; ++c) {
        int key = static_cast<int>(find_key(static_cast<std::uint8_t>(*c)) - g_main_keys);
        bool weak = *c == 'g';
        r.keys.push_back(HistoryKey{key, 20, weak ? 8u : 0u, weak ? 1200u : 400u});
    }
    return r;
}

class WeakDrillFlow : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override
    {
        reset_program_state();
        screen_watch_start();
        install_colour_scheme(GetParam());
        g_program.video_mode = static_cast<std::int16_t>(GetParam());
        bind_draw_routines();
        g_typist = Typist{};
        g_virtual.on_present = typist_watch;
        std::snprintf(g_student.name, sizeof g_student.name, "Ann");
        std::snprintf(g_student.file_name, sizeof g_student.file_name, "Ann.pro");
        init_student_record(g_program.student_record);
        record_set_last_lesson(g_program.student_record, 1);
        ASSERT_EQ(save_student_record(g_program.student_record), 0);
        dir.write("VKLM.LSN", COURSE);
        ASSERT_NE(history_append(lesson_result()), DosAppend::FAILED);
        // Strokes of a practice not yet recorded, and a lesson's layout, both to be kept.
        find_key('a')->unshifted_strokes = 7;
        select_keyboard('N');
        g_drill.first_drill_row = 1;
        g_drill.current_row = 3;
        g_drill.typing_bottom = 4;
        std::strcpy(g_program.lesson_area, "a lesson body\n");
        g_lesson.drill_start = g_lesson.typed_start = 15; // after the body's zero
        std::memcpy(keys_before, g_main_keys, sizeof keys_before);
        area_before.assign(g_program.lesson_area, g_program.lesson_area + LESSON_AREA_SIZE);
        profile_before = dir.read("Ann.pro");
    }
    void TearDown() override { g_virtual.on_present = nullptr; }

    std::vector<HistoryRecord> coach_results() const
    {
        std::vector<HistoryRecord> records, coach;
        EXPECT_EQ(history_load("Ann.csv", &records).skipped, 0);
        for (const HistoryRecord& r : records)
            if (r.kind == HistoryKind::COACH)
                coach.push_back(r);
        return coach;
    }
    void expect_left_as_found() const
    {
        EXPECT_EQ(dir.read("Ann.pro"), profile_before);
        for (int i = 0; i < MAIN_KEY_COUNT; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(g_main_keys[i].unshifted_strokes, keys_before[i].unshifted_strokes);
            EXPECT_EQ(g_main_keys[i].errors, keys_before[i].errors);
            EXPECT_EQ(g_main_keys[i].unshifted_time, keys_before[i].unshifted_time);
        }
        EXPECT_EQ(g_keyboard_letter, 'N');
        EXPECT_EQ(g_drill.first_drill_row, 1);
        EXPECT_EQ(g_drill.current_row, 3);
        EXPECT_EQ(g_drill.typing_bottom, 4);
        EXPECT_EQ(std::memcmp(g_program.lesson_area, area_before.data(), LESSON_AREA_SIZE), 0);
        EXPECT_EQ(g_diagram.enter_state, ' ');
        EXPECT_EQ(row_text(0), "");
    }

    TempDir dir;
    KeyEntry keys_before[MAIN_KEY_COUNT];
    std::vector<char> area_before;
    std::string profile_before;
};

TEST_P(WeakDrillFlow, TwoDrillsTypedGoToTheHistoryAndNothingElseChanges)
{
    dir.write("words.en", WORDS);
    g_typist.after = {'\r', '\x1b'}; // another drill after the first, then back
    push_key('\r', 10);              // the first pause: start
    EXPECT_EQ(run_weak_key_drill(), 0);
    EXPECT_TRUE(virtual_script_done());

    ASSERT_EQ(g_typist.drills.size(), 2u);
    EXPECT_NE(g_typist.drills[0], g_typist.drills[1]);
    std::vector<HistoryRecord> coach = coach_results();
    ASSERT_EQ(coach.size(), 2u);
    for (std::size_t i = 0; i < coach.size(); ++i) {
        SCOPED_TRACE(g_typist.drills[i]);
        const std::string& text = g_typist.drills[i];
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
        EXPECT_EQ(text.find_first_not_of(std::string(TAUGHT) + "\n"), std::string::npos);
        EXPECT_NE(text.find('g'), std::string::npos); // the weakest key
        EXPECT_EQ(coach[i].section, DRILL_SCREEN_SECTION);
        EXPECT_EQ(coach[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(coach[i].characters, static_cast<int>(text.size()) - 3);
        EXPECT_EQ(coach[i].errors, 0);
        EXPECT_EQ(coach[i].accuracy_tenths, 1000);
        EXPECT_GT(coach[i].wpm_tenths, 0);
        std::uint32_t strokes = 0; // every keystroke of this drill, and only of this one
        for (const HistoryKey& k : coach[i].keys)
            strokes += k.strokes;
        EXPECT_EQ(strokes, static_cast<std::uint32_t>(coach[i].characters));
    }
    expect_left_as_found();
}

TEST_P(WeakDrillFlow, ThePauseLightsTheWeakKeysAndLabelsTheTaughtOnes)
{
    dir.write("words.en", WORDS);
    press::keys({press::F1, press::ESC, press::ESC}); // help, closed, then back
    EXPECT_EQ(run_weak_key_drill(), 0);
    EXPECT_TRUE(virtual_script_done());

    ASSERT_TRUE(g_typist.pause_seen);
    EXPECT_EQ(g_typist.weak_attr, g_scheme.key_reverse);
    EXPECT_EQ(g_typist.taught_attr, g_scheme.key_normal);
    EXPECT_EQ(g_typist.untaught_char, ' '); // a frame without a label
    EXPECT_TRUE(screen_watch_saw("Help files could not be found")); // F1 asked the help system
    EXPECT_TRUE(coach_results().empty());
    expect_left_as_found();
}

TEST_P(WeakDrillFlow, WithoutTheWordListANoticeSaysSoAndNothingRuns)
{
    EXPECT_EQ(run_weak_key_drill(), -1);
    EXPECT_TRUE(screen_watch_saw("Cannot read the word list words.en"));
    EXPECT_FALSE(g_typist.pause_seen);
    EXPECT_TRUE(coach_results().empty());
    expect_left_as_found();
}

// Colour, and the monochrome adapter's mode.
INSTANTIATE_TEST_SUITE_P(Modes, WeakDrillFlow, ::testing::Values(3, 7));

// The German keyboard's course (in the code page, as lesson files are): the home row with its
// o-umlaut, then u-umlaut, e, r and n; no Shift.
constexpr const char* COURSE_DE = "@@TUTORIAL\n"
                                  ">D1,1\nfj fj\n>D\n>U3,3\n>B\n"
                                  "@@LESSON01\n"
                                  ">D1,1\nasdfg hjkl\x94 \x81 ern\n>D\n>U3,3\n>B\n";
// Its word list, in UTF-8: words of those keys, a noun (its capital needs Shift) and a word
// with an untaught q.
constexpr const char* WORDS_DE = "für\nhören\nlösen\ngrün\nkühl\nfühlen\nrühren\nsagen\n"
                                 "lernen\nHände\nquer\n";
constexpr const char* TAUGHT_DE = "asdfghjkl\x94\x81" "ern ";

// A student of the German course, signed in, with the u-umlaut typed slowly and wrongly.
class WeakDrillGermanFlow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        screen_watch_start();
        bind_draw_routines();
        g_typist = Typist{};
        g_virtual.on_present = typist_watch;
        dos_set_data_directory((source_path("data") + "/").c_str());
        ASSERT_EQ(keyboard_choose("de"), 0);
        dos_set_data_directory(""); // the course and the word list come from dir alone
        std::snprintf(g_student.name, sizeof g_student.name, "Max");
        std::snprintf(g_student.file_name, sizeof g_student.file_name, "Max.pro");
        init_student_record(g_program.student_record);
        record_set_last_lesson(g_program.student_record, 1);
        dir.write(lesson_file_name(), COURSE_DE);
        HistoryRecord r;
        r.section = "LESSON01";
        for (const char* c = TAUGHT_DE; *c != '\0'; ++c) {
            int key = static_cast<int>(find_key(static_cast<std::uint8_t>(*c)) - g_main_keys);
            bool weak = *c == '\x81';
            r.keys.push_back(HistoryKey{key, 20, weak ? 8u : 0u, weak ? 1200u : 400u});
        }
        ASSERT_NE(history_append(r), DosAppend::FAILED);
    }
    void TearDown() override
    {
        g_virtual.on_present = nullptr;
        keys_reset();
    }
    TempDir dir;
};

TEST_F(WeakDrillGermanFlow, ADrillOfGermanWordsOnTheTaughtKeysIsTyped)
{
    EXPECT_EQ(lesson_file_name(), "VKLM-de.LSN");
    dir.write("words.de", WORDS_DE);
    g_typist.after = {'\x1b'};
    push_key('\r', 10);
    EXPECT_EQ(run_weak_key_drill(), 0);
    EXPECT_TRUE(virtual_script_done());

    ASSERT_EQ(g_typist.drills.size(), 1u);
    const std::string& text = g_typist.drills[0];
    SCOPED_TRACE(code_page_to_utf8(text));
    EXPECT_EQ(text.find_first_not_of(std::string(TAUGHT_DE) + "\n"), std::string::npos);
    EXPECT_NE(text.find('\x81'), std::string::npos); // the weakest key, u-umlaut
    std::vector<HistoryRecord> records;
    history_load("Max.csv", &records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].kind, HistoryKind::COACH);
    EXPECT_EQ(records[1].errors, 0);
    EXPECT_EQ(records[1].characters, static_cast<int>(text.size()) - 3);
}

TEST_F(WeakDrillGermanFlow, WithoutTheGermanWordListANoticeNamesIt)
{
    dir.write("words.en", WORDS); // the English list is no help on this keyboard
    EXPECT_EQ(run_weak_key_drill(), -1);
    EXPECT_TRUE(screen_watch_saw("Cannot read the word list words.de"));
    EXPECT_FALSE(g_typist.pause_seen);
}

} // namespace
