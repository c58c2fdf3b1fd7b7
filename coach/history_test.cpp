// Tests of the history: records written and read back equal, quoting as a spreadsheet reads it,
// damaged and torn lines passed over, a file that is not ours left as it was with the student
// told once, and the profile untouched beside it.
#include "coach/history.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/test_support.h"

namespace {

HistoryRecord sample_record()
{
    HistoryRecord r;
    r.year = 2026;
    r.month = 3;
    r.day = 5;
    r.hour = 13;
    r.minute = 5;
    r.second = 7;
    r.kind = HistoryKind::TIMED;
    r.section = "LESSON04";
    r.number = 2;
    r.characters = 104;
    r.errors = 3;
    r.accuracy_tenths = 971;
    r.hundredths = 4137;
    r.wpm_tenths = 304;
    r.keys = {{13, 9, 0, 210}, {14, 8, 1, 197}, {66, 2, 0, 6000}};
    return r;
}

// The header lines of a history of format 1, and a line of format 2 as format 1 wrote it.
std::string head_1()
{
    return std::string(HISTORY_HEADER_1) + "\r\n" + HISTORY_COLUMNS_1 + "\r\n";
}

std::string format_1(const std::string& line)
{
    return line.substr(0, line.rfind(",end,")) + "\r\n";
}

std::vector<HistoryRecord> parse(const std::string& text, HistoryParse* how = nullptr)
{
    std::vector<HistoryRecord> records;
    HistoryParse p = history_parse(text, &records);
    if (how != nullptr)
        *how = p;
    return records;
}

class History : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        std::snprintf(g_student.name, sizeof g_student.name, "Ann");
    }
    TempDir dir;
};

TEST(HistoryFormat, ALineReadsBackAsTheRecordItWasMadeFrom)
{
    HistoryRecord odd = sample_record();
    odd.kind = HistoryKind::COACH;
    odd.section = "A,\"B\" \x82"; // a comma, quotes and an accented letter (code page 437)
    odd.keys.clear();
    odd.accuracy_tenths = 1000;
    odd.hundredths = 5;
    HistoryRecord practice = sample_record();
    practice.kind = HistoryKind::PRACTICE;
    practice.section = " padded ";
    HistoryRecord guided = sample_record();
    guided.kind = HistoryKind::GUIDED;
    guided.section = "GUIDED";
    const HistoryRecord cases[] = {sample_record(), odd, practice, guided};
    for (const HistoryRecord& r : cases) {
        SCOPED_TRACE(r.section);
        HistoryParse how;
        std::vector<HistoryRecord> back = parse(history_head() + history_format(r), &how);
        EXPECT_EQ(how.read, HistoryRead::READ);
        EXPECT_EQ(how.skipped, 0);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0], r);
    }
}

TEST(HistoryFormat, TheFileIsPlainCsvUnderATitleLine)
{
    HistoryRecord odd = sample_record();
    odd.section = "A,\"B\" \x82";
    EXPECT_EQ(history_head(), "Vantorel Keyloom history format 2\r\n"
                              "time,kind,section,drill,characters,errors,accuracy,seconds,wpm,"
                              "keys,ended,figures,confusions\r\n");
    EXPECT_EQ(history_format(sample_record()),
              "2026-03-05T13:05:07,timed,LESSON04,2,104,3,97.1,41.37,30.4,"
              "\"13:9:0:210 14:8:1:197 66:2:0:6000\",end,\"\",\"\"\r\n");
    HistoryRecord left = sample_record();
    left.left = true;
    left.figures = {{13, 9, 1, 7, 180}, {66, 2, 0, 1, 40}};
    left.confusions = {{13, 14, 1}};
    EXPECT_EQ(history_format(left).substr(history_format(left).find("\",left,")),
              "\",left,\"13:9:1:7:180 66:2:0:1:40\",\"13:14:1\"\r\n");
    std::string quoted = "2026-03-05T13:05:07,timed,\"A,\"\"B\"\" \xC3\xA9\",2,";
    EXPECT_EQ(history_format(odd).substr(0, quoted.size()), quoted);
    HistoryRecord guided = sample_record();
    guided.kind = HistoryKind::GUIDED;
    guided.section = "GUIDED";
    EXPECT_EQ(history_format(guided).substr(0, 36), "2026-03-05T13:05:07,guided,GUIDED,2,");
}

// Each line broken in one way, between two good ones: only the good ones come back.
TEST(HistoryParse, ADamagedLineIsPassedOverAndTheRestRead)
{
    std::string good = format_1(history_format(sample_record()));
    const char* damaged[] = {
        "2026-03-05T13:05:07,timed,LESSON04,2,104,3,97.1,41.37,30.4\r\n",           // a field short
        "2026-03-05T13:05:07,timed,LESSON04,2,104,3,97.1,41.37,30.4,\"\",9\r\n",    // one too many
        "2026-13-05T13:05:07,timed,LESSON04,2,104,3,97.1,41.37,30.4,\"\"\r\n",      // month 13
        "2026-03-05 13:05:07,timed,LESSON04,2,104,3,97.1,41.37,30.4,\"\"\r\n",      // no T
        "2026-03-05T13:05:07,typing,LESSON04,2,104,3,97.1,41.37,30.4,\"\"\r\n",     // no such kind
        "2026-03-05T13:05:07,timed,LESSON04,-2,104,3,97.1,41.37,30.4,\"\"\r\n",     // a sign
        "2026-03-05T13:05:07,timed,LESSON04,2,104,3,97,41.37,30.4,\"\"\r\n",        // no decimal
        "2026-03-05T13:05:07,timed,LESSON04,2,104,3,97.1,41.3,30.4,\"\"\r\n",       // one decimal
        "2026-03-05T13:05:07,timed,LESS\"ON,2,104,3,97.1,41.37,30.4,\"\"\r\n",      // a bare quote
        "2026-03-05T13:05:07,timed,\"LESSON,2,104,3,97.1,41.37,30.4,\r\n",          // unclosed
        "2026-03-05T13:05:07,timed,LESSON04,2,104,3,97.1,41.37,30.4,\"1:2:3\"\r\n", // 3 numbers
        "2026-03-05T13:05:07,timed,LESSON04,2,104,3,97.1,41.37,30.4,\"1:2:3:4  5:1:1:1\"\r\n",
        "2026-03-05T13:05:07,timed,LESSON04,2,104,3,97.1,41.37,30.4,\"200:1:1:1\"\r\n", // key 200
        "2026-03-05T13:05:07,timed,LESSON04,2,99999999999,3,97.1,41.37,30.4,\"\"\r\n",
        "2026-03-05T13:05:07,timed,LESSON04,2,104,3,97.1,41.37,30.4,\"1:2:3:00000000004\"\r\n",
        "2026-03-05T13:05:07,timed,LESSON04,2,104,3,97.1,41.37,30.4,\"1:2:3:4000000001\"\r\n",
        "2026-03-05T13:05:07,timed,LESSON04,2,104,3,97.1.1,41.37,30.4,\"\"\r\n",   // two points
        "2026-03-05T13:05:07,timed,LESSON04,2,104,3,97.1,41.37,20000001.0,\"\"\r\n",
        "2026-03-05T13:05:07,timed,LESSON04,2,104,3,97.1,41.37,30.4,\"1:2:3:4 \"\r\n", // a blank
        "2026-03-05T13:05:07,timed,\xFF\xFE,2,104,3,97.1,41.37,30.4,\"\"\r\n", // not UTF-8
        "\x01\x02\x03 garbage\r\n",
    };
    for (const char* line : damaged) {
        SCOPED_TRACE(line);
        HistoryParse how;
        std::vector<HistoryRecord> back = parse(head_1() + good + line + good, &how);
        EXPECT_EQ(how.read, HistoryRead::READ);
        EXPECT_EQ(how.skipped, 1);
        ASSERT_EQ(back.size(), 2u);
        HistoryRecord older = sample_record();
        older.older = true;
        EXPECT_EQ(back[1], older);
    }
}

// A line of the sample's fields with one field, or the keys, put in; figures at the very edge
// of what a result can hold read, one step past it no more.
std::string figures_line(const char* characters, const char* errors, const char* accuracy,
                         const char* seconds, const char* wpm, const char* keys)
{
    return std::string("2026-03-05T13:05:07,timed,LESSON04,2,") + characters + "," + errors +
           "," + accuracy + "," + seconds + "," + wpm + ",\"" + keys + "\"\r\n";
}

TEST(HistoryParse, FiguresNoDrillGivesMakeALineDamaged)
{
    struct Case {
        const char* what;
        const char* characters;
        const char* errors;
        const char* accuracy;
        const char* seconds;
        const char* wpm;
        const char* keys;
        bool read;
    };
    // clang-format off
    const Case cases[] = {
        {"the sample",                "104",   "3",   "97.1",  "41.37",  "30.4",     "13:9:0:210",               true },
        {"all zero",                  "0",     "0",   "0.0",   "0.00",   "0.0",      "",                         true },
        {"accuracy 100.0",            "104",   "3",   "100.0", "41.37",  "30.4",     "",                         true },
        {"accuracy 100.1",            "104",   "3",   "100.1", "41.37",  "30.4",     "",                         false},
        {"accuracy 2000000.0",        "104",   "3",   "2000000.0", "41.37", "30.4",  "",                         false},
        {"wpm 99999.9, the box's cap", "104",  "3",   "97.1",  "41.37",  "99999.9",  "",                         true },
        {"wpm 100000.0",              "104",   "3",   "97.1",  "41.37",  "100000.0", "",                         false},
        {"wpm 20000000.0",            "104",   "3",   "97.1",  "41.37",  "20000000.0", "",                       false},
        {"wpm -1.0",                  "104",   "3",   "97.1",  "41.37",  "-1.0",     "",                         false},
        {"characters -1",             "-1",    "0",   "97.1",  "41.37",  "30.4",     "",                         false},
        {"characters 32767",          "32767", "3",   "97.1",  "41.37",  "30.4",     "",                         true },
        {"characters 32768",          "32768", "3",   "97.1",  "41.37",  "30.4",     "",                         false},
        {"errors as many as characters", "104", "104", "0.0",  "41.37",  "30.4",     "",                         true },
        {"errors more than characters",  "104", "105", "0.0",  "41.37",  "30.4",     "",                         false},
        {"seconds 655.35",            "104",   "3",   "97.1",  "655.35", "30.4",     "",                         true },
        {"seconds 655.36",            "104",   "3",   "97.1",  "655.36", "30.4",     "",                         false},
        {"a key at its largest",      "104",   "3",   "97.1",  "41.37",  "30.4",     "1:131070:65535:393210000", true },
        {"a key struck too often",    "104",   "3",   "97.1",  "41.37",  "30.4",     "1:131071:0:0",             false},
        {"a key's errors too many",   "104",   "3",   "97.1",  "41.37",  "30.4",     "1:5:65536:0",              false},
        {"errors on a key not struck", "104",  "3",   "97.1",  "41.37",  "30.4",     "1:0:40:0",                 true },
        {"30 s a stroke",             "104",   "3",   "97.1",  "41.37",  "30.4",     "1:5:0:15000",              true },
        {"longer than 30 s a stroke", "104",   "3",   "97.1",  "41.37",  "30.4",     "1:5:0:15001",              false},
        {"time without a stroke",     "104",   "3",   "97.1",  "41.37",  "30.4",     "2:1:0:1 1:0:0:1",          false},
    };
    // clang-format on
    std::string good = format_1(history_format(sample_record()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string line =
            figures_line(c.characters, c.errors, c.accuracy, c.seconds, c.wpm, c.keys);
        HistoryParse how;
        std::vector<HistoryRecord> back = parse(head_1() + good + line + good, &how);
        EXPECT_EQ(back.size(), c.read ? 3u : 2u);
        EXPECT_EQ(how.skipped, c.read ? 0 : 1);
    }
}

// A line of exactly n bytes before its CR LF, the sample's figures with the section filling it.
std::string line_of_length(std::size_t n)
{
    std::string line = figures_line("104", "3", "97.1", "41.37", "30.4", "13:9:0:210");
    std::size_t bare = line.size() - 2 - std::string("LESSON04").size();
    return line.replace(line.find("LESSON04"), 8, std::string(n - bare, 'S'));
}

TEST(HistoryParse, ALineOfTheLongestLengthReadsAndOneByteMoreIsDamaged)
{
    std::string good = format_1(history_format(sample_record()));
    std::string longest = line_of_length(HISTORY_LINE_MAX);
    std::string over = line_of_length(HISTORY_LINE_MAX + 1);
    ASSERT_EQ(longest.size(), HISTORY_LINE_MAX + 2);
    struct Case {
        const char* what;
        std::string text;
        std::size_t records;
        int skipped;
    };
    const Case cases[] = {
        {"the longest",               longest,                              1, 0},
        {"the longest, LF only",      longest.substr(0, longest.size() - 2) + "\n", 1, 0},
        {"one byte over",             over,                                 0, 1},
        {"one byte over, LF only",    over.substr(0, over.size() - 2) + "\n", 0, 1},
        {"far over",                  std::string(3 * HISTORY_LINE_MAX, 'x') + "\r\n", 0, 1},
        {"far over, the last line",   std::string(3 * HISTORY_LINE_MAX, 'x'), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryParse how;
        std::vector<HistoryRecord> back = parse(head_1() + good + c.text + good, &how);
        EXPECT_EQ(back.size(), c.records + 2 - (c.text.back() == '\n' ? 0 : 1));
        EXPECT_EQ(how.skipped, c.skipped);
        if (c.records == 1 && back.size() == 3) {
            EXPECT_EQ(back[1].section, std::string(longest.find(",2,") - 26, 'S'));
        }
    }
}

TEST(HistoryParse, AFirstLineTooLongIsNoHeaderOfOurs)
{
    std::string good = history_format(sample_record());
    HistoryParse how;
    EXPECT_TRUE(parse(std::string(HISTORY_LINE_MAX + 1, 'x') + "\r\n" + good, &how).empty());
    EXPECT_EQ(how.read, HistoryRead::FOREIGN);
    std::string later = HISTORY_HEADER_STEM + std::string(HISTORY_LINE_MAX, '2');
    EXPECT_TRUE(parse(later + "\r\n" + good, &how).empty());
    EXPECT_EQ(how.read, HistoryRead::LATER);
    EXPECT_TRUE(parse(later, &how).empty()); // and without a line break
    EXPECT_EQ(how.read, HistoryRead::LATER);
}

// What a text read in pieces gives, cut at the places given.
std::vector<HistoryRecord> parse_in_pieces(const std::string& text,
                                           const std::vector<std::size_t>& cuts, HistoryParse* how)
{
    HistoryReader reader;
    std::vector<HistoryRecord> records;
    std::size_t at = 0;
    for (std::size_t cut : cuts) {
        history_read_piece(&reader, std::string_view(text).substr(at, cut - at), &records);
        at = cut;
    }
    history_read_piece(&reader, std::string_view(text).substr(at), &records);
    *how = history_read_end(&reader, &records);
    return records;
}

// Wherever the pieces part a text (within a CR LF, just after it, inside the longest line),
// it reads as it does whole.
TEST(HistoryParse, TextReadInPiecesReadsAsWhole)
{
    std::string good = history_format(sample_record());
    const std::string texts[] = {
        history_head() + good + "\n" + good.substr(0, good.size() - 2) + "\n" + good.substr(0, 40),
        history_head() + good + line_of_length(HISTORY_LINE_MAX) + good,
        history_head() + good + line_of_length(HISTORY_LINE_MAX + 1) + good + "x",
        HISTORY_HEADER_STEM + std::string(HISTORY_LINE_MAX, '2') + "\r\n" + good,
    };
    for (const std::string& text : texts) {
        HistoryParse whole;
        std::vector<HistoryRecord> expected = parse(text, &whole);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            SCOPED_TRACE(cut);
            HistoryParse how;
            ASSERT_EQ(parse_in_pieces(text, {cut}, &how), expected);
            ASSERT_EQ(how.skipped, whole.skipped);
            ASSERT_EQ(how.read, whole.read);
        }
        std::vector<std::size_t> every_byte;
        for (std::size_t cut = 1; cut < text.size(); ++cut)
            every_byte.push_back(cut);
        HistoryParse how;
        EXPECT_EQ(parse_in_pieces(text, every_byte, &how), expected);
        EXPECT_EQ(how.skipped, whole.skipped);
    }
}

TEST(HistoryParse, NumbersOfUpToTenDigitsReadLeadingZerosAndAll)
{
    std::vector<HistoryRecord> back =
        parse(head_1() + "2026-03-05T13:05:07,timed,LESSON04,0000000002,104,3,097.1,41.37,"
                               "99999.9,\"1:5:3:0000000004 64:2:0:0000006000\"\r\n");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].number, 2);
    EXPECT_EQ(back[0].accuracy_tenths, 971);
    EXPECT_EQ(back[0].wpm_tenths, 999999);
    EXPECT_EQ(back[0].keys, (std::vector<HistoryKey>{{1, 5, 3, 4}, {64, 2, 0, 6000}}));
}

TEST(HistoryParse, ALastLineCutShortAnywhereIsPassedOver)
{
    std::string good = history_format(sample_record());
    std::string head = history_head() + good;
    // Every place a write could have stopped: the line without its CR LF and any shorter piece.
    for (std::size_t cut = 1; cut < good.size() - 1; ++cut) {
        SCOPED_TRACE(cut);
        HistoryParse how;
        std::vector<HistoryRecord> back = parse(head + good.substr(0, cut), &how);
        EXPECT_EQ(back.size(), 1u);
        EXPECT_EQ(how.skipped, 1);
    }
    // ... and a piece that was then ended by the next append's line break stays unreadable.
    for (std::size_t cut = 1; cut < good.size() - 2; ++cut) {
        SCOPED_TRACE(cut);
        std::vector<HistoryRecord> back = parse(head + good.substr(0, cut) + "\n" + good);
        EXPECT_EQ(back.size(), 2u);
    }
}

TEST(HistoryParse, OnlyOurHeaderOfThisFormatIsRead)
{
    std::string good = history_format(sample_record());
    struct Case {
        const char* what;
        std::string text;
        HistoryRead read;
        std::size_t records;
    };
    const Case cases[] = {
        {"ours, LF line ends",  "Vantorel Keyloom history format 2\n" + good,        HistoryRead::READ,    1},
        {"no column line",      "Vantorel Keyloom history format 2\r\n" + good,      HistoryRead::READ,    1},
        {"format 1",            head_1() + format_1(good),                           HistoryRead::READ,    1},
        {"format 1, a line of 2", head_1() + good,                                   HistoryRead::READ,    0},
        {"format 2, a line of 1", history_head() + format_1(good),                   HistoryRead::READ,    0},
        {"a later format",      "Vantorel Keyloom history format 3\r\n" + good,      HistoryRead::LATER,   0},
        {"a spreadsheet's own", "name,score\r\nAnn,3\r\n",                            HistoryRead::FOREIGN, 0},
        {"records, no header",  good + good,                                          HistoryRead::FOREIGN, 0},
        {"empty",               "",                                                   HistoryRead::READ,    0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryParse how;
        EXPECT_EQ(parse(c.text, &how).size(), c.records);
        EXPECT_EQ(how.read, c.read);
    }
}

TEST_F(History, AppendedRecordsReadBackInOrderFromANewFile)
{
    HistoryRecord first = sample_record();
    HistoryRecord second = sample_record();
    second.kind = HistoryKind::DRILL;
    second.number = 3;
    second.keys = {{0, 1, 1, 12}};
    EXPECT_EQ(history_append(first), DosAppend::CREATED);
    EXPECT_EQ(history_append(second), DosAppend::APPENDED);
    EXPECT_EQ(dir.read("Ann.csv"), history_head() + history_format(first) + history_format(second));
    std::vector<HistoryRecord> back;
    HistoryParse how = history_load("Ann.csv", &back);
    EXPECT_EQ(how.read, HistoryRead::READ);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], first);
    EXPECT_EQ(back[1], second);
}

TEST_F(History, AnAppendAfterATornLineStartsALineOfItsOwn)
{
    std::string good = history_format(sample_record());
    dir.write("Ann.csv", history_head() + good + good.substr(0, 30));
    EXPECT_EQ(history_append(sample_record()), DosAppend::APPENDED);
    std::vector<HistoryRecord> back;
    HistoryParse how = history_load("Ann.csv", &back);
    EXPECT_EQ(back.size(), 2u);
    EXPECT_EQ(how.skipped, 1);
}

// A history longer than one piece of reading: lines that straddle the pieces read whole.
TEST_F(History, ALongFileReadsAsItsTextParses)
{
    std::string text = history_head();
    for (int i = 0; i < 6000; ++i) { // some 1.5 MB
        HistoryRecord r = sample_record();
        r.number = i;
        text += history_format(r);
    }
    text += history_format(sample_record()).substr(0, 50); // and a torn last line
    dir.write("Ann.csv", text);
    std::vector<HistoryRecord> loaded;
    HistoryParse how = history_load("Ann.csv", &loaded);
    EXPECT_EQ(how.skipped, 1);
    ASSERT_EQ(loaded.size(), 6000u);
    EXPECT_EQ(loaded, parse(text));
    EXPECT_EQ(loaded[5999].number, 5999);
}

// The pieces of a file: a CR ending the first one before the LF that starts the next, a line
// far longer than a piece passed over whole, and a last line without its line break.
TEST_F(History, LinesAcrossThePiecesOfAFileReadWhole)
{
    std::string good = history_format(sample_record());
    std::string text = history_head();
    std::size_t before = 1; // the records up to the one whose LF begins the second piece
    for (; text.size() + 2 * good.size() < HISTORY_READ_CHUNK; ++before)
        text += good;
    HistoryRecord marked = sample_record();
    marked.section = std::string(HISTORY_READ_CHUNK + 9 - text.size() - good.size(), 'M');
    text += history_format(marked);
    ASSERT_EQ(text.size(), HISTORY_READ_CHUNK + 1);
    ASSERT_EQ(text[HISTORY_READ_CHUNK - 1], '\r');
    text += std::string(3 * HISTORY_READ_CHUNK, 'x') + "\r\n" + good + good.substr(0, 20);
    dir.write("Ann.csv", text);
    std::vector<HistoryRecord> loaded;
    HistoryParse how = history_load("Ann.csv", &loaded);
    EXPECT_EQ(how.skipped, 2); // the long line and the torn one
    ASSERT_EQ(loaded.size(), before + 1);
    EXPECT_EQ(loaded[before - 1], marked);
    EXPECT_EQ(loaded[before], sample_record());
}

// A reading asked to stop stops at once: a short history is never asked.
int g_stop_asked = 0;
int g_stop_at = 0;
bool stop_at_call()
{
    return ++g_stop_asked >= g_stop_at;
}

TEST_F(History, AReadingStopsBetweenPiecesWhenAskedTo)
{
    std::string good = history_format(sample_record());
    std::string text = history_head();
    while (text.size() < 4 * HISTORY_READ_CHUNK)
        text += good;
    dir.write("Ann.csv", text);
    std::vector<HistoryRecord> all = parse(text);
    struct Case {
        int stop_at;
        int asked;
        bool stopped;
    };
    const Case cases[] = {{1, 1, true}, {2, 2, true}, {99, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stop_at);
        g_stop_asked = 0;
        g_stop_at = c.stop_at;
        std::vector<HistoryRecord> loaded;
        HistoryParse how = history_load("Ann.csv", &loaded, stop_at_call);
        EXPECT_EQ(g_stop_asked, c.asked);
        EXPECT_EQ(how.stopped, c.stopped);
        EXPECT_EQ(how.skipped, 0); // the line the stop cut is not counted as torn
        // Only the lines of the pieces read, in whole and in order.
        std::size_t lines = c.stopped ? (c.stop_at * HISTORY_READ_CHUNK - history_head().size()) /
                                            good.size()
                                      : all.size();
        ASSERT_EQ(loaded.size(), lines);
        EXPECT_TRUE(std::equal(loaded.begin(), loaded.end(), all.begin()));
    }
    dir.write("Ann.csv", history_head() + good);
    g_stop_asked = 0;
    g_stop_at = 1;
    std::vector<HistoryRecord> loaded;
    EXPECT_FALSE(history_load("Ann.csv", &loaded, stop_at_call).stopped);
    EXPECT_EQ(g_stop_asked, 0);
    EXPECT_EQ(loaded.size(), 1u);
}

// A foreign file of the history's name: never written, the student told at the first result
// only, and the profile beside it as it was.
TEST_F(History, AFileThatIsNotOursIsLeftAloneAndTheStudentToldOnce)
{
    const std::string foreign = "name,score\r\nAnn,3\r\n";
    dir.write("Ann.csv", foreign);
    std::vector<std::uint8_t> record(10216); // the profile's size, as the student record has it
    init_student_record(record.data());
    std::snprintf(g_student.file_name, sizeof g_student.file_name, "Ann.pro");
    ASSERT_EQ(save_student_record_quiet(record.data()), 0);
    std::string profile = dir.read("Ann.pro");

    LessonResult result;
    result.section = "TUTORIAL";
    result.number = 1;
    result.characters = 3;
    result.typed_length = 3;
    int notices = 0;
    for (int i = 0; i < 3; ++i) {
        push_key('\r'); // takes the notice box away, if there is one
        history_take_result(result);
        notices += virtual_script_done() ? 1 : 0;
        g_virtual.script.clear();
        g_virtual.next = 0;
    }
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(dir.read("Ann.csv"), foreign);
    EXPECT_EQ(dir.read("Ann.pro"), profile);
    EXPECT_EQ(profile.size(), 10216u);
}

TEST_F(History, AResultOfALessonIsKeptWithItsFiguresAndKeys)
{
    LessonResult result;
    result.kind = LessonResultKind::PRACTICE;
    result.section = "LESSON07";
    result.number = 4;
    result.characters = 50;
    result.typed_length = 50;
    result.errors = 0;
    result.elapsed = 6000; // a minute: 10 words a minute
    result.keys[0] = ResultKey{14, 50, 0, 5990};
    result.key_count = 1;
    history_take_result(result);
    std::vector<HistoryRecord> back;
    history_load("Ann.csv", &back);
    ASSERT_EQ(back.size(), 1u);
    const HistoryRecord& r = back[0];
    EXPECT_EQ(r.kind, HistoryKind::PRACTICE);
    EXPECT_EQ(r.section, "LESSON07");
    EXPECT_EQ(r.number, 4);
    EXPECT_EQ(r.accuracy_tenths, 1000);
    EXPECT_EQ(r.hundredths, 6000);
    EXPECT_EQ(r.wpm_tenths, 100);
    EXPECT_EQ(r.keys, (std::vector<HistoryKey>{{14, 50, 0, 5990}}));
    EXPECT_EQ(r.year, 2026); // the virtual clock's date
    EXPECT_EQ(r.hour, 9);
}

// The statistics box shows at most 99999.9 words a minute; the history keeps what it showed.
TEST_F(History, AResultKeepsTheWordsAMinuteTheBoxShowed)
{
    struct Case {
        int typed_length;
        std::uint16_t elapsed;
        int wpm_tenths;
        const char* field;
    };
    const Case cases[] = {
        {225, 1,    999999, ",99999.9,"}, // 45 words in a hundredth: 270000 a minute
        {80,  1,    960000, ",96000.0,"}, // 16 words in a hundredth, below the cap
        {50,  6000, 100,    ",10.0,"   },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed_length);
        LessonResult result;
        result.section = "LESSON01";
        result.characters = c.typed_length;
        result.typed_length = c.typed_length;
        result.elapsed = c.elapsed;
        HistoryRecord r = history_record_of(result);
        EXPECT_EQ(r.wpm_tenths, c.wpm_tenths);
        EXPECT_NE(history_format(r).find(c.field), std::string::npos) << history_format(r);
        EXPECT_EQ(parse(history_head() + history_format(r)).size(), 1u); // and reads back
    }
}

} // namespace

namespace {

// A history of format 1 is brought to format 2 when a result is added: its lines are kept,
// marked older, its damage stays damage, and the new line follows with its figures.
TEST_F(History, AHistoryOfFormat1IsBroughtToFormat2BeforeAResultIsAdded)
{
    std::string old_line = format_1(history_format(sample_record()));
    std::string old = head_1() + old_line + "\r\n" + "garbage\r\n" + old_line;
    dir.write("Ann.csv", old);
    std::vector<HistoryRecord> before;
    ASSERT_EQ(history_load("Ann.csv", &before).skipped, 1);
    ASSERT_EQ(before.size(), 2u);

    HistoryRecord now = sample_record();
    now.figures = {{13, 9, 1, 7, 180}};
    ASSERT_EQ(history_append(now), DosAppend::APPENDED);
    std::string text = dir.read("Ann.csv");
    std::string marked = old_line.substr(0, old_line.size() - 2) + ",older,\"\",\"\"\r\n";
    EXPECT_EQ(text, history_head() + marked + "\r\n" + "garbage,older,\"\",\"\"\r\n" + marked +
                        history_format(now));
    std::vector<HistoryRecord> after;
    HistoryParse how = history_load("Ann.csv", &after);
    EXPECT_EQ(how.read, HistoryRead::READ);
    EXPECT_EQ(how.skipped, 1);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_TRUE(after[0].older);
    EXPECT_EQ(after[2], now);

    // A file that only begins like ours is not ours to bring over.
    dir.write("Ann.csv", "Vantorel Keyloom history format 1\r\nname,score\r\n");
    EXPECT_EQ(history_append(now), DosAppend::FOREIGN);
    EXPECT_EQ(dir.read("Ann.csv"), "Vantorel Keyloom history format 1\r\nname,score\r\n");
}

} // namespace
