// The terminal backend's set-up and shutdown: checks that the descriptors are a capable
// terminal, opens curses on them, reads the description, and gives the terminal back on the
// way out; also the backend record, the bell and the clock.
// Layer: platform. Uses platform/terminal_internal.h, ncursesw, terminfo and the host clock.
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <langinfo.h>
#include <string>
#include <unistd.h>

#include "platform/terminal_backend.h"
#include "platform/terminal_internal.h"

TerminalState terminal;

namespace {

constexpr int TERMINAL_ESC_DELAY_MS = 9; // unless the user set ESCDELAY: a lone Esc in 10 ms

void terminal_read_caps()
{
    TerminalCaps& c = terminal.caps;
    terminal_forget_worked_out();
    c.cup = terminal_cap("cup");
    c.home = terminal_cap("home");
    c.cuf1 = terminal_cap("cuf1");
    c.cuf = terminal_cap("cuf");
    c.cub1 = terminal_cap("cub1");
    c.cub = terminal_cap("cub");
    c.cud1 = terminal_cap("cud1");
    c.cud = terminal_cap("cud");
    c.cuu1 = terminal_cap("cuu1");
    c.cuu = terminal_cap("cuu");
    c.hpa = terminal_cap("hpa");
    c.vpa = terminal_cap("vpa");
    c.cr = terminal_cap("cr");
    c.sc = terminal_cap("sc");
    c.rc = terminal_cap("rc");
    c.rep = terminal_cap("rep");
    c.sgr0 = terminal_cap("sgr0");
    c.bold = terminal_cap("bold");
    c.blink = terminal_cap("blink");
    c.rev = terminal_cap("rev");
    c.smul = terminal_cap("smul");
    c.smacs = terminal_cap("smacs");
    c.rmacs = terminal_cap("rmacs");
    c.setaf = terminal_cap("setaf");
    c.setab = terminal_cap("setab");
    c.op = terminal_cap("op");
    c.civis = terminal_cap("civis");
    c.cnorm = terminal_cap("cnorm");
    c.ss = terminal_cap("Ss");
    c.se = terminal_cap("Se");
    c.clear = terminal_cap("clear");
    c.bel = terminal_cap("bel");
    c.am = tigetflag("am") > 0;
    c.xenl = tigetflag("xenl") > 0;
    c.msgr = tigetflag("msgr") > 0;
    c.dec_save = c.sc != nullptr && c.rc != nullptr && std::strcmp(c.sc, "\0337") == 0 &&
                 std::strcmp(c.rc, "\0338") == 0;
    // Used only in the plain form "the character, then a sequence", which takes any glyph.
    const char* sample = c.rep != nullptr ? tiparm(c.rep, 'X', 5) : nullptr;
    c.rep_usable = sample != nullptr && sample[0] == 'X' && std::strchr(sample + 1, 'X') == nullptr;
}

void terminal_bell()
{
    if (!terminal.started || terminal.lost)
        return;
    terminal_put(terminal.caps.bel != nullptr ? terminal.caps.bel : "\a");
    terminal_flush();
}

void terminal_clock(MachineDateTime* now)
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    ::localtime_r(&ts.tv_sec, &local);
    now->year = static_cast<std::uint16_t>(local.tm_year + 1900);
    now->month = static_cast<std::uint8_t>(local.tm_mon + 1);
    now->day = static_cast<std::uint8_t>(local.tm_mday);
    now->hour = static_cast<std::uint8_t>(local.tm_hour);
    now->minute = static_cast<std::uint8_t>(local.tm_min);
    now->second = static_cast<std::uint8_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    now->hundredths = static_cast<std::uint8_t>(ts.tv_nsec / 10000000);
}

bool terminal_has_colour()
{
    return terminal.colour;
}

// Colours are used when the terminal has at least eight and the user has not asked for none.
bool terminal_colour_wanted()
{
    const char* no_colour = std::getenv("NO_COLOR");
    if (no_colour != nullptr && *no_colour != '\0')
        return false;
    return tigetnum("colors") >= 8 && terminal.caps.setaf && terminal.caps.setab;
}

// Says in one line why the terminal cannot be used.
void terminal_fail(const char* why, const char* detail = "")
{
    std::fprintf(stderr, "keyloom: %s%s\n", why, detail);
}

void terminal_close_streams()
{
    if (terminal.in != nullptr)
        std::fclose(terminal.in);
    if (terminal.out != nullptr)
        std::fclose(terminal.out);
    terminal.in = terminal.out = nullptr;
}

// Opens curses on the descriptors; false (after saying why) when the terminal cannot be used.
bool terminal_open(int in_fd, int out_fd)
{
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') {
        terminal_fail("TERM is not set; set it to the type of this terminal");
        return false;
    }
    terminal.have_saved_modes = ::tcgetattr(in_fd, &terminal.saved_modes) == 0;
    int in_copy = ::dup(in_fd);
    int out_copy = ::dup(out_fd);
    terminal.in = in_copy >= 0 ? ::fdopen(in_copy, "r") : nullptr;
    terminal.out = out_copy >= 0 ? ::fdopen(out_copy, "w") : nullptr;
    if (terminal.in == nullptr || terminal.out == nullptr) {
        terminal_close_streams();
        terminal_fail("cannot open the terminal: ", std::strerror(errno));
        return false;
    }
    // The size is the window's, as the terminal reports it: LINES and COLUMNS left in the
    // environment by some other program must not make a large enough window look too small.
    use_env(FALSE);
    use_tioctl(TRUE);
    terminal.screen = newterm(nullptr, terminal.out, terminal.in);
    if (terminal.screen == nullptr) {
        terminal_close_streams();
        terminal_fail("unknown terminal type ", type);
        return false;
    }
    set_term(terminal.screen);
    if (terminal_cap("cup") == nullptr || terminal_cap("clear") == nullptr) {
        endwin();
        delscreen(terminal.screen);
        terminal.screen = nullptr;
        terminal_close_streams();
        terminal_fail("this terminal cannot place the cursor: ", type);
        return false;
    }
    return true;
}

} // namespace

const char* terminal_cap(const char* name)
{
    char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<char*>(-1) || *s == '\0')
        return nullptr;
    return s;
}

const MachineBackend TERMINAL_BACKEND = {
    "terminal",    terminal_present, terminal_read_key,
    terminal_bell, terminal_clock,   terminal_has_colour,
};

bool terminal_start()
{
    return terminal_start_on(STDIN_FILENO, STDOUT_FILENO);
}

bool terminal_start_on(int in_fd, int out_fd)
{
    if (terminal.started)
        return true;
    terminal_install_signals();
    std::setlocale(LC_ALL, "");
    // Numbers are printed the way the program's formats expect them, whatever the locale.
    std::setlocale(LC_NUMERIC, "C");
    if (!::isatty(in_fd) || !::isatty(out_fd)) {
        terminal_fail("standard input and output must be a terminal");
        return false;
    }
    terminal.in_fd = in_fd;
    terminal.out_fd = out_fd;
    terminal.lost = false;
    if (!terminal_open(in_fd, out_fd))
        return false;
    raw(); // Ctrl-letters arrive as keys 1-26, Ctrl-S and Ctrl-Q too
    noecho();
    nonl(); // Enter is 13
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    if (std::getenv("ESCDELAY") == nullptr)
        set_escdelay(TERMINAL_ESC_DELAY_MS);
    terminal_read_caps();
    const char* codeset = nl_langinfo(CODESET);
    terminal.utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
    terminal.colour = terminal_colour_wanted();
    terminal.sixteen = terminal.colour && tigetnum("colors") >= 16;
    terminal_build_glyphs();
    terminal_bind_keys();
    terminal.wake_signals = terminal_wake_signals();
    terminal_build_reset();
    // Curses writes its own start-up strings; they must be out before this file writes.
    refresh();
    termios modes{};
    terminal.lf_keeps_column = ::tcgetattr(out_fd, &modes) == 0 &&
                               !((modes.c_oflag & OPOST) && (modes.c_oflag & (ONLCR | ONLRET)));
    terminal_note_size();
    terminal.styles_mode = -1;
    terminal_forget_screen();
    terminal.notice_shown = false;
    terminal_winched = 0;
    terminal_resumed = 0;
    terminal.started = true;
    terminal_active = 1;
    return true;
}

void terminal_stop()
{
    if (!terminal.started)
        return;
    if (!terminal.lost) {
        // The program's last screen (its cleared screen on a normal end) is what stays where
        // the terminal has no separate screen for full-screen programs.
        terminal_present();
        terminal_put(terminal.caps.sgr0);
        terminal_put(terminal.caps.cnorm);
        terminal_put_user_cursor();
        terminal_flush();
    }
    endwin();
    delscreen(terminal.screen);
    terminal.screen = nullptr;
    terminal_close_streams();
    if (terminal.have_saved_modes)
        ::tcsetattr(terminal.in_fd, TCSANOW, &terminal.saved_modes);
    // Only now is there nothing left for the crash handler or the watchdog to put back.
    terminal_active = 0;
    terminal.started = false;
}

std::uint32_t terminal_glyph(std::uint8_t ch)
{
    return terminal_unicode(ch);
}
