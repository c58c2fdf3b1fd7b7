// What the four files of the terminal backend share: the one terminal record, the style of a
// cell, the key bindings, the description's strings, and the operations one file offers the
// others. Private to platform/terminal_*.cpp; nothing else includes it (curses macros live here).
// Layer: platform. Uses platform/machine.h, ncursesw and terminfo.
#pragma once

#include <csignal>
#include <cstdint>
#include <string>
#include <termios.h>

#include "platform/machine.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
// The terminfo header defines a macro for every capability name (lines, columns, bell, tab …):
// no identifier of the backend may use one of those names.
#include <term.h>

constexpr int TERMINAL_PRIVATE_KEYS = 0x6000; // codes for the sequences the backend binds itself
constexpr int TERMINAL_MAX_BINDINGS = 512;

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
    // Extended capabilities: the cursor style (the DEC one, a number) and the user's own back.
    const char* ss = nullptr;
    const char* se = nullptr;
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
    int cursor_on = -1;    // -1 not known
    int cursor_style = -1; // the style last written with ss (-1: none, or not known)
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
    sigset_t wake_signals{}; // the signals that end a wait for a key (terminal_wake_signals)
};

extern TerminalState terminal;

// The code-page-437 byte of each cell as Unicode.
std::uint32_t terminal_unicode(std::uint8_t ch);

// Written by the signal handlers and read by the crash handler, which may use nothing but
// these and async-signal-safe calls.
extern char terminal_reset_seq[512];
extern std::size_t terminal_reset_len;
extern volatile std::sig_atomic_t terminal_active;
extern volatile std::sig_atomic_t terminal_resumed;
extern volatile std::sig_atomic_t terminal_winched;

// terminal_signals.cpp
// Adds every signal that asks the program to end to set.
void terminal_add_end_signals(sigset_t* set);
void terminal_install_signals();
// Puts the terminal back with async-signal-safe calls only, once, and without waiting on a
// terminal that is not read: the prepared reset, then the saved modes.
void terminal_reset_now();
// What the crash handler writes: attributes off, cursor shown in the user's own style, keypad and
// screen given back.
void terminal_build_reset();

// terminal_setup.cpp
const char* terminal_cap(const char* name);

// terminal_keys.cpp
void terminal_bind_keys();
void terminal_note_size();
// The signals that end a wait for a key: every request to end, a resume and a new size.
sigset_t terminal_wake_signals();
bool terminal_read_key(int wait_ms, MachineKey* key);

// terminal_output.cpp
void terminal_put(const char* cap);
// Gives the cursor the user's own style back, where the terminal can style it.
void terminal_put_user_cursor();
// Writes what was gathered; a terminal that cannot be written to any more is lost.
void terminal_flush();
// The terminal is gone: the program is asked to end as if it had been hung up.
void terminal_lose();
// Forgets the strings worked out from the description, before another is read.
void terminal_forget_worked_out();
// Decides once how each byte is drawn.
void terminal_build_glyphs();
void terminal_forget_screen();
void terminal_present();
