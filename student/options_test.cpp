// Tests of the options file: what is read as ours, damaged, later or foreign; the text written
// and read back; the file beside the profile in the profile folder, never written over when it
// is not ours; the note a student gets at sign-in; and the options surviving a restart.
#include "student/options.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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

TEST_F(OptionsFolder, AnUnreadableFileIsToldOfAndNotWrittenOver)
{
    std::filesystem::create_directory(dir.path() + "/Ann.opt"); // a folder under the name
    // The same note as for a damaged file, but by another path: the open fails with an error other
    // than ENOENT, and options_load then clears writable, so the save must fail where a damaged
    // file would be replaced.
    EXPECT_NE(options_load().find("could not be read"), std::string::npos);
    std::string why;
    EXPECT_EQ(options_save(&why), -1);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/Ann.opt"));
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
