// Tests of the terminal backend on a pseudo-terminal: what reaches the wire for glyphs,
// colours, black and white, one changed cell and the cursor, and how terminal input is decoded
// into BIOS pairs, the window size and a lost terminal.
#include "platform/terminal_backend.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "toolkit/screen.h"

namespace {

// A pseudo-terminal with the backend on its slave side; everything written to it is collected
// from the master side.
class TerminalPty : public ::testing::Test {
  protected:
    // Brings up a whole session in a fixed order: the environment first, as it is read when the
    // terminal starts, then the pseudo-terminal at the wanted size, then the reading thread, then
    // the backend, and last a first present in mode 3 with the cursor hidden. A failed ASSERT here
    // leaves this helper but not the test that called it.
    void start(const char* term, const char* locale, int rows = 25, int cols = 80)
    {
        ::setenv("TERM", term, 1);
        ::setenv("LC_ALL", locale, 1);
        ::unsetenv("ESCDELAY");
        winsize ws{};
        ws.ws_row = static_cast<unsigned short>(rows);
        ws.ws_col = static_cast<unsigned short>(cols);
        ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, &ws), 0);
        stop_ = false;
        // The thread must be reading before the backend writes anything: a pseudo-terminal buffers
        // a limited amount, and a write to a full one can block with nobody taking the bytes away.
        reader_ = std::thread([this] { read_master(); });
        ASSERT_TRUE(terminal_start_on(slave_, slave_));
        // Tells TearDown that a terminal_stop is due. A test that stops the terminal itself sets
        // it back to false.
        started_ = true;
        machine_reset();
        machine_attach(&TERMINAL_BACKEND);
        screen_reset();
        screen_mode_query();
        screen_mode_set(3);
        cursor_hide();
        machine_present();
        // Taking the first screen out of output_ here means that a test's own present() returns
        // just the bytes its change caused.
        first_ = drain();
    }

    // The order matters. The terminal is stopped while the reader still empties the master side
    // and the slave is open; the reader is joined before the descriptors it polls are closed. The
    // attached backend, the pending shutdown signal, the environment and the locale belong to the
    // whole process, so they are put back for the next test.
    void TearDown() override
    {
        if (started_)
            terminal_stop();
        machine_attach(nullptr);
        machine_clear_shutdown();
        stop_ = true;
        if (reader_.joinable())
            reader_.join();
        if (slave_ >= 0)
            ::close(slave_);
        if (master_ >= 0)
            ::close(master_);
        ::unsetenv("LC_ALL");
        ::unsetenv("NO_COLOR");
        std::setlocale(LC_ALL, "C");
    }

    // Body of the reader thread. It waits at most 10 ms at a time so that it soon sees stop_ set,
    // and it ends by itself when a read fails or returns nothing.
    void read_master()
    {
        char buffer[4096];
        while (!stop_) {
            pollfd pfd{master_, POLLIN, 0};
            if (::poll(&pfd, 1, 10) <= 0 || !(pfd.revents & POLLIN))
                continue;
            ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0)
                return;
            // Locked after the read, so drain() is not held up while this thread waits for bytes.
            std::lock_guard<std::mutex> lock(mutex_);
            output_.append(buffer, static_cast<std::size_t>(n));
        }
    }

    // Everything written since the last call, once the terminal has gone quiet.
    std::string drain()
    {
        // No real size equals this value, so the first look cannot end the loop. At least two
        // looks 20 ms apart are needed, and the loop ends once two in a row find the same size:
        // with no output at all, that is after 40 ms. A terminal that keeps writing is cut off
        // after 200 looks, about 4 seconds.
        std::size_t seen = static_cast<std::size_t>(-1);
        for (int i = 0; i < 200; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // The lock lasts until the end of this pass, so the sleep that starts the next one
            // leaves the reader free to append.
            std::lock_guard<std::mutex> lock(mutex_);
            if (output_.size() == seen)
                break;
            seen = output_.size();
        }
        std::lock_guard<std::mutex> lock(mutex_);
        std::string out;
        // Swapping with an empty string hands over the text and clears output_ in one step under
        // the lock, so no byte is returned twice or lost between the two.
        out.swap(output_);
        return out;
    }

    // What presenting the grid now writes.
    std::string present()
    {
        machine_present();
        return drain();
    }

    // Bytes written to the master side arrive at the slave as if typed on the keyboard. Some tests
    // call this from a second thread while the test's own thread waits in read_key.
    void type(const std::string& bytes)
    {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // Writes straight into the grid, without clipping or wrapping, so the text must fit in the
    // rest of the row. Nothing reaches the terminal until the next present().
    static void put(int row, int col, const char* text, int attr)
    {
        for (int i = 0; text[i] != '\0'; ++i)
            g_machine.cells[row][col + i] =
                MachineCell{static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(attr)};
    }

    // Both descriptors are -1 while not open, which is what TearDown checks before closing them,
    // even when start() failed half way.
    int master_ = -1;
    int slave_ = -1;
    bool started_ = false;
    // Atomic because the test's thread sets it while the reader thread polls it.
    std::atomic<bool> stop_{false};
    std::thread reader_;
    std::mutex mutex_;
    // Shared between the reader, which appends, and drain(), which empties it; touched under
    // mutex_ in both.
    std::string output_;
    std::string first_; // what the first present wrote
};

bool contains(const std::string& haystack, const std::string& needle)
{
    return haystack.find(needle) != std::string::npos;
}

// Just enough of an xterm to follow what the backend writes: the cursor moves it uses, the
// colours, and one cell per character (UTF-8 or not). Unknown sequences are skipped.
struct ModelTerminal {
    // A colour of -1 stands for the terminal's default, as after a reset; 0 to 15 are colour
    // numbers in the terminal's order, with 8 added for the bright ones.
    struct Cell {
        char32_t ch = U' ';
        int fg = -1;
        int bg = -1;
    };
    Cell cells[25][80];
    int row = 0;
    int col = 0;
    int fg = -1;
    int bg = -1;

    // The cursor position and colours carry over from one call to the next, so all output of a
    // session must be fed in order. A control sequence must lie whole within one call: one cut off
    // at the end of the string is dropped, not continued.
    void feed(const std::string& out)
    {
        for (std::size_t i = 0; i < out.size();) {
            unsigned char c = static_cast<unsigned char>(out[i]);
            if (c == '\033' && i + 1 < out.size() && out[i + 1] == '[') {
                // Parameters and intermediates lie below 0x40, and the first byte from 0x40 to
                // 0x7E is the final one. For ESC [ 13;41H the body handed on is "13;41" and the
                // final byte H.
                std::size_t end = i + 2;
                while (end < out.size() && (out[end] < 0x40 || out[end] > 0x7E))
                    ++end;
                if (end < out.size())
                    control(out.substr(i + 2, end - i - 2), out[end]);
                i = end + 1;
            } else if (c == '\033') {
                // Choosing a character set takes three bytes, as in ESC ( B; other escapes are
                // taken as two. Getting this wrong would put the B on the model's grid as a
                // letter.
                i += i + 1 < out.size() && (out[i + 1] == '(' || out[i + 1] == ')') ? 3 : 2;
            } else if (c == '\b') {
                col = std::max(0, col - 1);
                ++i;
            } else if (c == '\r') {
                col = 0;
                ++i;
            } else if (c == '\n') {
                row = std::min(24, row + 1);
                ++i;
            } else if (c < 0x20) {
                ++i;
            } else {
                // The lead byte gives the length, and the mask keeps its payload bits: 0x1F for
                // two bytes, 0x0F for three, 0x07 for four. For E2 95 94 that is 2, then 0x95,
                // then 0x2554, the corner ╔.
                int length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
                char32_t ch = length == 1 ? c : c & (0x3F >> (length - 1));
                for (int k = 1; k < length && i + k < out.size(); ++k)
                    ch = ch << 6 | (static_cast<unsigned char>(out[i + k]) & 0x3F);
                cells[row][col] = Cell{ch, fg, bg};
                // The model stays in the last column instead of wrapping, so writing beyond it
                // would overwrite column 79.
                col = std::min(79, col + 1);
                i += static_cast<std::size_t>(length);
            }
        }
    }

    void control(const std::string& body, char final)
    {
        if (!body.empty() && body[0] == '?')
            return; // cursor shown or hidden, and other modes
        std::vector<int> p;
        // The condition is <= so that an empty body still gives one parameter, 0, and p[0] exists
        // below. An omitted number counts as 0 as well: "12;5" gives 12 and 5, ";5" gives 0 and 5.
        for (std::size_t start = 0; start <= body.size();) {
            std::size_t end = std::min(body.find(';', start), body.size());
            p.push_back(end > start ? std::atoi(body.substr(start, end - start).c_str()) : 0);
            start = end + 1;
        }
        // For moves and repeats a missing or zero count means 1. The colour sequence reads p
        // itself, since there 0 means reset.
        int n = std::max(1, p[0]);
        switch (final) {
        case 'H':
            // Positions on the wire count from 1, those of the model from 0: "13;41" is row 12,
            // column 40.
            row = std::clamp(n, 1, 25) - 1;
            col = std::clamp(p.size() > 1 ? std::max(1, p[1]) : 1, 1, 80) - 1;
            break;
        case 'A': row = std::max(0, row - n); break;
        case 'B': row = std::min(24, row + n); break;
        case 'C': col = std::min(79, col + n); break;
        case 'D': col = std::max(0, col - n); break;
        case 'G': col = std::min(80, n) - 1; break;
        case 'd': row = std::min(25, n) - 1; break;
        // Repeats the preceding character n times, as curses may do to shorten a run. The
        // character comes from the cell on the left, the colours from the current state.
        case 'b':
            for (int k = 0; k < n && col < 80; ++k) {
                cells[row][col] = Cell{col > 0 ? cells[row][col - 1].ch : U' ', fg, bg};
                col = std::min(79, col + 1);
            }
            break;
        case 'm':
            // The numbers are applied from left to right, so a reset followed by colours in one
            // sequence ends with those colours. Attributes without a colour, such as bold, are
            // ignored: the model does not keep them.
            for (std::size_t k = 0; k < p.size(); ++k) {
                int v = p[k];
                if (v == 0) fg = bg = -1;
                else if (v >= 30 && v <= 37) fg = v - 30;
                else if (v >= 90 && v <= 97) fg = v - 90 + 8;
                else if (v == 39) fg = -1;
                else if (v >= 40 && v <= 47) bg = v - 40;
                else if (v == 49) bg = -1;
                else if ((v == 38 || v == 48) && k + 2 < p.size()) {
                    (v == 38 ? fg : bg) = p[k + 2];
                    // In the form 38;5;n or 48;5;n the colour is the third number. Both following
                    // numbers are stepped over, or the 5 and n would be read as codes of their
                    // own.
                    k += 2;
                }
            }
            break;
        default: break;
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Output

TEST_F(TerminalPty, CodePage437IsDrawnAsUnicodeInAUtf8Locale)
{
    start("xterm-256color", "C.UTF-8");
    // Nine code-page-437 bytes, among them low ones that a terminal would take as control
    // characters if they were sent as they are. The expected text is one unbroken run, so nothing
    // may be written between the glyphs either.
    put(2, 0, "\xC9\xCD\xBB\x01\x18\x7F\xE1\xB0\xFE", 0x07);
    std::string out = present();
    EXPECT_TRUE(contains(out, "╔═╗☺↑⌂ß░■")) << out;
}

TEST_F(TerminalPty, FramesUseTheLineDrawingSetWhenTheLocaleIsNotUtf8)
{
    start("xterm-256color", "C");
    // The double-line bytes come out as l, q and k, which in the VT100 drawing set are a
    // single-line corner, a line and a corner. E2 95 would begin the UTF-8 form of the double-line
    // characters.
    put(2, 0, "\xC9\xCD\xBB", 0x07);
    put(3, 0, "\x01\x82", 0x07);
    std::string out = present();
    EXPECT_TRUE(contains(out, "\033(0lqk")) << out; // the VT100 set's corners and line
    EXPECT_TRUE(contains(out, "@e")) << out;        // ASCII stand-ins for the rest
    EXPECT_FALSE(contains(out, "\xE2\x95")) << out; // and no UTF-8
}

// A PC attribute holds the foreground in bits 0 to 3, the background in bits 4 to 6 and blinking
// in bit 7. The PC counts blue as 1 and red as 4, the terminal the other way round. So 0x1E is
// foreground 14, which is 6 plus bright, giving 3 and code 93, on background 1, giving 4 and code
// 44.
struct ColourCase {
    int attr;
    const char* sgr; // the attribute sequence the change to it writes
};

// Each change alters both colours, so both are written, joined into one sequence.
constexpr ColourCase SIXTEEN_COLOUR_CASES[] = {
    {0x70, "\033[30;47m"  }, // black on grey
    {0x1E, "\033[93;44m"  }, // yellow (bright brown) on blue
    {0x4A, "\033[92;41m"  }, // bright green on red
    {0x3C, "\033[91;46m"  }, // bright red on cyan
    {0x56, "\033[33;45m"  }, // brown on magenta
    {0x21, "\033[34;42m"  }, // blue on green
    {0x87, "\033[5;37;40m"}, // grey on black, blinking
};

TEST_F(TerminalPty, PcColoursBecomeTheTerminalsColoursInItsOrder)
{
    start("xterm-256color", "C.UTF-8");
    // The cases share one session, each starting from the colours the last one left. A case placed
    // next to one with the same foreground or background would need a shorter sequence than the
    // table's two colours.
    for (const ColourCase& c : SIXTEEN_COLOUR_CASES) {
        SCOPED_TRACE(c.attr);
        put(5, 5, "x", c.attr);
        // Replaces the x by a letter taken from the foreground, so the character changes from case
        // to case along with the colours: 0x1E gives o.
        g_machine.cells[5][5].ch = static_cast<std::uint8_t>('a' + (c.attr & 15));
        std::string out = present();
        EXPECT_TRUE(contains(out, c.sgr)) << out;
    }
}

TEST_F(TerminalPty, BrightIsBoldOnATerminalWithEightColours)
{
    start("screen", "C.UTF-8");
    // The same yellow on blue that is 93;44 with sixteen colours. With eight there is no code from
    // 90 up, so brown, 33, is made bright by bold, 1.
    put(5, 5, "x", 0x1E);
    EXPECT_TRUE(contains(present(), "\033[1;33;44m"));
}

TEST_F(TerminalPty, MonochromeModesShowAttributesAsTheMonochromeAdapterDoes)
{
    start("xterm-256color", "C.UTF-8");
    screen_mode_set(7);
    // The output of the mode change itself is thrown away here, so that the checks below see just
    // the one changed cell.
    present();
    // The same cell is then given the attributes in turn: 0x70 is reverse, 0x01 underlined, 0x0F
    // bold and 0x00 blank.
    put(1, 0, "R", 0x70);
    std::string out = present();
    EXPECT_TRUE(contains(out, "\033[7mR")) << out;
    EXPECT_FALSE(contains(out, "47")) << out; // no colours
    put(1, 0, "U", 0x01);
    EXPECT_TRUE(contains(present(), "\033[4mU"));
    put(1, 0, "B", 0x0F);
    EXPECT_TRUE(contains(present(), "\033[1mB"));
    put(1, 0, "h", 0x00); // black on black is not shown
    out = present();
    // A lower-case h also ends the sequence that shows the cursor. The fixture has hidden the
    // cursor, so that sequence does not spoil this check.
    EXPECT_FALSE(contains(out, "h")) << out;
    EXPECT_TRUE(contains(out, " ")) << out;
}

TEST_F(TerminalPty, NoColorTurnsAColourRequestIntoTheMonochromeMode)
{
    ::setenv("NO_COLOR", "1", 1);
    start("xterm-256color", "C.UTF-8");
    EXPECT_FALSE(TERMINAL_BACKEND.has_colour());
    // start() asked for mode 3, the colour text mode, and the machine is in mode 7 all the same.
    EXPECT_EQ(g_machine.mode, 7);
    ::setenv("NO_COLOR", "", 1); // set but empty asks for nothing
    // The variable is looked at when the terminal starts, so a change takes effect after a stop
    // and a new start. The same slave descriptor serves again.
    terminal_stop();
    started_ = false;
    ASSERT_TRUE(terminal_start_on(slave_, slave_));
    started_ = true;
    EXPECT_TRUE(TERMINAL_BACKEND.has_colour());
}

// Exact byte strings are compared, so each step depends on where the step before left the cursor:
// a character written at column c leaves it at c + 1.
TEST_F(TerminalPty, OnlyChangedCellsAreWrittenAndAnEchoCostsAByte)
{
    start("xterm-256color", "C.UTF-8");
    EXPECT_EQ(present(), ""); // nothing changed, nothing written
    put(12, 40, "x", 0x07);
    std::string out = present();
    // Row 12 and column 40 counted from 1. The colour 0x07 is already in force and so costs
    // nothing.
    EXPECT_EQ(out, "\033[13;41Hx");
    put(12, 41, "y", 0x07); // the next keystroke's echo: the cursor is already there
    EXPECT_EQ(present(), "y");
    put(12, 40, "w", 0x07); // back along the row: two backspaces are the shortest move
    // The y left the cursor at column 42, and the target is 40.
    EXPECT_EQ(present(), "\b\bw");
    put(12, 70, "v", 0x07); // forward along the row
    // The w left the cursor at column 41, and 70 - 41 = 29.
    EXPECT_EQ(present(), "\033[29Cv");
    put(24, 79, "z", 0x07); // the far corner, still within 16 bytes
    out = present();
    // The last cell of the screen can need extra care, as writing there may wrap or scroll, so a
    // limit is checked here and not one exact string.
    EXPECT_LE(out.size(), 16u) << out;
    EXPECT_TRUE(contains(out, "z"));
}

// The moves and colours worked out once and kept must be the ones asked for: cells strewn over
// the grid in an order that comes back to rows, columns and colours seen before land, followed
// by a terminal, exactly where and in the colours the grid has them.
TEST_F(TerminalPty, KeptMovesAndColoursPutEveryCellWhereTheGridSays)
{
    start("xterm-256color", "C.UTF-8");
    ModelTerminal model;
    // The model has to begin with the first screen, or its cursor and colours would differ from
    // what the backend believes the terminal has.
    model.feed(first_);
    // Swaps the bits for blue and red: PC blue, 1, is 4 on the terminal, and PC brown, 6, is 3.
    static constexpr int PC_TO_TERMINAL[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    // Marks the cells this test has filled. The others are checked for being blank but not for
    // their colours.
    bool written[25][80] = {};
    std::uint32_t seed = 12345;
    // A small generator with a fixed start, so that a failing step comes back on the next run. The
    // low bits of such a generator repeat quickly, hence the shift by 16 before the remainder is
    // taken.
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % n);
    };
    for (int step = 0; step < 200; ++step) {
        // More moves and colours than there are places to keep them, so that places are shared
        // and retaken all the time.
        int row = next(25);
        // The column is at most 76 and a run at most 3 long, so writing ends at column 78. The
        // last column, where the model does not wrap, stays out of it.
        int col = next(77);
        int attr = next(8) << 4 | next(16);
        if ((attr >> 4) == (attr & 7))
            attr ^= 0x08; // never the same colour on itself
        int length = 1 + next(3);
        for (int k = 0; k < length; ++k) {
            g_machine.cells[row][col + k] = MachineCell{
                static_cast<std::uint8_t>('a' + next(26)), static_cast<std::uint8_t>(attr)};
            written[row][col + k] = true;
        }
        model.feed(present());
        // The whole grid is compared after each step, not just the new run, so a character that
        // landed in the wrong place is found at the step that wrote it.
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 80; ++c) {
                const MachineCell& want = g_machine.cells[r][c];
                const ModelTerminal::Cell& got = model.cells[r][c];
                if (!written[r][c]) {
                    ASSERT_EQ(got.ch, U' ') << "step " << step << " row " << r << " col " << c;
                    continue;
                }
                ASSERT_EQ(got.ch, static_cast<char32_t>(want.ch))
                    << "step " << step << " row " << r << " col " << c;
                // The bright bit is added after the three colour bits are mapped: foreground 14 is
                // 6 plus 8, giving 3 + 8 = 11, the number the model gets from code 93.
                int fg = PC_TO_TERMINAL[want.attr & 7] + (want.attr & 8);
                ASSERT_EQ(got.fg, fg) << "step " << step << " row " << r << " col " << c;
                ASSERT_EQ(got.bg, PC_TO_TERMINAL[(want.attr >> 4) & 7])
                    << "step " << step << " row " << r << " col " << c;
            }
    }
}

TEST_F(TerminalPty, AnEchoWithTheCursorShownFollowingItIsOneByte)
{
    start("xterm-256color", "C.UTF-8");
    put(10, 20, "a", 0x1F);
    g_machine.cursor_row = 10;
    g_machine.cursor_col = 21;
    cursor_show();
    present();
    // Writing b moves the terminal's cursor to column 22 by itself, exactly where the machine
    // wants it. So no move is due, and the cursor need not be hidden and shown around the write.
    put(10, 21, "b", 0x1F);
    g_machine.cursor_col = 22;
    EXPECT_EQ(present(), "b");
}

TEST_F(TerminalPty, TheCursorIsPlacedAndShownOrHiddenAsTheMachineSays)
{
    start("xterm-256color", "C.UTF-8");
    g_machine.cursor_row = 3;
    g_machine.cursor_col = 7;
    cursor_show();
    std::string out = present();
    EXPECT_TRUE(contains(out, "\033[4;8H")) << out;
    EXPECT_TRUE(contains(out, "\033[?25h")) << out;
    cursor_hide();
    // Hiding writes that one sequence and no move, since the position of a hidden cursor does not
    // matter.
    EXPECT_EQ(present(), "\033[?25l");
}

// The cursor styles (DECSCUSR numbers) written in out, in their order.
std::string cursor_styles(const std::string& out)
{
    std::string styles;
    // Looks at each control sequence and keeps its number if a space and q follow directly.
    // Numbers are joined without a separator, so "42" means style 4 and then 2, and an empty
    // result means that no style was written.
    for (std::size_t at = out.find("\033["); at != std::string::npos; at = out.find("\033[", at + 1)) {
        std::size_t digits = at + 2;
        std::size_t end = digits;
        while (end < out.size() && out[end] >= '0' && out[end] <= '9')
            ++end;
        if (end > digits && out.compare(end, 2, " q") == 0)
            styles += out.substr(digits, end - digits);
    }
    return styles;
}

TEST_F(TerminalPty, TheCursorTakesTheStyleOfItsShapeOnlyWhenTheShapeChanges)
{
    start("xterm-256color", "C.UTF-8");
    EXPECT_EQ(cursor_styles(first_), "") << "a hidden cursor keeps whatever style it has";
    cursor_show();
    EXPECT_EQ(cursor_styles(present()), "4") << "lines 6-7: a steady underline";
    g_machine.cursor_col = 9;
    put(0, 0, "x", 0x07);
    EXPECT_EQ(cursor_styles(present()), "") << "an echo and a move write no style";
    cursor_hide();
    // The hidden state must reach the terminal before the cursor is shown again. Without this
    // present() the two changes would cancel out and the check would prove nothing.
    present();
    cursor_show();
    EXPECT_EQ(cursor_styles(present()), "") << "shown again in the style it had";
    g_machine.cursor_shape = 0x0007;
    EXPECT_EQ(cursor_styles(present()), "2") << "from the top line down: a block";
    g_machine.cursor_shape = 0x0C0D;
    EXPECT_EQ(cursor_styles(present()), "4") << "lines 12-13 of mode 7: an underline again";
    terminal_stop();
    started_ = false;
    // Drained after the stop, so this is what the backend writes while restoring the terminal.
    EXPECT_EQ(cursor_styles(drain()), "2") << "the description's own reset (Se) on the way out";
}

TEST_F(TerminalPty, ATerminalWithoutCursorStylesIsNeverSentOne)
{
    start("screen", "C.UTF-8");
    cursor_show();
    std::string out = present();
    EXPECT_TRUE(contains(out, "\033[?25h")) << out;
    g_machine.cursor_shape = 0x0007;
    // Output is gathered over the whole session, with the first screen, the change of shape and
    // the stop, since a style sent at any of these points would be wrong here.
    out += present();
    terminal_stop();
    started_ = false;
    out += drain();
    EXPECT_EQ(cursor_styles(first_ + out), "");
}

// ---------------------------------------------------------------------------------------------
// Input

struct InputCase {
    const char* what;
    const char* bytes;
    // The character and the scan code. A key without a character has 0 first, and {0, 0} is what
    // an unrecognised sequence yields.
    MachineKey key;
};

// Extended keys follow the BIOS numbering, in which each shift state has its own run of function
// keys: F1 is 59, with Shift 84, with Ctrl 94 and with Alt 104, so Alt-F10 is 104 + 9 = 113. A
// character beyond ASCII gives its code-page-437 byte with scan code 0, as é does with 0x82, and
// one the code page lacks gives 0xFF.
constexpr InputCase INPUT_CASES[] = {
    {"F1",                    "\033OP",           {0, 59}  },
    {"F1, VT220 form",        "\033[11~",         {0, 59}  },
    {"F10",                   "\033[21~",         {0, 68}  },
    {"Shift-F1",              "\033[1;2P",        {0, 84}  },
    {"Ctrl-F1",               "\033[1;5P",        {0, 94}  },
    {"Alt-F1",                "\033[1;3P",        {0, 104} },
    {"Alt-F10",               "\033[21;3~",       {0, 113} },
    {"Home as tmux sends",    "\033[1~",          {0, 71}  },
    {"Home, xterm",           "\033OH",           {0, 71}  },
    {"End",                   "\033[4~",          {0, 79}  },
    {"PgUp",                  "\033[5~",          {0, 73}  },
    {"PgDn",                  "\033[6~",          {0, 81}  },
    {"Ins",                   "\033[2~",          {0, 82}  },
    {"Del",                   "\033[3~",          {0, 83}  },
    {"Up, normal mode",       "\033[A",           {0, 72}  },
    {"Up, application",       "\033OA",           {0, 72}  },
    {"Left",                  "\033OD",           {0, 75}  },
    {"Ctrl-Home",             "\033[1;5H",        {0, 119} },
    {"Ctrl-End",              "\033[1;5F",        {0, 117} },
    {"Ctrl-Right",            "\033[1;5C",        {0, 116} },
    {"Ctrl-Left",             "\033[1;5D",        {0, 115} },
    {"Shift-Tab",             "\033[Z",           {0, 15}  },
    {"keypad 0",              "\033Op",           {'0', 82}},
    {"keypad 7",              "\033Ow",           {'7', 71}},
    {"keypad point",          "\033On",           {'.', 83}},
    {"keypad plus",           "\033Ok",           {'+', 78}},
    {"keypad minus",          "\033Om",           {'-', 74}},
    {"keypad Enter",          "\033OM",           {13, 28} },
    {"Backspace as DEL",      "\x7f",             {8, 14}  },
    {"Backspace as BS",       "\x08",             {8, 14}  },
    {"Enter",                 "\r",               {13, 28} },
    {"Tab",                   "\t",               {9, 15}  },
    {"Ctrl-S is a key",       "\x13",             {19, 31} },
    {"Ctrl-Z is a key",       "\x1a",             {26, 44} },
    {"a letter",              "a",                {'a', 30}},
    {"é in UTF-8",           "\xC3\xA9",         {0x82, 0}},
    {"a character 437 lacks", "\xE2\x82\xAC",     {0xFF, 0}},
    {"Alt-a",                 "\033a",            {0, 30}  },
    {"Alt-1",                 "\0331",            {0, 120} },
    {"unknown sequence",      "\033[99;9~",       {0, 0}   },
    {"unknown SS3",           "\033Oz",           {0, 0}   },
    {"Linux console F1",      "\033[[A",          {0, 0}   },
    {"Alt-[",                 "\033[",            {0, 26}  },
    {"Alt-O",                 "\033O",            {0, 24}  },
    {"Alt-P",                 "\033P",            {0, 25}  },
    {"Alt-]",                 "\033]",            {0, 27}  },
    {"mouse report, SGR",     "\033[<0;10;10M",   {0, 0}   },
    {"mouse report, old",     "\033[M !!",        {0, 0}   },
    {"OSC",                   "\033]0;title\a",   {0, 0}   },
    {"DCS",                   "\033P1$r0m\033\\", {0, 0}   },
    {"8-bit CSI in UTF-8",
     "\xC2\x9B"
     "1;5H",                                      {0, 0}   },
};

TEST_F(TerminalPty, TerminalInputBecomesBiosPairsWithNothingLeftOver)
{
    start("xterm-256color", "C.UTF-8");
    for (const InputCase& c : INPUT_CASES) {
        SCOPED_TRACE(c.what);
        type(c.bytes);
        MachineKey key;
        ASSERT_TRUE(TERMINAL_BACKEND.read_key(1000, &key));
        EXPECT_EQ(key.ch, c.key.ch);
        EXPECT_EQ(key.scan, c.key.scan);
        MachineKey stray;
        // Bytes of a sequence that were not consumed would turn up here as stray keys. The 60 ms
        // are longer than the 50 ms for which a begun sequence is waited for, so a late key is
        // caught in its own case and not in the next.
        EXPECT_FALSE(TERMINAL_BACKEND.read_key(60, &stray))
            << int(stray.ch) << " " << int(stray.scan);
    }
}

// A sequence of any length, and a mouse report of either form, whether curses knows its start
// (the description's kmous) or not, is one key 255: the key after it is the very next one.
class TerminalSequences : public TerminalPty {
  protected:
    // Types each sequence and an x in a single write, so the x is already waiting when the
    // sequence is decoded. A reader that stops too early returns pieces of the sequence before the
    // x; one that goes too far swallows the x.
    void expect_one_unknown_key_each()
    {
        const std::string sequences[] = {
            "\033[<0;10;10M",
            "\033[M !!",
            "\033[" + std::string(97, '1') + "m",
        };
        for (const std::string& sequence : sequences) {
            SCOPED_TRACE(sequence);
            MachineKey key;
            type(sequence + "x");
            ASSERT_TRUE(TERMINAL_BACKEND.read_key(1000, &key));
            EXPECT_EQ(key.ch, 0);
            EXPECT_EQ(key.scan, 0);
            ASSERT_TRUE(TERMINAL_BACKEND.read_key(1000, &key));
            EXPECT_EQ(key.ch, 'x');
            EXPECT_FALSE(TERMINAL_BACKEND.read_key(60, &key));
        }
    }
};

TEST_F(TerminalSequences, LongSequencesAndMouseReportsAreOneKeyWithXterm)
{
    start("xterm-256color", "C.UTF-8"); // kmous is ESC [ <
    expect_one_unknown_key_each();
}

TEST_F(TerminalSequences, LongSequencesAndMouseReportsAreOneKeyWithScreen)
{
    start("screen", "C.UTF-8"); // kmous is ESC [ M
    expect_one_unknown_key_each();
}

TEST_F(TerminalPty, CtrlCAsksTheProgramToEndAsTheInterruptWould)
{
    start("xterm-256color", "C.UTF-8");
    type("\x03");
    MachineKey key;
    EXPECT_FALSE(TERMINAL_BACKEND.read_key(1000, &key));
    EXPECT_EQ(machine_shutdown_signal(), SIGINT);
    // While a shutdown signal is pending read_key takes no keys, so it must be cleared before the
    // next read can succeed.
    machine_clear_shutdown();
    type("a");
    ASSERT_TRUE(TERMINAL_BACKEND.read_key(1000, &key));
    EXPECT_EQ(key.ch, 'a');
}

TEST_F(TerminalPty, AnEndlessWaitEndsWithAKeyOrASignalOnly)
{
    start("xterm-256color", "C.UTF-8");
    // The signals are aimed at this thread, because its wait is the one to be interrupted. A
    // signal sent to the process could be delivered to another thread.
    pthread_t waiter = ::pthread_self();
    // A new size and a resume come first: the wait takes them up and goes on waiting.
    std::thread keys([this, waiter] {
        // The pauses give the main thread time to be inside read_key before each signal and before
        // the key.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::pthread_kill(waiter, SIGWINCH);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::pthread_kill(waiter, SIGCONT);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        type("q");
    });
    MachineKey key;
    EXPECT_TRUE(TERMINAL_BACKEND.read_key(MACHINE_WAIT_FOREVER, &key));
    EXPECT_EQ(key.ch, 'q');
    keys.join();
    // The second wait has no key coming, so nothing but the signal can end it. It must return
    // false and leave SIGTERM recorded as the reason.
    std::thread end([waiter] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::pthread_kill(waiter, SIGTERM);
    });
    EXPECT_FALSE(TERMINAL_BACKEND.read_key(MACHINE_WAIT_FOREVER, &key));
    EXPECT_EQ(machine_shutdown_signal(), SIGTERM);
    end.join();
    machine_clear_shutdown();
}

TEST_F(TerminalPty, ALoneEscIsEscAndTwoAreTwo)
{
    start("xterm-256color", "C.UTF-8");
    MachineKey key;
    // Esc also begins other keys' sequences, so a lone one can be reported only after the wait for
    // a following byte has run out.
    type("\033");
    ASSERT_TRUE(TERMINAL_BACKEND.read_key(1000, &key));
    EXPECT_EQ(key.ch, 27);
    EXPECT_EQ(key.scan, 1);
    type("\033\033");
    // The first Esc must neither swallow the second nor turn it into an Alt key.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(TERMINAL_BACKEND.read_key(1000, &key)) << i;
        EXPECT_EQ(key.ch, 27) << i;
    }
    EXPECT_FALSE(TERMINAL_BACKEND.read_key(60, &key));
}

// The key a test names: a printable character as itself, Esc, Enter and Backspace by name, an
// extended key by its name here (?, for the key the PC does not have), anything else in hex.
std::string key_word(MachineKey key)
{
    struct Named {
        MachineKey key;
        const char* word;
    };
    static constexpr Named NAMED[] = {
        {{27, 1},  "Esc"   },
        {{13, 28}, "Enter" },
        {{8, 14},  "Bksp"  },
        {{0, 0},   "?"     },
        {{0, 72},  "Up"    },
        {{0, 80},  "Down"  },
        {{0, 132}, "C-PgUp"},
        {{0, 45},  "Alt-x" },
        {{0, 26},  "Alt-[" },
        {{0, 24},  "Alt-O" },
        {{0, 25},  "Alt-P" },
        {{0, 27},  "Alt-]" },
    };
    // The table goes first, so a key it names by both character and scan code never reaches the
    // forms below.
    for (const Named& n : NAMED)
        if (n.key.ch == key.ch && n.key.scan == key.scan)
            return n.word;
    // The scan code is left out here, so a digit from the keypad and one from the main row give
    // the same word. A typed space would look like the separator between words, so the cases do
    // not expect one.
    if (key.ch >= 0x20 && key.ch < 0x7F)
        return std::string(1, static_cast<char>(key.ch));
    char word[16];
    // Character in hex, scan code in decimal: é is "82/0", and a character outside the code page
    // "FF/0".
    std::snprintf(word, sizeof word, "%02X/%d", key.ch, key.scan);
    return word;
}

struct TypedCase {
    const char* what;
    std::string bytes; // UTF-8, with PAUSE and GAP where the typing stops
    const char* keys;  // the keys read, as key_word names them
};

// Where the typing stops, never a byte of UTF-8: for longer than any wait, and for a gap that
// a sequence surely begun outlasts (50 ms) but its first character does not (5 ms).
constexpr char PAUSE = '\xFF';
// Typed as a 20 ms stop, which lies between the two waits: after ESC [ alone it ends the key as
// Alt-[, while after ESC [ 1 the sequence goes on.
constexpr char GAP = '\xFE';
// Ends in a zero byte because find_first_of takes it as a C string.
constexpr char STOPS[] = {PAUSE, GAP, '\0'};

// 3008 bytes that must still come out as one key. It has to be defined before TYPED_CASES, which
// copies it while being initialised: objects in one source file are initialised in the order of
// their definitions.
const std::string LONG_OSC = "\033]52;c;" + std::string(3000, 'A') + "\a";

// Each input goes through the backend's own reading of keys: what curses decodes, what the
// sequence reader takes, refuses and puts back, and the waits that end a sequence cut off.
// clang-format off
const TypedCase TYPED_CASES[] = {
    {"plain typing",                        "ab\xC3\xA9",                  "a b 82/0"},
    {"Esc alone",                           "\033",                        "Esc"},
    {"Esc twice",                           "\033\033",                    "Esc Esc"},
    {"Esc three times",                     "\033\033\033",                "Esc Esc Esc"},
    {"Esc four times",                      "\033\033\033\033",            "Esc Esc Esc Esc"},
    {"Esc, a pause, Esc",                   "\033\xFF\033",                "Esc Esc"},
    {"Esc, a pause, a letter",              "\033\xFFx",                   "Esc x"},
    {"Esc, a pause, [",                     "\033\xFF[",                   "Esc ["},
    {"Esc, then a key's sequence",          "\033\033[5;5~",               "Esc C-PgUp"},
    {"Esc, then Alt-x",                     "\033\033x",                   "Esc Alt-x"},
    {"Alt-x",                               "\033x",                       "Alt-x"},
    {"Alt and a character outside ASCII",   "\033\xC3\xA9",                "?"},
    {"Alt-[ with nothing after it",         "\033[",                       "Alt-["},
    {"Alt-O with nothing after it",         "\033O",                       "Alt-O"},
    {"Alt-P with nothing after it",         "\033P",                       "Alt-P"},
    {"Alt-] with nothing after it",         "\033]",                       "Alt-]"},
    {"Alt-[, a pause, then typing",         "\033[\xFFq",                  "Alt-[ q"},
    {"Alt-[ and Enter",                     "\033[\r",                     "Alt-[ Enter"},
    {"a key curses knows",                  "\033[Ax",                     "Up x"},
    {"CSI with parameters",                 "\033[99;9~x",                 "? x"},
    {"CSI with an intermediate",            "\033[2 qx",                   "? x"},
    {"SGR mouse report",                    "\033[<0;10;10Mab",            "? a b"},
    {"old mouse report of final bytes",     "\033[MABCx",                  "? x"},
    {"old mouse report, a wide column",     "\033[M \xC5\x90!x",           "? x"},
    {"old mouse report cut by Enter",       "\033[M \rx",                  "? Enter x"},
    {"SS3 unknown",                         "\033Ozx",                     "? x"},
    {"SS3 with parameters",                 "\033O1;2Px",                  "? x"},
    {"the Linux console's F1",              "\033[[Ax",                    "? x"},
    {"OSC ended by BEL",                    "\033]0;a title\ak",           "? k"},
    {"OSC ended by Esc backslash",          "\033]11;rgb:0/0/0\033\\k",    "? k"},
    {"a long OSC",                          LONG_OSC + "k",                "? k"},
    {"DCS",                                 "\033P1$r0m\033\\k",           "? k"},
    {"a string cancelled",                  "\033]0;x\x18y",               "? y"},
    {"a string cut short by a key",         "\033]0;ti\033[Bz",            "? Down z"},
    {"a string cut short by Alt-x",         "\033]0;ti\033xz",             "? Alt-x z"},
    {"a string cut short by another",       "\033]0;ti\033]0;x\az",        "? ? z"},
    {"a string cut short by a CSI",         "\033]0;ti\033[99~z",          "? ? z"},
    {"a string cut short by Esc alone",     "\033]0;ti\033",               "?"},
    {"a string, Esc, a pause, a letter",    "\033]0;ti\033\xFFz",          "? z"},
    {"CSI cut short by Enter",              "\033[12\rx",                  "? Enter x"},
    {"CSI cut short by a key",              "\033[12\033[Bx",              "? Down x"},
    {"CSI cut short by Backspace (DEL)",    "\033[1\x7f",                  "? Bksp"},
    {"CSI cut off by a pause",              "\033[12\xFF" "3~",            "? 3 ~"},
    {"a mouse report in two pieces",        "\033[<0;10\xFE;10Mx",         "? x"},
    {"a CSI in three pieces",               "\033[1\xFE;5\xFE" "Dx",        "? x"},
    {"Alt-[, a gap, a letter",              "\033[\xFE" "A",               "Alt-[ A"},
    {"8-bit CSI",                           "\xC2\x9B" "1;5Hx",            "? x"},
    {"8-bit CSI alone",                     "\xC2\x9B",                    "?"},
    {"8-bit old mouse report",              "\xC2\x9BM !!x",               "? x"},
    {"8-bit SS3",                           "\xC2\x8FPx",                  "? x"},
    {"8-bit OSC ended by the 8-bit ST",     "\xC2\x9D" "0;t\xC2\x9Cx",     "? x"},
    {"8-bit DCS ended by Esc backslash",    "\xC2\x90q\033\\x",            "? x"},
    {"another C1 character is typing",      "\xC2\x85x",                   "FF/0 x"},
};
// clang-format on

// Types the case's bytes while the keys are read, so that a pause falls inside the reading,
// and gives the keys read: as many as the case expects, then any more that come.
std::string typed_keys(const TypedCase& c, const std::function<void(const std::string&)>& type)
{
    // Typing runs on its own thread so that the reader is already waiting when a pause comes.
    // Typed beforehand, the bytes would all lie ready and no wait would ever run out.
    std::thread typing([&c, &type] {
        std::size_t from = 0;
        // The text between two stops goes out in one write and the stop byte itself is not sent.
        // ESC [ 12, PAUSE, 3~ is typed as ESC [ 12, then 150 ms of silence, then 3~.
        for (std::size_t pause; (pause = c.bytes.find_first_of(STOPS, from)) != std::string::npos;
             from = pause + 1) {
            type(c.bytes.substr(from, pause - from));
            int ms = c.bytes[pause] == PAUSE ? 150 : 20;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        }
        // What follows the last stop, or the whole input when there is none.
        type(c.bytes.substr(from));
    });
    std::string keys;
    MachineKey key;
    std::string expected = c.keys;
    // Expected words are separated by single spaces, so "? Enter x" has two spaces and three keys.
    // These are read with a long wait, and reading ends early if one does not come within a
    // second.
    auto words = std::count(expected.begin(), expected.end(), ' ') + 1;
    for (; words > 0 && TERMINAL_BACKEND.read_key(1000, &key); --words)
        keys += (keys.empty() ? "" : " ") + key_word(key);
    // Joined before looking for surplus keys, so every byte has been typed by then. The thread
    // also holds references to the arguments and must not outlive this call.
    typing.join();
    // Anything still coming is added to the result, so a surplus key makes the comparison fail
    // instead of leaking into the next case.
    while (TERMINAL_BACKEND.read_key(60, &key))
        keys += " " + key_word(key);
    return keys;
}

TEST_F(TerminalPty, EverySequenceIsOneKeyAtMostAndNothingOfItIsLost)
{
    start("xterm-256color", "C.UTF-8");
    // The fixture's type() is a protected member, so the free function typed_keys is handed it
    // wrapped in a lambda.
    auto type_to = [this](const std::string& bytes) { type(bytes); };
    for (const TypedCase& c : TYPED_CASES) {
        SCOPED_TRACE(c.what);
        std::string keys = typed_keys(c, type_to);
        // A gap of 20 ms must stay under the 50 ms a begun sequence waits for: a machine so
        // loaded that the typing thread slept 30 ms too long gets one more try. A reader that
        // waits too little fails both.
        if (keys != c.keys && c.bytes.find(GAP) != std::string::npos)
            keys = typed_keys(c, type_to);
        EXPECT_EQ(keys, c.keys);
    }
}

TEST_F(TerminalPty, NoKeyMeansFalseAfterTheWait)
{
    start("xterm-256color", "C.UTF-8");
    MachineKey key;
    // A wait of 0 just looks whether a key is there and returns at once.
    EXPECT_FALSE(TERMINAL_BACKEND.read_key(0, &key));
    EXPECT_FALSE(TERMINAL_BACKEND.read_key(20, &key));
}

TEST_F(TerminalPty, TheShutdownSignalsAreCaughtAndEndTheWait)
{
    start("xterm-256color", "C.UTF-8");
    for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGINT}) {
        SCOPED_TRACE(sig);
        ::raise(sig);
        // A signal raised by a thread is handled before raise() returns, so the record can be
        // checked straight away. Without a handler each of these four would end the test program.
        EXPECT_EQ(machine_shutdown_signal(), sig);
        type("a"); // waiting, but the program is to end: the key is not taken
        MachineKey key;
        EXPECT_FALSE(TERMINAL_BACKEND.read_key(200, &key));
        machine_clear_shutdown();
        // The a typed before is still there: a pending shutdown holds keys back but does not
        // discard them.
        EXPECT_TRUE(TERMINAL_BACKEND.read_key(200, &key));
    }
}

TEST_F(TerminalPty, ASmallWindowAsksForMoreAndTakesNoKeysUntilItIsLarger)
{
    start("xterm-256color", "C.UTF-8", 20, 60);
    // 20 rows by 60 columns cannot hold the 25 by 80 grid, so the first present shows this request
    // instead of the grid.
    EXPECT_TRUE(contains(first_, "Please make this window larger.")) << first_;
    put(0, 0, "title", 0x07);
    EXPECT_EQ(present(), ""); // the grid stays hidden
    type("a");
    MachineKey key;
    // The a is dropped and not kept for later: after the window has grown, the first key read is
    // b.
    EXPECT_FALSE(TERMINAL_BACKEND.read_key(200, &key));

    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    // Setting the size on the master changes what the backend finds when it asks. The kernel sends
    // SIGWINCH to the foreground process group of that terminal, which this test need not belong
    // to, so the signal is raised by hand afterwards.
    ASSERT_EQ(::ioctl(master_, TIOCSWINSZ, &ws), 0);
    ::raise(SIGWINCH);
    type("b");
    ASSERT_TRUE(TERMINAL_BACKEND.read_key(1000, &key));
    EXPECT_EQ(key.ch, 'b');
    // The title was put into the grid while the grid was hidden and nothing has written that cell
    // since, so seeing it now shows that the larger window brought a full redraw.
    EXPECT_TRUE(contains(drain(), "title")); // the whole grid drawn again
}

TEST_F(TerminalPty, ALostTerminalAsksTheProgramToEndAsIfHungUp)
{
    start("xterm-256color", "C.UTF-8");
    // The reader polls the master descriptor, so it has to be finished before that is closed. Once
    // it is joined, TearDown finds nothing to join and skips it.
    stop_ = true;
    reader_.join();
    ::close(master_);
    // Keeps TearDown from closing the same number again, which by then could belong to another
    // open file.
    master_ = -1;
    MachineKey key;
    // With the master closed the slave reports a hang-up instead of input. The wait ends without a
    // key, and the loss is recorded as SIGHUP although no signal was raised here.
    EXPECT_FALSE(TERMINAL_BACKEND.read_key(500, &key));
    EXPECT_EQ(machine_shutdown_signal(), SIGHUP);
    machine_present(); // writing to it now fails quietly
}

} // namespace
