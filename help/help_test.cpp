// The help system: reading the index from bad and good lines, the key lookup, the re-flow of a
// topic, paging on the virtual screen, the search for the files, and the help messages.
#include "help/help.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "help/critical.h"
#include "help/paths.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

// HELP01: interior 60 x 12 at row 8, column 11; help lines start one column in.
constexpr int H1_TOP = 7, H1_LEFT = 10, H1_WIDTH = 60, H1_HEIGHT = 12;

// Fixture shared by the tests below. The help state, the virtual screen and the windows are
// process-wide, so they are reset around each test. The table tests that build new files per case
// also call SetUp and TearDown themselves inside their loops.
class Help : public ::testing::Test {
  protected:
    // PATH is saved in the constructor, which runs once per test, so repeated SetUp calls in a
    // table test cannot overwrite the saved value with a changed one. An unset PATH is kept as an
    // empty string.
    Help()
    {
        const char* path = std::getenv("PATH");
        saved_path_ = path != nullptr ? path : "";
    }
    // Brings the program state back to a known start: no drive set, no start-up directory and no
    // data directory. Recording of screens starts last, after the resets. A test that wants a
    // drive, a directory or another PATH must set it after this has run.
    void SetUp() override
    {
        virtual_reset();
        screen_reset();
        screen_mode_query();
        windows_reset();
        critical_reset();
        help_reset();
        paths_set_drive(-1);
        g_program.startup_dir[0] = '\0';
        g_program.startup_path.clear();
        help_set_data_directory(""); // the build's own help files stay out of these tests
        screen_watch_start();
    }
    // May run twice in one test, once at the end of a table case and once from the test framework.
    // That works because saved_path_ is only read here. A PATH that was unset before the test
    // comes back as an empty one.
    void TearDown() override
    {
        setenv("PATH", saved_path_.c_str(), 1);
        help_reset();
        windows_reset();
        paths_set_drive(-1);
    }
    std::string saved_path_;
};

// One help topic as the tests describe it. An empty window means that the topic names none, so the
// window is left to the caller or to the default.
struct Topic {
    std::string key, title, window, text; // text lines end in '\n'; "@@" is added
};

// Writes VKLM.HLP (CR LF line ends) and VKLM.HDX for the topics into dir ("" = here).
void write_help_files(const TempDir& tmp, const std::string& dir, const std::vector<Topic>& topics,
                      const std::string& count = "")
{
    // This first line takes 19 bytes with its CR LF, so the first topic starts at offset 19 and
    // not at 0.
    std::string hlp = "Keyloom help text\r\n";
    std::string hdx = std::string("VKLM help index") + '\0' +
                      (count.empty() ? std::to_string(topics.size()) : count) + "\r\n";
    for (const Topic& t : topics) {
        // The offset is the size of the text so far, so this line must run before the topic's own
        // text is added. With the topic "Back again.\n" first, it records 19; the text and its
        // mark then add 13 + 4 bytes, and a second topic would start at 36.
        hdx += t.key + '\0' + std::to_string(hlp.size()) + '\0' + t.title + '\0' + t.window + '\0' +
               "\r\n";
        // Each line feed becomes CR LF before the next offset is taken, so offsets count bytes as
        // they lie in the file, carriage returns included.
        for (char c : t.text + "@@\n")
            hlp += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    std::string prefix = dir.empty() ? "" : dir + "/";
    tmp.write(prefix + "VKLM.HLP", hlp);
    tmp.write(prefix + "VKLM.HDX", hdx);
}

// The interior of a window in a recorded screen, each row from the first interior column.
std::vector<std::string> rows_of(const std::string& screen, int top, int left, int width,
                                 int height)
{
    // Row top and column left hold the border, so the interior starts one further on each way. For
    // HELP01 (top 7, left 10, 60 x 12) this takes rows 8 to 19 and columns 11 to 70. The recorded
    // lines must reach at least column left + 1, or substr throws.
    std::vector<std::string> rows;
    std::istringstream in(screen);
    std::string line;
    for (int r = 0; std::getline(in, line); ++r)
        if (r > top && r <= top + height)
            rows.push_back(
                line.substr(static_cast<std::size_t>(left + 1), static_cast<std::size_t>(width)));
    return rows;
}

// Only trailing blanks go; leading ones stay, so a test can still see where a text starts. A row
// of nothing but blanks becomes an empty string.
std::string trimmed(const std::string& text)
{
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? "" : text.substr(0, end + 1);
}

// Rows count from 0, and a row past the end of the recorded screen gives an empty string, so a
// search in the result simply fails.
std::string screen_row(const std::string& screen, int row)
{
    std::istringstream in(screen);
    std::string line;
    for (int r = 0; std::getline(in, line); ++r)
        if (r == row)
            return line;
    return "";
}

// Screens recorded while HELP01 was open, as trimmed interior rows (from interior column 1).
std::vector<std::vector<std::string>> help01_pages()
{
    std::vector<std::vector<std::string>> pages;
    for (const std::string& screen : screen_watch_screens()) {
        // A recorded screen has 80 characters and a line feed per row, hence 81: the corner of
        // HELP01 is at 7 * 81 + 10 = 577. 0xC9 is the upper left corner of a double frame. The
        // cast is needed because a signed char would hold that value as a negative number and
        // never compare equal.
        if (static_cast<unsigned char>(screen[H1_TOP * 81 + H1_LEFT]) != 0xC9)
            continue;
        std::vector<std::string> page;
        // Interior column 0 is the blank kept before help text. Dropping it lets the tests compare
        // rows with the bare text.
        for (const std::string& row : rows_of(screen, H1_TOP, H1_LEFT, H1_WIDTH, H1_HEIGHT))
            page.push_back(trimmed(row.substr(1)));
        pages.push_back(page);
    }
    return pages;
}

// Prompts are written into the bottom border, row 7 + 12 + 1 = 20 for HELP01. All recorded screens
// are searched, because the window is already closed when show_help returns.
bool saw_footer(const std::string& footer)
{
    for (const std::string& screen : screen_watch_screens())
        if (screen_row(screen, H1_TOP + H1_HEIGHT + 1).find(footer) != std::string::npos)
            return true;
    return false;
}

// ---- the index ----

void add_record(const std::string& bytes)
{
    // Records pile up in g_help from slot 1 on until help_reset. The length goes along with the
    // bytes because a record holds NULs and may lack its line feed.
    help_index_record(bytes.data(), static_cast<int>(bytes.size()));
}

// Sets the count only; topics already loaded stay. The lookup test uses this to try several counts
// on the same records.
void set_header(const std::string& bytes)
{
    help_index_header(bytes.data(), static_cast<int>(bytes.size()));
}

// Builds a well-formed record: four fields, each closed by a NUL, then the line feed. The NULs are
// added as single characters, since a string literal with a NUL inside would be cut there.
std::string rec(const std::string& key, const std::string& offset, const std::string& title = "",
                const std::string& window = "")
{
    return key + '\0' + offset + '\0' + title + '\0' + window + '\0' + "\n";
}

struct HeaderCase {
    std::string line;
    int count;
};

// The number is read after the first NUL: white space and a sign may lead it, and it stops at the
// first character that is not a digit, so " \t+7x" gives 7. The value 70000 becomes 70000 - 65536
// = 4464. Without a NUL, or with nothing after it, the count is 0.
TEST_F(Help, HeaderCountFollowsTheFirstNul)
{
    const HeaderCase cases[] = {
        {std::string("index") + '\0' + "21\n",     21  },
        {std::string("index") + '\0' + " \t+7x\n", 7   },
        {std::string("index") + '\0' + "-3\n",     -3  },
        {std::string("") + '\0' + "70000\n",       4464}, // 16 bits, wrapped
        {"no nul at all 12\n",                     0   },
        {std::string("a") + '\0' + "",             0   },
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.line));
        set_header(c.line);
        EXPECT_EQ(g_help.count, c.count);
    }
}

// A field that its line does not supply comes out empty or zero, and even an empty record takes a
// slot, so five calls load five topics. Offsets keep their low 32 bits: 99999999999 becomes
// 1215752191. Spaces around a title are kept, while a blank before an offset is skipped.
TEST_F(Help, RecordFieldsNeverRunPastTheLine)
{
    add_record(rec("NEXT", " 42", " Next ", "HELP02"));
    add_record("NUL-LESS LINE\n");
    add_record(std::string("K3") + '\0' + "-5" + '\0' + "T" + '\0' + "HELP02\n");
    add_record(std::string("K4") + '\0' + "99999999999");
    add_record("");
    ASSERT_EQ(g_help.loaded, 5);
    const HelpTopic* t = g_help.topics;
    EXPECT_STREQ(t[1].key, "NEXT");
    EXPECT_EQ(t[1].offset, 42);
    EXPECT_STREQ(t[1].title, " Next ");
    EXPECT_STREQ(t[1].window, "HELP02");
    EXPECT_STREQ(t[2].key, "NUL-LESS LINE\n");
    EXPECT_STREQ(t[2].title, "");
    EXPECT_STREQ(t[2].window, "");
    EXPECT_EQ(t[3].offset, -5);
    EXPECT_STREQ(t[3].window, "HELP02\n"); // ended by the line feed: names no window
    EXPECT_EQ(t[4].offset, static_cast<std::int32_t>(99999999999LL & 0xFFFFFFFF));
    EXPECT_STREQ(t[4].window, "");
    EXPECT_STREQ(t[5].key, "");
}

// Only the request is changed to upper case, so the stored key must already be in upper case to
// match. The search covers the smaller of the header's count and the number loaded: with count 3
// the fourth key is out of reach, with 30000 it is found, and with -1 nothing is searched.
TEST_F(Help, LookupUpperCasesTheRequestAndTheFirstKeyWins)
{
    set_header(std::string("i") + '\0' + "4\n");
    add_record(rec("KL.LSN01", "10"));
    add_record(rec("lower", "20"));
    add_record(rec("KL.LSN01", "30"));
    add_record(rec("QUITCMD.YORN", "40"));
    EXPECT_EQ(help_topic_number("kl.lsn01"), 1);
    EXPECT_EQ(help_topic_number("Quitcmd.yorn"), 4);
    EXPECT_EQ(help_topic_number("lower"), 0); // a key stored in lower case is never found
    EXPECT_EQ(help_topic_number("KL.LSN0"), 0);
    EXPECT_EQ(help_topic_number(""), 0);
    EXPECT_EQ(help_topic_number(nullptr), 0);
    set_header(std::string("i") + '\0' + "3\n"); // the header's count limits the search
    EXPECT_EQ(help_topic_number("QUITCMD.YORN"), 0);
    set_header(std::string("i") + '\0' + "30000\n"); // never beyond the topics loaded
    EXPECT_EQ(help_topic_number("QUITCMD.YORN"), 4);
    set_header(std::string("i") + '\0' + "-1\n");
    EXPECT_EQ(help_topic_number("KL.LSN01"), 0);
}

TEST_F(Help, OneHundredThirtyRecordsKeepTheLastInSlot124)
{
    // The relative names used below resolve inside this directory, so tmp must stay alive until
    // the files have been read and closed.
    TempDir tmp;
    std::string index = std::string("i") + '\0' + "130\r\n";
    for (int i = 1; i <= 130; ++i)
        index += rec("K" + std::to_string(i), std::to_string(i * 10));
    tmp.write("VKLM.HDX", index);
    DosFile* file = dos_open("VKLM.HDX", DosMode::READ_TEXT);
    ASSERT_NE(file, nullptr);
    read_help_index(file);
    dos_close(file);
    EXPECT_EQ(g_help.count, 130);
    // Once slot 124 is reached, each further record overwrites it. Records 124 to 130 all land
    // there, so K124 is gone and K130 remains with offset 130 * 10 = 1300, while the count still
    // says 130.
    EXPECT_EQ(g_help.loaded, 124);
    EXPECT_STREQ(g_help.topics[123].key, "K123");
    EXPECT_STREQ(g_help.topics[124].key, "K130");
    EXPECT_EQ(g_help.topics[124].offset, 1300);
    EXPECT_EQ(help_topic_number("K124"), 0);
    EXPECT_EQ(help_topic_number("K130"), 124);
}

TEST_F(Help, LongAndEmptyIndexFilesReadSafely)
{
    TempDir tmp;
    tmp.write("EMPTY.HDX", "");
    DosFile* file = dos_open("EMPTY.HDX", DosMode::READ_TEXT);
    read_help_index(file);
    dos_close(file);
    EXPECT_EQ(g_help.count, 0);
    EXPECT_EQ(g_help.loaded, 0);

    // A line of 600 bytes is read as 511 and the rest as a line of its own.
    tmp.write("LONG.HDX", std::string("i") + '\0' + "2\n" + std::string(600, 'A') + "\n");
    // The long line is 601 bytes with its line feed: 511 are read first, then the remaining 89
    // letters and the line feed. Neither piece holds a NUL, so each becomes a topic whose key is
    // the whole piece.
    file = dos_open("LONG.HDX", DosMode::READ_TEXT);
    read_help_index(file);
    dos_close(file);
    ASSERT_EQ(g_help.loaded, 2);
    EXPECT_EQ(std::string(g_help.topics[1].key), std::string(511, 'A'));
    EXPECT_EQ(std::string(g_help.topics[2].key), std::string(89, 'A') + "\n");
}

// ---- the re-flow ----

struct Collected {
    std::vector<std::string> lines;
};

// Sink for the layout tests. It looks for the mark at the start of the line only, does not store
// it, and returns ENDED so that the layout takes no more text.
HelpPage collect(void* context, const char* line)
{
    std::string text = line;
    if (text.rfind("@@", 0) == 0)
        return HelpPage::ENDED;
    static_cast<Collected*>(context)->lines.push_back(text);
    return HelpPage::CONTINUE;
}

// Feeds text as the text file gives it: pieces of at most 79 bytes ending after a line feed.
std::vector<std::string> layout(const std::string& text, int width, int* hard_cuts = nullptr)
{
    // Mirrors how topics are read: "one two\n" goes in as a piece of 8 bytes, and a line of 79
    // characters as a piece of 79 followed by a piece holding only the line feed. Finishing is
    // called only when no mark was met, to hand out the text still waiting in the layout.
    Collected out;
    HelpLayout state;
    help_layout_start(&state, width, collect, &out);
    std::size_t pos = 0;
    HelpPage result = HelpPage::CONTINUE;
    while (result == HelpPage::CONTINUE && pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        std::size_t n = end == std::string::npos ? text.size() - pos : end - pos + 1;
        if (n > 79)
            n = 79;
        result = help_layout_piece(&state, text.data() + pos, static_cast<int>(n));
        pos += n;
    }
    if (result == HelpPage::CONTINUE)
        help_layout_finish(&state);
    if (hard_cuts != nullptr)
        *hard_cuts = state.hard_cuts;
    return out.lines;
}

struct LayoutCase {
    const char* what;
    std::string text;
    int width;
    std::vector<std::string> lines; // as handed over; "\n" is a blank row
    int hard_cuts;
};

// A line end inside a paragraph counts as one blank, which is why the expected lines end in a
// blank. At width 10 a line holds 8 characters: "aaa bbb " just fits, and a 16-letter word is cut
// after 8. At width 78 the limit is 76, so 79 letters give 76 and 3; the line feed left over then
// reads as an empty line and makes a blank row.
TEST_F(Help, ReflowJoinsWrapsAndEnds)
{
    const std::string long79(79, 'w');
    // clang-format off
    const LayoutCase cases[] = {
        {"lines join, an empty line breaks the paragraph",
         "one two\nthree\n\nfour\n@@\n", 60, {"one two three ", "\n", "four "}, 0},
        {"two empty lines give two blank rows",
         "a\n\n\nb\n@@\n", 60, {"a ", "\n", "\n", "b "}, 0},
        {"a trailing blank is not doubled, tabs become blanks",
         "x \ny\tz\n@@\n", 60, {"x y z "}, 0},
        {"@@ in mid-line ends the topic there",
         "before @@ after\nnot shown\n@@\n", 60, {"before "}, 0},
        {"wrapped after the last blank within W-2",
         "aaa bbb ccc ddd\n@@\n", 10, {"aaa bbb ", "ccc ddd "}, 0},
        {"a word longer than W-2 is cut hard",
         "abcdefghijklmnop\n@@\n", 10, {"abcdefgh", "ijklmnop "}, 1},
        {"no end mark: the rest still shows",
         "last words\n", 60, {"last words "}, 0},
        {"a line of 79 reads as a piece without its line feed",
         long79 + "\nnext\n@@\n", 78, {long79.substr(0, 76), "www", "\n", "next "}, 1},
    };
    // clang-format on
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from -1 shows up a count that was never written, as it would match neither 0
        // nor 1.
        int hard_cuts = -1;
        EXPECT_EQ(layout(c.text, c.width, &hard_cuts), c.lines);
        EXPECT_EQ(hard_cuts, c.hard_cuts);
    }
}

// ---- topics on the screen ----

// Twelve words of 50 characters, one per source line: exactly twelve rows in HELP01.
std::string twelve_rows()
{
    // A joined line in HELP01 holds 58 characters, so two words of 50 never share a row. The
    // letter and the digit tell the rows apart: the first ends in 0, and the twelfth is 'l' with
    // 11 % 10 = 1.
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += std::string(49, static_cast<char>('a' + i)) + std::to_string(i % 10) + "\n";
    return text;
}

// The page prompt comes when the twelfth row is filled, before it is known that only the end mark
// follows. PgDn therefore leads to an empty page with the end prompt, which the second key closes.
TEST_F(Help, ATopicOfExactlyHRowsPromptsThenEndsOnAnEmptyPage)
{
    TempDir tmp;
    write_help_files(tmp, "",
                     {
                         {"NEXT", "", "", twelve_rows()}
    });
    locate_help_files();
    ASSERT_EQ(g_help.state, HelpState::READY);
    // Keys are queued before show_help because it reads them while it runs and returns only when
    // the topic is closed. virtual_script_done then proves that both prompts took their key.
    push_scan(scan::PGDN);
    push_key('\r');
    show_help("next", "HELP01");
    EXPECT_TRUE(virtual_script_done());
    std::vector<std::vector<std::string>> pages = help01_pages();
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages.front()[0], std::string(49, 'a') + "0");
    EXPECT_EQ(pages.front()[11], std::string(49, 'l') + "1");
    EXPECT_EQ(pages.back(), std::vector<std::string>(12, ""));
    EXPECT_TRUE(saw_footer("PgDn to continue, ESC to Exit"));
    EXPECT_TRUE(saw_footer("End of HELP, Press any key"));
    EXPECT_EQ(row_text(H1_TOP), ""); // closed, the screen is back
}

// Two keys are queued and both must be used up: 'x' is read and dropped, and Esc closes the window
// at once. An end prompt would have shown its footer, which the test rules out.
TEST_F(Help, EscAtThePagePromptEndsWithoutTheEndPrompt)
{
    TempDir tmp;
    // The page fills just before a paragraph break; more text follows.
    write_help_files(tmp, "",
                     {
                         {"NEXT", "", "", twelve_rows() + "\nmore text\n"}
    });
    locate_help_files();
    push_key('x'); // ignored at the page prompt
    push_key(27);
    show_help("NEXT", nullptr);
    EXPECT_TRUE(virtual_script_done());
    EXPECT_TRUE(saw_footer("PgDn to continue, ESC to Exit"));
    EXPECT_FALSE(saw_footer("End of HELP, Press any key"));
    EXPECT_EQ(row_text(H1_TOP), "");
}

// The window is chosen in this order: the one the topic names, then the caller's, then HELP01. A
// name missing from the window table, such as one with a line feed at its end, also falls back to
// HELP01.
TEST_F(Help, TopicShowsInItsWindowWithItsTitleAndClips)
{
    TempDir tmp;
    std::string sixty(60, 'z');
    write_help_files(tmp, "",
                     {
                         {"KL.PPORT", " Printer Port ", "",         "Choose a port.\n\n" + sixty + "\n"},
                         {"WIDE",     "",               "HELP02",   "In the wide window.\n"            },
                         {"ODD",      "",               "HELP02\n", "Odd window name.\n"               }
    });
    locate_help_files();
    push_key('\r');
    show_help("kl.pport", nullptr); // a field's topic naming no window: HELP01
    std::vector<std::vector<std::string>> pages = help01_pages();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back()[0], "Choose a port.");
    EXPECT_EQ(pages.back()[1], "");
    // A hard-cut line of 58, then the rest; nothing passes the right border.
    EXPECT_EQ(pages.back()[2], std::string(58, 'z'));
    EXPECT_EQ(pages.back()[3], "zz");
    const std::string& last = screen_watch_screens().back();
    EXPECT_NE(screen_row(last, H1_TOP).find(" Printer Port "), std::string::npos);

    push_key('\r');
    show_help("WIDE", "HELP01"); // the topic's own window wins over the caller's
    EXPECT_TRUE(screen_watch_saw(" In the wide window."));
    // The corner of the frame at row 5, column 0 identifies HELP02, as HELP01 has its corner at
    // row 7, column 10.
    EXPECT_EQ(static_cast<unsigned char>(screen_watch_screens().back()[5 * 81]), 0xC9);

    // Recording starts anew here, because the pages of KL.PPORT were also shown in HELP01 and
    // could be taken for those of this topic.
    screen_watch_start();
    push_key('\r');
    show_help("ODD", nullptr); // a window name the table does not hold: HELP01
    ASSERT_FALSE(help01_pages().empty());
    EXPECT_EQ(help01_pages().back()[0], "Odd window name.");
}

// Calls the pager directly, since the layout would cut a line at 58 characters. Text starts at
// column 12 and the right border is at column 71, so 59 of the 60 characters show and the border
// keeps its 0xBA. The end mark takes no row, so the pager still stands at row 1.
TEST_F(Help, ALineOfExactlyWShowsWMinusOneCharacters)
{
    win_open("HELP01");
    HelpPager pager;
    pager.window = "HELP01";
    pager.height = H1_HEIGHT;
    std::string line;
    for (int i = 0; i < H1_WIDTH; ++i)
        line += static_cast<char>('0' + i % 10);
    EXPECT_EQ(page_help_line(&pager, line.c_str()), HelpPage::CONTINUE);
    EXPECT_EQ(virtual_text(H1_TOP + 1, H1_LEFT + 2, H1_WIDTH - 1), line.substr(0, H1_WIDTH - 1));
    EXPECT_EQ(virtual_char(H1_TOP + 1, H1_LEFT + H1_WIDTH + 1), 0xBA);
    EXPECT_EQ(page_help_line(&pager, "@@ rest"), HelpPage::ENDED);
    EXPECT_EQ(pager.row, 1);
}

struct BadOffsetCase {
    const char* what;
    std::string offset;
    const char* message; // the message HELP01 shows, nullptr: an empty topic
};

// A negative offset gives the no-help message, while one past the 11 bytes of the text file gives
// an empty topic. The huge value keeps its low 32 bits, 276447231, which is positive and so also
// lies past the end.
TEST_F(Help, BadOffsetsNeverCrash)
{
    const BadOffsetCase cases[] = {
        {"negative",                      "-40",            "No help available at this point"},
        {"past the end of the text file", "100000",         nullptr                          },
        {"huge",                          "99999999999999", nullptr                          },
    };
    for (const BadOffsetCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        TempDir tmp;
        tmp.write("VKLM.HLP", "short\r\n@@\r\n");
        tmp.write("VKLM.HDX", std::string("i") + '\0' + "1\n" + rec("KEY", c.offset));
        locate_help_files();
        // Cleared first so that the check at the end of the case shows whether show_help left an
        // error code behind.
        errno = 0;
        push_key('\r');
        show_help("KEY", nullptr);
        std::vector<std::vector<std::string>> pages = help01_pages();
        ASSERT_FALSE(pages.empty());
        std::vector<std::string> expected(H1_HEIGHT, "");
        if (c.message != nullptr)
            expected[2] = c.message;
        // Leading blanks are stripped so that the comparison does not depend on the column where
        // the message starts. A row without text becomes empty.
        for (std::string& row : pages.back())
            row = row.substr(row.find_first_not_of(' ') == std::string::npos
                                 ? row.size()
                                 : row.find_first_not_of(' '));
        EXPECT_EQ(pages.back(), expected);
        EXPECT_EQ(errno, 0);
        TearDown();
    }
}

// ---- finding the files ----

TEST_F(Help, FoundThroughPathReadsTheIndexBesideTheText)
{
    TempDir tmp;
    tmp.write("VKLM.HDX", std::string("i") + '\0' + "1\n" + rec("HERE", "0"));
    std::filesystem::create_directory(tmp.path() + "/lib");
    write_help_files(tmp, "lib",
                     {
                         {"THERE", "", "", "From the PATH directory.\n"}
    });
    setenv("PATH", (tmp.path() + "/missing:" + tmp.path() + "/lib").c_str(), 1);
    // A stale error code is planted on purpose: locate_help_files must return with errno at 0,
    // even though the search tries a directory that does not exist.
    errno = ENOENT;
    locate_help_files();
    EXPECT_EQ(errno, 0);
    EXPECT_EQ(g_help.state, HelpState::READY);
    EXPECT_EQ(help_topic_number("HERE"), 0);
    EXPECT_EQ(help_topic_number("THERE"), 1);
    EXPECT_NE(std::string(g_help.text_path).find("lib"), std::string::npos);
    push_key('\r');
    show_help("THERE", nullptr);
    EXPECT_TRUE(screen_watch_saw("From the PATH directory."));
}

// With PATH empty, only the data directory can supply the first pair. Its name is given with the
// closing slash. The second search replaces the loaded index instead of adding to it, so DATA is
// no longer found.
TEST_F(Help, TheDataDirectoryIsSearchedLast)
{
    TempDir tmp;
    std::filesystem::create_directory(tmp.path() + "/data");
    write_help_files(tmp, "data",
                     {
                         {"DATA", "", "", "From the data directory.\n"}
    });
    setenv("PATH", "", 1);
    std::string data = tmp.path() + "/data/";
    help_set_data_directory(data.c_str());
    locate_help_files();
    EXPECT_EQ(g_help.state, HelpState::READY);
    EXPECT_EQ(help_topic_number("DATA"), 1);

    // The current directory comes first.
    write_help_files(tmp, "",
                     {
                         {"HERE", "", "", "Here.\n"}
    });
    locate_help_files();
    EXPECT_EQ(help_topic_number("DATA"), 0);
    EXPECT_EQ(help_topic_number("HERE"), 1);
}

TEST_F(Help, TheStartUpDirectoryIsSearchedAfterPath)
{
    TempDir tmp;
    // Deeper than the 80 characters the settings record keeps of it.
    std::string start = "start";
    while ((tmp.path() + "/" + start).size() < 120)
        start += "/deeper";
    std::filesystem::create_directories(tmp.path() + "/" + start);
    write_help_files(tmp, start,
                     {
                         {"START", "", "", "From the start-up directory.\n"}
    });
    setenv("PATH", "", 1);
    // The full path goes into startup_path, while the copy in startup_dir is cut to its array
    // size. Finding START shows that the search works from the full path, with the drive prefix
    // "C:" taken off.
    g_program.startup_path = "C:" + tmp.path() + "/" + start;
    std::snprintf(g_program.startup_dir, sizeof g_program.startup_dir, "%s",
                  g_program.startup_path.c_str());
    locate_help_files();
    EXPECT_EQ(g_help.state, HelpState::READY);
    EXPECT_EQ(help_topic_number("START"), 1);
}

TEST_F(Help, APairInADeepDirectoryIsFound)
{
    TempDir tmp;
    std::string deep = "d";
    while ((tmp.path() + "/" + deep).size() < 150)
        deep += "/deeper";
    ASSERT_GE((tmp.path() + "/" + deep).size(), 150u);
    std::filesystem::create_directories(tmp.path() + "/" + deep);
    write_help_files(tmp, deep,
                     {
                         {"DEEP", "", "", "From deep down.\n"}
    });
    const std::string dir = tmp.path() + "/" + deep;
    // One pass per way of finding the pair, with the other way emptied so that it cannot help. The
    // length check shows that text_path holds the whole name: directory, slash and the 8
    // characters of VKLM.HLP.
    for (bool through_path : {true, false}) {
        SCOPED_TRACE(through_path ? "on PATH" : "the data directory");
        setenv("PATH", through_path ? dir.c_str() : "", 1);
        help_set_data_directory(through_path ? "" : (dir + "/").c_str());
        locate_help_files();
        EXPECT_EQ(g_help.state, HelpState::READY);
        EXPECT_EQ(help_topic_number("DEEP"), 1);
        EXPECT_EQ(g_help.text_path.size(), dir.size() + 1 + std::strlen("VKLM.HLP"));
        push_key('\r');
        show_help("DEEP", nullptr);
        EXPECT_TRUE(screen_watch_saw("From deep down."));
    }
}

// Directories before the good pair whose pair cannot be used: the search goes on past each.
TEST_F(Help, AnUnusablePairDoesNotHideAGoodOneLaterInTheSearch)
{
    TempDir tmp;
    struct BadDir {
        const char* name;
        void (*make)(const std::string& dir);
    };
    // Each maker leaves a pair that fails in its own way. Opening a FIFO that has no writer would
    // block for good, and /dev/zero never ends, so the search has to turn down anything but
    // regular files before reading it.
    const BadDir bad[] = {
        {"text-only",       [](const std::string& d) { std::ofstream(d + "/VKLM.HLP") << "text\n"; } },
        {"index-only",      [](const std::string& d) { std::ofstream(d + "/VKLM.HDX") << "index\n"; }},
        {"fifo-text",
         [](const std::string& d) {
             std::ofstream(d + "/VKLM.HDX") << std::string("i") + '\0' + "1\n";
             ::mkfifo((d + "/VKLM.HLP").c_str(), 0600);
         }                                                                                           },
        {"fifo-index",
         [](const std::string& d) {
             std::ofstream(d + "/VKLM.HLP") << "text\n";
             ::mkfifo((d + "/VKLM.HDX").c_str(), 0600);
         }                                                                                           },
        {"zero-text",
         [](const std::string& d) {
             std::ofstream(d + "/VKLM.HDX") << std::string("i") + '\0' + "1\n";
             std::filesystem::create_symlink("/dev/zero", d + "/VKLM.HLP");
         }                                                                                           },
        {"directory-text",
         [](const std::string& d) {
             std::ofstream(d + "/VKLM.HDX") << std::string("i") + '\0' + "1\n";
             std::filesystem::create_directory(d + "/VKLM.HLP");
         }                                                                                           },
        {"unreadable-text",
         [](const std::string& d) {
             std::ofstream(d + "/VKLM.HDX") << std::string("i") + '\0' + "1\n";
             std::ofstream(d + "/VKLM.HLP") << "text\n";
             std::filesystem::permissions(d + "/VKLM.HLP", std::filesystem::perms::none);
         }                                                                                           },
    };
    std::string path;
    for (const BadDir& b : bad) {
        std::string dir = tmp.path() + "/" + b.name;
        std::filesystem::create_directory(dir);
        b.make(dir);
        // A privileged user can read the file in spite of its permissions. The pair would then be
        // usable, come before the good one and end the search, so the directory is left off PATH.
        if (::access((dir + "/VKLM.HLP").c_str(), R_OK) == 0 && std::strstr(b.name, "unreadable"))
            continue; // privileges read it all the same: no case here
        path += dir + ":";
    }
    std::filesystem::create_directory(tmp.path() + "/good");
    write_help_files(tmp, "good",
                     {
                         {"GOOD", "", "", "The good pair.\n"}
    });
    // The current directory holds a text file without its index.
    tmp.write("VKLM.HLP", "here\r\n");
    // Each unusable directory was added with a colon after it, so the good one follows directly as
    // the last entry.
    setenv("PATH", (path + tmp.path() + "/good").c_str(), 1);
    locate_help_files();
    EXPECT_EQ(g_help.state, HelpState::READY);
    EXPECT_EQ(help_topic_number("GOOD"), 1);
    EXPECT_NE(g_help.text_path.find("/good"), std::string::npos) << g_help.text_path;
    push_key('\r');
    show_help("GOOD", nullptr);
    EXPECT_TRUE(screen_watch_saw("The good pair."));
}

struct MissingCase {
    const char* what;
    int drive;
    bool index_present;
    const char* line; // the third row of the message
};

// A lone index gives TEXT_MISSING, and no files at all give INDEX_MISSING, yet the user sees the
// same wording for both. Only the drive changes it: 0 and 1 speak of the floppy, 2 of the current
// directory.
TEST_F(Help, MissingFilesGiveTheWordingOfTheDrive)
{
    const MissingCase cases[] = {
        {"no files, drive A:",     0, false, "Help files could not be found on the current floppy"},
        {"no files, drive B:",     1, false, "Help files could not be found on the current floppy"},
        {"no files, drive C:",     2, false, "Help files could not be found in current directory."},
        {"index without text, C:", 2, true,  "Help files could not be found in current directory."},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        TempDir tmp;
        setenv("PATH", "", 1);
        if (c.index_present)
            tmp.write("VKLM.HDX", std::string("i") + '\0' + "1\n" + rec("NEXT", "0"));
        locate_help_files();
        EXPECT_EQ(g_help.state,
                  c.index_present ? HelpState::TEXT_MISSING : HelpState::INDEX_MISSING);
        // The drive is set after the search because here it only selects the wording of the
        // message.
        paths_set_drive(c.drive);
        push_key('\r');
        show_help("NEXT", "HELP01");
        std::vector<std::vector<std::string>> pages = help01_pages();
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(pages.back()[0], "");
        EXPECT_EQ(pages.back()[1], "");
        EXPECT_NE(pages.back()[2].find(c.line), std::string::npos);
        EXPECT_TRUE(screen_watch_saw(" Help error message "));
        TearDown();
    }
}

// The text file is opened anew for each request, so a missing one is noticed then and changes the
// state. The state does not block later requests: once the file is back, the topic shows without
// another call of locate_help_files.
TEST_F(Help, ATextFileGoneAfterStartUpIsReportedAndFoundAgainLater)
{
    TempDir tmp;
    write_help_files(tmp, "",
                     {
                         {"NEXT", "", "", "Back again.\n"}
    });
    locate_help_files();
    std::string text = tmp.read("VKLM.HLP");
    std::remove("VKLM.HLP");
    push_key('\r');
    show_help("NEXT", nullptr);
    EXPECT_EQ(g_help.state, HelpState::TEXT_MISSING);
    EXPECT_TRUE(screen_watch_saw("Help files could not be found in current directory."));
    // The same bytes are written back, so the offsets in the index already loaded still point at
    // the topic.
    tmp.write("VKLM.HLP", text);
    push_key('\r');
    show_help("NEXT", nullptr);
    EXPECT_TRUE(screen_watch_saw("Back again."));
}

TEST_F(Help, UnknownKeyGivesTheNoHelpMessageInTheCallersWindow)
{
    TempDir tmp;
    write_help_files(tmp, "",
                     {
                         {"NEXT", "", "", "Next.\n"}
    });
    locate_help_files();
    push_key('\r');
    show_help("NOSUCH", "HELP02");
    bool in_help02 = false;
    // Both signs must be on the same screen: the frame corner of HELP02 at row 5 and the message
    // on row 8, its third interior row.
    for (const std::string& screen : screen_watch_screens())
        in_help02 = in_help02 || (static_cast<unsigned char>(screen[5 * 81]) == 0xC9 &&
                                  screen_row(screen, 8).find("No help available at this point") !=
                                      std::string::npos);
    EXPECT_TRUE(in_help02);
}

} // namespace
