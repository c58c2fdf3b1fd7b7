// Tests of guided practice's state file: what is written reads back the same, every damaged or
// foreign text is refused whole, a later format and anything that is not our plain file are
// never written over, a save keeps the other keyboards' parts, and the class report's summary.
#include "coach/guided.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "platform/files.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/test_support.h"

namespace {

// Fills the key's fixed sample array from the list, with sample_count as the next free place.
// Nothing here checks the room, so a caller must pass no more samples than the array holds.
GuidedKey key_with(int key, bool learned, std::vector<GuidedSample> samples)
{
    GuidedKey k = guided_key_of(key);
    k.learned = learned;
    for (const GuidedSample& s : samples)
        k.samples[k.sample_count++] = s;
    return k;
}

// Gives a state the reader accepts, so a test can change one thing in it and know what made the
// difference. PC_PART spells out the text of this state for "pc", and the two must be changed
// together.
GuidedState sample_state(const char* keyboard)
{
    GuidedState s;
    s.keyboard = keyboard;
    s.order_size = 33;
    s.lines = 120;
    // A sample is attempts, misses, timed hits and a last number, in the order the file writes
    // them. Timed hits may not exceed attempts less misses: 20 - 1 leaves 19 hits, enough for the
    // 18 timed.
    s.keys.push_back(key_with(24, true, {{22, 0, 21, 310}, {20, 1, 18, 290}}));
    s.keys.push_back(key_with(28, false, {{25, 2, 22, 400}}));
    s.keys.push_back(key_with(22, false, {}));
    // The focus must be one of the keys above, since the reader refuses a focus that is not let
    // in.
    s.focus = 28;
    s.focus_char = 'j';
    return s;
}

constexpr const char* HEAD = "Vantorel Keyloom guided practice, format 1\n";

// The part of the PC keyboard that sample_state("pc") writes.
constexpr const char* PC_PART = "keyboard pc\n"
                                "order 33\n"
                                "lines 120\n"
                                "focus 28 j\n"
                                "second -1\n"
                                "key 24 1 22/0/21/310 20/1/18/290\n"
                                "key 28 0 25/2/22/400\n"
                                "key 22 0\n";

TEST(GuidedFile, WhatIsWrittenReadsBackTheSame)
{
    GuidedState de = sample_state("de");
    de.focus = 22;
    de.focus_char = 0x81; // u-umlaut, written in UTF-8
    de.second = 24;
    // 4000000000 is too big for a signed 32-bit number but fits an unsigned one, so a signed step
    // anywhere on the way out or back would show. As many misses as attempts leave no hits, so the
    // timed hits have to be 0.
    de.keys[2].samples[0] = {4000000000u, 4000000000u, 0, 4000000000u};
    de.keys[2].sample_count = 1;
    std::vector<GuidedState> states{sample_state("pc"), de};
    std::string text = guided_format(states);
    // Compares the bytes of the header and first part with fixed text. The round trip below would
    // not notice a change of format made in both writer and reader.
    EXPECT_EQ(text.substr(0, std::string(HEAD).size() + std::string(PC_PART).size()),
              std::string(HEAD) + PC_PART);
    EXPECT_NE(text.find("focus 22 \xC3\xBC\nsecond 24\n"), std::string::npos) << text;
    std::vector<GuidedState> back;
    ASSERT_TRUE(guided_parse(text, &back));
    EXPECT_EQ(back, states);
    // CR LF line ends read the same.
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The vector still holds the two states of the first parse, so this also shows that a parse
    // replaces what was there: appending would give four.
    ASSERT_TRUE(guided_parse(crlf, &back));
    EXPECT_EQ(back, states);
    // The header alone is a valid file with no keyboards, not a damaged one.
    ASSERT_TRUE(guided_parse(HEAD, &back));
    EXPECT_TRUE(back.empty());
}

// A state the reader would refuse is written as the reader takes it: a key beyond the table or
// twice left out, a focus not let in forgotten, misses cut to the attempts.
TEST(GuidedFile, OnlyWhatCanBeReadBackIsWritten)
{
    GuidedState s = sample_state("pc");
    s.keys.push_back(key_with(60, false, {}));
    s.keys.push_back(key_with(24, false, {}));
    // Key 28 has 25 attempts, so 99 misses are cut to 25. That leaves no hits, so its 22 timed
    // hits must come down as well, or the reader would refuse the text.
    s.keys[1].samples[0].misses = 99;
    // Key 7 is not among 24, 28 and 22, so the focus comes back as -1 and its character as 0.
    s.focus = 7;
    s.focus_char = 'x';
    // The blank in the name would break the keyboard line, so this whole state is left out and
    // only one comes back.
    GuidedState nameless = sample_state("two words");
    std::string text = guided_format({s, nameless});
    std::vector<GuidedState> back;
    ASSERT_TRUE(guided_parse(text, &back)) << text;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].keys.size(), 3u);
    EXPECT_EQ(back[0].focus, -1);
    EXPECT_EQ(back[0].focus_char, 0);
    EXPECT_EQ(back[0].keys[1].samples[0].misses, 25u);
    // Writing what was read gives the same text, so the corrections are made once and do not build
    // up over repeated saves.
    EXPECT_EQ(guided_format(back), text);
}

// The text is a std::string so that the case with a zero byte keeps its full length.
struct DamagedCase {
    const char* what;
    std::string text;
};

// Gives a whole file with the first match of one piece replaced. A piece that is not found fails
// the test, so a case cannot pass unnoticed on text it never changed. EXPECT is used because
// gtest's ASSERT macros need a function returning void.
std::string pc_with(const std::string& from, const std::string& to)
{
    std::string part = PC_PART;
    std::size_t at = part.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return std::string(HEAD) + part.replace(at, from.size(), to);
}

TEST(GuidedFile, ADamagedOrForeignTextIsRefusedWhole)
{
    // Most cases make one change to a text that is otherwise accepted, so the refusal can be laid
    // to that change. For example, 25/2/24/400 has 23 hits but 24 timed ones, and "order 2" is too
    // small for the three keys that follow. The zero byte case gives its length, 8, since the
    // string would otherwise end before the zero.
    const DamagedCase cases[] = {
        {"no header", PC_PART},
        {"another program's header", "Vantorel Keyloom options, format 1\n" + std::string(PC_PART)},
        {"a later format", "Vantorel Keyloom guided practice, format 2\n" + std::string(PC_PART)},
        {"a bad number", pc_with("lines 120", "lines 12x")},
        {"a negative count", pc_with("lines 120", "lines -1")},
        {"a number too long", pc_with("lines 120", "lines 99999999999")},
        {"a key beyond the table", pc_with("key 22 0", "key 52 0")},
        {"a negative key", pc_with("key 22 0", "key -1 0")},
        {"a key twice", pc_with("key 22 0", "key 24 0")},
        {"a learned flag of 2", pc_with("key 22 0", "key 22 2")},
        {"too many samples", pc_with("key 22 0", "key 22 0 1/0/1/1 1/0/1/1 1/0/1/1 1/0/1/1 "
                                                 "1/0/1/1 1/0/1/1 1/0/1/1 1/0/1/1 1/0/1/1")},
        {"more misses than attempts", pc_with("25/2/22/400", "25/26/0/400")},
        {"more timed hits than hits", pc_with("25/2/22/400", "25/2/24/400")},
        {"a sample of three numbers", pc_with("25/2/22/400", "25/2/22")},
        {"a sample of five numbers", pc_with("25/2/22/400", "25/2/22/400/1")},
        {"an unknown line", pc_with("second -1\n", "second -1\nsound loud\n")},
        {"a blank line", pc_with("second -1\n", "second -1\n\n")},
        {"two blanks", pc_with("order 33", "order  33")},
        {"a trailing blank", pc_with("order 33", "order 33 ")},
        {"lines out of order", pc_with("order 33\nlines 120", "lines 120\norder 33")},
        {"more keys than the order", pc_with("order 33", "order 2")},
        {"a focus not let in", pc_with("focus 28 j", "focus 30 l")},
        {"a second not let in", pc_with("second -1", "second 30")},
        {"a focus character of two", pc_with("focus 28 j", "focus 28 jj")},
        {"a character without a focus", pc_with("focus 28 j", "focus -1 j")},
        {"a keyboard twice", std::string(HEAD) + PC_PART + PC_PART},
        {"a part cut short", pc_with("focus 28 j\nsecond -1\nkey 24 1 22/0/21/310 20/1/18/290\n"
                                     "key 28 0 25/2/22/400\nkey 22 0\n",
                                     "focus 28 j\n")},
        {"a zero byte", pc_with("order 33", std::string("order 3\0", 8))},
        {"too long", std::string(HEAD) + PC_PART + std::string(GUIDED_MAX_BYTES, '#')},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with a state in the vector, so the check below fails if a refusal leaves old
        // contents behind.
        std::vector<GuidedState> states{sample_state("left over")};
        EXPECT_FALSE(guided_parse(c.text, &states));
        EXPECT_TRUE(states.empty());
    }
}

// Gives each test its own temporary folder, a student called Ann, and a key order made from an
// empty word list. gtest builds a new fixture for each test, so no file carries over from one to
// the next.
class GuidedFolder : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        std::snprintf(g_student.name, sizeof g_student.name, "Ann");
        std::snprintf(g_student.file_name, sizeof g_student.file_name, "Ann.pro");
        order = guided_key_order(WordList{});
    }
    TempDir dir;
    std::vector<int> order;
};

TEST_F(GuidedFolder, ANewStudentBeginsAndTheSaveReadsBack)
{
    EXPECT_EQ(guided_file_name("Ann"), "Ann.gdp");
    GuidedState state;
    std::string why = "left over";
    // No file yet is not an error: the load gives 0, a beginner's state and an emptied message,
    // which is why the message starts out filled.
    ASSERT_EQ(guided_load("pc", order, &state, &why), 0);
    EXPECT_EQ(why, "");
    EXPECT_EQ(state.keyboard, "pc");
    EXPECT_EQ(state.keys.size(), 8u); // the seven home keys that are letters, and a vowel
    EXPECT_EQ(state.focus, order[0]);
    state.lines = 3;
    ASSERT_EQ(guided_save(state, &why), 0) << why;
    EXPECT_EQ(why, "");
    GuidedState back;
    ASSERT_EQ(guided_load("pc", order, &back, &why), 0);
    // The file holds the character of the focus key, f for key 24, so the expected state is given
    // it before the comparison.
    state.focus_char = 'f';
    EXPECT_EQ(back, state);
    EXPECT_NE(dir.read("Ann.gdp").find("focus 24 f\n"), std::string::npos) << dir.read("Ann.gdp");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "Ann.gdp") << "no temporary file left";
}

TEST_F(GuidedFolder, ASaveKeepsTheOtherKeyboardsParts)
{
    dir.write("Ann.gdp", guided_format({sample_state("de"), sample_state("pc")}));
    GuidedState state;
    std::string why;
    // The part holds three keys, all among the first eight of the order, so the load adds five and
    // keeps what is known of the three.
    ASSERT_EQ(guided_load("pc", order, &state, &why), 0) << why;
    EXPECT_EQ(state.lines, 120u);
    ASSERT_EQ(state.keys.size(), 8u) << "the first keys of the order let in as well";
    EXPECT_EQ(state.keys[0], sample_state("pc").keys[0]);
    state.lines = 121;
    ASSERT_EQ(guided_save(state, &why), 0) << why;
    std::vector<GuidedState> back;
    ASSERT_TRUE(guided_parse(dir.read("Ann.gdp"), &back));
    ASSERT_EQ(back.size(), 2u);
    // The part of the keyboard not being practised comes back unchanged and still first, so a save
    // replaces its own part in place.
    EXPECT_EQ(back[0], sample_state("de"));
    EXPECT_EQ(back[1].lines, 121u);
    // A keyboard without a part gets one of its own.
    GuidedState fr = guided_begin(order);
    // The keyboard's name decides which part a save replaces. "fr" matches none, so a third part
    // is added.
    fr.keyboard = "fr";
    ASSERT_EQ(guided_save(fr, &why), 0) << why;
    ASSERT_TRUE(guided_parse(dir.read("Ann.gdp"), &back));
    EXPECT_EQ(back.size(), 3u);
}

// A file that is not ours, of a later format or damaged is told of at the load and never
// written over.
TEST_F(GuidedFolder, AFileItCannotReadIsNeverWrittenOver)
{
    // The three texts fail at different depths: no header of ours, our header with a later format
    // number, and the right header over a bad part. Each has its own message for the student.
    const std::pair<const char*, std::string> cases[] = {
        {"Keyloom does not write over Ann.gdp", "someone else's\n"},
        {"Ann.gdp is from a later Keyloom: guided practice not kept",
         "Vantorel Keyloom guided practice, format 2\nwhatever it holds\n"},
        {"Ann.gdp could not be read: guided practice not kept",
         std::string(HEAD) + "keyboard pc\norder x\n"},
    };
    for (const auto& [told, text] : cases) {
        SCOPED_TRACE(told);
        dir.write("Ann.gdp", text);
        GuidedState state;
        std::string why;
        EXPECT_EQ(guided_load("pc", order, &state, &why), -1);
        EXPECT_EQ(why, told);
        // A failed load still fills the state, so the student can practise although nothing will
        // be kept.
        EXPECT_EQ(state.keys.size(), 8u) << "a fresh state to practise with";
        // Saving that fresh state must fail with the same message and leave every byte of the file
        // as it was.
        EXPECT_EQ(guided_save(state, &why), -1);
        EXPECT_EQ(why, told);
        EXPECT_EQ(dir.read("Ann.gdp"), text);
        GuidedSummary summary;
        EXPECT_FALSE(guided_summary_at(dir.path() + "/Ann.gdp", "pc", &summary));
    }
}

TEST_F(GuidedFolder, WhatIsNoPlainFileIsNeverWrittenOver)
{
    namespace fs = std::filesystem;
    for (const char* kind : {"folder", "fifo", "link:/dev/null", "link:nowhere"}) {
        SCOPED_TRACE(kind);
        std::string path = dir.path() + "/Ann.gdp";
        // Clears what the round before left at this path. For a link it removes the link itself,
        // not what it points to.
        fs::remove_all(path);
        std::string k = kind;
        if (k == "folder")
            fs::create_directory(path);
        else if (k == "fifo")
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            fs::create_symlink(k.substr(5), path);
        // A plain open for reading would wait on the fifo for a writer, and one for writing would
        // follow the links, so the kind of file has to be found out first.
        GuidedState state;
        std::string why;
        EXPECT_EQ(guided_load("pc", order, &state, &why), -1);
        EXPECT_EQ(why, "Ann.gdp is not a plain file: guided practice not kept");
        EXPECT_EQ(guided_save(state, &why), -1);
        EXPECT_EQ(why, "Ann.gdp is not a plain file: guided practice not kept");
        // Looks at the entry itself. Following the links would report the device, or nothing for
        // "nowhere", and hide whether the link is still there.
        fs::file_status st = fs::symlink_status(path);
        EXPECT_TRUE(k == "folder" ? fs::is_directory(st)
                    : k == "fifo" ? fs::is_fifo(st)
                                  : fs::is_symlink(st));
        GuidedSummary summary;
        EXPECT_FALSE(guided_summary_at(path, "pc", &summary));
    }
}

TEST_F(GuidedFolder, TheSummaryGivesLearnedKeysOrderAndFocusCharacter)
{
    GuidedState de = sample_state("de");
    // Both parts have one learned key and an order of 33, so only this character shows that the
    // summary came from the "de" part and not the first one. It is the stored character that comes
    // back, not the key number 28.
    de.focus_char = 0x81;
    dir.write("Ann.gdp", guided_format({sample_state("pc"), de}));
    GuidedSummary summary;
    ASSERT_TRUE(guided_summary_at(dir.path() + "/Ann.gdp", "de", &summary));
    EXPECT_EQ(summary.learned, 1);
    EXPECT_EQ(summary.order_size, 33);
    EXPECT_EQ(summary.focus, 0x81);
    // No part for the keyboard and no file at all both give false.
    EXPECT_FALSE(guided_summary_at(dir.path() + "/Ann.gdp", "fr", &summary));
    EXPECT_FALSE(guided_summary_at(dir.path() + "/Bob.gdp", "pc", &summary));
}

} // namespace
