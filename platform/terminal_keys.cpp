// The terminal backend's input: the terminal's keys bound to the PC's (character, scan code)
// pairs, the decoding of escape sequences, the wait for a key, and the window's size.
// Layer: platform. Uses platform/terminal_internal.h, platform/escape_sequence.h, ncursesw and
// ppoll.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

#include "platform/escape_sequence.h"
#include "platform/terminal_internal.h"

namespace {

// The wait for the character after a sequence's introducer (ESC [ alone is Alt-[), and for each
// further one once the sequence has surely begun: a terminal or a multiplexer under load may
// hand a long report over in pieces, and no piece of it may arrive as typing.
constexpr int TERMINAL_SEQUENCE_MS = 5;
constexpr int TERMINAL_SEQUENCE_GAP_MS = 50;

// A key the curses library knows by a fixed code.
struct TerminalCodeKey {
    int code;
    MachineKey key;
};

// A key the terminal description may hold under an extended name.
struct TerminalNamedKey {
    const char* name;
    MachineKey key;
};

// A key that xterm and its kind send in fixed forms: up to three unmodified sequences, and a
// pattern taking the xterm modifier number (2 Shift, 3 Alt, 5 Ctrl).
struct TerminalKeyForm {
    const char* plain[3];
    const char* modified;
    MachineKey key;
    MachineKey shift;
    MachineKey ctrl;
    MachineKey alt;
};

// A single sequence and its pair.
struct TerminalSequenceKey {
    const char* sequence;
    MachineKey key;
};

// clang-format off
// The scan code of each ASCII character on the PC's US keyboard (letters also give the scan
// codes of Alt-letters); 0 where the keyboard has no such key.
constexpr std::uint8_t TERMINAL_SCANS[128] = {
     3, 30, 48, 46, 32, 18, 33, 34, 14, 15, 36, 37, 38, 28, 49, 24, // ^@ … Backspace Tab … Enter
    25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  1, 43, 27,  7, 12, // ^P … ^Z Esc ^\ ^] ^^ ^_
    57,  2, 40,  4,  5,  6,  8, 40, 10, 11,  9, 13, 51, 12, 52, 53, // space ! " … - . /
    11,  2,  3,  4,  5,  6,  7,  8,  9, 10, 39, 39, 51, 13, 52, 53,  // 0 … 9 : ; < = > ?
     3, 30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24,  // @ A … O
    25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, 26, 43, 27,  7, 12,  // P … Z [ \ ] ^ _
    41, 30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24,  // ` a … o
    25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, 26, 43, 27, 41, 14, // p … z { | } ~ Ctrl-Bksp
};

// Columns: curses key code, BIOS pair. Shifted grey keys give the same pairs as unshifted ones,
// as on the PC; the keypad corners of application mode type their digits.
const TerminalCodeKey TERMINAL_CODE_KEYS[] = {
    {KEY_UP,        {0, 72}},   {KEY_DOWN,      {0, 80}},   {KEY_RIGHT,    {0, 77}},
    {KEY_LEFT,      {0, 75}},   {KEY_HOME,      {0, 71}},   {KEY_END,      {0, 79}},
    {KEY_PPAGE,     {0, 73}},   {KEY_NPAGE,     {0, 81}},   {KEY_IC,       {0, 82}},
    {KEY_DC,        {0, 83}},   {KEY_BTAB,      {0, 15}},   {KEY_BACKSPACE, {8, 14}},
    {KEY_ENTER,     {13, 28}},  {KEY_SR,        {0, 72}},   {KEY_SF,       {0, 80}},
    {KEY_SRIGHT,    {0, 77}},   {KEY_SLEFT,     {0, 75}},   {KEY_SHOME,    {0, 71}},
    {KEY_SEND,      {0, 79}},   {KEY_SPREVIOUS, {0, 73}},   {KEY_SNEXT,    {0, 81}},
    {KEY_SIC,       {0, 82}},   {KEY_SDC,       {0, 83}},   {KEY_A1,       {'7', 71}},
    {KEY_A3,        {'9', 73}}, {KEY_B2,        {'5', 76}}, {KEY_C1,       {'1', 79}},
    {KEY_C3,        {'3', 81}}, {KEY_BEG,       {0, 76}},
};

// Columns: extended capability name, BIOS pair (Ctrl- and Alt-variants of the grey keys, the
// keypad keys of application mode).
constexpr TerminalNamedKey TERMINAL_NAMED_KEYS[] = {
    {"kHOM5", {0, 119}},  {"kEND5", {0, 117}},  {"kRIT5", {0, 116}},  {"kLFT5", {0, 115}},
    {"kUP5",  {0, 141}},  {"kDN5",  {0, 145}},  {"kPRV5", {0, 132}},  {"kNXT5", {0, 118}},
    {"kIC5",  {0, 146}},  {"kDC5",  {0, 147}},  {"kHOM3", {0, 151}},  {"kEND3", {0, 159}},
    {"kRIT3", {0, 157}},  {"kLFT3", {0, 155}},  {"kUP3",  {0, 152}},  {"kDN3",  {0, 160}},
    {"kPRV3", {0, 153}},  {"kNXT3", {0, 161}},  {"kIC3",  {0, 162}},  {"kDC3",  {0, 163}},
    {"kUP",   {0, 72}},   {"kDN",   {0, 80}},   {"ka2",   {'8', 72}}, {"kb1",   {'4', 75}},
    {"kb3",   {'6', 77}}, {"kc2",   {'2', 80}}, {"kpADD", {'+', 78}}, {"kpSUB", {'-', 74}},
    {"kpMUL", {'*', 55}}, {"kpDIV", {'/', 53}}, {"kpDOT", {'.', 83}}, {"kpZRO", {'0', 82}},
    {"kpCMA", {',', 51}},
};

// Columns: unmodified forms, modified form, pairs plain, Shift, Ctrl, Alt.
constexpr TerminalKeyForm TERMINAL_KEY_FORMS[] = {
    {{"\033[A", "\033OA"},            "\033[1;%dA",  {0, 72},  {0, 72},  {0, 141}, {0, 152}},
    {{"\033[B", "\033OB"},            "\033[1;%dB",  {0, 80},  {0, 80},  {0, 145}, {0, 160}},
    {{"\033[C", "\033OC"},            "\033[1;%dC",  {0, 77},  {0, 77},  {0, 116}, {0, 157}},
    {{"\033[D", "\033OD"},            "\033[1;%dD",  {0, 75},  {0, 75},  {0, 115}, {0, 155}},
    {{"\033[H", "\033OH", "\033[1~"}, "\033[1;%dH",  {0, 71},  {0, 71},  {0, 119}, {0, 151}},
    {{"\033[F", "\033OF", "\033[4~"}, "\033[1;%dF",  {0, 79},  {0, 79},  {0, 117}, {0, 159}},
    {{"\033[7~"},                     "\033[7;%d~",  {0, 71},  {0, 71},  {0, 119}, {0, 151}},
    {{"\033[8~"},                     "\033[8;%d~",  {0, 79},  {0, 79},  {0, 117}, {0, 159}},
    {{"\033[2~"},                     "\033[2;%d~",  {0, 82},  {0, 82},  {0, 146}, {0, 162}},
    {{"\033[3~"},                     "\033[3;%d~",  {0, 83},  {0, 83},  {0, 147}, {0, 163}},
    {{"\033[5~"},                     "\033[5;%d~",  {0, 73},  {0, 73},  {0, 132}, {0, 153}},
    {{"\033[6~"},                     "\033[6;%d~",  {0, 81},  {0, 81},  {0, 118}, {0, 161}},
    {{"\033OP", "\033[11~"},          "\033[1;%dP",  {0, 59},  {0, 84},  {0, 94},  {0, 104}},
    {{"\033OQ", "\033[12~"},          "\033[1;%dQ",  {0, 60},  {0, 85},  {0, 95},  {0, 105}},
    {{"\033OR", "\033[13~"},          "\033[1;%dR",  {0, 61},  {0, 86},  {0, 96},  {0, 106}},
    {{"\033OS", "\033[14~"},          "\033[1;%dS",  {0, 62},  {0, 87},  {0, 97},  {0, 107}},
    {{"\033[15~"},                    "\033[15;%d~", {0, 63},  {0, 88},  {0, 98},  {0, 108}},
    {{"\033[17~"},                    "\033[17;%d~", {0, 64},  {0, 89},  {0, 99},  {0, 109}},
    {{"\033[18~"},                    "\033[18;%d~", {0, 65},  {0, 90},  {0, 100}, {0, 110}},
    {{"\033[19~"},                    "\033[19;%d~", {0, 66},  {0, 91},  {0, 101}, {0, 111}},
    {{"\033[20~"},                    "\033[20;%d~", {0, 67},  {0, 92},  {0, 102}, {0, 112}},
    {{"\033[21~"},                    "\033[21;%d~", {0, 68},  {0, 93},  {0, 103}, {0, 113}},
    {{"\033[23~"},                    "\033[23;%d~", {0, 133}, {0, 135}, {0, 137}, {0, 139}},
    {{"\033[24~"},                    "\033[24;%d~", {0, 134}, {0, 136}, {0, 138}, {0, 140}},
};

// Columns: sequence, BIOS pair. Shift-Tab, and the keypad in application mode typing its
// digits, point, signs and Enter.
constexpr TerminalSequenceKey TERMINAL_SEQUENCE_KEYS[] = {
    {"\033[Z", {0, 15}},
    {"\033Op", {'0', 82}}, {"\033Oq", {'1', 79}}, {"\033Or", {'2', 80}}, {"\033Os", {'3', 81}},
    {"\033Ot", {'4', 75}}, {"\033Ou", {'5', 76}}, {"\033Ov", {'6', 77}}, {"\033Ow", {'7', 71}},
    {"\033Ox", {'8', 72}}, {"\033Oy", {'9', 73}}, {"\033On", {'.', 83}}, {"\033Ol", {',', 51}},
    {"\033Ok", {'+', 78}}, {"\033Om", {'-', 74}}, {"\033Oj", {'*', 55}}, {"\033Oo", {'/', 53}},
    {"\033OM", {13, 28}},
};

// Function keys by curses number: F1-F12 plain from 1, with Shift from 13, with Ctrl from 25,
// with Alt from 49 (the xterm convention that terminal descriptions follow).
constexpr int TERMINAL_FKEY_BASES[4] = {1, 13, 25, 49};
constexpr std::uint8_t TERMINAL_FKEY_SCANS[4][12] = {
    {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134},
    {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 135, 136},
    {94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 137, 138},
    {104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 139, 140},
};
// clang-format on

long long terminal_now_ms()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// ---------------------------------------------------------------------------------------------
// Keys

void terminal_bind(int code, MachineKey key)
{
    if (code <= 0)
        return;
    for (int i = 0; i < terminal.binding_count; ++i)
        if (terminal.bindings[i].code == code)
            return; // the first binding of a code stands
    if (terminal.binding_count >= TERMINAL_MAX_BINDINGS)
        return;
    terminal.bindings[terminal.binding_count++] = TerminalBinding{code, key};
}

// Binds a sequence: to the code the description already decodes it as, or to a code of our own.
// A sequence that clashes with a longer or shorter one already known is left out.
void terminal_bind_sequence(const char* sequence, MachineKey key)
{
    int code = key_defined(sequence);
    if (code < 0)
        return;
    if (code == 0) {
        code = terminal.next_private++;
        if (define_key(sequence, code) != OK)
            return;
    }
    terminal_bind(code, key);
}

MachineKey terminal_key_of_code(int code)
{
    for (int i = 0; i < terminal.binding_count; ++i)
        if (terminal.bindings[i].code == code)
            return terminal.bindings[i].key;
    return MachineKey{0, 0}; // an extended key the PC does not have: key code 255
}

// One character of input as the PC would give it.
MachineKey terminal_key_of_char(wint_t wch)
{
    if (wch == 127 || wch == 8)
        return MachineKey{8, 14}; // Backspace, whichever byte the terminal sends
    if (wch < 128)
        return MachineKey{static_cast<std::uint8_t>(wch), TERMINAL_SCANS[wch]};
    for (int ch = 0x80; ch < 0xFF; ++ch)
        if (terminal_unicode(static_cast<std::uint8_t>(ch)) == wch)
            return MachineKey{static_cast<std::uint8_t>(ch), 0};
    // A character the code page lacks comes as the character byte 255, so that a field can
    // tell it from a key the PC does not have (both are key code 255).
    return MachineKey{0xFF, 0};
}

// The scan code of Alt and a character, as the PC reports Alt-letters, Alt-digits and the like.
std::uint8_t terminal_alt_scan(wint_t wch)
{
    if (wch >= '1' && wch <= '9')
        return static_cast<std::uint8_t>(120 + (wch - '1'));
    if (wch == '0')
        return 129;
    if (wch == '-')
        return 130;
    if (wch == '=')
        return 131;
    return wch > ' ' && wch < 127 ? TERMINAL_SCANS[wch] : 0;
}

// Reads one more character of input within wait_ms: 1 a character, 2 a key code, 0 none.
int terminal_read_more(int wait_ms, wint_t* wch)
{
    wtimeout(stdscr, wait_ms);
    int r = wget_wch(stdscr, wch);
    return r == OK ? 1 : r == KEY_CODE_YES ? 2 : 0;
}

// Reads the rest of a sequence begun in s, and says what it stands for. Every character the
// sequence takes is consumed, however many; one it refuses is put back for the next read.
// Each wait is short, and a pause in the input ends the sequence with what it has, so a cut
// off sequence costs one short wait; a request to end the program ends it too.
EscapeMeaning terminal_read_sequence(EscapeSequence* s)
{
    for (;;) {
        // After the Esc itself curses has already waited its delay for more.
        int wait_ms = s->fed == 0 && !s->eight_bit ? 0
                      : s->fed < 2                 ? TERMINAL_SEQUENCE_MS
                                                   : TERMINAL_SEQUENCE_GAP_MS;
        wint_t wch = 0;
        int got = terminal_read_more(wait_ms, &wch);
        if (got == 2) {
            ungetch(static_cast<int>(wch)); // a key curses knows: the sequence ended before it
            break;
        }
        if (got == 1 && machine_shutdown_signal() != 0)
            unget_wch(static_cast<wchar_t>(wch));
        if (got == 0 || machine_shutdown_signal() != 0)
            break;
        EscapeStep step = escape_feed(s, static_cast<char32_t>(wch));
        if (step == EscapeStep::more)
            continue;
        if (step == EscapeStep::refused || step == EscapeStep::refused_esc)
            unget_wch(static_cast<wchar_t>(wch));
        if (step == EscapeStep::refused_esc)
            unget_wch(27); // read after the character: the queue gives back the last put first
        break;
    }
    terminal.read_ahead = true;
    return escape_meaning(*s);
}

// An Esc the curses library did not recognise as the start of a key: alone it is Esc; with a
// character straight after it Alt and that character; with the start of a control sequence an
// unknown key, the sequence read whole so that none of it arrives as stray characters.
MachineKey terminal_after_escape()
{
    EscapeSequence s;
    escape_begin(&s);
    switch (terminal_read_sequence(&s)) {
    case EscapeMeaning::esc:
        return MachineKey{27, 1};
    case EscapeMeaning::alt:
        return MachineKey{0, terminal_alt_scan(static_cast<wint_t>(s.first))};
    case EscapeMeaning::unknown:
        break;
    }
    return MachineKey{0, 0};
}

// Curses knew the start of a mouse report (the description's kmous) but left the rest of it
// unread: that is read here as what follows the start, so that none of it arrives as typing.
MachineKey terminal_after_mouse()
{
    const char* start = terminal_cap("kmous");
    EscapeSequence s;
    escape_begin(&s);
    if (start == nullptr || start[0] != '\033')
        return MachineKey{0, 0};
    EscapeStep step = EscapeStep::more;
    for (const char* p = start + 1; *p != '\0' && step == EscapeStep::more; ++p)
        step = escape_feed(&s, static_cast<unsigned char>(*p));
    if (step == EscapeStep::more && s.fed > 0)
        terminal_read_sequence(&s);
    return MachineKey{0, 0};
}

// An early empty read with the terminal hung up, or at its end, means it is gone.
bool terminal_input_lost()
{
    pollfd pfd{terminal.in_fd, POLLIN, 0};
    if (::poll(&pfd, 1, 0) <= 0)
        return false;
    if (pfd.revents & (POLLHUP | POLLERR | POLLNVAL))
        return true;
    int pending = 0;
    return (pfd.revents & POLLIN) && ::ioctl(terminal.in_fd, FIONREAD, &pending) == 0 &&
           pending == 0;
}

// The window changed size: curses has resized its own screen and wants to draw it, so it does
// that first; then the whole grid (or the request for a larger window) is drawn again.
void terminal_resized()
{
    refresh();
    terminal_note_size();
    terminal_forget_screen();
    terminal.notice_shown = false;
    terminal_present();
}

// Takes up the size the window has now.
void terminal_take_size()
{
    winsize ws{};
    if (::ioctl(terminal.out_fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resizeterm(ws.ws_row, ws.ws_col);
    terminal_resized();
}

// Waits on the terminal itself for input, up to wait_ms (forever when negative), with the
// signal mask open for the wait (unchanged when null); true when there is something to read.
// Curses is asked only then: waiting here costs one system call, where a timed curses read
// costs two.
bool terminal_wait_input(int wait_ms, const sigset_t* open)
{
    pollfd pfd{terminal.in_fd, POLLIN, 0};
    timespec ts{wait_ms / 1000, (wait_ms % 1000) * 1000000L};
    int n = ::ppoll(&pfd, 1, wait_ms < 0 ? nullptr : &ts, open);
    if (n < 0 && errno != EINTR && errno != EAGAIN)
        terminal_lose(); // the descriptor cannot be waited on: nothing will ever come
    return n > 0;
}

// Reads one key that has come (or that curses holds): 1 a key, 0 none.
int terminal_next_key(MachineKey* key)
{
    wint_t wch = 0;
    wtimeout(stdscr, 0);
    int r = wget_wch(stdscr, &wch);
    terminal.read_ahead = r != ERR;
    if (r == ERR) {
        // Input was announced but none could be read: the terminal has hung up or ended.
        if (terminal_input_lost())
            terminal_lose();
        return 0;
    }
    if (r == KEY_CODE_YES) {
        if (wch == KEY_RESIZE) {
            terminal_resized();
            return 0;
        }
        *key =
            wch == KEY_MOUSE ? terminal_after_mouse() : terminal_key_of_code(static_cast<int>(wch));
        return 1;
    }
    if (wch == 3) {
        // Ctrl-C: in raw mode the terminal sends it as a character, and it ends the program as
        // the interrupt signal would.
        machine_request_shutdown(SIGINT);
        return 0;
    }
    EscapeSequence s;
    if (wch == 27)
        *key = terminal_after_escape();
    else if (escape_begin_c1(&s, static_cast<char32_t>(wch)))
        *key = (terminal_read_sequence(&s), MachineKey{0, 0});
    else
        *key = terminal_key_of_char(wch);
    return 1;
}

} // namespace

void terminal_bind_keys()
{
    terminal.binding_count = 0;
    terminal.next_private = TERMINAL_PRIVATE_KEYS;
    for (const TerminalCodeKey& k : TERMINAL_CODE_KEYS)
        terminal_bind(k.code, k.key);
    for (int group = 0; group < 4; ++group)
        for (int n = 0; n < 12; ++n)
            terminal_bind(KEY_F(TERMINAL_FKEY_BASES[group] + n),
                          MachineKey{0, TERMINAL_FKEY_SCANS[group][n]});
    for (const TerminalNamedKey& k : TERMINAL_NAMED_KEYS)
        if (const char* sequence = terminal_cap(k.name))
            terminal_bind_sequence(sequence, k.key);
    // The usual xterm sequences, for descriptions that lack them (tmux sends Home as ESC [ 1 ~
    // whatever the description says, for one).
    for (const TerminalKeyForm& f : TERMINAL_KEY_FORMS) {
        for (const char* plain : f.plain)
            if (plain != nullptr)
                terminal_bind_sequence(plain, f.key);
        const std::pair<int, MachineKey> modified[] = {
            {2, f.shift},
            {5, f.ctrl },
            {3, f.alt  }
        };
        for (const auto& [modifier, key] : modified) {
            char sequence[16];
            std::snprintf(sequence, sizeof sequence, f.modified, modifier);
            terminal_bind_sequence(sequence, key);
        }
    }
    for (const TerminalSequenceKey& k : TERMINAL_SEQUENCE_KEYS)
        terminal_bind_sequence(k.sequence, k.key);
}

// The signals that end a wait for a key. They are held back from before the wait looks at what
// they leave (the shutdown request, the new size, the resume) until the wait itself lets them
// in, so that one arriving in between still ends the wait instead of coming to light only at
// the next key.
sigset_t terminal_wake_signals()
{
    sigset_t set;
    sigemptyset(&set);
    terminal_add_end_signals(&set);
    sigaddset(&set, SIGCONT);
    sigaddset(&set, SIGWINCH);
    return set;
}

void terminal_note_size()
{
    terminal.term_rows = getmaxy(stdscr);
    terminal.term_cols = getmaxx(stdscr);
    terminal.too_small = terminal.term_rows < MACHINE_ROWS || terminal.term_cols < MACHINE_COLS;
}

bool terminal_read_key(int wait_ms, MachineKey* key)
{
    if (!terminal.started || terminal.lost)
        return false;
    bool forever = wait_ms < 0;
    long long deadline = terminal_now_ms() + (wait_ms > 0 ? wait_ms : 0);
    for (;;) {
        int wait = -1;
        if (!forever) {
            long long left = deadline - terminal_now_ms();
            wait = left <= 0 ? 0 : left > INT_MAX ? INT_MAX : static_cast<int>(left);
        }
        // What curses holds already (the rest of a sequence, a key put back) is taken without
        // waiting; a look without a wait has no sleep to miss a signal in, so it leaves the
        // mask alone.
        bool input = terminal.read_ahead;
        bool sleeps = wait != 0 && !input;
        sigset_t open;
        if (sleeps)
            ::pthread_sigmask(SIG_BLOCK, &terminal.wake_signals, &open);
        if (machine_shutdown_signal() == 0) {
            if (terminal_winched) {
                terminal_winched = 0;
                terminal_take_size();
            }
            if (terminal_resumed)
                terminal_present();
            if (!input)
                input = terminal_wait_input(wait, sleeps ? &open : nullptr);
        }
        if (sleeps)
            ::pthread_sigmask(SIG_SETMASK, &open, nullptr);
        if (machine_shutdown_signal() != 0)
            return false;
        MachineKey got;
        // While the window is too small no key is taken: they are read and dropped.
        if (input && terminal_next_key(&got) && !terminal.too_small) {
            *key = got;
            return true;
        }
        if (terminal.lost || (!forever && terminal_now_ms() >= deadline && !terminal.read_ahead))
            return false;
    }
}
