// Tests of the keyboard at sign-in when it cannot be had as asked: an options file naming a
// keyboard there is not (or no name at all) gives the PC keyboard and one note, and a choice
// that cannot be written beside the profile holds for the run and says so once.
#include "student/keyboard_choice.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "keyboard/keyboards.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/options.h"
#include "student/record.h"
#include "student/sign_in.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

constexpr const char* HEADER = "Vantorel Keyloom options, format 1\n";

class KeyboardChoice : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        dos_set_data_directory((source_path("data") + "/").c_str());
        screen_watch_start();
    }
    void TearDown() override { reset_program_state(); }
    void sign_in_as(const char* name)
    {
        push_text(std::string(name) + "\r", 10);
        for (int i = 0; i < 3; ++i)
            push_key('\r', 10); // the greeting and the notes
        try {
            sign_in(g_program.student_record, g_program.stats_table, 3);
        } catch (const ScriptExhausted&) {
        }
    }
    TempDir dir;
};

TEST_F(KeyboardChoice, AKeyboardOfTheOptionsFileThatCannotBeHadGivesThePcKeyboardAndANote)
{
    const struct {
        const char* line;
        const char* note;
    } cases[] = {
        {"keyboard=pt",        "The keyboard pt of your options file"},
        {"keyboard=US-DVORAK", "Your options file ann.opt names no keyboard"},
        {"keyboard=../../us",  "Your options file ann.opt names no keyboard"},
        {"keyboard=\x01\x02;", "Your options file ann.opt names no keyboard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        reset_program_state();
        dos_set_data_directory((source_path("data") + "/").c_str());
        screen_watch_start();
        const std::string text = std::string(HEADER) + "error_bell=on\n" + c.line + "\n";
        dir.write("ann.opt", text);
        sign_in_as("ann");
        EXPECT_STREQ(keyboard_current(), "pc");
        EXPECT_TRUE(screen_watch_saw(c.note));
        EXPECT_TRUE(screen_watch_saw("The PC keyboard is used"));
        EXPECT_TRUE(g_options.error_bell) << "the other options are read as ever";
        EXPECT_EQ(dir.read("ann.opt"), text) << "nothing is written at sign-in";
    }
}

TEST_F(KeyboardChoice, AChoiceThatCannotBeKeptHoldsForTheRunWithOneNote)
{
    dir.write("ann.opt", "my own notes\n");
    g_student.keyboard_asked = "de";
    sign_in_as("ann");
    EXPECT_STREQ(keyboard_current(), "de");
    EXPECT_TRUE(screen_watch_saw("Your keyboard is used for this run only:"));
    EXPECT_TRUE(screen_watch_saw("Keyloom does not write over ann.opt"));
    EXPECT_EQ(dir.read("ann.opt"), "my own notes\n");
    EXPECT_EQ(g_options.keyboard, "") << "the options hold what the file says";
}

// A keyboard asked for at start-up is kept as the other options are: beside a FIFO at the name
// it holds for the run with the one note of the FIFO; in a file so full that it would grow
// beyond the size the reader takes, with the note of the lines left out.
TEST_F(KeyboardChoice, AnAskedKeyboardIsKeptOrToldOfAsTheOtherOptionsAre)
{
    ASSERT_EQ(::mkfifo((dir.path() + "/ann.opt").c_str(), 0600), 0);
    g_student.keyboard_asked = "de";
    sign_in_as("ann");
    EXPECT_STREQ(keyboard_current(), "de");
    EXPECT_TRUE(screen_watch_saw("ann.opt is not a plain file:"));
    EXPECT_FALSE(screen_watch_saw("Your keyboard is used for this run only")) << "told once";
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() + "/ann.opt"));
    std::filesystem::remove(dir.path() + "/ann.opt");

    reset_program_state();
    dos_set_data_directory((source_path("data") + "/").c_str());
    screen_watch_start();
    std::string full = HEADER;
    while (full.size() + 10 <= OPTIONS_MAX_BYTES)
        full += "later=on\n";
    dir.write("ann.opt", full);
    g_student.keyboard_asked = "de";
    sign_in_as("ann");
    EXPECT_TRUE(screen_watch_saw("Your options file ann.opt is full"));
    const std::string written = dir.read("ann.opt");
    EXPECT_LE(written.size(), OPTIONS_MAX_BYTES);
    StudentOptions back;
    ASSERT_EQ(options_parse(written, &back), OptionsRead::READ);
    EXPECT_EQ(back.keyboard, "de");
}

} // namespace
