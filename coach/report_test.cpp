// Tests of the class report over a folder of fixtures: a good profile with its history, a
// damaged profile, a foreign history, a name in the code page; sorted by name whatever the
// case of ".pro"; the CSV read back field by field; an unreadable folder refused.
#include "coach/report.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "coach/guided.h"
#include "coach/history.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "platform/files.h"
#include "platform/shown_text.h"
#include "student/options.h"
#include "student/record.h"
#include "tests/support/test_support.h"
#include "toolkit/settings.h"

namespace {

constexpr int KEY_E = 23; // the row of e in the key table

// A profile of last lesson 2 (the Statistics screen's LESSON 2), last access Mar  5, 2026 at 01:05:07 PM,
// and strokes in two slots.
std::string good_profile()
{
    std::vector<std::uint8_t> record(STUDENT_RECORD_SIZE);
    init_student_record(record.data());
    record_set_last_lesson(record.data(), 2);
    AccessStamp stamp = make_access_stamp(2026, 3, 5, 13, 5, 7);
    std::memcpy(record.data() + RECORD_DATE, stamp.date, sizeof stamp.date - 1);
    std::memcpy(record.data() + RECORD_TIME, stamp.time, sizeof stamp.time);
    std::memcpy(record.data() + RECORD_AMPM, stamp.ampm, sizeof stamp.ampm);
    KeyRecord k; // fewer strokes on e than the history counts: its figures are the history's
    k.unshifted_strokes = 4;
    k.unshifted_time = 80;
    for (int slot : {0, 1})
        record_set_key(record.data() + RECORD_STATS, slot, KEY_E, k);
    return std::string(record.begin(), record.end());
}

HistoryRecord result(int wpm_tenths, int accuracy_tenths, std::vector<HistoryKey> keys)
{
    HistoryRecord r;
    r.section = "LESSON03";
    r.number = 1;
    r.wpm_tenths = wpm_tenths;
    r.accuracy_tenths = accuracy_tenths;
    r.keys = std::move(keys);
    return r;
}

// Keys 19 (a), 22 (d), 24 (f) even; 23 (e) inaccurate, 28 (j) slow, 29 (k) a little slow.
std::string good_history()
{
    std::vector<HistoryKey> keys = {{19, 10, 0, 200}, {22, 10, 0, 200}, {24, 10, 0, 200},
                                    {23, 10, 5, 200}, {28, 10, 0, 700}, {29, 10, 0, 300}};
    return history_head() + history_format(result(301, 955, keys)) +
           history_format(result(425, 990, {})) + history_format(result(388, 962, {}));
}

// Splits CSV text (CR LF rows, RFC 4180 quoting) into rows of fields.
std::vector<std::vector<std::string>> parse_csv(const std::string& text)
{
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                rows.back().back() += text[++i];
            else if (c == '"')
                quoted = false;
            else
                rows.back().back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    if (rows.back().size() == 1 && rows.back()[0].empty())
        rows.pop_back();
    return rows;
}

class ReportTest : public ::testing::Test {
protected:
    TempDir dir;
    void SetUp() override
    {
        dir.write("Zoe.PRO", good_profile());
        dir.write("Zoe.csv", good_history());
        dir.write("ann.pro", std::string(1024, '\0'));
        dir.write("Bob.pro", good_profile());
        dir.write("Bob.csv", "name,score\r\nBob,12\r\n");
        dir.write("Jos\xC3\xA9.pro", good_profile()); // José, é in UTF-8 on the host
        dir.write("notes.txt", "not a profile");
    }
};

TEST_F(ReportTest, OneLineForEveryProfileSortedByName)
{
    std::vector<ReportLine> lines;
    int error = -1;
    ASSERT_TRUE(report_gather("", &lines, &error));
    EXPECT_EQ(error, 0);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].name, "ann");
    EXPECT_EQ(lines[1].name, "Bob");
    EXPECT_EQ(lines[2].name, "Jos\xC3\xA9");
    EXPECT_EQ(lines[3].name, "Zoe");

    const ReportLine& zoe = lines[3];
    EXPECT_TRUE(zoe.profile);
    EXPECT_EQ(zoe.note, "");
    EXPECT_EQ(zoe.last_lesson, 2);
    EXPECT_EQ(zoe.last_access, "Mar  5, 2026  1:05:07 PM");
    EXPECT_EQ(zoe.lessons, 2);
    EXPECT_EQ(zoe.results, 3);
    EXPECT_EQ(zoe.latest_wpm_tenths, 388);
    EXPECT_EQ(zoe.latest_accuracy_tenths, 962);
    EXPECT_EQ(zoe.best_wpm_tenths, 425);
    EXPECT_EQ(zoe.best_accuracy_tenths, 990);
    EXPECT_EQ(zoe.weak_keys, (std::vector<std::string>{"e", "j", "k"}));

    EXPECT_FALSE(lines[0].profile);
    EXPECT_EQ(lines[0].note, "damaged profile (1024 bytes, not 10216)");
    EXPECT_TRUE(lines[1].profile);
    EXPECT_EQ(lines[1].note, "foreign history file");
    EXPECT_EQ(lines[1].results, 0);
    // Without a history the weak keys come from the profile: only e was struck enough.
    EXPECT_EQ(lines[2].weak_keys, (std::vector<std::string>{"e"}));
}

TEST_F(ReportTest, CsvReadsBackAsTheLines)
{
    std::string out;
    ASSERT_EQ(report_run(nullptr, true, &out), 0);
    std::vector<std::vector<std::string>> rows = parse_csv(out);
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), 12u);
    EXPECT_EQ(rows[0][0], "name");
    EXPECT_EQ(rows[4], (std::vector<std::string>{"Zoe", "2", "2026-03-05T13:05:07", "2", "3",
                                                 "38.8", "96.2", "42.5", "99.0", "e j k", "",
                                                 ""}));
    EXPECT_EQ(rows[1][0], "ann");
    EXPECT_EQ(rows[1][1], "");
    EXPECT_EQ(rows[1][10], "damaged profile (1024 bytes, not 10216)");
}

TEST(Report, CsvFieldsQuotedWhenTheyMustBe)
{
    struct Case {
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {"plain", "plain"}, {"a, b", "\"a, b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""}, {"", ""},
        // What a spreadsheet would take for a formula is quoted as text, with a ' first.
        {"=A1*99", "\"'=A1*99\""}, {"= - ;", "\"'= - ;\""}, {"+1", "\"'+1\""}, {"-", "\"'-\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""}, {"\tx", "\"'\tx\""}, {"\rx", "\"'\rx\""},
        {"=\"a\",b", "\"'=\"\"a\"\",b\""}, {"a=b-c", "a=b-c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(report_csv_field(c.text), c.field) << c.text;
}

TEST(Report, TextHasAHeadingAndALinePerStudent)
{
    ReportLine line;
    line.name = "Ann";
    line.profile = true;
    line.last_lesson = -1;
    line.note = "foreign history file";
    std::string text = report_text({line});
    EXPECT_EQ(text.substr(0, 4), "Name");
    std::size_t second = text.find('\n') + 1;
    EXPECT_EQ(text.substr(second, 3), "Ann");
    EXPECT_NE(text.find("none", second), std::string::npos);
    EXPECT_NE(text.find("foreign history file\n", second), std::string::npos);
}

TEST(Report, AFolderThatCannotBeReadIsRefused)
{
    TempDir dir;
    std::string out;
    EXPECT_EQ(report_run("missing", false, &out), 2);
    EXPECT_EQ(out.substr(0, 30), "keyloom: cannot report on miss");
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(out.find('\n'), out.size() - 1);
}

// The names of the keys are those of the keyboard chosen; the report writes them in UTF-8.
TEST(Report, AWeakKeyBeyondAsciiIsWrittenInUtf8)
{
    TempDir dir;
    dos_set_data_directory((source_path("data") + "/").c_str());
    ASSERT_EQ(keyboard_choose("de"), 0);
    constexpr int KEY_QUOTE = 3; // a-umlaut on the German keyboard
    ASSERT_EQ(g_main_keys[KEY_QUOTE].unshifted, 0x84);
    std::vector<HistoryKey> keys = {{19, 10, 0, 200}, {22, 10, 0, 200}, {24, 10, 0, 200},
                                    {KEY_QUOTE, 10, 6, 400}};
    dir.write("Max.pro", good_profile());
    dir.write("Max.csv", history_head() + history_format(result(301, 955, keys)));
    std::string text, csv;
    EXPECT_EQ(report_run(nullptr, false, &text), 0);
    EXPECT_EQ(report_run(nullptr, true, &csv), 0);
    keys_reset();
    dos_set_data_directory("");
    std::string line = text.substr(text.find('\n') + 1);
    EXPECT_NE(line.find("  \xC3\xA4 "), std::string::npos) << line;
    EXPECT_EQ(line.find('\x84'), std::string::npos);
    std::vector<std::vector<std::string>> rows = parse_csv(csv);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][9].substr(0, 3), "\xC3\xA4 ");
}

// Each student's keys are named by the keyboard of their options file, whatever this run's.
TEST(Report, KeysAreNamedByTheStudentsOwnKeyboard)
{
    TempDir dir;
    dos_set_data_directory((source_path("data") + "/").c_str());
    constexpr int KEY_S = 39; // "s" on the PC keyboard, "o" at its place on Dvorak
    std::vector<HistoryKey> keys = {{19, 10, 0, 200}, {22, 10, 0, 200}, {24, 10, 0, 200},
                                    {KEY_S, 10, 6, 400}};
    for (const char* name : {"Dee", "Pat", "Rex"}) {
        dir.write(std::string(name) + ".pro", good_profile());
        dir.write(std::string(name) + ".csv", history_head() + history_format(result(301, 955, keys)));
    }
    dir.write("Dee.opt", std::string(OPTIONS_HEADER) + "\r\nkeyboard=us-dvorak\r\n");
    dir.write("Pat.opt", std::string(OPTIONS_HEADER) + "\r\nkeyboard=xx\r\n");
    dir.write("Rex.opt", std::string(OPTIONS_HEADER) + "\r\nkeyboard=\x1B[2J\r\n");
    std::vector<ReportLine> lines;
    int error = 0;
    ASSERT_TRUE(report_gather("", &lines, &error));
    dos_set_data_directory("");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].weak_keys.at(0), "o");
    EXPECT_EQ(lines[1].weak_keys.at(0), "s");
    EXPECT_EQ(lines[1].note, "keyboard xx not found, keys named as on pc");
    EXPECT_EQ(lines[2].note, "keyboard ?[2J not found, keys named as on pc") << "no escape goes out";
    EXPECT_STREQ(keyboard_current(), "pc") << "the run's keyboard is put back";
    EXPECT_EQ(g_main_keys[KEY_S].unshifted, 's');
}

// The lesson is named as the Statistics screen names the record's last lesson.
TEST(Report, LessonNamedAsTheStatisticsScreenNamesIt)
{
    struct Case {
        std::int16_t stored;
        const char* shown;
    };
    const Case cases[] = {{-1, "none"}, {-7, "none"}, {0, "tutorial"}, {1, "1"},
                          {11, "11"},   {40, "11"}};
    for (const Case& c : cases) {
        TempDir dir;
        std::string profile = good_profile();
        record_set_last_lesson(reinterpret_cast<std::uint8_t*>(profile.data()), c.stored);
        dir.write("Ann.pro", profile);
        std::string text, csv;
        ASSERT_EQ(report_run(nullptr, false, &text), 0);
        ASSERT_EQ(report_run(nullptr, true, &csv), 0);
        std::vector<std::vector<std::string>> rows = parse_csv(csv);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1][1], c.shown) << c.stored;
        EXPECT_EQ(text.substr(text.find('\n') + 11, std::strlen(c.shown) + 1),
                  std::string(c.shown) + " ")
            << text;
    }
}

// The CSV gives the last access in the history's form; a profile whose texts are no date
// keeps its words there, as the text report keeps them always.
TEST(Report, CsvLastAccessInTheHistorysForm)
{
    TempDir dir;
    dir.write("Ann.pro", good_profile());
    std::string odd = good_profile();
    std::memcpy(odd.data() + RECORD_DATE, "someday", 8);
    dir.write("Bob.pro", odd);
    std::string text, csv;
    ASSERT_EQ(report_run(nullptr, false, &text), 0);
    ASSERT_EQ(report_run(nullptr, true, &csv), 0);
    std::vector<std::vector<std::string>> rows = parse_csv(csv);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][2], "2026-03-05T13:05:07");
    EXPECT_EQ(rows[2][2], "someday  1:05:07 PM");
    EXPECT_NE(text.find("Mar  5, 2026  1:05:07 PM"), std::string::npos) << text;
}

// Terminal columns a line of UTF-8 takes.
std::size_t columns(const std::string& line)
{
    std::size_t n = 0;
    for (unsigned char c : line)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::vector<std::string> text_lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

// The widest a line can be: a long file name, the profile's texts at their full length, the
// highest figures a history holds, long key names and a long note. Every line fits 100
// columns, what was cut says so, the figures stand under their headings and nothing of the
// keys or the note is lost.
TEST(Report, TheWidestLineFitsAHundredColumns)
{
    ReportLine line;
    line.name = "Bartholomew-the-Long"; // a file's name, not one signed in with
    line.profile = true;
    line.last_lesson = 0;
    line.last_access = "Wednesday,XY 1 12:34:56 PM"; // the profile's 14 + 8 + 2 bytes
    line.lessons = 12;
    line.results = 9;
    line.latest_wpm_tenths = line.best_wpm_tenths = 999999;
    line.latest_accuracy_tenths = line.best_accuracy_tenths = 1000;
    line.weak_keys = {"backspace", "pad enter", "\xC3\xA4"};
    line.note = "keyboard " + std::string(120, 'x') +
                " not found, keys named as on pc; 12345 damaged history lines passed over";
    ReportLine plain;
    plain.name = "Jos\xC3\xA9";
    plain.note = "damaged profile (1024 bytes, not 10216)";
    std::string text = report_text({line, plain});
    std::vector<std::string> lines = text_lines(text);
    for (const std::string& l : lines)
        EXPECT_LE(columns(l), REPORT_LINE_WIDTH) << l;
    ASSERT_GE(lines.size(), 6u) << text;
    const std::string& row = lines[1];
    EXPECT_EQ(row.substr(0, 12), "Bartholo\u2026 ") << "the name cut with a mark";
    EXPECT_NE(row.find("tutorial"), std::string::npos);
    EXPECT_NE(row.find("Wednesday,XY 1 12:34:56 PM 12 "), std::string::npos) << row;
    // Both figures in full, each under its heading.
    std::size_t latest = lines[0].find("Latest"), best = lines[0].find("Best");
    EXPECT_EQ(row.find("99999.9 / 100.0%"), latest + 2) << row; // 2: the cut mark's bytes
    EXPECT_EQ(row.rfind("99999.9 / 100.0%"), best + 2) << row;
    // The keys whole, in their column, over as many lines as they need.
    std::size_t at = lines[0].find("Weak keys");
    std::string keys = row.substr(at + 2); // the name's mark takes three bytes, one column
    for (std::size_t i = 2; i < lines.size() && lines[i].size() > at && lines[i][at] != ' '; ++i)
        keys += " " + lines[i].substr(at);
    EXPECT_EQ(keys, "backspace pad enter \xC3\xA4") << text;
    // The note whole, below the row, indented under the lesson (a word wider than a line goes
    // on over the next, so the spaces are left out of the comparison).
    std::string note, want;
    for (std::size_t i = 2; i < lines.size() && lines[i].substr(0, 10) == std::string(10, ' ');
         ++i)
        if (lines[i][10] != ' ')
            note += lines[i].substr(10);
    std::remove_copy(line.note.begin(), line.note.end(), std::back_inserter(want), ' ');
    note.erase(std::remove(note.begin(), note.end(), ' '), note.end());
    EXPECT_EQ(note, want) << text;
    // A row with nothing but a name has its note beside it.
    EXPECT_EQ(lines.back(), "Jos\xC3\xA9      damaged profile (1024 bytes, not 10216)");
}

// Names and record texts come from files: no control character of theirs reaches the terminal.
TEST(Report, ControlCharactersOfFilesAreShownAsQuestionMarks)
{
    TempDir dir;
    std::string record = good_profile();
    record[RECORD_DATE] = '\x1B';
    dir.write("\x1B[2JX.pro", record);
    std::vector<ReportLine> lines;
    int error = 0;
    ASSERT_TRUE(report_gather("", &lines, &error));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].name, "?[2JX");
    EXPECT_EQ(lines[0].last_access.substr(0, 1), "?");
    EXPECT_EQ(report_text(lines).find('\x1B'), std::string::npos);
    EXPECT_EQ(report_csv(lines).find('\x1B'), std::string::npos);
}

// Whatever bytes a file name holds, a student is one line of the text and one row of the CSV,
// in valid UTF-8 with no control character; the letters of José stay.
TEST(Report, NamesOfAnyBytesGiveOneLineEachInValidUtf8)
{
    TempDir dir;
    dir.write("bad\xFF\x1B[2J.pro", good_profile());        // not UTF-8 at all
    dir.write("Eve\nMal,9,forged\r.pro", good_profile());    // a line of its own
    dir.write("Jos\xC3\xA9\xC2\x9B" "2J.pro", good_profile()); // a C1 escape in UTF-8
    std::vector<ReportLine> lines;
    int error = 0;
    ASSERT_TRUE(report_gather("", &lines, &error));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].name, "bad??[2J");
    EXPECT_EQ(lines[0].note, "a name that cannot be signed in with");
    EXPECT_EQ(lines[1].name, "Eve?Mal,9,forged?");
    EXPECT_EQ(lines[2].name, "Jos\xC3\xA9?2J");
    for (const std::string& out : {report_text(lines), report_csv(lines)}) {
        SCOPED_TRACE(out);
        std::size_t rows = 0;
        for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
            std::string row = out.substr(at, end - at);
            if (!row.empty() && row.back() == '\r')
                row.pop_back();
            EXPECT_EQ(shown_text(row), row) << "valid UTF-8, nothing a terminal acts on";
            ++rows;
        }
        EXPECT_EQ(rows, 4u) << "a heading and one line per student";
    }
}

// A history and an options file are found in any letter case, as the sign-in finds them.
TEST(Report, CompanionFilesAreFoundInAnyCase)
{
    TempDir dir;
    dir.write("Kim.pro", good_profile());
    dir.write("KIM.CSV", good_history());
    dir.write("kim.OPT", std::string(OPTIONS_HEADER) + "\r\nkeyboard=xx\r\n");
    std::vector<ReportLine> lines;
    int error = 0;
    ASSERT_TRUE(report_gather("", &lines, &error));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].results, 3);
    EXPECT_EQ(lines[0].note, "keyboard xx not found, keys named as on pc");
}

// A guided state on a keyboard: learned of the keys let in learned, of order keys, the focus
// typing focus (0 for none).
GuidedState guided_state(const char* keyboard, int let_in, int learned, int order,
                         std::uint8_t focus)
{
    GuidedState state;
    state.keyboard = keyboard;
    state.order_size = order;
    for (int i = 0; i < let_in; ++i) {
        GuidedKey key;
        key.key = 19 + i;
        key.learned = i < learned;
        state.keys.push_back(key);
    }
    state.focus = focus != 0 ? 19 + let_in - 1 : -1;
    state.focus_char = focus;
    return state;
}

// The guided column: keys learned of the keyboard's keys and the focus, from the state file
// beside the profile (any case) on the keyboard the options file names, "pc" when it names
// none; blank without a state there, or for a file that is not one, or no plain file at all.
// Last in the CSV; in the text only for a class with a guided state, where it stands under its
// heading and every line fits the wider width; without one the text is as it always was.
TEST(Report, GuidedPracticeOnTheStudentsKeyboardIsAColumn)
{
    TempDir dir;
    // Columns: student, the options file's keyboard ("" none), the state file's text (empty:
    // none), the guided column.
    const struct {
        const char* name;
        const char* keyboard;
        std::string state;
        const char* guided;
    } cases[] = {
        {"Ann", "",          guided_format({guided_state("pc", 4, 3, 26, 'e')}),     "3/26 e"},
        {"Bea", "",          guided_format({guided_state("de", 4, 3, 30, 'e')}),     ""},
        {"Cal", "us-dvorak", guided_format({guided_state("pc", 4, 3, 26, 'e'),
                                            guided_state("us-dvorak", 9, 8, 26, 'u')}),
         "8/26 u"},
        {"Dan", "de",        guided_format({guided_state("de", 30, 30, 30, 0x84)}),
         "30/30 \xC3\xA4"},
        {"Eve", "",          guided_format({guided_state("pc", 0, 0, 26, 0)}),       "0/26"},
        {"Fay", "",          "my notes\n",                                            ""},
        {"Gus", "",          "",                                                      ""},
    };
    for (const auto& c : cases) {
        dir.write(std::string(c.name) + ".pro", good_profile());
        if (c.keyboard[0] != '\0')
            dir.write(std::string(c.name) + ".opt",
                      std::string(OPTIONS_HEADER) + "\nkeyboard=" + c.keyboard + "\n");
        if (!c.state.empty())
            dir.write(c.name == std::string("Ann") ? "ANN.GDP" : std::string(c.name) + ".gdp",
                      c.state);
    }
    ASSERT_EQ(::mkfifo("Gus.gdp", 0600), 0) << "a pipe is never waited on";
    std::vector<ReportLine> lines;
    int error = 0;
    ASSERT_TRUE(report_gather("", &lines, &error));
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(lines[i].guided, cases[i].guided);
    }

    std::string out;
    ASSERT_EQ(report_run(nullptr, true, &out), 0);
    std::vector<std::vector<std::string>> rows = parse_csv(out);
    ASSERT_EQ(rows.size(), std::size(cases) + 1);
    EXPECT_EQ(rows[0].back(), "guided");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_EQ(rows[i + 1].size(), 12u);
        EXPECT_EQ(rows[i + 1][11], cases[i].guided) << cases[i].name;
    }

    // In the text, a line in words under the student's row, indented as a note is; the rows
    // and the heading as they always were.
    const struct {
        const char* name;
        const char* line; // empty: no guided line
    } said[] = {
        {"Ann", "guided practice: 3 of 26 keys learned, focus e"},
        {"Bea", ""},
        {"Cal", "guided practice: 8 of 26 keys learned, focus u"},
        {"Dan", "guided practice: 30 of 30 keys learned, focus \xC3\xA4"},
        {"Eve", "guided practice: 0 of 26 keys learned"},
        {"Fay", ""},
        {"Gus", ""},
    };
    std::string whole = report_text(lines);
    std::vector<std::string> text = text_lines(whole);
    EXPECT_EQ(whole.find("Guided"), std::string::npos) << "no column of its own";
    for (const std::string& row : text)
        EXPECT_LE(columns(row), REPORT_LINE_WIDTH) << row;
    std::size_t at = text[0].find("Weak keys");
    for (const auto& s : said) {
        SCOPED_TRACE(s.name);
        auto row = std::find_if(text.begin(), text.end(), [&](const std::string& r) {
            return r.rfind(std::string(s.name) + " ", 0) == 0;
        });
        ASSERT_NE(row, text.end());
        // The weakest key, e's key on the student's keyboard, under its heading.
        const char* weakest = s.name == std::string("Cal") ? "." : "e";
        EXPECT_EQ(row->substr(at), weakest) << *row;
        std::string next = row + 1 != text.end() ? *(row + 1) : "";
        if (s.line[0] == '\0')
            EXPECT_NE(next.rfind("          guided", 0), 0u) << next;
        else
            EXPECT_EQ(next, std::string(10, ' ') + s.line);
    }
    lines[0].guided_words.clear();
    EXPECT_EQ(text_lines(report_text(lines)).size(), text.size() - 1);
}

// A state file may claim any counts: the line in words is cut to the report's width.
TEST(Report, AGuidedLineTooWideIsCut)
{
    ReportLine line;
    line.name = "Ann";
    line.guided_words = "guided practice: " + std::string(200, '9') + " of 26 keys learned";
    line.weak_keys = {"e"};
    std::vector<std::string> text = text_lines(report_text({line}));
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(columns(text[2]), REPORT_LINE_WIDTH - 1) << text[2];
    EXPECT_NE(text[2].find("9\u2026"), std::string::npos) << text[2];
}

} // namespace
