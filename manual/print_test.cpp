// Printing on the virtual machine: the pieces of a printed line, the page layout with headers
// and page numbers as the printer receives it (through a stand-in spooler first on PATH), Esc,
// failed writes, the printer status and the readiness prompt, and the -u printer field.
#include "manual/print.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "help/critical.h"
#include "platform/printer.h"
#include "platform/virtual_backend.h"
#include "tests/support/screen_watch.h"
#include "tests/support/test_support.h"
#include "toolkit/fields.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

namespace fs = std::filesystem;

// The pieces cut_print_piece makes of one file line, as print_text_file asks for them.
std::vector<std::string> pieces_of(const std::string& line, int width)
{
    std::vector<std::string> pieces;
    // Needs width + 8 bytes, since a tab may carry a piece seven past the width and a zero
    // follows. The widest width asked for here is 75, so 83 would do.
    char dest[512];
    const char* source = line.c_str();
    // The bound ends the loop even if the cutter never returned 0; the overlong list would then
    // fail the comparison instead of hanging the test.
    for (int guard = 0; guard < 100; ++guard) {
        int used = cut_print_piece(source, dest, width);
        // Stored before the test for 0, because 0 marks the last piece and not the lack of one. An
        // empty source therefore still gives one empty piece.
        pieces.emplace_back(dest);
        if (used == 0)
            break;
        source += used;
    }
    return pieces;
}

// Either device node is enough. SetUp skips the test then, so that no job can reach real hardware.
bool host_has_parallel_port()
{
    struct stat st;
    return ::stat("/dev/lp0", &st) == 0 || ::stat("/dev/lp1", &st) == 0;
}

// Runs whole print jobs against a shell script named lp that stores what it is sent. Each test
// picks its printer by calling spooler() or no_spooler(), which change PATH for the entire
// process; TearDown puts PATH back so the next test does not find this one's script.
class Printing : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (host_has_parallel_port())
            GTEST_SKIP() << "this host has a parallel printer port; nothing is sent to it";
        virtual_reset();
        screen_reset();
        screen_mode_query();
        windows_reset();
        fields_reset();
        critical_reset();
        print_reset();
        // Caps the empty polls of the key script, so code waiting for a key that was never pushed
        // cannot wait forever. EveryLineLooksForEscWithoutWaiting lowers it.
        g_virtual.idle_cap = 5000;
        const char* path = std::getenv("PATH");
        // Copied into a string because a later setenv may invalidate the pointer from getenv,
        // which is also null when PATH is unset.
        saved_path_ = path ? path : "";
        // Must exist before spooler() writes into it. Until then it is empty, which is what lets
        // no_spooler() use it as the whole of PATH.
        fs::create_directory(dir_.path() + "/bin");
        screen_watch_start();
    }
    void TearDown() override
    {
        ::setenv("PATH", saved_path_.c_str(), 1);
        windows_reset();
        fields_reset();
        critical_reset();
        print_reset();
    }

    // Puts a spooler named lp first on PATH; its standard input is the print job.
    void spooler(const std::string& script_body)
    {
        // The old PATH stays behind the new directory, since the script bodies themselves need cat
        // and sleep from it.
        std::string name = dir_.path() + "/bin/lp";
        dir_.write("bin/lp", "#!/bin/sh\n" + script_body + "\n");
        // A PATH search passes over a file without execute permission, so without this the script
        // would not be run.
        fs::permissions(name, fs::perms::owner_all);
        ::setenv("PATH", (dir_.path() + "/bin:" + saved_path_).c_str(), 1);
    }
    // PATH holding neither lp nor lpr.
    void no_spooler() { ::setenv("PATH", (dir_.path() + "/bin").c_str(), 1); }

    // What the printer received: the job as the stand-in spooler stored it.
    std::string printed() const { return dir_.read("printed.out"); }

    // The scripts write printed.out by its bare name and printed() reads it from here, so this
    // directory has to be the working directory while a test runs.
    TempDir dir_;
    std::string saved_path_;
};

std::string numbered_lines(int count)
{
    std::string text;
    char line[32];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(line, sizeof line, "line %02d\r\n", i);
        text += line;
    }
    return text;
}

// The header line with a page number as the printer receives it (line feeds as CR LF).
std::string page_header(const char* name, const char* ext, int page)
{
    char text[128];
    // Mirrors the format in print_begin_page and must change with it. The date has 24 characters
    // in a field of 26, so two more blanks precede it. It is the virtual machine's date at clock
    // 0, which is why the tests using it set the clock back first.
    std::snprintf(text, sizeof text, "\r\n%8s%4s  %26s%20sPage %4d\r\n\r\n", name, ext,
                  "Thu Jan  1 09:00:00 2026", " ", page);
    return text;
}

} // namespace

TEST(PrintPiece, CutsLinesAsThePrinterGetsThem)
{
    struct Case {
        const char* what;
        std::string line;
        int width;
        std::vector<std::string> pieces;
    };
    const std::string a75(75, 'a');
    const std::string b75(75, 'b');
    // Two rows show the edges of the width. With 75 letters and a line feed, the width is reached
    // before the line feed is looked at, so it becomes a second piece of one blank. With 74
    // letters and a tab, the tab still starts inside the width and fills to column 80, five past
    // it, and Y opens the next piece. A tab at column 8 fills to 16, as a tab gives at least one
    // blank.
    const Case CASES[] = {
        {"160 characters at 75", a75 + b75 + "cccccccccc\n", 75, {a75, b75, "cccccccccc "}},
        {"exactly 75 and a line feed", a75 + "\n", 75, {a75, " "}},
        {"code 130 and other codes", "x\x82y\x01z\x7f\n", 75, {"x.y.z. "}},
        {"tab at piece column 3", "abc\tX\n", 75, {"abc     X "}},
        {"tab at column 8", "abcdefgh\tX", 75, {"abcdefgh        X"}},
        {"CR and vertical tab inside", "a\rb\vc\n", 75, {"a b c "}},
        {"trailing blanks end after one", "ab   \t \n", 75, {"ab "}},
        {"a form-feed line", "\f\n", 75, {"\f"}},
        {"empty source", "", 75, {""}},
        {"tab near the width carries on", std::string(74, 'x') + "\tY", 75,
         {std::string(74, 'x') + "      ", "Y"}},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pieces_of(c.line, c.width), c.pieces);
    }
}

TEST(PrintPiece, ReportsSourceCharactersUsed)
{
    char dest[100];
    EXPECT_EQ(cut_print_piece("abcdef", dest, 4), 4);
    EXPECT_STREQ(dest, "abcd");
    EXPECT_EQ(cut_print_piece("ab\tcdef", dest, 4), 3); // the tab fills to column 8
    EXPECT_STREQ(dest, "ab      ");
    // The width is reached exactly at the end of the text, so the result is 0 and not 4: the count
    // is given only when something remains to be cut.
    EXPECT_EQ(cut_print_piece("abcd", dest, 4), 0); // nothing remains
    EXPECT_EQ(cut_print_piece("abcd  \n", dest, 4), 4); // the blanks make one more piece
    // This is what the call before left over. The first blank is kept, the rest is white space and
    // is used up with it, so nothing remains.
    EXPECT_EQ(cut_print_piece("  \n", dest, 4), 0);
    EXPECT_STREQ(dest, " ");
}

TEST(PrinterStatus, FaultMessages)
{
    struct Case {
        std::uint8_t status;
        const char* message; // nullptr: ready
    };
    // Only three bits stop a print. 0xD0 sets the three harmless ones together and still passes,
    // while 0x98 adds the error bit to two of them and fails.
    const Case CASES[] = {
        {0x00, nullptr},
        {0x80, nullptr}, // not busy
        {0x10, nullptr}, // selected
        {0x40, nullptr}, // acknowledge
        {0xD0, nullptr},
        {0x01, "Printer is not ready"},
        {0x08, "Printer is not ready"},
        {0x90 | 0x08, "Printer is not ready"},
        {0x20, "Printer is out of paper"},
        {0x21, "Printer is out of paper"}, // out of paper wins over the time-out
        {0x29, "Printer is out of paper"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(static_cast<int>(c.status));
        const char* message = printer_fault_message(c.status);
        if (c.message == nullptr)
            EXPECT_EQ(message, nullptr);
        else
            EXPECT_STREQ(message, c.message);
    }
}

TEST(PrinterStatus, PortRegisterToBiosBits)
{
    struct Case {
        const char* what;
        std::uint8_t port; // busy inverted (1 = not busy), acknowledge and error active low
        std::uint8_t bios;
    };
    // In every row the result is the port value with bits 0x40 and 0x08 flipped and the low three
    // bits cleared: 0xD8 becomes 0x90, and 0xDF becomes 0x97, then 0x90 once the low bits are
    // gone.
    const Case CASES[] = {
        {"ready, selected, idle", 0xD8, 0x90},
        {"busy", 0x58, 0x10},
        {"acknowledging", 0x98, 0xD0},
        {"paper out", 0xF8, 0xB0},
        {"error line low", 0xD0, 0x98},
        {"low bits ignored", 0xDF, 0x90},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(printer_status_from_port(c.port), c.bios);
    }
}

TEST_F(Printing, StatusWithoutPortFollowsTheSpooler)
{
    no_spooler();
    EXPECT_EQ(printer_status(0), PRINTER_TIME_OUT);
    EXPECT_EQ(printer_status(1), PRINTER_TIME_OUT);
    spooler("cat > printed.out");
    // Asks for the message instead of an exact status byte, because only the fault bits decide
    // whether printing may go ahead.
    EXPECT_EQ(printer_fault_message(printer_status(0)), nullptr);
}

TEST_F(Printing, PagesWithHeadersAndNumbers)
{
    struct Case {
        const char* what;
        int lines;
        int pages;
    };
    // The print loop reads a line before it asks whether the page is full, so after 20 lines at 10
    // a page the end of the file comes first and no third page is begun. An empty file still gets
    // its page top and the closing form feed.
    const Case CASES[] = {
        {"25 lines: 5 on the last page", 25, 3},
        {"20 lines fill two pages exactly", 20, 2},
        {"no lines: one empty page", 0, 1},
    };
    spooler("cat > printed.out");
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        g_virtual.clock = 0; // the date in the header: the success notice waits its seconds
        dir_.write("PAGES.TXT", numbered_lines(c.lines));
        PrintSettings settings{'Y', 'Y', 'N', 10, 75};
        ASSERT_EQ(print_text_file("PAGES.TXT", settings), 0);
        std::string expected;
        // The line counter runs on across pages while i counts the lines of one page, so the last
        // page simply ends early.
        for (int page = 1, line = 1; page <= c.pages; ++page) {
            expected += page_header("PAGES", ".TXT", page);
            for (int i = 0; i < 10 && line <= c.lines; ++i, ++line) {
                char text[32];
                std::snprintf(text, sizeof text, "line %02d \r\n", line);
                expected += text;
            }
            expected += '\f';
        }
        EXPECT_EQ(printed(), expected);
        // Two blanks, because print_job passes "Printing " with a blank of its own to the notice.
        EXPECT_TRUE(screen_watch_saw("Printing  successfully completed"));
        EXPECT_EQ(win_find("PRINT04")->open, nullptr);
    }
}

TEST_F(Printing, PageTopsLineNumbersAndContinuations)
{
    spooler("cat > printed.out");
    const std::string a75(75, 'a');
    const std::string b75(75, 'b');
    // The second line has 160 characters, well under the 511 read at a time, so it is one file
    // line printed as three pieces. It counts once for line numbers but three times towards the
    // page length.
    dir_.write("LONG.TXT", "short\r\n" + a75 + b75 + "cccccccccc\r\n\f\r\nend\r\n");
    struct Case {
        const char* what;
        PrintSettings settings;
        std::string expected;
    };
    // In the second row "short" takes one printed line and the long line three, making four on a
    // page of three: fullness is tested only between file lines, so a long line is not split over
    // two pages. Continuation pieces start with six blanks, the width of a number such as "   1:
    // ".
    const Case CASES[] = {
        {"four empty lines, numbered",
         {'N', 'N', 'Y', 30000, 75},
         "\r\n\r\n\r\n\r\n   1: short \r\n   2: " + a75 + "\r\n      " + b75 +
             "\r\n      cccccccccc \r\n   3: \f\r\n   4: end \r\n\f"},
        {"header without page number, 3 lines a page",
         {'Y', 'N', 'N', 3, 75},
         "\r\n    LONG.TXT  " + std::string("  Thu Jan  1 09:00:00 2026") + "\r\n\r\nshort \r\n" +
             a75 + "\r\n      " + b75 + "\r\n      cccccccccc \r\n\f" + "\r\n    LONG.TXT  " +
             "  Thu Jan  1 09:00:00 2026" + "\r\n\r\n\f\r\nend \r\n\f"},
        {"the command-line print", PrintSettings{},
         "short \r\n" + a75 + "\r\n      " + b75 + "\r\n      cccccccccc \r\n\f\r\nend \r\n\f"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        g_virtual.clock = 0;
        ASSERT_EQ(print_text_file("LONG.TXT", c.settings), 0);
        EXPECT_EQ(printed(), c.expected);
    }
}

TEST_F(Printing, EscStopsBeforeTheNextLine)
{
    spooler("cat > printed.out");
    dir_.write("PAGES.TXT", numbered_lines(25));
    // The loop looks for Esc before it reads a line, so a key already waiting stops the job with
    // no line printed.
    push_key('\x1b');
    EXPECT_EQ(print_text_file("PAGES.TXT", PrintSettings{}), 0);
    // The form feed here belongs to the cancel message; the usual closing one is left out after
    // Esc.
    EXPECT_EQ(printed(), "Print canceled by operator\r\n\f");
    EXPECT_TRUE(screen_watch_saw("Printing canceled"));
    EXPECT_FALSE(screen_watch_saw("successfully completed"));
}

TEST_F(Printing, EveryLineLooksForEscWithoutWaiting)
{
    // A look that waited would count as an empty poll of the script: 2000 lines would use up
    // the 1000 allowed, which leave enough for the seconds of the success notice.
    spooler("cat > printed.out");
    std::string lines;
    for (int i = 0; i < 2000; ++i)
        lines += "x\r\n";
    dir_.write("MANY.TXT", lines);
    g_virtual.idle_cap = 1000;
    EXPECT_EQ(print_text_file("MANY.TXT", PrintSettings{}), 0);
    // Each line arrives as four bytes, "x", a blank, CR and LF; the one added is the closing form
    // feed, 8001 in all.
    EXPECT_EQ(printed().size(), 2000 * std::strlen("x \r\n") + 1);
    EXPECT_TRUE(screen_watch_saw("successfully completed"));
}

TEST_F(Printing, OtherKeysAreIgnored)
{
    spooler("cat > printed.out");
    dir_.write("PAGES.TXT", numbered_lines(3));
    // Three lines mean four looks for a key, one before each read including the one that finds the
    // end, so both keys are taken and dropped during the job.
    push_key('x');
    push_key('\r');
    EXPECT_EQ(print_text_file("PAGES.TXT", PrintSettings{}), 0);
    EXPECT_EQ(printed(), "line 01 \r\nline 02 \r\nline 03 \r\n\f");
}

TEST_F(Printing, FailuresAreShownAndNoSuccessClaimed)
{
    struct Case {
        const char* what;
        const char* spooler;
        int lines;
        const char* message;
    };
    // 20000 lines make about 249,000 bytes, more than a pipe usually holds, so a write fails while
    // the loop still runs. Three lines fit in the buffers, so in the other rows the failure shows
    // only when the device is closed.
    const Case CASES[] = {
        // The spooler is gone: writes fail (and the program is not ended by the broken pipe).
        {"spooler ends at once", "exit 1", 20000, "Broken pipe"},
        // The spooler took the job but reports failure when it ends.
        {"spooler refuses the job", "cat > /dev/null; exit 1", 3, "Printing failed on lpt1"},
        // The spooler took the job but gives no verdict: after a few seconds it has failed.
        {"spooler never ends", "cat > /dev/null; exec sleep 60", 3, "Printing failed on lpt1"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        spooler(c.spooler);
        dir_.write("PAGES.TXT", numbered_lines(c.lines));
        // Started anew for each case, as the last two expect the same message and one seen earlier
        // must not count.
        screen_watch_start();
        // Still 0: the result says that printing ran, and a failure is told only by the box on the
        // screen.
        EXPECT_EQ(print_text_file("PAGES.TXT", PrintSettings{}), 0);
        EXPECT_TRUE(screen_watch_saw(c.message));
        EXPECT_FALSE(screen_watch_saw("successfully completed"));
        EXPECT_EQ(win_find("PRINT04")->open, nullptr);
    }
}

TEST_F(Printing, MissingFileOrDeviceSendsNothing)
{
    spooler("cat > printed.out");
    EXPECT_EQ(print_text_file("NOFILE.DOC", PrintSettings{}), -1);
    EXPECT_TRUE(screen_watch_saw("Unable to locate NOFILE.DOC;print canceled"));
    dir_.write("PAGES.TXT", numbered_lines(3));
    std::strcpy(g_printer_name, "prn"); // no such device here; not checked for readiness
    EXPECT_EQ(print_text_file("PAGES.TXT", PrintSettings{}), -1);
    EXPECT_TRUE(screen_watch_saw("Unable to open prn;print canceled"));
    // The script creates printed.out as soon as it starts, even for an empty job, so its absence
    // shows the spooler was not run.
    EXPECT_FALSE(dir_.exists("printed.out"));
}

TEST_F(Printing, NotReadyPromptRepeatsUntilEsc)
{
    no_spooler();
    dir_.write("PAGES.TXT", numbered_lines(3));
    push_key('\r', 1);
    // Any key but Esc makes check_printer_ready read the status again, not just Enter.
    push_key('y', 1);
    push_key('\x1b', 1);
    EXPECT_EQ(print_text_file("PAGES.TXT", PrintSettings{}), -1);
    EXPECT_TRUE(virtual_script_done()); // asked three times
    EXPECT_TRUE(screen_watch_saw("Printer is not ready"));
    EXPECT_TRUE(screen_watch_saw("Press Enter when ready, or ESC to cancel"));
    EXPECT_TRUE(screen_watch_saw(" Printer error "));
    EXPECT_EQ(win_find("PRERR01")->open, nullptr);
    EXPECT_EQ(win_find("PRINT04")->open, nullptr);
}

TEST_F(Printing, OnlyParallelPortsAreChecked)
{
    no_spooler();
    for (const char* name : {"com1", "com2", "PRN"}) {
        SCOPED_TRACE(name);
        std::strcpy(g_printer_name, name);
        EXPECT_EQ(check_printer_ready(), 1); // no prompt: it would wait for a key
    }
    // Names are compared without regard to case, so this one is checked as the second port and
    // brings up the prompt that the Esc below answers.
    std::strcpy(g_printer_name, "LPT2");
    push_key('\x1b', 1);
    EXPECT_EQ(check_printer_ready(), 0);
}

TEST_F(Printing, ManualCommandPrintsOnTheChosenPrinter)
{
    spooler("cat > printed.out");
    dir_.write("VKLM.DOC", "Manual page one\r\n\f\r\nPage two\r\n");
    push_key('\r', 1); // lpt1 as offered
    EXPECT_EQ(print_manual(), 0);
    // The default settings give no page tops, so the form feeds are the one in the file and the
    // closing one. The file's form feed line has no blank after it, because the form feed is
    // itself the first trailing white space and ends the piece.
    EXPECT_EQ(printed(), "Manual page one \r\n\f\r\nPage two \r\n\f");
    EXPECT_TRUE(screen_watch_saw(" Print VKLM User Manual "));
    EXPECT_TRUE(screen_watch_saw("Select printer name from list in window"));
    EXPECT_TRUE(screen_watch_saw("Printer Port  lpt1"));
    EXPECT_EQ(win_find("MANUAL01")->open, nullptr);
}

TEST_F(Printing, ManualCommandEscPrintsNothing)
{
    spooler("cat > printed.out");
    dir_.write("VKLM.DOC", "Manual\r\n");
    push_key('\x1b', 1);
    // Esc in the field returns before print_text_file is called, so neither the manual nor the
    // printer is opened.
    EXPECT_EQ(print_manual(), -1);
    EXPECT_FALSE(dir_.exists("printed.out"));
    EXPECT_EQ(win_find("MANUAL01")->open, nullptr);
}
