// Tests of the lesson file: finding sections by header, the lesson area after a load, lines
// cut at 80 characters, the notices for a missing file and a section too long for the area,
// the line reader and the number reader of command parameters.
#include "lessons/lesson_file.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "keyboard/keyboards.h"
#include "platform/virtual_backend.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

// The interior of the first box that waited for a key, as the student saw it.
std::vector<std::string> g_seen_box;

void lesson_test_capture_box()
{
    if (g_seen_box.empty())
        g_seen_box = window_interior("MSG02");
}

class LessonFileTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        virtual_reset();
        screen_reset();
        screen_mode_query();
        windows_reset();
        lesson_file_reset();
        settings_reset();
        ASSERT_TRUE(work_area_reserve());
        g_seen_box.clear();
        g_virtual.on_present = lesson_test_capture_box;
        dos_set_data_directory(""); // only the files a test writes
    }
    // The next SetUp points the lesson area back into the work area.
    void TearDown() override
    {
        g_virtual.on_present = nullptr;
        dos_set_data_directory(nullptr);
    }

    // Loads the named section from a lesson file with these bytes.
    int load(const std::string& file, const char* name)
    {
        dir.write(LESSON_FILE_NAME, file);
        std::snprintf(g_lesson.name, sizeof g_lesson.name, "%s", name);
        return load_lesson_section();
    }

    TempDir dir;
};

// Every line next_lesson_line gives, until it reports the end.
std::vector<std::string> body_lines()
{
    std::vector<std::string> lines;
    char line[LESSON_LINE_SIZE];
    while (next_lesson_line(line) == 0 && lines.size() < 1000)
        lines.emplace_back(line);
    return lines;
}

std::string trimmed(const std::string& s)
{
    std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool any_window_open()
{
    for (const char* name : {"MSG02", "ERROR", "LSNMEN"})
        if (WindowDef* w = win_find(name); w != nullptr && w->open != nullptr)
            return true;
    return false;
}

struct SectionCase {
    const char* what;
    std::string file;
    const char* name;
    std::vector<std::string> lines;
};

// clang-format off
const SectionCase SECTION_CASES[] = {
    {"a title after the name", "@@LESSON01 Home row keys\nasdf\n@@LESSON02\nqwer\n", "LESSON01",
     {"asdf\n"}},
    {"a lower-case header does not match", "@@lesson01\nsmall\n@@LESSON01\nbig\n", "LESSON01",
     {"big\n"}},
    {"the first of two headers wins", "@@TUTORIAL\nfirst\n@@TUTORIAL\nsecond\n", "TUTORIAL",
     {"first\n"}},
    {"the last section ends at the end of the file", "@@A\n1\n@@B\n2\n\n>W\n", "B",
     {"2\n", "\n", ">W\n"}},
    {"any @@ line ends a section", "@@A\n1\n@@\n2\n@@x\n", "A", {"1\n"}},
    {"a last line without its break is lost", "@@A\none\ntwo", "A", {"one\n"}},
    {"CR LF lines", "before\r\n@@A\r\nx y\r\n\r\n", "A", {"x y\n", "\n"}},
    {"a name is a prefix of the header", "@@LESSON1\nno\n@@LESSON10\nyes\n", "LESSON10",
     {"yes\n"}},
    {"an empty body", "@@A\n@@B\nb\n", "A", {}},
    {"a zero byte ends the line's text", std::string("@@A\nab\0cd\nef\n", 13), "A",
     {"ab\n", "ef\n"}},
};
// clang-format on

TEST_F(LessonFileTest, FindsTheSectionByHeader)
{
    for (const SectionCase& c : SECTION_CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(load(c.file, c.name), 0);
        EXPECT_EQ(body_lines(), c.lines);
        EXPECT_FALSE(any_window_open());
    }
}

TEST_F(LessonFileTest, LongLinesAreCutAtEightyCharacters)
{
    const std::string eighty(80, 'a');
    const std::string file = "@@" + std::string(100, 'L') + "\n" + eighty + "\n" + eighty +
                             "bcd\n" + std::string(300, 'x') + "\nnext\n@@B\n" + eighty + "zz";
    EXPECT_EQ(load(file, "LLLL"), 0);
    EXPECT_EQ(body_lines(), (std::vector<std::string>{eighty + "\n", eighty + "\n",
                                                      std::string(80, 'x') + "\n", "next\n"}));
    // A cut last line without a break is still a line without a break.
    EXPECT_EQ(load(file, "B"), 0);
    EXPECT_EQ(body_lines(), std::vector<std::string>{});
}

TEST_F(LessonFileTest, AreaLayoutAfterALoad)
{
    ASSERT_EQ(load("@@A\nab\n>D\ncd\n", "A"), 0);
    const char* area = g_program.lesson_area;
    EXPECT_EQ(std::string(area), "ab\n>D\ncd\n");
    EXPECT_EQ(g_lesson.read_pos, 0u);
    EXPECT_EQ(g_lesson.drill_start, 10u);
    EXPECT_EQ(g_lesson.typed_start, 10u);
    EXPECT_EQ(lesson_drill_text(), area + 10);
    EXPECT_EQ(lesson_typed_text(), area + 10);
    EXPECT_EQ(lesson_typed_room(), LESSON_AREA_SIZE - 10);

    char line[LESSON_LINE_SIZE];
    ASSERT_EQ(next_lesson_line(line), 0);
    EXPECT_STREQ(line, "ab\n");
    EXPECT_EQ(g_lesson.read_pos, 3u);
    // Loading again starts the reader over.
    ASSERT_EQ(load("@@A\nab\n>D\ncd\n", "A"), 0);
    EXPECT_EQ(g_lesson.read_pos, 0u);
}

TEST_F(LessonFileTest, ALoadedSectionHasNoDrillTextYet)
{
    // A longer section loaded before leaves its lines where a shorter body's drill text
    // begins; a T command before any drill block must still find an empty drill.
    const std::string file = "@@LONG\n" + std::string(70, 'q') + "\n>W\n@@SHORT\nab\n";
    ASSERT_EQ(load(file, "LONG"), 0);
    ASSERT_EQ(load(file, "SHORT"), 0);
    EXPECT_STREQ(lesson_drill_text(), "");
    EXPECT_STREQ(lesson_typed_text(), "");
    EXPECT_EQ(body_lines(), std::vector<std::string>{"ab\n"});
}

TEST_F(LessonFileTest, MissingFileShowsTheFiveLineNotice)
{
    std::snprintf(g_lesson.name, sizeof g_lesson.name, "%s", "LESSON01");
    std::memset(g_program.lesson_area, 'q', 32);
    EXPECT_EQ(load_lesson_section(), -1);
    ASSERT_GE(g_seen_box.size(), 5u);
    auto line = [](std::size_t i) { return trimmed(g_seen_box[i]); };
    EXPECT_EQ(line(0), "Cannot find VKLM.LSN");
    EXPECT_EQ(line(1), "");
    EXPECT_EQ(line(2), "VKLM.LSN must be in the current directory");
    EXPECT_EQ(line(3), "");
    EXPECT_EQ(line(4), "when you execute the Keyloom");
    EXPECT_EQ(g_program.lesson_area[31], 'q');
    EXPECT_FALSE(any_window_open());
}

TEST_F(LessonFileTest, FileAbsentHereIsTakenFromTheDataDirectory)
{
    TempDir data; // changes into it: write the file there, then go back to the working directory
    data.write(LESSON_FILE_NAME, "@@LESSON01\r\nfrom the data directory\r\n");
    std::string data_dir = data.path() + "/";
    dos_set_data_directory(data_dir.c_str());
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    std::snprintf(g_lesson.name, sizeof g_lesson.name, "%s", "LESSON01");
    ASSERT_EQ(load_lesson_section(), 0);
    EXPECT_EQ(body_lines(), std::vector<std::string>{"from the data directory\n"});

    // A lesson file in the working directory comes first.
    dir.write(LESSON_FILE_NAME, "@@LESSON01\r\nfrom here\r\n");
    ASSERT_EQ(load_lesson_section(), 0);
    EXPECT_EQ(body_lines(), std::vector<std::string>{"from here\n"});
}

// Each keyboard plays its own course; the PC keyboard the one it always had.
TEST_F(LessonFileTest, TheCourseIsTheKeyboardsOwn)
{
    dos_set_data_directory((source_path("data") + "/").c_str());
    EXPECT_EQ(lesson_file_name(), "VKLM.LSN");
    dir.write(LESSON_FILE_NAME, "@@LESSON01\r\nfor the PC keyboard\r\n");
    dir.write("VKLM-us.LSN", "@@LESSON01\r\nfor the US keyboard\r\n");
    ASSERT_EQ(keyboard_choose("us"), 0);
    EXPECT_EQ(lesson_file_name(), "VKLM-us.LSN");
    std::snprintf(g_lesson.name, sizeof g_lesson.name, "%s", "LESSON01");
    ASSERT_EQ(load_lesson_section(), 0);
    EXPECT_EQ(body_lines(), std::vector<std::string>{"for the US keyboard\n"});
    ASSERT_EQ(keyboard_choose("pc"), 0);
    ASSERT_EQ(load_lesson_section(), 0);
    EXPECT_EQ(body_lines(), std::vector<std::string>{"for the PC keyboard\n"});
}

TEST_F(LessonFileTest, MissingSectionIsSilentAndKeepsTheArea)
{
    ASSERT_EQ(load("@@A\nkept line\n", "A"), 0);
    const LessonFile before = g_lesson;
    const std::string area(g_program.lesson_area, LESSON_AREA_SIZE);
    const int presents = g_virtual.presents;

    EXPECT_EQ(load("@@A\nkept line\n" + std::string(400, '\n') + "@@B\nother\n", "C"), -1);
    EXPECT_EQ(g_virtual.presents, presents); // no box waited for a key
    EXPECT_TRUE(g_seen_box.empty());
    EXPECT_FALSE(any_window_open());
    EXPECT_EQ(std::string(g_program.lesson_area, LESSON_AREA_SIZE), area);
    EXPECT_EQ(g_lesson.read_pos, before.read_pos);
    EXPECT_EQ(g_lesson.drill_start, before.drill_start);
    EXPECT_EQ(body_lines(), std::vector<std::string>{"kept line\n"});
}

// A body of exactly `bytes` bytes, lines of 80 characters and a shorter last one.
std::string body_of(std::size_t bytes)
{
    std::string body;
    while (bytes - body.size() > 81)
        body += std::string(80, 'k') + "\n";
    body += std::string(bytes - body.size() - 1, 'e') + "\n";
    return body;
}

TEST_F(LessonFileTest, SectionTooLongForTheAreaIsRefused)
{
    // The lesson area, with guard bytes behind it that no load may touch.
    std::vector<char> block(LESSON_AREA_SIZE + 256, '\x5A');
    g_program.lesson_area = block.data();
    const std::size_t fits = LESSON_AREA_SIZE - LESSON_DRILL_ROOM - 1; // the body, then its zero

    ASSERT_EQ(load("@@LESSON05\n" + body_of(fits) + "@@END\n", "LESSON05"), 0);
    EXPECT_EQ(g_lesson.drill_start, fits + 1);
    EXPECT_TRUE(g_seen_box.empty());

    EXPECT_EQ(load("@@LESSON05\n" + body_of(fits + 1), "LESSON05"), -1);
    ASSERT_GE(g_seen_box.size(), 2u);
    EXPECT_NE(g_seen_box[0].find("Lesson LESSON05 is too long"), std::string::npos);
    EXPECT_NE(g_seen_box[1].find("for the lesson area"), std::string::npos);
    EXPECT_FALSE(any_window_open());
    // What is left is an empty section, not part of one.
    EXPECT_EQ(body_lines(), std::vector<std::string>{});
    EXPECT_EQ(lesson_typed_room(), LESSON_AREA_SIZE - 1);

    // Far too long: still nothing past the area.
    std::string huge = "@@LESSON05\n";
    for (int i = 0; i < 400; ++i)
        huge += std::string(80, 'h') + "\n";
    EXPECT_EQ(load(huge, "LESSON05"), -1);
    for (std::size_t i = LESSON_AREA_SIZE; i < block.size(); ++i)
        ASSERT_EQ(block[i], '\x5A') << i;
}

TEST_F(LessonFileTest, LineReaderStaysInsideTheArea)
{
    // An area without any zero, and a line break just past its end: the reader must stop.
    std::vector<char> block(LESSON_AREA_SIZE + 2, 'x');
    block[LESSON_AREA_SIZE] = '\n';
    block[LESSON_AREA_SIZE + 1] = '\0';
    g_program.lesson_area = block.data();
    char line[LESSON_LINE_SIZE];
    EXPECT_EQ(next_lesson_line(line), -1);
    EXPECT_EQ(g_lesson.read_pos, 0u);

    // A line longer than a body line (typed text written over the area) is cut to 80.
    std::string typed = std::string(200, 't') + "\nok\n";
    std::memcpy(block.data(), typed.c_str(), typed.size() + 1);
    ASSERT_EQ(next_lesson_line(line), 0);
    EXPECT_EQ(std::string(line), std::string(80, 't') + "\n");
    ASSERT_EQ(next_lesson_line(line), 0);
    EXPECT_STREQ(line, "ok\n");
}

struct NumberCase {
    const char* what;
    const char* line;
    std::int16_t first;
    std::int16_t second;
};

// Both values start at 11 and 22, so "unchanged" shows.
constexpr NumberCase NUMBER_CASES[] = {
    {"comma",                    ">P2,10\n",        2,    10},
    {"blank",                    ">P2 10\n",        2,    10},
    {"nothing",                  ">P\n",            11,   22},
    {"one number",               ">P7\n",           7,    22},
    {"blank after the letter",   ">P 5,22\n",       5,    5 },
    {"minus as separator",       ">S3-4\n",         3,    4 },
    {"sign before the first",    ">P-5,3\n",        -5,   5 },
    {"letters between",          ">C1 to 24\n",     1,    24},
    {"no digit at all",          ">Pxy\n",          0,    22},
    {"only one character after", ">P7x\n",          7,    22},
    {"a line without its break", ">P",              11,   22},
    {"wraps at 16 bits",         ">T70000,65537\n", 4464, 1 },
};

TEST_F(LessonFileTest, CommandNumbers)
{
    for (const NumberCase& c : NUMBER_CASES) {
        SCOPED_TRACE(c.what);
        std::int16_t first = 11;
        std::int16_t second = 22;
        read_command_numbers(c.line, &first, &second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

} // namespace
