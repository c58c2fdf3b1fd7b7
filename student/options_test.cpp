// Tests of the options file: what is read as ours, damaged, later or foreign; the text written
// and read back; the file beside the profile in the profile folder, never written over when it
// is not ours; the note a student gets at sign-in; and the options surviving a restart.
#include "student/options.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "student/sign_in.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

// The table and the two OptionsFile tests pass strings straight to options_parse and
// options_format, touching neither disk nor globals. The OptionsFolder tests fill in g_student by
// hand and take options_load and options_save through a real temporary folder, with g_options
// carrying the state between the two calls. OptionsSignIn goes the whole way, with scripted keys
// driving sign_in and the screen watched for the note. Both fixtures reset the program state
// first, because g_options and g_student outlive a single test.
constexpr const char* HEADER = "Vantorel Keyloom options, format 1\n";

// One text and what options_parse must make of it. Only two of the four options have a column; the
// other two are checked just for the rows that are not READ, where they must be off.
struct ParseCase {
    const char* what;
    std::string text;
    OptionsRead read;
    bool show_errors;
    bool enter_after_line;
    // Stays true for a damaged file, since its header proves it ours and the next save may replace
    // it; false for the later and foreign rows.
    bool writable;
};

// Damaged rows, except the empty key, put a good show_errors=on before the bad part and still
// expect false: options_parse fills a local copy and hands it over only when the whole text was
// read. The overlong row has 35 bytes of header line, 15 of option and 4096 line feeds, 4146 in
// all; its filler is blank lines, which are otherwise allowed, so only the length can refuse it.
// Format 10 matches the header stem but not the full first line, hence LATER. The zero byte is
// built by count because a literal would end at it.
const ParseCase PARSE_CASES[] = {
    {"all four on",             std::string(HEADER) + "show_errors=on\nerror_bell=on\n"
                                "enter_after_line=on\nkeep_key_states=on\n",
                                OptionsRead::READ,    true,  true,  true },
    {"CR LF, blanks, blank line", "Vantorel Keyloom options, format 1\r\n show_errors = on \r\n\r\n",
                                OptionsRead::READ,    true,  false, true },
    {"the last of a key wins",  std::string(HEADER) + "show_errors=on\nshow_errors=off\n",
                                OptionsRead::READ,    false, false, true },
    {"only the header",         "Vantorel Keyloom options, format 1",
                                OptionsRead::READ,    false, false, true },
    {"an unknown key is kept",  std::string(HEADER) + "sound=loud\nenter_after_line=on\n",
                                OptionsRead::READ,    false, true,  true },
    {"a keyboard, any name",    std::string(HEADER) + "keyboard = no such\nshow_errors=on\n",
                                OptionsRead::READ,    true,  false, true },
    {"an empty keyboard",       std::string(HEADER) + "show_errors=on\nkeyboard=\n",
                                OptionsRead::DAMAGED, false, false, true },
    {"a value neither on nor off", std::string(HEADER) + "show_errors=on\nenter_after_line=yes\n",
                                OptionsRead::DAMAGED, false, false, true },
    {"a line without =",        std::string(HEADER) + "show_errors=on\ngarbage\n",
                                OptionsRead::DAMAGED, false, false, true },
    {"an empty key",            std::string(HEADER) + "=on\n",
                                OptionsRead::DAMAGED, false, false, true },
    {"a zero byte",             std::string(HEADER) + "show_errors=on\n" + std::string(1, '\0'),
                                OptionsRead::DAMAGED, false, false, true },
    {"longer than an options file", std::string(HEADER) + "show_errors=on\n" +
                                std::string(OPTIONS_MAX_BYTES, '\n'),
                                OptionsRead::DAMAGED, false, false, true },
    {"a later format",          "Vantorel Keyloom options, format 2\nshow_errors=on\n",
                                OptionsRead::LATER,   false, false, false},
    {"format 10 is not format 1", "Vantorel Keyloom options, format 10\nshow_errors=on\n",
                                OptionsRead::LATER,   false, false, false},
    {"no header",               "show_errors=on\n",
                                OptionsRead::FOREIGN, false, false, false},
    {"an empty file",           "",
                                OptionsRead::FOREIGN, false, false, false},
    {"the header after a line", "\nVantorel Keyloom options, format 1\nshow_errors=on\n",
                                OptionsRead::FOREIGN, false, false, false},
    {"a profile's bytes",       std::string(STUDENT_RECORD_SIZE, '\xff'),
                                OptionsRead::FOREIGN, false, false, false},
};

TEST(OptionsFile, ReadsOursAndGivesTheDefaultsForAnythingElse)
{
    for (const ParseCase& c : PARSE_CASES) {
        SCOPED_TRACE(c.what);
        StudentOptions options;
        options.error_bell = true; // whatever was there before is gone
        EXPECT_EQ(options_parse(c.text, &options), c.read);
        EXPECT_EQ(options.show_errors, c.show_errors);
        EXPECT_EQ(options.enter_after_line, c.enter_after_line);
        EXPECT_EQ(options.writable, c.writable);
        // error_bell was set before the call, so this also proves that a refused text clears the
        // caller's old options.
        if (c.read != OptionsRead::READ) {
            EXPECT_FALSE(options.error_bell || options.keep_key_states);
        }
    }
}

// The exact text is compared, so the order is part of the test: the four options in table order,
// written even when off, then the keyboard if there is one, then the kept lines.
TEST(OptionsFile, WritesWhatItReadsAndKeepsKeysItDoesNotKnow)
{
    StudentOptions options;
    options.error_bell = true;
    options.keep_key_states = true;
    options.kept = {"sound=loud"};
    std::string text = options_format(options);
    EXPECT_EQ(text, std::string(HEADER) +
                        "show_errors=off\nerror_bell=on\nenter_after_line=off\n"
                        "keep_key_states=on\nsound=loud\n")
        << "no keyboard line while none was chosen";
    StudentOptions back;
    ASSERT_EQ(options_parse(text, &back), OptionsRead::READ);
    EXPECT_EQ(options_format(back), text);
    EXPECT_EQ(back.keyboard, "");

    // A keyboard chosen comes back as it was written, the last of its lines winning.
    options.keyboard = "us-dvorak";
    text = options_format(options);
    EXPECT_NE(text.find("keep_key_states=on\nkeyboard=us-dvorak\nsound=loud\n"),
              std::string::npos)
        << text;
    ASSERT_EQ(options_parse(text, &back), OptionsRead::READ);
    EXPECT_EQ(back.keyboard, "us-dvorak");
    // back still held this line from the parse before; one copy, not two, shows that options_parse
    // starts afresh and does not append to what it is given.
    EXPECT_EQ(back.kept, std::vector<std::string>{"sound=loud"});
    EXPECT_EQ(options_format(back), text);
    // The added line comes after the kept one and ends in CR LF: the last keyboard wins wherever
    // it stands, and the CR does not become part of the name.
    ASSERT_EQ(options_parse(text + "keyboard=de\r\n", &back), OptionsRead::READ);
    EXPECT_EQ(back.keyboard, "de");
}

// The guided targets and the course's mastery: a whole number within its bounds, on or off;
// anything else is a damaged line. Written only when not the default, so the file of a student
// who changed none of them stays as it was.
TEST(OptionsFile, TargetsAreReadWithinTheirBoundsAndWrittenOnlyWhenChanged)
{
    // Columns: the line, how the file is read, speed, accuracy and mastery afterwards.
    const struct {
        const char* line;
        OptionsRead read;
        int wpm;
        int accuracy;
        bool mastery;
    } cases[] = {
        {"guided_wpm=10",          OptionsRead::READ,    10,  97,  false},
        {"guided_wpm = 150 ",      OptionsRead::READ,    150, 97,  false},
        {"guided_wpm=035",         OptionsRead::READ,    35,  97,  false},
        {"guided_accuracy=80",     OptionsRead::READ,    35,  80,  false},
        {"guided_accuracy=100\r",  OptionsRead::READ,    35,  100, false},
        {"course_mastery=on",      OptionsRead::READ,    35,  97,  true },
        {"course_mastery=off",     OptionsRead::READ,    35,  97,  false},
        {"guided_wpm=9",           OptionsRead::DAMAGED, 35,  97,  false},
        {"guided_wpm=151",         OptionsRead::DAMAGED, 35,  97,  false},
        {"guided_wpm=0040",        OptionsRead::DAMAGED, 35,  97,  false},
        {"guided_wpm=-40",         OptionsRead::DAMAGED, 35,  97,  false},
        {"guided_wpm=+40",         OptionsRead::DAMAGED, 35,  97,  false},
        {"guided_wpm=40.5",        OptionsRead::DAMAGED, 35,  97,  false},
        {"guided_wpm=4 0",         OptionsRead::DAMAGED, 35,  97,  false},
        {"guided_wpm=",            OptionsRead::DAMAGED, 35,  97,  false},
        {"guided_wpm=99999999999", OptionsRead::DAMAGED, 35,  97,  false},
        {"guided_accuracy=79",     OptionsRead::DAMAGED, 35,  97,  false},
        {"guided_accuracy=101",    OptionsRead::DAMAGED, 35,  97,  false},
        {"guided_accuracy=97%",    OptionsRead::DAMAGED, 35,  97,  false},
        {"course_mastery=yes",     OptionsRead::DAMAGED, 35,  97,  false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        StudentOptions options;
        EXPECT_EQ(options_parse(std::string(HEADER) + "show_errors=on\n" + c.line + "\n",
                                &options),
                  c.read);
        EXPECT_EQ(options.guided_wpm, c.wpm);
        EXPECT_EQ(options.guided_accuracy, c.accuracy);
        EXPECT_EQ(options.course_mastery, c.mastery);
        EXPECT_EQ(options.show_errors, c.read == OptionsRead::READ);
        EXPECT_TRUE(options.kept.empty()) << "a known key is never kept as unknown";
    }

    StudentOptions options;
    const std::string unchanged = options_format(options);
    EXPECT_EQ(unchanged.find("guided"), std::string::npos) << unchanged;
    EXPECT_EQ(unchanged.find("course_mastery"), std::string::npos) << unchanged;
    options.guided_wpm = 40;
    options.guided_accuracy = 100;
    options.course_mastery = true;
    std::string text = options_format(options);
    EXPECT_NE(text.find("\ncourse_mastery=on\nguided_wpm=40\nguided_accuracy=100\n"),
              std::string::npos)
        << text;
    StudentOptions back;
    ASSERT_EQ(options_parse(text, &back), OptionsRead::READ);
    EXPECT_EQ(back.guided_wpm, 40);
    EXPECT_EQ(back.guided_accuracy, 100);
    EXPECT_TRUE(back.course_mastery);
    EXPECT_EQ(options_format(back), text);
}

class OptionsFolder : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        // Stands in for a sign-in. The options file's name is built from this name, so it has to
        // be set before any load or save.
        std::snprintf(g_student.name, sizeof g_student.name, "Ann");
        std::snprintf(g_student.file_name, sizeof g_student.file_name, "Ann.pro");
    }
    TempDir dir;
};

TEST_F(OptionsFolder, SavesBesideTheProfileAndReadsItBack)
{
    // A missing file leaves writable true, which is what lets the first save below create it.
    EXPECT_EQ(options_load(), "") << "no file: nothing to tell";
    EXPECT_FALSE(g_options.show_errors);
    g_options.show_errors = true;
    std::string why;
    ASSERT_EQ(options_save(&why), 0) << why;
    // rfind from position 0 can match only at the very start, so this asks whether the file begins
    // with the header.
    EXPECT_EQ(dir.read("Ann.opt").rfind(HEADER, 0), 0u);
    EXPECT_FALSE(dir.exists("Ann.pro")) << "the profile is not touched";
    options_reset();
    EXPECT_EQ(options_load(), "");
    EXPECT_TRUE(g_options.show_errors);
}

TEST_F(OptionsFolder, TheProfileFolderHoldsTheOptionsFile)
{
    std::filesystem::create_directory(dir.path() + "/class");
    g_student.folder = dir.path() + "/class/";
    g_options.keep_key_states = true;
    std::string why;
    ASSERT_EQ(options_save(&why), 0) << why;
    EXPECT_TRUE(dir.exists("class/Ann.opt"));
    // Rules out a second copy in the folder above.
    EXPECT_FALSE(dir.exists("Ann.opt"));
}

// A damaged file of ours gives the defaults and a note, and the next save replaces it; a file
// that is not ours (or of a later format) gives the same and is never written over.
TEST_F(OptionsFolder, ADamagedFileIsReplacedAndAForeignOneLeftAsItIs)
{
    const struct {
        const char* what;
        std::string text;
        const char* note;
        bool replaced;
    } cases[] = {
        {"damaged", std::string(HEADER) + "show_errors=maybe\n", "could not be read", true},
        {"later", "Vantorel Keyloom options, format 2\nx=y\n", "from a later Keyloom", false},
        {"foreign", "my notes about Ann\n", "is not an options file of Keyloom", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("Ann.opt", c.text);
        options_reset();
        std::string note = options_load();
        EXPECT_NE(note.find("Ann.opt"), std::string::npos) << note;
        EXPECT_NE(note.find(c.note), std::string::npos) << note;
        EXPECT_NE(note.find("The default options are used"), std::string::npos) << note;
        EXPECT_FALSE(g_options.show_errors);
        g_options.show_errors = true;
        std::string why;
        // For the later and foreign files the load has already cleared writable, so the save
        // refuses without opening the file again.
        EXPECT_EQ(options_save(&why), c.replaced ? 0 : -1);
        if (c.replaced) {
            EXPECT_EQ(dir.read("Ann.opt"), options_format(g_options));
        } else {
            EXPECT_EQ(dir.read("Ann.opt"), c.text);
            EXPECT_EQ(why, "Keyloom does not write over Ann.opt");
        }
    }
}

// Here writable is still true, as there was no file at the load. The refusal comes from
// options_save reading the file again just before writing and not finding our header on its first
// line.
TEST_F(OptionsFolder, AFilePutThereSinceTheSignInIsNotWrittenOver)
{
    EXPECT_EQ(options_load(), "");
    dir.write("Ann.opt", "someone else's\n");
    g_options.enter_after_line = true;
    std::string why;
    EXPECT_EQ(options_save(&why), -1);
    EXPECT_EQ(dir.read("Ann.opt"), "someone else's\n");
}

// Plants what kind names at path: "folder", "fifo", or "link:TARGET".
void plant(const std::string& path, const std::string& kind)
{
    if (kind == "folder")
        std::filesystem::create_directory(path);
    else if (kind == "fifo")
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    else
        std::filesystem::create_symlink(kind.substr(5), path);
}

// What it is, told as the file system tells it (a link by its target).
std::string what_is_at(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::file_status st = fs::symlink_status(path);
    if (fs::is_symlink(st))
        return "link:" + fs::read_symlink(path).string();
    return fs::is_fifo(st) ? "fifo" : fs::is_directory(st) ? "folder" : "other";
}

// Something at the name that is no plain file is told of once, at the sign-in, in words the
// student can act on; no save writes over it, and the later ones fail without a word.
TEST_F(OptionsFolder, WhatIsNoPlainFileIsToldOfOnceAndNeverWrittenOver)
{
    for (const char* kind : {"folder", "fifo", "link:/dev/null", "link:nowhere"}) {
        SCOPED_TRACE(kind);
        std::filesystem::remove(dir.path() + "/Ann.opt");
        plant(dir.path() + "/Ann.opt", kind);
        options_reset();
        std::string note = options_load();
        EXPECT_EQ(note, "Ann.opt is not a plain file:;your options cannot be kept in it;;"
                        "The default options are used, and options;you change hold for this "
                        "run only;Remove or rename it to keep your options");
        g_options.show_errors = true;
        for (int save = 0; save < 2; ++save) {
            std::string why = "left over";
            EXPECT_EQ(options_save(&why), -1);
            EXPECT_EQ(why, "") << "told once";
        }
        EXPECT_EQ(what_is_at(dir.path() + "/Ann.opt"), kind);
        EXPECT_TRUE(g_options.show_errors) << "the options hold for this run";
    }
}

// Put there after the sign-in, it is told of at the first save instead.
TEST_F(OptionsFolder, NoPlainFilePutThereSinceTheSignInIsToldOfAtTheSave)
{
    EXPECT_EQ(options_load(), "");
    plant(dir.path() + "/Ann.opt", "fifo");
    std::string why;
    EXPECT_EQ(options_save(&why), -1);
    EXPECT_EQ(why, "Ann.opt is not a plain file: options not kept");
    EXPECT_EQ(options_save(&why), -1);
    EXPECT_EQ(why, "");
    EXPECT_EQ(what_is_at(dir.path() + "/Ann.opt"), "fifo");
}

// Lines of keys this version does not know, "k<n>=" and value, enough to make the file of
// options hold exactly size bytes.
std::vector<std::string> kept_filling(StudentOptions options, std::size_t size)
{
    options.kept.clear();
    std::size_t rest = size - options_format(options).size();
    std::vector<std::string> kept;
    for (int n = 0; rest > 0; ++n) {
        std::string line = "k" + std::to_string(n) + "=";
        std::size_t fill = rest > 200 ? 100 : rest - line.size() - 1; // the last takes the rest
        line += std::string(fill, 'v');
        rest -= line.size() + 1;
        kept.push_back(line);
    }
    return kept;
}

// count lines "xy=" of keys this version does not know, four bytes each.
std::string small_lines(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += {char('a' + i / 26 % 26), char('a' + i % 26), '=', '\n'};
    return lines;
}

// A file at the reader's bound is read and written back as it was; beyond it, the oldest lines
// of keys this version does not know (and then a keyboard line no keyboard could have) are left
// out and the student is told, so that the next start reads the file.
TEST_F(OptionsFolder, WhatIsWrittenIsNeverMoreThanTheReaderTakes)
{
    StudentOptions full;
    full.keyboard = "us-dvorak";
    full.kept = kept_filling(full, OPTIONS_MAX_BYTES);
    const std::string at_bound = options_format(full);
    ASSERT_EQ(at_bound.size(), OPTIONS_MAX_BYTES);
    StudentOptions back;
    EXPECT_EQ(options_parse(at_bound, &back), OptionsRead::READ);
    EXPECT_EQ(options_parse(at_bound + "\n", &back), OptionsRead::DAMAGED) << "one byte more";

    // The same without the lines of the known keys, which every save writes.
    const std::string unknown_only =
        std::string(HEADER) + at_bound.substr(at_bound.find("keyboard="));
    const struct {
        const char* what;
        std::string file; // as a hand or a later version left it
        bool error_bell;  // turned on before the save
        std::size_t left_out; // 0: no note
    } cases[] = {
        {"at the bound",        at_bound,                                      true,  0},
        {"the known keys added up to the bound", unknown_only,                 false, 0},
        {"beyond: the oldest left out",
         unknown_only + "newest=" + std::string(64, 'v') + "\n",              true,  1},
        {"as many small lines as it takes", std::string(HEADER) + small_lines(1015), false, 18},
        {"a keyboard line as long as it gets",
         std::string(HEADER) + "keyboard=" +
             std::string(OPTIONS_MAX_BYTES - std::strlen(HEADER) - 10, 'x') + "\n",
                                                                            false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.file.size(), OPTIONS_MAX_BYTES);
        dir.write("Ann.opt", c.file);
        options_reset();
        ASSERT_EQ(options_load(), "");
        const std::vector<std::string> kept = g_options.kept;
        g_options.error_bell = c.error_bell;
        std::string why;
        ASSERT_EQ(options_save(&why), 0);
        std::string written = dir.read("Ann.opt");
        EXPECT_LE(written.size(), OPTIONS_MAX_BYTES);
        ASSERT_EQ(options_parse(written, &back), OptionsRead::READ);
        EXPECT_EQ(back.error_bell, c.error_bell);
        if (c.left_out == 0) {
            EXPECT_EQ(why, "");
            EXPECT_EQ(back.kept, kept);
            continue;
        }
        EXPECT_EQ(why, "Your options file Ann.opt is full;;" + std::to_string(c.left_out) +
                           " lines Keyloom does not use;were left out of it, the oldest first");
        std::size_t kept_now = kept.size() > c.left_out ? kept.size() - c.left_out : 0;
        EXPECT_EQ(back.kept, std::vector<std::string>(kept.end() - kept_now, kept.end()))
            << "the newest stay";
        EXPECT_EQ(g_options.kept, back.kept) << "and the options say what the file says";
    }
}

// Signing in reads the options; a damaged file is met with the defaults and one note.
class OptionsSignIn : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        screen_watch_start();
    }
    // All keys are queued before sign_in starts, and keys must bring its own Enter after the name.
    // Running out of scripted keys is a normal end here, so the exception is swallowed and the
    // tests look at the state reached by then.
    void sign_in_as(const char* keys)
    {
        push_text(keys, 10);
        push_key('\r', 10); // the greeting
        push_key('\r', 10); // the note, when there is one
        try {
            sign_in(g_program.student_record, g_program.stats_table, 3);
        } catch (const ScriptExhausted&) {
        }
    }
    TempDir dir;
};

TEST_F(OptionsSignIn, OptionsSurviveARestartAndADamagedFileGetsANote)
{
    // The file is ann.opt while the student types Ann: it must be found although the case differs.
    // The note further down says Ann.opt because it is made from the student's name, not from the
    // name in the folder.
    dir.write("ann.opt", std::string(HEADER) + "enter_after_line=on\nkeep_key_states=on\n");
    sign_in_as("Ann\r");
    EXPECT_TRUE(g_options.enter_after_line);
    EXPECT_TRUE(g_options.keep_key_states);
    EXPECT_FALSE(screen_watch_saw("default options"));

    // Plays the restart: the state and the watched screen begin anew, while the temporary folder
    // stays.
    reset_program_state();
    screen_watch_start();
    // The good line before the unreadable one must not take effect either, so enter_after_line is
    // expected off.
    dir.write("ann.opt", std::string(HEADER) + "enter_after_line=on\n\x01\x02\x03\n");
    sign_in_as("Ann\r");
    EXPECT_FALSE(g_options.enter_after_line);
    EXPECT_TRUE(screen_watch_saw("Your options file Ann.opt could not be read"));
    EXPECT_TRUE(screen_watch_saw("The default options are used"));
}

} // namespace
