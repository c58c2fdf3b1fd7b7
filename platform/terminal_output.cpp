// The terminal backend's output: the grid written through the description's own strings, so
// that this file alone decides what reaches the wire: only the cells that changed, reached by
// the shortest cursor moves, a run of one ASCII character as a repeat, the cursor saved where it
// is to stay before a jump elsewhere, and the attributes left as they are between two presents
// (the echo of one keystroke costs a byte or two). Also the glyph of each byte and the style of
// each attribute.
// Layer: platform. Uses platform/terminal_internal.h, ncursesw and terminfo.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/code_page.h"
#include "platform/terminal_internal.h"

namespace {

// clang-format off
// The bytes below 0x80 as the screen shows them: 0x01-0x1F and 0x7F as the PC draws them,
// 0x00 as a blank. From 0x80 on the character set's own table holds them (code_page.h).
constexpr std::uint16_t TERMINAL_LOW_GLYPHS[128] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0x00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 0x08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 0x10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 0x18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 0x20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 0x28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 0x30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 0x38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 0x40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 0x48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 0x50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 0x58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 0x60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 0x68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 0x70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 0x78
};
// clang-format on

// What the user sees while the terminal is smaller than the grid.
constexpr const char* TERMINAL_SMALL_TEXT[] = {
    "Please make this window larger.",
    "Vantorel Keyloom needs at least 80 columns and 25 rows.",
};

// A code-page-437 symbol the line-drawing set can draw.
struct TerminalSymbol {
    std::uint8_t ch;
    char letter;
};

// clang-format off
// Plain ASCII stand-ins for every byte, used where the locale is not UTF-8 and the line-drawing
// set has nothing better (and for a glyph the terminal would draw wider than one cell).
constexpr char TERMINAL_ASCII[257] =
    " @@*****#o#*****" "><|!PS-|^v><L-^v" " !\"#$%&'()*+,-./" "0123456789:;<=>?"
    "@ABCDEFGHIJKLMNO" "PQRSTUVWXYZ[\\]^_" "`abcdefghijklmno" "pqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAA" "EaAooouuyOUcLYPf" "aiounNao?--%%!<>" "###||||++||+++++"
    "+--|-+||++--|-+-" "---++++++++#####" "aBGnEoutOOOd8oen" "=+><()/~o..vn2# ";

// The terminal's line-drawing set for the frames and blocks 0xB0-0xDF, as the letters of the
// VT100 alternate character set: shades, single and double lines (both drawn single), blocks.
constexpr char TERMINAL_LINE_DRAWING[49] = "aaaxuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl00000";

// Columns: code-page-437 byte, line-drawing letter: the other symbols the set can draw.
constexpr TerminalSymbol TERMINAL_SYMBOLS[] = {
    {0x04, '`'}, {0x07, '~'}, {0x10, '+'}, {0x11, ','}, {0x18, '-'}, {0x19, '.'},
    {0x1A, '+'}, {0x1B, ','}, {0x1E, '-'}, {0x1F, '.'}, {0x9C, '}'}, {0xE3, '{'},
    {0xF1, 'g'}, {0xF2, 'z'}, {0xF3, 'y'}, {0xF8, 'f'}, {0xF9, '~'}, {0xFA, '~'},
    {0xFE, '0'},
};

// PC colour numbers (blue 1, green 2, cyan 3, red 4 …) as the terminal numbers its colours
// (red 1, green 2, yellow 3, blue 4 …).
constexpr std::int16_t TERMINAL_COLOURS[8] = {0, 4, 2, 6, 1, 5, 3, 7};
// clang-format on

static_assert(sizeof TERMINAL_ASCII == 257);
static_assert(sizeof TERMINAL_LINE_DRAWING == 49);

// tiparm works a string out afresh at every call, and one move weighs up to eight of them,
// though the moves and colours of a grid repeat: each result is kept, in a slot chosen by the
// string and its parameters, until another takes the slot. Strings that keep variables from one
// call to the next (%P), and long results, are worked out every time.
constexpr int TERMINAL_MEMO_SLOTS = 256;
constexpr int TERMINAL_MEMO_TEXT = 22; // longest result kept: a move or a colour is under 12

struct TerminalMemo {
    const char* cap = nullptr;
    int a = 0;
    int b = 0;
    char text[TERMINAL_MEMO_TEXT + 1] = {};
};

TerminalMemo terminal_memo[TERMINAL_MEMO_SLOTS];

const char* terminal_worked_out(const char* cap, int a, int b, int params)
{
    if (cap == nullptr)
        return nullptr;
    std::uint32_t h = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(cap));
    h = (h ^ static_cast<std::uint32_t>(a)) * 0x9E3779B1u;
    h = (h ^ static_cast<std::uint32_t>(b)) * 0x9E3779B1u;
    TerminalMemo& m = terminal_memo[(h >> 16) % TERMINAL_MEMO_SLOTS];
    if (m.cap == cap && m.a == a && m.b == b)
        return m.text;
    const char* s = params == 1 ? tiparm(cap, a) : tiparm(cap, a, b);
    if (s == nullptr || std::strlen(s) > TERMINAL_MEMO_TEXT || std::strstr(cap, "%P") != nullptr)
        return s;
    m.cap = cap;
    m.a = a;
    m.b = b;
    std::strcpy(m.text, s);
    return m.text;
}

// A string of one parameter, worked out.
const char* terminal_tiparm1(const char* cap, int n)
{
    return terminal_worked_out(cap, n, -1, 1);
}

// A string of two parameters, worked out.
const char* terminal_tiparm2(const char* cap, int a, int b)
{
    return terminal_worked_out(cap, a, b, 2);
}

int terminal_putc(int c)
{
    terminal.out_buf.push_back(static_cast<char>(c));
    return c;
}

// True for an attribute string of the plain form ESC [ parameters m; its parameters are set
// in params (empty for ESC [ m).
bool terminal_plain_sgr(const char* cap, std::string* params)
{
    if (cap[0] != '\033' || cap[1] != '[')
        return false;
    const char* p = cap + 2;
    while ((*p >= '0' && *p <= '9') || *p == ';')
        ++p;
    if (p[0] != 'm' || p[1] != '\0')
        return false;
    params->assign(cap + 2, static_cast<std::size_t>(p - cap - 2));
    return true;
}

// Writes the attribute strings gathered by terminal_put_attr as one sequence.
void terminal_flush_attrs()
{
    if (terminal.sgr_pending.empty())
        return;
    terminal.out_buf += "\033[";
    terminal.out_buf += terminal.sgr_pending;
    terminal.out_buf += 'm';
    terminal.sgr_pending.clear();
}

// Writes an attribute string; plain ones are gathered and joined into one sequence, which
// makes a change of both colours 8 bytes instead of 10.
void terminal_put_attr(const char* cap)
{
    if (cap == nullptr)
        return;
    std::string params;
    if (!terminal_plain_sgr(cap, &params)) {
        terminal_flush_attrs();
        terminal_put(cap);
        return;
    }
    if (!terminal.sgr_pending.empty())
        terminal.sgr_pending += ';';
    terminal.sgr_pending += params.empty() ? "0" : params;
}

// Puts the terminal into a style, turning off only what must go off.
void terminal_set_style(TerminalStyle want)
{
    TerminalStyle& have = terminal.style;
    if (terminal.style_known && want == have)
        return;
    std::uint8_t dropped = terminal.style_known ? have.flags & ~want.flags : 0xFF;
    if ((dropped & ~STYLE_ALTCHARSET) != 0) {
        terminal_put_attr(terminal.caps.sgr0); // also leaves the line-drawing set
        have = TerminalStyle{};
    } else if ((dropped & STYLE_ALTCHARSET) != 0) {
        terminal_put_attr(terminal.caps.rmacs);
        have.flags &= static_cast<std::uint8_t>(~STYLE_ALTCHARSET);
    }
    terminal.style_known = true;
    std::uint8_t added = want.flags & ~have.flags;
    if (added & STYLE_BOLD)
        terminal_put_attr(terminal.caps.bold);
    if (added & STYLE_BLINK)
        terminal_put_attr(terminal.caps.blink);
    if (added & STYLE_REVERSE)
        terminal_put_attr(terminal.caps.rev);
    if (added & STYLE_UNDERLINE)
        terminal_put_attr(terminal.caps.smul);
    if (added & STYLE_ALTCHARSET)
        terminal_put_attr(terminal.caps.smacs);
    if ((want.fg < 0 && have.fg >= 0) || (want.bg < 0 && have.bg >= 0)) {
        terminal_put_attr(terminal.caps.op);
        have.fg = have.bg = -1;
    }
    if (want.fg >= 0 && want.fg != have.fg)
        terminal_put_attr(terminal_tiparm1(terminal.caps.setaf, want.fg));
    if (want.bg >= 0 && want.bg != have.bg)
        terminal_put_attr(terminal_tiparm1(terminal.caps.setab, want.bg));
    terminal_flush_attrs();
    have = want;
}

// ---------------------------------------------------------------------------------------------
// Glyphs and attributes

int terminal_utf8(std::uint32_t cp, char* out)
{
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
}

// The line-drawing letter for a byte, 0 when the set has none for it.
char terminal_line_letter(int ch)
{
    if (ch >= 0xB0 && ch <= 0xDF)
        return TERMINAL_LINE_DRAWING[ch - 0xB0];
    for (const TerminalSymbol& s : TERMINAL_SYMBOLS)
        if (s.ch == ch)
            return s.letter;
    return 0;
}

// The style of a PC attribute byte. In colour: foreground in the low nibble (bit 3 bright),
// background in bits 4-6, bit 7 blink. In black and white the attribute is read as the
// monochrome adapter reads it: black on black hidden, blue on black underlined, a background
// lighter than the foreground reversed, bit 3 bright.
TerminalStyle terminal_style_of(int attr, bool mono)
{
    TerminalStyle s;
    int fg = attr & 0x07;
    int bg = (attr >> 4) & 0x07;
    if (attr & 0x80)
        s.flags |= STYLE_BLINK;
    if (!mono) {
        s.fg = TERMINAL_COLOURS[fg];
        s.bg = TERMINAL_COLOURS[bg];
        if (attr & 0x08) {
            if (terminal.sixteen)
                s.fg = static_cast<std::int16_t>(s.fg + 8);
            else
                s.flags |= STYLE_BOLD;
        }
        return s;
    }
    if (attr & 0x08)
        s.flags |= STYLE_BOLD;
    // Grey levels of the eight colours, black 0 to grey 7: blue, red, magenta, green, cyan, brown.
    static constexpr int LEVEL[8] = {0, 1, 4, 5, 2, 3, 6, 7};
    if (fg == 0 && bg == 0)
        s.flags = STYLE_INVISIBLE;
    else if (LEVEL[bg] > LEVEL[fg])
        s.flags |= STYLE_REVERSE;
    else if (fg == 1 && bg == 0)
        s.flags |= STYLE_UNDERLINE;
    return s;
}

void terminal_build_styles()
{
    int mode = g_machine.mode;
    bool mono = !terminal.colour || mode == 2 || mode == 7;
    for (int attr = 0; attr < 256; ++attr)
        terminal.styles[attr] = terminal_style_of(attr, mono);
    terminal.styles_mode = mode;
}

// ---------------------------------------------------------------------------------------------
// Cursor movement

// How a cell is drawn: the byte whose glyph shows and the style it shows in.
struct TerminalLook {
    std::uint8_t ch = ' ';
    TerminalStyle style;
    bool operator==(const TerminalLook&) const = default;
};

TerminalLook terminal_look(MachineCell cell)
{
    TerminalLook look{cell.ch, terminal.styles[cell.attr]};
    if (look.style.flags & STYLE_INVISIBLE)
        look.ch = ' ';
    if (terminal.glyph_acs[look.ch])
        look.style.flags |= STYLE_ALTCHARSET;
    return look;
}

// The shortest of the moves considered; a literal one writes cells, the others are terminal
// strings, written with their padding.
struct TerminalBestMove {
    std::string text;
    bool found = false;
    bool literal = false;

    void consider(const std::string& candidate, bool is_literal = false)
    {
        if (found && candidate.size() >= text.size())
            return;
        text = candidate;
        found = true;
        literal = is_literal;
    }
};

std::string terminal_param(const char* cap, int n)
{
    const char* s = terminal_tiparm1(cap, n);
    return s != nullptr ? s : "";
}

std::string terminal_times(const char* cap, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += cap;
    return out;
}

// The shortest string that moves the cursor along its row from column from to column to;
// false when the description has none.
bool terminal_along_row(int from, int to, std::string* out)
{
    const TerminalCaps& caps = terminal.caps;
    int n = to - from;
    TerminalBestMove best;
    if (n == 0)
        best.consider("");
    if (n == 1 && caps.cuf1 != nullptr)
        best.consider(caps.cuf1);
    if (n > 1 && caps.cuf != nullptr)
        best.consider(terminal_param(caps.cuf, n));
    if (n < 0 && n >= -4 && caps.cub1 != nullptr)
        best.consider(terminal_times(caps.cub1, -n));
    if (n < -1 && caps.cub != nullptr)
        best.consider(terminal_param(caps.cub, -n));
    if (n != 0 && caps.hpa != nullptr)
        best.consider(terminal_param(caps.hpa, to));
    std::string rest;
    if (n < 0 && caps.cr != nullptr && terminal_along_row(0, to, &rest))
        best.consider(caps.cr + rest);
    *out = best.text;
    return best.found;
}

// The shortest string that moves the cursor from row from to row to in its column; false when
// the description has none. A line feed serves only where the output is not post-processed.
bool terminal_up_down(int from, int to, std::string* out)
{
    const TerminalCaps& caps = terminal.caps;
    int n = to - from;
    bool down_one = caps.cud1 != nullptr && (terminal.lf_keeps_column || caps.cud1[0] != '\n');
    TerminalBestMove best;
    if (n == 0)
        best.consider("");
    if (n > 0 && n <= 4 && down_one)
        best.consider(terminal_times(caps.cud1, n));
    if (n > 0 && caps.cud != nullptr)
        best.consider(terminal_param(caps.cud, n));
    if (n < 0 && n >= -4 && caps.cuu1 != nullptr)
        best.consider(terminal_times(caps.cuu1, -n));
    if (n < 0 && caps.cuu != nullptr)
        best.consider(terminal_param(caps.cuu, -n));
    if (n != 0 && caps.vpa != nullptr)
        best.consider(terminal_param(caps.vpa, to));
    *out = best.text;
    return best.found;
}

// The cells of the row from column from up to column to, written again: a move forward when
// they already show in the style in effect; false otherwise.
bool terminal_cells_between(int row, int from, int to, std::string* out)
{
    if (!terminal.shown_valid || !terminal.style_known || to - from > 4)
        return false;
    out->clear();
    for (int c = from; c < to; ++c) {
        TerminalLook look = terminal_look(terminal.shown[row][c]);
        if (!(look.style == terminal.style))
            return false;
        out->append(terminal.glyph[look.ch], terminal.glyph_len[look.ch]);
    }
    return true;
}

// Before the cursor jumps to another row from the place where it is to stay, the terminal
// saves it there, so that two bytes bring it back, in the style it had.
void terminal_save_home()
{
    if (!terminal.caps.dec_save || terminal.home_row < 0 || terminal.row != terminal.home_row ||
        terminal.col != terminal.home_col)
        return;
    if (terminal.saved && terminal.saved_row == terminal.row &&
        terminal.saved_col == terminal.col && terminal.saved_style == terminal.style &&
        terminal.saved_style_known == terminal.style_known)
        return;
    terminal_put(terminal.caps.sc);
    terminal.saved = true;
    terminal.saved_row = terminal.row;
    terminal.saved_col = terminal.col;
    terminal.saved_style = terminal.style;
    terminal.saved_style_known = terminal.style_known;
}

// Moves the terminal cursor by the shortest way the description offers: to the cell, up or down
// and along the row, from the first column, or forward over cells that need no change.
void terminal_move(int row, int col)
{
    if (terminal.row == row && terminal.col == col)
        return;
    const TerminalCaps& caps = terminal.caps;
    if (row != terminal.row)
        terminal_save_home();
    if (!caps.msgr && terminal.style_known && terminal.style.flags != 0) {
        terminal_put(caps.sgr0);
        terminal.style = TerminalStyle{};
    }
    TerminalBestMove best;
    const char* to_cell = terminal_tiparm2(caps.cup, row, col);
    best.consider(to_cell != nullptr ? to_cell : "");
    if (row == 0 && col == 0 && caps.home != nullptr)
        best.consider(caps.home);
    if (terminal.row >= 0 && terminal.col >= 0) {
        std::string vertical;
        std::string along;
        if (terminal_up_down(terminal.row, row, &vertical)) {
            if (terminal_along_row(terminal.col, col, &along))
                best.consider(vertical + along);
            if (caps.cr != nullptr && col < terminal.col && terminal_along_row(0, col, &along))
                best.consider(caps.cr + vertical + along);
        }
        if (row == terminal.row && col > terminal.col &&
            terminal_cells_between(row, terminal.col, col, &along))
            best.consider(along, true);
    }
    if (best.literal)
        terminal.out_buf += best.text;
    else
        terminal_put(best.text.c_str());
    terminal.row = row;
    terminal.col = col;
}

// Puts the cursor where it is to stay: back to where the terminal saved it, when it did.
void terminal_go_home()
{
    int row = terminal.home_row;
    int col = terminal.home_col;
    if (terminal.row == row && terminal.col == col)
        return;
    if (!terminal.saved || terminal.saved_row != row || terminal.saved_col != col) {
        terminal_move(row, col);
        return;
    }
    terminal_put(terminal.caps.rc);
    terminal.row = row;
    terminal.col = col;
    terminal.style = terminal.saved_style;
    terminal.style_known = terminal.saved_style_known;
}

// ---------------------------------------------------------------------------------------------
// Presenting

void terminal_clear_all()
{
    terminal.style_known = false;
    terminal_set_style(TerminalStyle{});
    terminal_put(terminal.caps.clear);
    terminal.row = terminal.col = 0;
}

void terminal_show_cursor(bool visible)
{
    if (terminal.cursor_on == static_cast<int>(visible))
        return;
    terminal_put(visible ? terminal.caps.cnorm : terminal.caps.civis);
    terminal.cursor_on = visible;
}

// The cursor style that draws a shape of the machine: a block when it starts at the top line
// of the cell, an underline otherwise (the shapes the program sets are lines 6-7 and 12-13).
// Steady, because cnorm turns the blinking off on the terminals that have both.
int terminal_cursor_style(std::uint16_t shape)
{
    constexpr int STYLE_STEADY_BLOCK = 2;
    constexpr int STYLE_STEADY_UNDERLINE = 4;
    return (shape >> 8) == 0 ? STYLE_STEADY_BLOCK : STYLE_STEADY_UNDERLINE;
}

// Written only when the style changes: the shape changes seldom, the cursor at every key.
void terminal_style_cursor(std::uint16_t shape)
{
    int style = terminal_cursor_style(shape);
    if (terminal.caps.ss == nullptr || terminal.cursor_style == style)
        return;
    terminal_put(tiparm(terminal.caps.ss, style));
    terminal.cursor_style = style;
}

// The lines of the request for a larger window in one cols wide: each text broken at the
// blanks between its words, a word wider than the window cut at its edge.
std::vector<std::string> terminal_notice_lines(int cols)
{
    std::vector<std::string> rows;
    std::size_t width = cols > 0 ? static_cast<std::size_t>(cols) : 1;
    for (const char* text : TERMINAL_SMALL_TEXT) {
        std::string line;
        const char* p = text;
        while (*p != '\0') {
            while (*p == ' ')
                ++p;
            std::size_t len = std::strcspn(p, " ");
            if (len == 0)
                break;
            if (!line.empty() && line.size() + 1 + len > width) {
                rows.push_back(line);
                line.clear();
            }
            if (!line.empty())
                line += ' ';
            line.append(p, len < width ? len : width);
            p += len;
        }
        rows.push_back(line);
    }
    return rows;
}

// The request for a larger window, centred on whatever the terminal has.
void terminal_show_notice()
{
    terminal_clear_all();
    std::vector<std::string> rows = terminal_notice_lines(terminal.term_cols);
    int count = static_cast<int>(rows.size());
    int top = (terminal.term_rows - count) / 2;
    for (int i = 0; i < count; ++i) {
        int row = top + i;
        if (row < 0 || row >= terminal.term_rows)
            continue;
        int len = static_cast<int>(rows[static_cast<std::size_t>(i)].size());
        terminal_move(row, (terminal.term_cols - len) / 2);
        terminal.out_buf += rows[static_cast<std::size_t>(i)];
        terminal.col = -1;
    }
    terminal_show_cursor(false);
    terminal.notice_shown = true;
    terminal.shown_valid = false;
}

// True when the terminal can repeat the glyph of the cell. Only plain ASCII is: some terminals
// that take the repeat string (tmux 3.3 among them) repeat no multibyte character.
bool terminal_repeatable(MachineCell cell)
{
    TerminalLook look = terminal_look(cell);
    return terminal.caps.rep_usable && !(look.style.flags & STYLE_ALTCHARSET) &&
           terminal.glyph_len[look.ch] == 1 &&
           static_cast<unsigned char>(terminal.glyph[look.ch][0]) < 0x80;
}

// The number of cells from (row, col) on that look like it, up to the last that must be drawn:
// one repeat string may write them all.
int terminal_run(int row, int col)
{
    const MachineCell* now = g_machine.cells[row];
    const MachineCell* shown = terminal.shown[row];
    if (!terminal_repeatable(now[col]))
        return 1;
    int end = MACHINE_COLS;
    if (row == terminal.term_rows - 1 && end >= terminal.term_cols)
        end = terminal.term_cols - 1; // never the last cell of the terminal (see below)
    TerminalLook look = terminal_look(now[col]);
    int run = 1;
    for (int c = col + 1; c < end && terminal_look(now[c]) == look; ++c)
        if (!terminal.shown_valid || now[c].ch != shown[c].ch || now[c].attr != shown[c].attr)
            run = c - col + 1;
    return run;
}

// Draws count cells that look alike from (row, col): the glyph count times, or once and the
// repeat string when that is shorter.
void terminal_draw_cells(int row, int col, MachineCell cell, int count)
{
    // A terminal exactly as large as the grid that wraps at once would scroll on the very last
    // cell: that one cell is left as it is.
    bool last = row == terminal.term_rows - 1 && col == terminal.term_cols - 1;
    if (last && terminal.caps.am && !terminal.caps.xenl)
        return;
    TerminalLook look = terminal_look(cell);
    terminal_move(row, col);
    terminal_set_style(look.style);
    const char* glyph = terminal.glyph[look.ch];
    std::size_t len = terminal.glyph_len[look.ch];
    terminal.out_buf.append(glyph, len);
    if (count > 1) {
        // rep writes its character count times in all: the glyph was written already.
        const char* more = tiparm(terminal.caps.rep, 'X', count);
        std::size_t rep_len = std::strlen(more) - 1;
        if (rep_len < len * static_cast<std::size_t>(count - 1)) {
            terminal.out_buf.append(more + 1, rep_len);
        } else {
            for (int i = 1; i < count; ++i)
                terminal.out_buf.append(glyph, len);
        }
    }
    // At the right edge the cursor may stay or wrap, depending on the terminal.
    terminal.col = col + count < terminal.term_cols ? col + count : -1;
}

void terminal_draw_changes()
{
    for (int r = 0; r < MACHINE_ROWS; ++r) {
        const MachineCell* now = g_machine.cells[r];
        MachineCell* shown = terminal.shown[r];
        if (terminal.shown_valid && std::memcmp(now, shown, sizeof terminal.shown[r]) == 0)
            continue;
        for (int c = 0; c < MACHINE_COLS; ++c) {
            if (terminal.shown_valid && now[c].ch == shown[c].ch && now[c].attr == shown[c].attr)
                continue;
            int count = terminal_run(r, c);
            terminal_draw_cells(r, c, now[c], count);
            for (int i = 0; i < count; ++i)
                shown[c + i] = now[c + i];
            c += count - 1;
        }
    }
    terminal.shown_valid = true;
}

} // namespace

std::uint32_t terminal_unicode(std::uint8_t ch)
{
    if (ch < 0x80)
        return TERMINAL_LOW_GLYPHS[ch];
    return ch == 0xFF ? 0x0020 : code_page_unicode(ch); // the no-break space shows as a blank
}

void terminal_put(const char* cap)
{
    if (cap != nullptr)
        tputs(cap, 1, terminal_putc);
}

void terminal_put_user_cursor()
{
    // A terminal that styles the cursor without saying how to undo it takes style 0, the
    // DEC way of asking for its default.
    if (terminal.caps.ss != nullptr)
        terminal_put(terminal.caps.se != nullptr ? terminal.caps.se : tiparm(terminal.caps.ss, 0));
}

// The terminal is gone: the program is asked to end as if it had been hung up.
void terminal_lose()
{
    terminal.lost = true;
    machine_request_shutdown(SIGHUP);
}

// Writes what was gathered; a terminal that cannot be written to any more is lost.
void terminal_flush()
{
    const char* p = terminal.out_buf.data();
    std::size_t left = terminal.out_buf.size();
    while (left > 0 && !terminal.lost) {
        ssize_t n = ::write(terminal.out_fd, p, left);
        if (n > 0) {
            p += n;
            left -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            pollfd pfd{terminal.out_fd, POLLOUT, 0};
            ::poll(&pfd, 1, 100);
        } else {
            terminal_lose();
        }
    }
    terminal.out_buf.clear();
}

// Decides once how each byte is drawn: as UTF-8 where the locale is UTF-8 and the glyph is one
// cell wide, else from the line-drawing set or as its ASCII stand-in.
void terminal_forget_worked_out()
{
    for (TerminalMemo& m : terminal_memo)
        m.cap = nullptr;
}

void terminal_build_glyphs()
{
    for (int ch = 0; ch < 256; ++ch) {
        std::uint32_t cp = terminal_unicode(static_cast<std::uint8_t>(ch));
        terminal.glyph_acs[ch] = false;
        if (terminal.utf8 && (cp < 0x80 || ::wcwidth(static_cast<wchar_t>(cp)) == 1)) {
            int len = terminal_utf8(cp, terminal.glyph[ch]);
            terminal.glyph_len[ch] = static_cast<std::uint8_t>(len);
            continue;
        }
        terminal.glyph_len[ch] = 1;
        terminal.glyph[ch][0] = TERMINAL_ASCII[ch];
        char letter = terminal.utf8 ? 0 : terminal_line_letter(ch);
        if (letter != 0) {
            chtype drawn = NCURSES_ACS(letter);
            terminal.glyph[ch][0] = static_cast<char>(drawn & A_CHARTEXT);
            terminal.glyph_acs[ch] = (drawn & A_ALTCHARSET) != 0 && terminal.caps.smacs;
        }
    }
}

void terminal_forget_screen()
{
    terminal.shown_valid = false;
    terminal.style_known = false;
    terminal.row = terminal.col = -1;
    terminal.saved = false;
    terminal.cursor_on = -1;
    terminal.cursor_style = -1;
}

void terminal_present()
{
    if (!terminal.started || terminal.lost)
        return;
    if (terminal_resumed) {
        terminal_resumed = 0;
        terminal_forget_screen();
        terminal.notice_shown = false;
    }
    if (terminal.too_small) {
        if (!terminal.notice_shown)
            terminal_show_notice();
        terminal_flush();
        return;
    }
    if (terminal.styles_mode != g_machine.mode) {
        terminal_build_styles();
        terminal.shown_valid = false;
    }
    if (!terminal.shown_valid) {
        terminal_clear_all();
        terminal.notice_shown = false;
    }
    // The cursor is hidden when its shape starts below where it ends (0x0F00).
    std::uint16_t shape = g_machine.cursor_shape;
    bool visible = (shape >> 8) <= (shape & 0xFF);
    terminal.home_row = visible ? g_machine.cursor_row : -1;
    terminal.home_col = visible ? g_machine.cursor_col : -1;
    terminal.saved = false;
    terminal_draw_changes();
    if (visible)
        terminal_go_home();
    terminal.home_row = terminal.home_col = -1;
    if (visible)
        terminal_style_cursor(shape);
    terminal_show_cursor(visible);
    if (!terminal.out_buf.empty())
        terminal_flush();
}
