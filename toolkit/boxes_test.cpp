// Message boxes on the virtual machine: what the error box shows of the caller's message, the
// pending critical-error text and the run-time error indicator, and that it consumes them;
// notice splitting; the wait for a key or five seconds.
#include "toolkit/boxes.h"

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "help/critical.h"
#include "help/help.h"
#include "platform/files.h"
#include "platform/virtual_backend.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/hooks.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

class Boxes : public ::testing::Test {
  protected:
    void SetUp() override
    {
        virtual_reset();
        screen_reset();
        screen_mode_query();
        windows_reset();
        critical_reset();
        help_hooks_install();
        screen_watch_start();
        errno = 0;
    }
    void TearDown() override
    {
        windows_reset();
        critical_reset();
        toolkit_hooks_reset();
        errno = 0;
    }
};

// The interior rows of a box in a screen the watch recorded, trailing blanks removed.
std::vector<std::string> box_rows(const std::string& screen, int top, int left, int width,
                                  int height)
{
    std::vector<std::string> rows;
    std::istringstream in(screen);
    std::string line;
    for (int r = 0; std::getline(in, line); ++r) {
        if (r <= top || r > top + height)
            continue;
        std::string text =
            line.substr(static_cast<std::size_t>(left + 1), static_cast<std::size_t>(width));
        std::size_t end = text.find_last_not_of(' ');
        rows.push_back(end == std::string::npos ? "" : text.substr(0, end + 1));
    }
    return rows;
}

// The first screen the watch saw with the window's frame corner in place.
std::string first_box_screen(int top, int left)
{
    for (const std::string& screen : screen_watch_screens())
        if (static_cast<unsigned char>(screen[static_cast<std::size_t>(top * 81 + left)]) == 0xC9)
            return screen;
    return "";
}

std::vector<std::string> error_rows()
{
    return box_rows(first_box_screen(13, 15), 13, 15, 50, 3);
}

std::vector<std::string> notice_rows()
{
    return box_rows(first_box_screen(9, 15), 9, 15, 50, 6);
}

// Centred in the 50-column interior, as win_center places it.
std::string centred(const std::string& text)
{
    return std::string((50 - text.size()) / 2, ' ') + text;
}

TEST_F(Boxes, ErrorBoxWithNothingRecordedShowsNothingAndReturnsAtOnce)
{
    error_box(nullptr);
    EXPECT_EQ(g_virtual.bells, 0);
    EXPECT_EQ(g_virtual.clock, 0u);
    EXPECT_EQ(row_text(13), "");
}

TEST_F(Boxes, ErrorBoxShowsTheHostTextOfAFailedOpenOnce)
{
    ASSERT_EQ(dos_open("no-such-file.txt", DosMode::READ_TEXT), nullptr);
    int error = errno;
    ASSERT_NE(error, 0);
    error_box(nullptr);
    EXPECT_EQ(error_rows(), (std::vector<std::string>{"", "", centred(dos_error_text(error))}));
    EXPECT_EQ(g_virtual.bells, 1);
    EXPECT_EQ(errno, 0);
    EXPECT_EQ(row_text(14), ""); // closed, screen back

    std::uint64_t clock = g_virtual.clock;
    error_box(nullptr);
    EXPECT_EQ(g_virtual.bells, 1);
    EXPECT_EQ(g_virtual.clock, clock);
}

struct ErrorCase {
    const char* what;
    const char* message;
    bool critical; // a write-protected diskette in drive B was recorded
    int error;     // run-time error indicator before the box
    std::vector<std::string> rows;
};

TEST_F(Boxes, ErrorBoxLinesDependOnWhatWasRecorded)
{
    const std::string wp = "Disk in drive B is write protected";
    // clang-format off
    const ErrorCase cases[] = {
        {"message only", "Cannot save", false, 0, {"", centred("Cannot save"), ""}},
        {"message hides the indicator", "Cannot save", false, ENOSPC, {"", centred("Cannot save"), ""}},
        {"message over the critical text", "Cannot save", true, 0,
         {centred("Cannot save"), centred(wp), ""}},
        {"critical text alone", nullptr, true, 0, {"", centred(wp), ""}},
        {"critical text and indicator", nullptr, true, EACCES,
         {"", centred(wp), centred(dos_error_text(EACCES))}},
    };
    // clang-format on
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.critical)
            critical_error_handler(1, 0);
        errno = c.error;
        error_box(c.message);
        EXPECT_EQ(error_rows(), c.rows);
        EXPECT_EQ(g_virtual.bells, 1);
        EXPECT_EQ(errno, 0);
        EXPECT_FALSE(g_critical.pending);
    }
}

TEST_F(Boxes, AKeyClosesTheBoxAtOnceAndIsConsumed)
{
    push_key('x', 30);
    error_box("Printer not ready");
    EXPECT_TRUE(virtual_script_done());
    EXPECT_LT(g_virtual.clock, 100u);
    EXPECT_EQ(key_poll(), KEY_NONE);
    EXPECT_EQ(row_text(14), "");
}

TEST_F(Boxes, WithoutMemoryTheErrorBoxStillWaitsAndClears)
{
    g_machine.fail_allocations = true;
    critical_error_handler(2, 2);
    errno = EIO;
    error_box("Not enough memory available");
    EXPECT_EQ(row_text(13), "");
    EXPECT_GT(g_virtual.clock, 500u);
    EXPECT_EQ(g_virtual.bells, 1);
    EXPECT_EQ(errno, 0);
    EXPECT_FALSE(g_critical.pending);
}

// Without the hooks start-up hands down, a critical error waiting is neither shown nor taken.
TEST_F(Boxes, WithoutTheHooksTheErrorBoxKnowsNoCriticalError)
{
    toolkit_hooks_reset();
    critical_error_handler(1, 0);
    error_box(nullptr);
    EXPECT_EQ(g_virtual.bells, 0);
    push_key('x');
    error_box("Printer not ready");
    EXPECT_FALSE(screen_watch_saw("write protected"));
    EXPECT_TRUE(g_critical.pending);
}

struct NoticeCase {
    const char* what;
    std::string message;
    std::vector<std::string> rows; // the six interior rows at the wait
};

TEST_F(Boxes, NoticeSplitsAtSemicolons)
{
    // clang-format off
    const NoticeCase cases[] = {
        {"two in a row give an empty line", "first;;third",
         {centred("first"), "", centred("third"), "", "", ""}},
        {"leading ';' gives a blank first line", ";Manual printed",
         {"", centred("Manual printed"), "", "", "", ""}},
        {"twelve pieces give ten lines, the last keeps the rest",
         "p1;p2;p3;p4;p5;p6;p7;p8;p9;p10;p11;p12",
         {centred("p5"), centred("p6"), centred("p7"), centred("p8"), centred("p9"),
          centred("p10;p11;p12")}},
        {"only 239 characters are kept", std::string(245, 'x') + ";tail",
         {std::string(50, 'x'), "", "", "", "", ""}},
    };
    // clang-format on
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        notice_box(c.message.c_str());
        EXPECT_EQ(notice_rows(), c.rows);
        EXPECT_EQ(row_text(10), "");
    }
}

TEST_F(Boxes, NoticeDoneNamesWhatWasCompleted)
{
    notice_done("VKLM.DOC");
    EXPECT_EQ(notice_rows(), (std::vector<std::string>{
                                 "", centred("VKLM.DOC successfully completed"), "", "", "", ""}));
}

// Whole-second resolution: the wait ends once more than 5 whole seconds have passed, so it
// lasts between 5 and 6 seconds wherever in a second it starts, across midnight too.
TEST_F(Boxes, FiveSecondWaitLastsBetweenFiveAndSixSeconds)
{
    struct Start {
        std::uint8_t hour, minute, second;
        std::uint64_t hundredths;
    };
    const Start starts[] = {
        {9,  0,  0,  0 },
        {9,  0,  0,  1 },
        {9,  0,  0,  50},
        {9,  0,  0,  99},
        {23, 59, 58, 40}
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(testing::Message() << int(s.hour) << ":" << int(s.minute) << ":"
                                        << int(s.second) << " +" << s.hundredths);
        virtual_reset();
        g_virtual.start.hour = s.hour;
        g_virtual.start.minute = s.minute;
        g_virtual.start.second = s.second;
        g_virtual.clock = s.hundredths;
        wait_key_or_seconds(5);
        std::uint64_t waited = g_virtual.clock - s.hundredths;
        EXPECT_GT(waited, 500u);
        EXPECT_LE(waited, 600u);
    }
}

} // namespace
