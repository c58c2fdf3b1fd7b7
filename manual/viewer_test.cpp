// The text file viewer on the virtual machine: the pure parts (memory unit, tab expansion), the
// first page and the keys on small files, and long scrolls through large files with CR LF and
// bare line feeds, checked at every key against the lines of the file.
#include "manual/viewer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "help/critical.h"
#include "platform/machine.h"
#include "platform/virtual_backend.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

constexpr int VIEW_H = 20; // the "VIEW" window's interior
constexpr int VIEW_W = 78;
const std::string RULE(VIEW_W, '\xC4');

enum class Key { UP, DOWN, PGUP, PGDN, RIGHT, LEFT };

void push(Key key)
{
    switch (key) {
    case Key::UP:
        push_scan(scan::UP);
        break;
    case Key::DOWN:
        push_scan(scan::DOWN);
        break;
    case Key::PGUP:
        push_scan(scan::PGUP);
        break;
    case Key::PGDN:
        push_scan(scan::PGDN);
        break;
    case Key::RIGHT:
        push_scan(scan::RIGHT);
        break;
    case Key::LEFT:
        push_scan(scan::LEFT);
        break;
    }
}

// The lines of a file as the viewer should show them: split at line feeds, the CR of CR LF
// dropped, a form-feed line as a rule, every row 78 columns wide (the viewer shows no more
// of a line than a row holds at offset 0, and a NUL byte as a blank).
std::vector<std::string> expected_rows(const std::string& bytes)
{
    std::vector<std::string> rows;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t lf = bytes.find('\n', at);
        std::size_t stop = lf == std::string::npos ? bytes.size() : lf;
        std::string line = bytes.substr(at, stop - at);
        if (lf != std::string::npos && !line.empty() && line.back() == '\r')
            line.pop_back();
        for (char& c : line)
            if (c == '\0')
                c = ' ';
        if (line == "\f")
            line = RULE;
        line.resize(VIEW_W, ' ');
        rows.push_back(line);
        at = lf == std::string::npos ? bytes.size() : lf + 1;
    }
    return rows;
}

// What the student should see: the index of the top line and the rows shown, moved by each
// key as the viewer's keys are described, independently of how the viewer holds the file.
struct PageModel {
    int lines = 0;
    int top = 0;
    int shown = 0;

    void start()
    {
        top = 0;
        shown = lines < VIEW_H ? lines : VIEW_H;
    }
    int fill(int from) const { return lines - from < VIEW_H ? lines - from : VIEW_H; }
    bool at_end() const { return top + shown >= lines; }
    void apply(Key key)
    {
        switch (key) {
        case Key::DOWN:
            if (shown > 0 && top + shown < lines)
                ++top;
            break;
        case Key::UP:
            if (top > 0) {
                --top;
                shown = shown < VIEW_H ? shown + 1 : VIEW_H;
            }
            break;
        case Key::PGDN:
            if (shown > 0)
                top += shown - 1;
            shown = fill(top);
            break;
        case Key::PGUP:
            top = top > VIEW_H - 1 ? top - (VIEW_H - 1) : 0;
            shown = fill(top);
            break;
        default:
            break;
        }
    }
};

// Compares the "VIEW" window with the model each time the viewer waits for its next key.
struct ScrollCheck {
    std::vector<std::string> rows;
    std::vector<Key> keys;
    PageModel model;
    std::size_t base = 0;    // script entries taken before this viewing
    std::size_t checked = 0; // keys whose screen was compared
    bool failed = false;
};

ScrollCheck* g_check = nullptr;

// True when interior row r of the open "VIEW" window shows exactly these 78 characters.
bool view_row_is(const Window* w, int r, const std::string& want)
{
    const MachineCell* cells = g_machine.cells[w->top + 1 + r] + w->left + 1;
    for (int c = 0; c < VIEW_W; ++c)
        if (cells[c].ch != static_cast<std::uint8_t>(want[static_cast<std::size_t>(c)]))
            return false;
    return true;
}

void check_screen()
{
    ScrollCheck& c = *g_check;
    if (c.failed || g_virtual.next != c.base + c.checked || c.checked > c.keys.size())
        return;
    const Window* w = win_find("VIEW")->open;
    if (w == nullptr)
        return;
    const std::string blank(VIEW_W, ' ');
    for (int r = 0; r < VIEW_H; ++r) {
        const std::string& want =
            r < c.model.shown ? c.rows[static_cast<std::size_t>(c.model.top + r)] : blank;
        if (!view_row_is(w, r, want)) {
            ADD_FAILURE() << "after key " << c.checked << ", top line " << c.model.top << ", row "
                          << r
                          << "\n  shown:  " << window_interior("VIEW")[static_cast<std::size_t>(r)]
                          << "\n  wanted: " << want;
            c.failed = true;
            return;
        }
    }
    if (c.checked < c.keys.size())
        c.model.apply(c.keys[c.checked]);
    ++c.checked;
}

// Scripts keys that scroll to the end with key `forward` and back with key `back`, as the model
// says they must be pressed.
void scroll_there_and_back(ScrollCheck* c, Key forward, Key back)
{
    PageModel m = c->model;
    for (int guard = 0; !m.at_end() && guard < 10000000; ++guard) {
        c->keys.push_back(forward);
        m.apply(forward);
    }
    // PgDn once more at the end shows the last line alone on the top row.
    c->keys.push_back(forward);
    m.apply(forward);
    for (int guard = 0; m.top > 0 && guard < 10000000; ++guard) {
        c->keys.push_back(back);
        m.apply(back);
    }
    c->model = m;
}

class Viewer : public ::testing::Test {
  protected:
    void SetUp() override
    {
        virtual_reset();
        screen_reset();
        screen_mode_query();
        windows_reset();
        critical_reset();
        g_virtual.idle_cap = 1000;
    }
    void TearDown() override
    {
        g_virtual.on_present = nullptr;
        g_check = nullptr;
        windows_reset();
    }

    // Views the file with these keys and Esc, checking every screen against the file.
    void scroll_check(const std::string& bytes, const std::vector<Key>& keys)
    {
        ScrollCheck check;
        check.rows = expected_rows(bytes);
        check.model.lines = static_cast<int>(check.rows.size());
        check.model.start();
        check.keys = keys;
        run_checked(bytes, &check);
    }

    void run_checked(const std::string& bytes, ScrollCheck* check)
    {
        dir_.write("FILE.TXT", bytes);
        check->base = g_virtual.script.size();
        for (Key k : check->keys)
            push(k);
        push_key('\x1b');
        g_check = check;
        g_virtual.on_present = check_screen;
        EXPECT_EQ(view_text_file("VIEW", "FILE.TXT"), 0);
        g_virtual.on_present = nullptr;
        EXPECT_FALSE(check->failed);
        EXPECT_EQ(check->checked, check->keys.size() + 1) << "not every screen was seen";
    }

    TempDir dir_;
};

std::string read_source_file(const std::string& relative)
{
    std::ifstream in(source_path(relative), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file of lines of varied length with empty lines and form-feed lines; `crlf` picks the
// line ends.
std::string make_text(std::size_t size, bool crlf, std::uint32_t seed)
{
    std::string text;
    text.reserve(size + 100);
    std::uint32_t x = seed;
    int number = 0;
    while (text.size() < size) {
        x = x * 1103515245u + 12345u;
        std::uint32_t r = (x >> 8) % 100;
        std::string line;
        if (r < 3) {
            line = "\f";
        } else if (r >= 8) {
            char head[16];
            std::snprintf(head, sizeof head, "%07d ", ++number);
            line = head;
            std::size_t length = (x >> 16) % 70;
            for (std::size_t i = 0; i < length; ++i)
                line += static_cast<char>('a' + (i * 7 + static_cast<std::size_t>(number)) % 26);
        }
        text += line;
        text += crlf ? "\r\n" : "\n";
    }
    return text;
}

} // namespace

TEST(ViewerMemory, UnitFromFreeMemory)
{
    struct Case {
        long free_memory;
        int n;
    };
    constexpr Case CASES[] = {
        {640L * 1024, 5999}, // capped at 30000
        {30000,       5999},
        {29999,       5199}, // below the cap 4000 are kept back
        {12000,       1599},
        {8000,        799 },
        {7999,        0   }, // refused
        {0,           0   },
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.free_memory);
        EXPECT_EQ(view_buffer_unit(c.free_memory), c.n);
    }
}

TEST(ViewerTabs, ExpandToMultiplesOfEight)
{
    struct Case {
        const char* what;
        const char* source;
        int room;
        const char* expected;
    };
    const Case CASES[] = {
        {"tab at column 5",    "abcde\tX\n",  80, "abcde   X\n"      },
        {"tab at column 8",    "abcdefgh\tX", 80, "abcdefgh        X"},
        {"tab at column 0",    "\tX",         80, "        X"        },
        {"room cuts the text", "abcdefgh",    5,  "abcd"             },
        {"room cuts a tab",    "ab\tX",       6,  "ab   "            },
        {"nothing fits",       "abc",         1,  ""                 },
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        char dest[100];
        std::memset(dest, '#', sizeof dest);
        expand_tabs(dest, c.source, 8, c.room);
        EXPECT_STREQ(dest, c.expected);
    }
}

TEST_F(Viewer, FirstPageFooterAndEsc)
{
    std::string bytes = "First line\r\n\tTabbed\r\nabcde\tX\r\n\f\r\nLast line\r\n";
    dir_.write("FILE.TXT", bytes);
    screen_watch_start();
    push_key('\x1b');
    EXPECT_EQ(view_text_file("VIEW", "FILE.TXT"), 0);
    std::string screen;
    for (const std::string& s : screen_watch_screens())
        if (s.find("First line") != std::string::npos)
            screen = s;
    ASSERT_FALSE(screen.empty());
    auto row = [&](int r) { return screen.substr(static_cast<std::size_t>(r * 81), 80); };
    EXPECT_EQ(row(3).substr(31, 17), " View the Manual ");
    EXPECT_EQ(row(4).substr(1, 12), "First line  ");
    EXPECT_EQ(row(5).substr(1, 15), "        Tabbed ");
    EXPECT_EQ(row(6).substr(1, 12), "abcde   X   ");
    EXPECT_EQ(row(7).substr(1, 78), RULE);
    EXPECT_EQ(row(8).substr(1, 10), "Last line ");
    const std::string footer = " Use \x18 \x19 \x1A \x1B  -  PgDn PgUp  -  ESC to Exit";
    EXPECT_EQ(row(24).substr(1 + (78 - 42) / 2, 42), footer);
    // Esc closed the window and gave the screen back.
    EXPECT_EQ(win_find("VIEW")->open, nullptr);
    EXPECT_EQ(row_text(4), "");
}

TEST_F(Viewer, EmptyFileKeysChangeNothing)
{
    scroll_check("", {Key::UP, Key::DOWN, Key::PGUP, Key::PGDN, Key::DOWN, Key::UP});
}

TEST_F(Viewer, ShortFileDownNothingPgDnLastLinePgUpBack)
{
    std::string bytes = "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n";
    scroll_check(
        bytes, {Key::DOWN, Key::PGDN, Key::DOWN, Key::PGUP, Key::UP, Key::PGDN, Key::UP, Key::UP});
    // And spelled out: PgDn brings the last line to the top row and leaves the rest empty.
    push_scan(scan::PGDN);
    push_key('\x1b');
    screen_watch_start();
    EXPECT_EQ(view_text_file("VIEW", "FILE.TXT"), 0);
    bool seen = false;
    for (const std::string& s : screen_watch_screens())
        if (s.substr(4 * 81 + 1, 5) == "five " && s.substr(5 * 81 + 1, 5) == "     ")
            seen = true;
    EXPECT_TRUE(seen);
}

TEST_F(Viewer, RightTwiceShowsCharacter17OnwardAndLeftStopsAtZero)
{
    std::string line;
    for (int i = 0; i < 100; ++i)
        line += static_cast<char>('!' + i % 90);
    dir_.write("FILE.TXT", line + "\r\nshort\r\n");
    screen_watch_start();
    push_scan(scan::RIGHT);
    push_scan(scan::RIGHT);
    push_scan(scan::LEFT);
    push_scan(scan::LEFT);
    push_scan(scan::LEFT);
    push_key('\x1b');
    EXPECT_EQ(view_text_file("VIEW", "FILE.TXT"), 0);
    std::vector<std::string> firsts;
    for (const std::string& s : screen_watch_screens())
        firsts.push_back(s.substr(4 * 81 + 1, 78));
    // Offsets 0, -8, -16, -8, 0; the last Left changes nothing.
    ASSERT_EQ(firsts.size(), 5u);
    EXPECT_EQ(firsts[3], firsts[1]);
    EXPECT_EQ(firsts[4], firsts[0]);
    EXPECT_EQ(firsts[0], line.substr(0, 78));
    EXPECT_EQ(firsts[1].substr(0, 70), line.substr(8, 70));
    // Characters 17 onward; a row shows at most the first 80 characters of a line.
    EXPECT_EQ(firsts[2].substr(0, 64), line.substr(16, 64));
    EXPECT_EQ(firsts[2].substr(64), std::string(14, ' '));
}

TEST_F(Viewer, MissingFileIsReported)
{
    screen_watch_start();
    EXPECT_EQ(view_text_file("VIEW", "NOFILE.DOC"), -1);
    EXPECT_TRUE(screen_watch_saw("Unable to locate NOFILE.DOC"));
    EXPECT_EQ(win_find("VIEW")->open, nullptr);
}

TEST_F(Viewer, RefusesBelow8000BytesFree)
{
    dir_.write("FILE.TXT", "text\r\n");
    g_machine.free_memory = 7999;
    screen_watch_start();
    EXPECT_EQ(view_text_file("VIEW", "FILE.TXT"), -1);
    EXPECT_TRUE(screen_watch_saw("Not enough memory to load file"));
    EXPECT_FALSE(screen_watch_saw("text"));
}

TEST_F(Viewer, StartsWith12000BytesFree)
{
    g_machine.free_memory = 12000;
    scroll_check(make_text(20000, true, 7), {Key::PGDN, Key::PGDN, Key::PGUP});
}

TEST_F(Viewer, NextViewingStartsAtTheTop)
{
    std::string bytes = make_text(3000, true, 3);
    scroll_check(bytes, {Key::PGDN, Key::PGDN, Key::DOWN});
    scroll_check(bytes, {});
}

// Large files, both line ends, at the largest and the smallest buffer: every screen on the way
// to the end and back shows the file's lines in order, none lost or doubled where the buffer
// slides.
namespace {

struct LargeCase {
    const char* what;
    std::size_t size;
    bool crlf;
    long free_memory;
    Key forward;
    Key back;
};

void PrintTo(const LargeCase& c, std::ostream* os)
{
    *os << c.what;
}

} // namespace

class ViewerLarge : public Viewer, public ::testing::WithParamInterface<LargeCase> {};

TEST_P(ViewerLarge, ScrollsToTheEndAndBack)
{
    const LargeCase& c = GetParam();
    g_machine.free_memory = c.free_memory;
    ScrollCheck check;
    std::string bytes = make_text(c.size, c.crlf, 11);
    check.rows = expected_rows(bytes);
    check.model.lines = static_cast<int>(check.rows.size());
    check.model.start();
    scroll_there_and_back(&check, c.forward, c.back);
    check.model.start();
    run_checked(bytes, &check);
}

const LargeCase LARGE_CASES[] = {
    {"100KB_CRLF_lines",              100 * 1024,       true,  640L * 1024, Key::DOWN, Key::UP  },
    {"100KB_LF_lines",                100 * 1024,       false, 640L * 1024, Key::DOWN, Key::UP  },
    {"100KB_CRLF_pages",              100 * 1024,       true,  640L * 1024, Key::PGDN, Key::PGUP},
    {"100KB_LF_pages",                100 * 1024,       false, 640L * 1024, Key::PGDN, Key::PGUP},
    {"100KB_LF_lines_small_buffer",   100 * 1024,       false, 8000,        Key::DOWN, Key::UP  },
    {"100KB_CRLF_pages_small_buffer", 100 * 1024,       true,  8000,        Key::PGDN, Key::PGUP},
    {"10MB_CRLF_pages",               10 * 1024 * 1024, true,  640L * 1024, Key::PGDN, Key::PGUP},
    {"10MB_LF_pages",                 10 * 1024 * 1024, false, 640L * 1024, Key::PGDN, Key::PGUP},
};

INSTANTIATE_TEST_SUITE_P(Files, ViewerLarge, ::testing::ValuesIn(LARGE_CASES),
                         [](const ::testing::TestParamInfo<LargeCase>& param_info) {
                             return std::string(param_info.param.what);
                         });

TEST_F(Viewer, MixedUpAndDownAcrossSlides)
{
    // Down and Up in bursts, PgDn and PgUp between them, so that slides happen with the page
    // in every position relative to the buffer.
    g_machine.free_memory = 8000;
    std::string bytes = make_text(60 * 1024, false, 5);
    std::vector<Key> keys;
    std::uint32_t x = 99;
    const Key moves[] = {Key::DOWN, Key::DOWN, Key::DOWN, Key::UP, Key::PGDN, Key::PGUP};
    for (int i = 0; i < 6000; ++i) {
        x = x * 1103515245u + 12345u;
        keys.push_back(moves[(x >> 12) % 6]);
    }
    scroll_check(bytes, keys);
}

TEST_F(Viewer, VeryLongLinesAreCutAndTheRestScrolls)
{
    // Lines far longer than half the text area, a NUL byte, a lone CR and a last line without a
    // line end: each shows its first characters and the lines around them stay in order.
    g_machine.free_memory = 8000;
    std::string bytes;
    for (int i = 0; i < 200; ++i) {
        bytes += "line " + std::to_string(i);
        if (i % 37 == 5)
            bytes += std::string(300000, static_cast<char>('A' + i % 26));
        if (i % 50 == 7)
            bytes += std::string("with\0nul", 8);
        if (i % 61 == 9)
            bytes += "lone\rcr";
        bytes += i % 2 ? "\r\n" : "\n";
    }
    bytes += "the end, no line feed";
    std::vector<Key> keys;
    for (int i = 0; i < 220; ++i)
        keys.push_back(Key::DOWN);
    for (int i = 0; i < 220; ++i)
        keys.push_back(Key::UP);
    for (int i = 0; i < 15; ++i)
        keys.push_back(Key::PGDN);
    for (int i = 0; i < 15; ++i)
        keys.push_back(Key::PGUP);
    scroll_check(bytes, keys);
}

TEST_F(Viewer, PagesOfLongLinesOnTheSmallestBuffer)
{
    // Every line is cut, and a page of them takes more than half the text area: the slides
    // must keep the whole page.
    g_machine.free_memory = 8000;
    std::string bytes;
    for (int i = 0; i < 300; ++i)
        bytes += std::to_string(i) +
                 std::string(200 + (i * 37) % 400, static_cast<char>('a' + i % 26)) + "\n";
    ScrollCheck check;
    check.rows = expected_rows(bytes);
    check.model.lines = static_cast<int>(check.rows.size());
    check.model.start();
    scroll_there_and_back(&check, Key::DOWN, Key::UP);
    scroll_there_and_back(&check, Key::PGDN, Key::PGUP);
    check.model.start();
    run_checked(bytes, &check);
}

TEST_F(Viewer, TheManualReadsWholeInItsWindow)
{
    // The delivered manual: DOS text, no line wider than the window, 10 to 20 printed pages,
    // and every line of it shown in order on the way down and back.
    std::string bytes = read_source_file("data/VKLM.DOC");
    ASSERT_FALSE(bytes.empty());
    int pages = 1;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t lf = bytes.find('\n', at);
        ASSERT_NE(lf, std::string::npos) << "the last line has no line end";
        ASSERT_GT(lf, at) << "a bare line feed at byte " << lf;
        ASSERT_EQ(bytes[lf - 1], '\r') << "a bare line feed at byte " << lf;
        std::string line = bytes.substr(at, lf - 1 - at);
        EXPECT_LE(line.size(), static_cast<std::size_t>(VIEW_W)) << line;
        if (line == "\f")
            ++pages;
        at = lf + 1;
    }
    EXPECT_GE(pages, 10);
    EXPECT_LE(pages, 20);
    ScrollCheck check;
    check.rows = expected_rows(bytes);
    check.model.lines = static_cast<int>(check.rows.size());
    check.model.start();
    scroll_there_and_back(&check, Key::PGDN, Key::UP);
    check.model.start();
    run_checked(bytes, &check);
}
