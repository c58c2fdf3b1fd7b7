// The terminal backend: presents the machine's cell grid on a real terminal and decodes the
// terminal's input into BIOS-style (character, scan code) pairs. Curses starts and stops the
// terminal, reads and decodes the keys and gives the terminal description; the grid is written
// by this file through the description's own strings, so that it alone decides what reaches the
// wire: only the cells that changed, reached by the shortest cursor moves, a run of one ASCII
// character as a repeat, the cursor saved where it is to stay before a jump elsewhere, and the
// attributes left as they are between two presents (the echo of one keystroke costs a byte or
// two). Also the signal handlers that end the program cleanly and the restore of the terminal
// after a crash.
// Layer: platform. Uses platform/machine.h, ncursesw and terminfo; the only file with curses.
#include "platform/terminal_backend.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <iterator>
#include <langinfo.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

#include "platform/machine.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
// The terminfo header defines a macro for every capability name (lines, columns, bell, tab …):
// no identifier of this file may use one of those names.
#include <term.h>

namespace {

constexpr int TERMINAL_ESC_DELAY_MS = 25; // unless the user set ESCDELAY
constexpr int TERMINAL_SLICE_MS = 1000;   // longest single poll: a signal also ends one
constexpr int TERMINAL_SEQUENCE_MS = 5;   // wait for the rest of an unknown escape sequence
constexpr int TERMINAL_SEQUENCE_MAX = 32; // bytes read of one unknown escape sequence at most
constexpr int TERMINAL_PRIVATE_KEYS = 0x6000; // codes for the sequences this file binds itself
constexpr int TERMINAL_MAX_BINDINGS = 512;

// What the user sees while the terminal is smaller than the grid.
constexpr const char* TERMINAL_SMALL_TEXT[] = {
    "Please make this window larger.",
    "Vantorel Keyloom needs at least 80 columns and 25 rows.",
};

// Style flags of a rendered cell.
constexpr std::uint8_t STYLE_BOLD = 0x01;
constexpr std::uint8_t STYLE_BLINK = 0x02;
constexpr std::uint8_t STYLE_REVERSE = 0x04;
constexpr std::uint8_t STYLE_UNDERLINE = 0x08;
constexpr std::uint8_t STYLE_INVISIBLE = 0x10; // drawn as a blank
constexpr std::uint8_t STYLE_ALTCHARSET = 0x20;

// How a cell looks on the terminal: colours in the terminal's numbering (-1: its default).
struct TerminalStyle {
    std::int16_t fg = -1;
    std::int16_t bg = -1;
    std::uint8_t flags = 0;
    bool operator==(const TerminalStyle&) const = default;
};

// A curses key code and the BIOS pair it stands for.
struct TerminalBinding {
    int code = 0;
    MachineKey key;
};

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

// A code-page-437 symbol the line-drawing set can draw.
struct TerminalSymbol {
    std::uint8_t ch;
    char letter;
};

// A single sequence and its pair.
struct TerminalSequenceKey {
    const char* sequence;
    MachineKey key;
};

// clang-format off
// The code-page-437 byte of each cell as Unicode: 0x01-0x1F and 0x7F as the PC draws them,
// 0x00 and 0xFF as blanks.
constexpr std::uint16_t TERMINAL_GLYPHS[256] = {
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
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 0xC8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 0xD8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 0xE0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 0xE8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x0020,  // 0xF8
};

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

static_assert(sizeof TERMINAL_ASCII == 257);
static_assert(sizeof TERMINAL_LINE_DRAWING == 49);

// The terminal description's strings this file writes; nullptr where the terminal lacks one.
struct TerminalCaps {
    const char* cup = nullptr;  // cursor address
    const char* home = nullptr; // to the top left corner
    const char* cuf1 = nullptr; // one column right
    const char* cuf = nullptr;  // n columns right
    const char* cub1 = nullptr; // one column left
    const char* cub = nullptr;  // n columns left
    const char* cud1 = nullptr; // one row down
    const char* cud = nullptr;  // n rows down
    const char* cuu1 = nullptr; // one row up
    const char* cuu = nullptr;  // n rows up
    const char* hpa = nullptr;  // to a column of the row
    const char* vpa = nullptr;  // to a row, in the same column
    const char* cr = nullptr;   // to the first column
    const char* sc = nullptr;   // cursor saved and restored
    const char* rc = nullptr;
    const char* rep = nullptr;  // a character written n times
    const char* sgr0 = nullptr; // all attributes off
    const char* bold = nullptr;
    const char* blink = nullptr;
    const char* rev = nullptr;
    const char* smul = nullptr;
    const char* smacs = nullptr; // line-drawing set on and off
    const char* rmacs = nullptr;
    const char* setaf = nullptr;
    const char* setab = nullptr;
    const char* op = nullptr;    // default colours
    const char* civis = nullptr; // cursor hidden, normal
    const char* cnorm = nullptr;
    const char* clear = nullptr;
    const char* bel = nullptr;
    bool am = false;   // writing the last column wraps
    bool xenl = false; // … but only at the next character
    bool msgr = false; // moving in a highlight mode is safe
    // The saving and restoring are the DEC ones (ESC 7, ESC 8): they take the attributes and
    // the character set along with the position.
    bool dec_save = false;
    bool rep_usable = false; // rep writes the character, then what follows it
};

// The one terminal record. Shown holds what the terminal displays of the grid; row and col
// where its cursor is (-1: not known), style the attributes it has in effect.
struct TerminalState {
    bool started = false;
    bool lost = false; // reads or writes failed: the terminal is gone
    int in_fd = 0;
    int out_fd = 1;
    SCREEN* screen = nullptr;
    std::FILE* in = nullptr;
    std::FILE* out = nullptr;
    termios saved_modes{};
    bool have_saved_modes = false;
    TerminalCaps caps;
    bool utf8 = false;
    bool colour = false;     // colours may be used
    bool sixteen = false;    // bright foregrounds are colours 8-15, not bold
    char glyph[256][4] = {}; // the bytes that draw each code-page-437 byte
    std::uint8_t glyph_len[256] = {};
    bool glyph_acs[256] = {};  // drawn from the line-drawing set
    TerminalStyle styles[256]; // the style of each attribute in the mode below
    int styles_mode = -1;
    MachineCell shown[MACHINE_ROWS][MACHINE_COLS];
    bool shown_valid = false;
    int row = -1;
    int col = -1;
    TerminalStyle style;
    bool style_known = false;
    bool lf_keeps_column = false; // the output is not post-processed: a line feed only goes down
    // Where the cursor is to stay after the present being written (-1: hidden), and where the
    // terminal saved its cursor during that present, with the style it saved.
    int home_row = -1;
    int home_col = -1;
    bool saved = false;
    int saved_row = -1;
    int saved_col = -1;
    TerminalStyle saved_style;
    bool saved_style_known = false;
    int cursor_on = -1; // -1 not known
    int term_rows = 0;
    int term_cols = 0;
    bool too_small = false;
    bool notice_shown = false;
    TerminalBinding bindings[TERMINAL_MAX_BINDINGS];
    int binding_count = 0;
    int next_private = TERMINAL_PRIVATE_KEYS;
    bool read_ahead = false; // curses may hold input already read from the terminal
    std::string out_buf;
    std::string sgr_pending; // parameters of attribute strings not yet written
};

TerminalState terminal;

// Written by the crash handler, which may use nothing but these and async-signal-safe calls.
char terminal_reset_seq[512];
std::size_t terminal_reset_len = 0;
volatile std::sig_atomic_t terminal_active = 0;
volatile std::sig_atomic_t terminal_resumed = 0;
volatile std::sig_atomic_t terminal_winched = 0;

// ---------------------------------------------------------------------------------------------
// Signals

void terminal_on_shutdown_signal(int sig)
{
    machine_request_shutdown(sig);
}

void terminal_on_resume(int)
{
    terminal_resumed = 1;
}

// The window changed size. The size is taken up at the next wait for a key, which this signal
// also cuts short; a change that comes while the program is busy is not lost either.
void terminal_on_resize(int)
{
    terminal_winched = 1;
}

// A crash: put the terminal back with async-signal-safe calls only, then let the signal do what
// it does by default (the handler was reset on entry).
void terminal_on_crash(int sig)
{
    if (terminal_active) {
        terminal_active = 0;
        ssize_t ignored = ::write(terminal.out_fd, terminal_reset_seq, terminal_reset_len);
        (void)ignored;
        if (terminal.have_saved_modes)
            ::tcsetattr(terminal.in_fd, TCSANOW, &terminal.saved_modes);
    }
    ::raise(sig);
}

void terminal_install_signals()
{
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sa.sa_handler = terminal_on_shutdown_signal;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        ::sigaction(sig, &sa, nullptr);
    sa.sa_handler = terminal_on_resume;
    ::sigaction(SIGCONT, &sa, nullptr);
    sa.sa_handler = terminal_on_resize;
    ::sigaction(SIGWINCH, &sa, nullptr);
    // A write past the file-size limit fails with EFBIG, as a full disk would, instead of
    // ending the program with the terminal left as it was.
    sa.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &sa, nullptr);
    sa.sa_flags = SA_RESETHAND | SA_NODEFER;
    sa.sa_handler = terminal_on_crash;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        ::sigaction(sig, &sa, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Output

long long terminal_now_ms()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int terminal_putc(int c)
{
    terminal.out_buf.push_back(static_cast<char>(c));
    return c;
}

void terminal_put(const char* cap)
{
    if (cap != nullptr)
        tputs(cap, 1, terminal_putc);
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

const char* terminal_cap(const char* name)
{
    char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<char*>(-1) || *s == '\0')
        return nullptr;
    return s;
}

void terminal_read_caps()
{
    TerminalCaps& c = terminal.caps;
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
        terminal_put_attr(tiparm(terminal.caps.setaf, want.fg));
    if (want.bg >= 0 && want.bg != have.bg)
        terminal_put_attr(tiparm(terminal.caps.setab, want.bg));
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

// Decides once how each byte is drawn: as UTF-8 where the locale is UTF-8 and the glyph is one
// cell wide, else from the line-drawing set or as its ASCII stand-in.
void terminal_build_glyphs()
{
    for (int ch = 0; ch < 256; ++ch) {
        std::uint16_t cp = TERMINAL_GLYPHS[ch];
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
    const char* s = cap != nullptr ? tiparm(cap, n) : nullptr;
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
    const char* to_cell = tiparm(caps.cup, row, col);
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

void terminal_forget_screen()
{
    terminal.shown_valid = false;
    terminal.style_known = false;
    terminal.row = terminal.col = -1;
    terminal.saved = false;
    terminal.cursor_on = -1;
}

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

// The request for a larger window, centred on whatever the terminal has.
void terminal_show_notice()
{
    terminal_clear_all();
    int count = static_cast<int>(std::size(TERMINAL_SMALL_TEXT));
    int top = terminal.term_rows / 2 - count / 2;
    for (int i = 0; i < count; ++i) {
        int row = top + i;
        if (row < 0 || row >= terminal.term_rows)
            continue;
        int len = static_cast<int>(std::strlen(TERMINAL_SMALL_TEXT[i]));
        int shown = len < terminal.term_cols ? len : terminal.term_cols;
        int col = (terminal.term_cols - shown) / 2;
        terminal_move(row, col);
        terminal.out_buf.append(TERMINAL_SMALL_TEXT[i], static_cast<std::size_t>(shown));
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
    terminal_show_cursor(visible);
    if (!terminal.out_buf.empty())
        terminal_flush();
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

MachineKey terminal_key_of_code(int code)
{
    for (int i = 0; i < terminal.binding_count; ++i)
        if (terminal.bindings[i].code == code)
            return terminal.bindings[i].key;
    return MachineKey{0, 0}; // an extended key the PC does not have: key code 255
}

// One character of input as the PC would give it; a character code page 437 lacks is an
// unknown extended key.
MachineKey terminal_key_of_char(wint_t wch)
{
    if (wch == 127 || wch == 8)
        return MachineKey{8, 14}; // Backspace, whichever byte the terminal sends
    if (wch < 128)
        return MachineKey{static_cast<std::uint8_t>(wch), TERMINAL_SCANS[wch]};
    for (int ch = 0x80; ch < 0xFF; ++ch)
        if (TERMINAL_GLYPHS[ch] == wch)
            return MachineKey{static_cast<std::uint8_t>(ch), 0};
    return MachineKey{0, 0};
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

// Reads the rest of a control sequence: parameters and intermediates, then its final byte.
void terminal_skip_sequence()
{
    wint_t wch = 0;
    for (int i = 0; i < TERMINAL_SEQUENCE_MAX; ++i) {
        int got = terminal_read_more(TERMINAL_SEQUENCE_MS, &wch);
        if (got == 0)
            return;
        if (got == 2) {
            ungetch(static_cast<int>(wch));
            return;
        }
        if (wch >= 0x40 && wch <= 0x7E)
            return; // the final byte
        if (wch < 0x20 || wch > 0x3F) {
            unget_wch(static_cast<wchar_t>(wch));
            return;
        }
    }
}

// An Esc the curses library did not recognise as the start of a key: alone it is Esc; with a
// character straight after it Alt and that character; with the start of a control sequence an
// unknown key, the sequence read whole so that none of it arrives as stray characters.
MachineKey terminal_after_escape()
{
    wint_t wch = 0;
    int got = terminal_read_more(0, &wch);
    if (got == 0)
        return MachineKey{27, 1};
    if (got == 2) {
        ungetch(static_cast<int>(wch));
        return MachineKey{27, 1};
    }
    if (wch == 27) {
        unget_wch(27); // Esc twice
        return MachineKey{27, 1};
    }
    if (wch == '[' || wch == 'O') {
        wint_t next = 0;
        int more = terminal_read_more(TERMINAL_SEQUENCE_MS, &next);
        if (more == 0)
            return MachineKey{0, terminal_alt_scan(wch)};
        if (more == 2) {
            ungetch(static_cast<int>(next));
            return MachineKey{0, terminal_alt_scan(wch)};
        }
        // ESC [ [ x is the Linux console's F1-F5; otherwise the first byte may already be final.
        if (wch == '[' && next == '[')
            terminal_read_more(TERMINAL_SEQUENCE_MS, &next);
        else if (!(next >= 0x40 && next <= 0x7E))
            terminal_skip_sequence();
        return MachineKey{0, 0};
    }
    return MachineKey{0, terminal_alt_scan(wch)};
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

void terminal_note_size()
{
    terminal.term_rows = getmaxy(stdscr);
    terminal.term_cols = getmaxx(stdscr);
    terminal.too_small = terminal.term_rows < MACHINE_ROWS || terminal.term_cols < MACHINE_COLS;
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

// Waits up to wait_ms for input on the terminal itself; false when none came. Curses is asked
// only once there is something to read (or a signal came): waiting here costs one system call
// a poll, where a timed curses read costs two.
bool terminal_wait_input(int wait_ms)
{
    pollfd pfd{terminal.in_fd, POLLIN, 0};
    int n = ::poll(&pfd, 1, wait_ms);
    return n != 0;
}

// Reads one key within wait_ms: 1 a key, 0 none.
int terminal_next_key(int wait_ms, MachineKey* key)
{
    // Curses may hold characters it has read ahead (the rest of a sequence, a key put back);
    // only when it has none is the wait done on the terminal.
    if (!terminal.read_ahead && wait_ms > 0) {
        if (!terminal_wait_input(wait_ms))
            return 0;
        wait_ms = 0;
    }
    wint_t wch = 0;
    wtimeout(stdscr, wait_ms);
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
        *key = terminal_key_of_code(static_cast<int>(wch));
        return 1;
    }
    *key = wch == 27 ? terminal_after_escape() : terminal_key_of_char(wch);
    return 1;
}

bool terminal_read_key(int wait_ms, MachineKey* key)
{
    if (!terminal.started || terminal.lost)
        return false;
    long long deadline = terminal_now_ms() + (wait_ms > 0 ? wait_ms : 0);
    for (;;) {
        if (machine_shutdown_signal() != 0)
            return false;
        if (terminal_winched) {
            terminal_winched = 0;
            terminal_take_size();
        }
        if (terminal_resumed)
            terminal_present();
        long long left = deadline - terminal_now_ms();
        int slice = left <= 0                  ? 0
                    : left > TERMINAL_SLICE_MS ? TERMINAL_SLICE_MS
                                               : static_cast<int>(left);
        MachineKey got;
        // While the window is too small no key is taken: they are read and dropped.
        if (terminal_next_key(slice, &got) && !terminal.too_small) {
            *key = got;
            return true;
        }
        if (terminal.lost || terminal_now_ms() >= deadline)
            return false;
    }
}

// ---------------------------------------------------------------------------------------------
// The rest of the backend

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

// What the crash handler writes: attributes off, cursor shown, keypad and screen given back.
void terminal_build_reset()
{
    terminal.out_buf.clear();
    terminal_put(terminal.caps.sgr0);
    terminal_put(terminal.caps.cnorm);
    terminal_put(terminal_cap("rmkx"));
    terminal_put(terminal_cap("rmcup"));
    terminal.out_buf += "\r\n";
    std::size_t n = terminal.out_buf.size();
    if (n > sizeof terminal_reset_seq)
        n = sizeof terminal_reset_seq;
    std::memcpy(terminal_reset_seq, terminal.out_buf.data(), n);
    terminal_reset_len = n;
    terminal.out_buf.clear();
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
    terminal_active = 0;
    if (!terminal.lost) {
        // The program's last screen (its cleared screen on a normal end) is what stays where
        // the terminal has no separate screen for full-screen programs.
        terminal_present();
        terminal_put(terminal.caps.sgr0);
        terminal_put(terminal.caps.cnorm);
        terminal_flush();
    }
    endwin();
    delscreen(terminal.screen);
    terminal.screen = nullptr;
    terminal_close_streams();
    if (terminal.have_saved_modes)
        ::tcsetattr(terminal.in_fd, TCSANOW, &terminal.saved_modes);
    terminal.started = false;
}

std::uint32_t terminal_glyph(std::uint8_t ch)
{
    return TERMINAL_GLYPHS[ch];
}
