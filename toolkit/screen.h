// Screen and keyboard services: video mode, hardware cursor, clearing and scrolling
// rectangles, text written straight into the cell grid, saving and restoring rectangles, key
// codes, type-ahead, the DOS standard output at the cursor, and the DOS clock for timing.
// Layer: toolkit. Uses platform/machine.h only.
#pragma once

#include <cstdint>

using KeyCode = std::uint8_t;

constexpr KeyCode KEY_NONE = 0;
constexpr KeyCode KEY_BACKSPACE = 8;
constexpr KeyCode KEY_TAB = 9;
constexpr KeyCode KEY_ENTER = 13;
constexpr KeyCode KEY_SHIFT_TAB = 25;
constexpr KeyCode KEY_ESC = 27;
constexpr KeyCode KEY_RIGHT = 28;
constexpr KeyCode KEY_LEFT = 29;
constexpr KeyCode KEY_UP = 30;
constexpr KeyCode KEY_DOWN = 31;
constexpr KeyCode KEY_SPACE = 32;
constexpr KeyCode KEY_HOME = 200;
constexpr KeyCode KEY_END = 201;
constexpr KeyCode KEY_PGUP = 202;
constexpr KeyCode KEY_PGDN = 203;
constexpr KeyCode KEY_CTRL_HOME = 204;
constexpr KeyCode KEY_CTRL_END = 205;
constexpr KeyCode KEY_INS = 206;
constexpr KeyCode KEY_DEL = 207;
constexpr KeyCode KEY_CTRL_RIGHT = 208;
constexpr KeyCode KEY_CTRL_LEFT = 209;
constexpr KeyCode KEY_F1 = 210; // help
constexpr KeyCode KEY_F2 = 211; // accept
constexpr KeyCode KEY_F3 = 212; // the student's options, where a screen offers them
constexpr KeyCode KEY_F4 = 213; // a picture of the keyboard, where a window offers one
constexpr KeyCode KEY_F10 = 219;
constexpr KeyCode KEY_SHIFT_F1 = 220;
constexpr KeyCode KEY_CTRL_F1 = 230;
constexpr KeyCode KEY_ALT_F1 = 240;
constexpr KeyCode KEY_OTHER = 255;

// The current text mode and the services' own settings.
struct VideoState {
    std::uint16_t columns = 80;
    std::uint16_t rows = 25; // fixed, never read from the BIOS
    std::uint8_t mode = 3;
    std::uint8_t page = 0;
    std::uint8_t fill_attr = 7; // the scroll attribute of every clear and scroll
    std::uint8_t saved_row = 0; // the cursor before the last cursor_move
    std::uint8_t saved_col = 0;
    std::uint8_t page0_row = 0; // the cursor_save_page0 slot
    std::uint8_t page0_col = 0;
    std::uint16_t segment = 0;  // 0xB000 in mode 7, else 0xB800 (unset until the first query)
    std::uint16_t crt_port = 0; // 0x3B4 in mode 7, else 0x3D4
};

// A time of day: minutes since midnight and hundredths within the minute; (0, 0) = none.
struct TimeStamp {
    std::uint16_t minutes = 0;
    std::uint16_t hundredths = 0;
};

extern VideoState g_video;
extern TimeStamp g_last_stamp; // the stamp the last clock_stamp read

// Puts the video state and the last stamp back to their start values.
void screen_reset();

// Reads mode, columns and page into the video state; returns the mode.
int screen_mode_query();
// Sets the mode and returns the mode the query reports afterwards.
int screen_mode_set(int mode);

// Saves the cursor position, then moves the cursor to (row, col).
void cursor_move(int row, int col);
// Moves the cursor back to the position saved by the last cursor_move.
void cursor_back();
void cursor_save_page0();
void cursor_restore_page0();
// The cursor of a page as row * 256 + column.
int cursor_get(int page);
void cursor_hide();
void cursor_show();

// Clears the whole screen with the fill attribute.
void screen_clear();
// Blanks from the cursor to the end of its row with the fill attribute; the cursor stays.
void line_clear();
// Blanks from the cursor to the end of its row with attr; the cursor stays.
void line_clear_attr(int attr);
// line_clear, then clears every row below the cursor's row.
void screen_clear_below();
// Scrolls the inclusive rectangle up (or down) by lines; 0 lines clears it.
void rect_scroll_up(int lines, int top, int left, int bottom, int right);
void rect_scroll_down(int lines, int top, int left, int bottom, int right);

// Teletype output of one character at the cursor (7 rings the bell).
void tty_put(char ch);
// The DOS standard output at the cursor: tabs to multiples of 8, CR, LF, wrap and scroll;
// written characters keep the attributes already on the screen.
void stdout_write(const char* text);
// Writes text into the grid from (row, col), one cell per character in attr, then moves the
// cursor just after it. Cells past the last column continue on the next row; past the last
// cell of the screen nothing is written.
void text_put(int row, int col, int attr, const char* text);
// Clears from (row, col) to the end of the row in attr and writes at most 80 - col characters.
void status_line_put(int row, int col, int attr, const char* text);

// Copies height rows of width cells from (row, col) into dest (two bytes a cell).
void rect_save(int row, int col, int width, int height, std::uint8_t* dest);
// Copies the cells back from src.
void rect_restore(int row, int col, int width, int height, const std::uint8_t* src);

// The key code of a BIOS (character, scan code) pair.
KeyCode key_translate(std::uint8_t ch, std::uint8_t scan);
// Waits for a key and returns its code.
KeyCode key_get();
// True when the key read last came as a character byte, not as an extended key: code 255 is
// then a character the program lacks (or 0xFF itself), not a key it does not know.
bool key_last_was_character();
// The code of a waiting key, consumed, or 0 when none came. It waits a hundredth for one, or
// until the caller's next event (key_poll_wake_within); a loop that has done nothing since its
// last empty poll (no clock read, the screen and cursor as they were) waits until a key comes.
KeyCode key_poll();
// The same at once, without the wait: for loops with work of their own between two looks.
KeyCode key_poll_now();
// Tells the next key_poll that nothing the caller times falls due for this many hundredths, so
// that it may wait that long for a key instead of looking every hundredth (KEY_POLL_NOTHING_DUE:
// until a key comes). The smallest of the calls since the last poll counts; that poll forgets it.
void key_poll_wake_within(std::uint16_t hundredths);
// What to tell key_poll when nothing the caller times is waiting at all.
constexpr std::uint16_t KEY_POLL_NOTHING_DUE = 0xFFFF;
// Discards all type-ahead.
void key_flush();

// Reads the clock into the last stamp and returns the hundredths since start (16 bits);
// 0 when start is (0, 0).
std::uint16_t clock_stamp(TimeStamp start);
// The elapsed-time arithmetic of clock_stamp, given the time now.
std::uint16_t clock_elapsed(TimeStamp start, TimeStamp now);
