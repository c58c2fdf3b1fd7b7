// The courses of the other keyboards played by the runner on their own keyboard: a lesson of
// each, its drills typed as shown, runs to its end without an error, and every character
// typed is struck on a key of that keyboard (the umlauts, the French accented letters, the
// digits on Shift).
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "lessons/lesson_file.h"
#include "lessons/runner.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

// The body of a section of a lesson file, its lines without their line ends.
std::vector<std::string> section_lines(const std::string& file, const std::string& name)
{
    std::vector<std::string> lines;
    bool inside = false;
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t end = file.find('\n', start);
        std::string line = file.substr(start, end == std::string::npos ? end : end - start);
        start = end == std::string::npos ? file.size() : end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("@@", 0) == 0)
            inside = line.rfind("@@" + name, 0) == 0;
        else if (inside)
            lines.push_back(line);
    }
    return lines;
}

// What a student who types every drill as shown gives the section: Enter at every pause and
// to close the statistics box after every drill. The drills' characters go into *typed.
std::string keys_for(const std::vector<std::string>& lines, std::string* typed)
{
    std::string keys;
    std::string drill;
    bool in_block = false;
    for (const std::string& line : lines) {
        char command = line.size() > 1 && line[0] == '>' ? line[1] : '\0';
        if (command == 'D') {
            in_block = !in_block;
            if (in_block)
                drill.clear();
        } else if (command == 'W') {
            keys += '\r';
        } else if (command == 'B' || command == 'T') {
            keys += drill + '\r';
            *typed += drill;
        } else if (command == '\0' && in_block) {
            drill += line;
        }
    }
    return keys;
}

class CourseFlow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        bind_draw_routines();
        screen_watch_start();
        install_colour_scheme(3);
        dos_set_data_directory((source_path("data") + "/").c_str());
        init_student_record(g_program.student_record);
        std::snprintf(g_student.file_name, sizeof g_student.file_name, "ann.pro");
    }
    void TearDown() override { reset_program_state(); }
    TempDir dir;
};

struct CourseCase {
    const char* keyboard;
    const char* section; // one without a practice session, whose end no drill text gives
    const char* struck;  // characters (code page 437) its drills must strike on their keys
};

const CourseCase COURSE_CASES[] = {
    {"de",         "LESSON04", "\x84\x81yq-"},          // ä ü, and Y where QWERTY has Z
    {"de",         "LESSON06", "\xe1" "1234567890"},    // ß on the number row
    {"fr",         "LESSON06", "\x82\x8a\x87\x85" "1"}, // é è ç à, and the digits on Shift
    {"us-dvorak",  "LESSON02", ".jcwpygf"},
    {"us-colemak", "LESSON05", "ARSTNEIO"},
    {"es",         "LESSON04", "\xa4\x87pqz"},          // ñ at home, ç beside Enter
    {"it",         "LESSON04", "\x95\x85\x8a\x97"},     // ò at home, à è ù
    {"it",         "LESSON06", "\x8d" "1234567890"},    // ì on the number row
    {"sv",         "LESSON04", "\x94\x84\x86"},         // ö at home, ä å
};

TEST_F(CourseFlow, ALessonTypedAsShownOnItsKeyboardHasNoErrors)
{
    for (const CourseCase& c : COURSE_CASES) {
        SCOPED_TRACE(std::string(c.keyboard) + " " + c.section);
        std::string file = source_file(std::string("data/VKLM-") + c.keyboard + ".LSN");
        ASSERT_FALSE(file.empty());
        dir.write("VKLM.LSN", file);
        ASSERT_EQ(keyboard_choose(c.keyboard), 0);
        clear_key_statistics();
        std::string typed;
        push_text(keys_for(section_lines(file, c.section), &typed), 10);
        std::snprintf(g_lesson.name, sizeof g_lesson.name, "%s", c.section);
        g_lesson.index = -1; // not recorded: the strokes stay in the tables
        ASSERT_EQ(load_lesson_section(), 0);
        ASSERT_EQ(run_lesson(), 0);
        EXPECT_TRUE(virtual_script_done());

        int errors = 0;
        for (const KeyEntry* table : {g_main_keys, g_main_extra_keys})
            for (const KeyEntry* key = table; key->kind != KIND_END; ++key)
                errors += key->errors;
        EXPECT_EQ(errors, 0);
        for (unsigned char ch : std::set<char>(typed.begin(), typed.end())) {
            const KeyEntry* key = find_key(ch);
            ASSERT_NE(key, nullptr) << "no key types code " << static_cast<int>(ch);
            EXPECT_GT(key->shifted_strokes + key->unshifted_strokes, 0) << static_cast<int>(ch);
        }
        for (const char* ch = c.struck; *ch != '\0'; ++ch)
            EXPECT_NE(typed.find(*ch), std::string::npos)
                << "code " << static_cast<int>(static_cast<unsigned char>(*ch)) << " not drilled";
    }
}

} // namespace
