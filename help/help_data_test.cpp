// The help files the build compiles from data/help.txt: every record points at its topic,
// every topic ends with its end mark, every help key the program uses has a topic that fits
// its window, and the program finds and shows them from any directory.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "help/help.h"
#include "platform/files.h"
#include "coach/drill_screen.h"
#include "coach/heat_map.h"
#include "coach/progress_chart.h"
#include "platform/virtual_backend.h"
#include "shell/menu_data.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

// Help keys of input fields (the menu entries carry theirs in the menu data).
constexpr const char* FIELD_HELP_KEYS[] = {"QUITCMD.YORN", "WAITEXIT.YORN", "KL.PPORT",
                                           "OPT.ERRORS",   "OPT.BELL",      "OPT.ENTER",
                                           "OPT.KEYS",     "OPT.KEYBOARD"};
// Help keys of the coach's screens.
constexpr const char* COACH_HELP_KEYS[] = {CHART_HELP_TOPIC, HEAT_HELP_KEY, DRILL_SCREEN_HELP};

// Opened in binary so that CR LF and NUL bytes arrive as stored, since the tests compare byte
// offsets. A file that cannot be opened gives an empty string.
std::string read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The offset stays as the decimal text of the index; the test converts it.
struct Record {
    std::string key, offset, title, window;
};

// The records of the index as bytes: fields split at NUL, lines at CR LF.
std::vector<Record> index_records(const std::string& hdx, std::string* header_count)
{
    std::vector<Record> records;
    std::size_t pos = hdx.find("\r\n");
    std::string header = hdx.substr(0, pos);
    *header_count = header.substr(header.find('\0') + 1);
    for (pos += 2; pos < hdx.size();) {
        std::size_t end = hdx.find("\r\n", pos);
        std::string line = hdx.substr(pos, end - pos);
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Only text followed by a NUL becomes a field, so start ends just past the last NUL and
        // equals the line's size only when nothing trails it.
        for (std::size_t nul; (nul = line.find('\0', start)) != std::string::npos; start = nul + 1)
            fields.push_back(line.substr(start, nul - start));
        EXPECT_EQ(fields.size(), 4u) << "record " << records.size() + 1;
        EXPECT_EQ(start, line.size()) << "a record ends with its fourth NUL";
        // A wrong field count is reported without stopping, so the four subscripts below still
        // need four entries.
        fields.resize(4);
        records.push_back({fields[0], fields[1], fields[2], fields[3]});
        // A last line without CR LF was taken whole by substr; moving pos to the end stops the
        // loop.
        pos = end == std::string::npos ? hdx.size() : end + 2;
    }
    return records;
}

// The first text line of each topic in the help source.
std::map<std::string, std::string> source_first_lines()
{
    std::map<std::string, std::string> first;
    std::istringstream in(read_bytes(source_path("data/help.txt")));
    std::string line, key;
    bool text = false;
    while (std::getline(in, line)) {
        if (line.rfind("topic ", 0) == 0) {
            key = line.substr(6);
        } else if (line == "text") {
            // Arms the flag for one line: the next one is stored under the current key, and the
            // rest of the topic's text is passed over.
            text = true;
        } else if (text) {
            first[key] = line;
            text = false;
        }
    }
    return first;
}

// Both menu tables end at a negative code, and entries with code 0 add no key. The display test
// below checks the total, so a new key has to change that number too.
std::vector<std::string> program_help_keys()
{
    std::vector<std::string> keys;
    for (const BarItem* item = MAIN_MENU_ITEMS; item->code >= 0; ++item)
        if (item->code > 0)
            keys.push_back(item->help_key);
    for (const MenuItem* item = LESSON_MENU_ITEMS; item->code >= 0; ++item)
        if (item->code > 0)
            keys.push_back(item->help_key);
    for (const char* key : FIELD_HELP_KEYS)
        keys.push_back(key);
    for (const char* key : COACH_HELP_KEYS)
        keys.push_back(key);
    return keys;
}

TEST(HelpData, EveryRecordPointsAtItsTopicAndEveryTopicEndsWithItsMark)
{
    std::string hlp = read_bytes(build_path("data/VKLM.HLP"));
    std::string hdx = read_bytes(build_path("data/VKLM.HDX"));
    ASSERT_FALSE(hlp.empty()) << "build the keyloom_data target first";
    ASSERT_FALSE(hdx.empty());
    std::string count;
    std::vector<Record> records = index_records(hdx, &count);
    EXPECT_EQ(count, std::to_string(records.size()));
    std::map<std::string, std::string> first = source_first_lines();
    EXPECT_EQ(first.size(), records.size());
    // Zero means no topic has been seen yet; a real end is at least 6.
    std::size_t previous_end = 0;
    for (const Record& r : records) {
        SCOPED_TRACE(r.key);
        std::size_t offset = std::stoul(r.offset);
        ASSERT_LT(offset, hlp.size());
        EXPECT_EQ(hlp.substr(offset - 2, 2), "\r\n"); // a topic starts a line
        // The first topic follows the file's first line, and each later one starts exactly where
        // the one before ended, so records must stand in text order without gaps or overlaps.
        EXPECT_EQ(offset, previous_end == 0 ? hlp.find("\r\n") + 2 : previous_end);
        EXPECT_EQ(hlp.substr(offset, first[r.key].size() + 2), first[r.key] + "\r\n");
        std::size_t mark = hlp.find("\r\n@@\r\n", offset);
        ASSERT_NE(mark, std::string::npos);
        // Steps over CR LF, the mark and its CR LF: a mark found at 100 puts the next topic at
        // 106.
        previous_end = mark + 6;
        std::string topic = hlp.substr(offset, mark - offset);
        // The re-flow takes "@@" anywhere in its buffer as the end mark, so one inside a line
        // would end the topic early.
        EXPECT_EQ(topic.find("@@"), std::string::npos);
        for (std::size_t i = 0; i < topic.size(); ++i) {
            if (topic[i] == '\n') {
                EXPECT_EQ(topic[i - 1], '\r') << "CR LF line ends";
            }
        }
        // The program quietly falls back to another window when a name is unknown, so a misspelt
        // one would show up only here.
        EXPECT_NE(win_find(r.window.empty() ? "HELP01" : r.window.c_str()), nullptr);
    }
    // Nothing may follow the last topic's end mark.
    EXPECT_EQ(previous_end, hlp.size());
}

// Shows every key's topic through the program, from an empty directory, paging with PgDn.
TEST(HelpData, EveryHelpKeyOfTheProgramShowsItsOwnTopicWithoutAHardCut)
{
    virtual_reset();
    screen_reset();
    screen_mode_query();
    windows_reset();
    help_reset();
    // With no start-up directory and an empty PATH, the search has only the current directory to
    // try before the data directory.
    g_program.startup_dir[0] = '\0';
    g_program.startup_path.clear();
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    std::string saved_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", "", 1);
    TempDir empty;
    locate_help_files(); // found in the program's data directory
    setenv("PATH", saved_path.c_str(), 1);
    ASSERT_EQ(g_help.state, HelpState::READY);
    std::map<std::string, std::string> first = source_first_lines();

    std::vector<std::string> keys = program_help_keys();
    EXPECT_EQ(keys.size(), 29u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        int topic = help_topic_number(key.c_str());
        ASSERT_NE(topic, 0);
        const char* name = g_help.topics[topic].window;
        int width = win_find(name[0] != '\0' ? name : "HELP01")->width;

        // Lay the topic out from the text file as the program reads it.
        DosFile* file = dos_open(g_help.text_path.c_str(), DosMode::READ_TEXT);
        ASSERT_NE(file, nullptr);
        // Besides checking the key, this call seeks to the topic's text, where the reads below
        // must begin.
        ASSERT_NE(find_help_topic(key.c_str(), file), 0);
        HelpLayout layout;
        // Without a sink the lines are dropped and help_emit itself recognises the end mark,
        // leaving just the state and the cut count to check.
        help_layout_start(&layout, width, nullptr, nullptr);
        char piece[HELP_PIECE_MAX + 1];
        int length;
        while ((length = dos_read_line(file, piece, sizeof piece)) > 0 &&
               help_layout_piece(&layout, piece, length) == HelpPage::CONTINUE) {
        }
        dos_close(file);
        // help_layout_finish is not called, so running out of file would leave CONTINUE; ENDED
        // proves that the mark was reached.
        EXPECT_EQ(layout.state, HelpPage::ENDED);
        // A hard cut means a line had no blank to break at: in a window 60 wide, none at positions
        // 1 to 58.
        EXPECT_EQ(layout.hard_cuts, 0);

        screen_watch_start();
        // Each full window takes one PgDn and the closing prompt takes one more, so eight keys
        // cover up to seven full windows.
        for (int i = 0; i < 8; ++i)
            push_scan(scan::PGDN);
        show_help(key.c_str(), nullptr);
        // Drops the unused PgDn keys so that they do not pile up for the next topic.
        key_flush();
        // The window may break the line elsewhere than the source does, so only its start is
        // looked for, up to the first blank at position 20 or later: "Press the key shown on the
        // screen" gives "Press the key shown on". A line without such a blank is used whole.
        std::string opening = first[key].substr(0, first[key].find(' ', 20));
        EXPECT_TRUE(screen_watch_saw(opening)) << opening;
        EXPECT_TRUE(screen_watch_saw(g_help.topics[topic].title));
        EXPECT_TRUE(screen_watch_saw("End of HELP, Press any key"));
        EXPECT_FALSE(screen_watch_saw("No help available"));
    }
    help_reset();
    windows_reset();
}

} // namespace
