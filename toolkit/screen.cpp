// Screen and keyboard services over the machine's cell grid, cursor, keyboard and clock.
// The grid plays the text-mode video memory: a cell of (row, col) is the character and
// attribute pair at row * columns + col, and a write past the right edge runs on into the
// next row, as video memory does. Retrace waiting and display blanking have no counterpart on
// a terminal; the backend presents the grid when the program next waits for a key.
// Layer: toolkit. Uses platform/machine.h.
#include "toolkit/screen.h"

#include <cstring>
#include <string>

#include "platform/machine.h"

VideoState g_video;
TimeStamp g_last_stamp;

namespace {

struct ScanTranslation {
    std::uint8_t scan;
    KeyCode code;
};

// clang-format off
// Columns: BIOS scan code, key code. Ends with scan code 0, whose code is the answer for every
// extended key not listed.
constexpr ScanTranslation KEY_TRANSLATIONS[] = {
    {15, KEY_SHIFT_TAB},
    {77, KEY_RIGHT}, {75, KEY_LEFT}, {72, KEY_UP}, {80, KEY_DOWN},
    {71, KEY_HOME}, {79, KEY_END}, {73, KEY_PGUP}, {81, KEY_PGDN},
    {119, KEY_CTRL_HOME}, {117, KEY_CTRL_END},
    {82, KEY_INS}, {83, KEY_DEL},
    {116, KEY_CTRL_RIGHT}, {115, KEY_CTRL_LEFT},
    {59, 210}, {60, 211}, {61, 212}, {62, 213}, {63, 214},
    {64, 215}, {65, 216}, {66, 217}, {67, 218}, {68, 219},
    {84, 220}, {85, 221}, {86, 222}, {87, 223}, {88, 224},
    {89, 225}, {90, 226}, {91, 227}, {92, 228}, {93, 229},
    {94, 230}, {95, 231}, {96, 232}, {97, 233}, {98, 234},
    {99, 235}, {100, 236}, {101, 237}, {102, 238}, {103, 239},
    {104, 240}, {105, 241}, {106, 242}, {107, 243}, {108, 244},
    {109, 245}, {110, 246}, {111, 247}, {112, 248}, {113, 249},
    {0, KEY_OTHER},
};
// clang-format on

constexpr int SCREEN_CELLS = MACHINE_ROWS * MACHINE_COLS;

constexpr int KEY_POLL_TIMED_MS = 10; // a loop that times something looks every hundredth

// What key_poll knows of the loop that calls it: whether its last poll found nothing, whether
// the clock has been read since, when the loop's next timed event falls due (hundredths from
// now, when it has said so), and the screen and cursor as the last poll left them.
struct KeyPollState {
    bool found_nothing = false;
    bool clock_read = false;
    bool wake_given = false;
    std::uint16_t wake_within = 0;
    MachineCell cells[MACHINE_ROWS][MACHINE_COLS];
    std::uint8_t cursor_row = 0;
    std::uint8_t cursor_col = 0;
    std::uint16_t cursor_shape = 0;
};

KeyPollState key_poll_state;

// True when the caller only waits for a key: its last poll found nothing, and since then it has
// neither read the clock nor changed the screen or the cursor.
bool key_poll_idle()
{
    const KeyPollState& s = key_poll_state;
    return s.found_nothing && !s.clock_read && s.cursor_row == g_machine.cursor_row &&
           s.cursor_col == g_machine.cursor_col && s.cursor_shape == g_machine.cursor_shape &&
           std::memcmp(s.cells, g_machine.cells, sizeof s.cells) == 0;
}

// The longest wait of the next poll in milliseconds: until the caller's next event when it has
// said when that falls due (a hundredth at least), until a key comes when it has said that
// nothing is due or only waits for a key, every hundredth for a loop that times something
// without saying when.
int key_poll_wait_ms()
{
    const KeyPollState& s = key_poll_state;
    if (s.wake_given) {
        if (s.wake_within == KEY_POLL_NOTHING_DUE)
            return MACHINE_WAIT_FOREVER;
        int wait = s.wake_within * 10;
        return wait < KEY_POLL_TIMED_MS ? KEY_POLL_TIMED_MS : wait;
    }
    return key_poll_idle() ? MACHINE_WAIT_FOREVER : KEY_POLL_TIMED_MS;
}

void key_poll_note(bool found)
{
    KeyPollState& s = key_poll_state;
    s.found_nothing = !found;
    s.clock_read = false;
    s.wake_given = false;
    std::memcpy(s.cells, g_machine.cells, sizeof s.cells);
    s.cursor_row = g_machine.cursor_row;
    s.cursor_col = g_machine.cursor_col;
    s.cursor_shape = g_machine.cursor_shape;
}

// The cell at a linear offset of the grid, as video memory addresses it.
MachineCell* screen_cell(int offset)
{
    if (offset < 0 || offset >= SCREEN_CELLS)
        return nullptr;
    return &g_machine.cells[offset / MACHINE_COLS][offset % MACHINE_COLS];
}

bool screen_text_mode(int mode)
{
    return mode < 4 || mode == 7;
}

int screen_clamp_row(int row)
{
    return row < 0 ? 0 : row >= MACHINE_ROWS ? MACHINE_ROWS - 1 : row;
}

int screen_clamp_col(int col)
{
    return col < 0 ? 0 : col >= MACHINE_COLS ? MACHINE_COLS - 1 : col;
}

void screen_set_cursor(int row, int col)
{
    g_machine.cursor_row = static_cast<std::uint8_t>(screen_clamp_row(row));
    g_machine.cursor_col = static_cast<std::uint8_t>(screen_clamp_col(col));
}

void screen_fill(int row, int col, int count, std::uint8_t attr)
{
    int offset = row * MACHINE_COLS + col;
    for (int i = 0; i < count; ++i)
        if (MachineCell* cell = screen_cell(offset + i))
            *cell = MachineCell{' ', attr};
}

// The BIOS scroll of an inclusive rectangle: up when up is true, by lines; 0 lines, or as
// many as the rectangle has rows, blanks it.
void screen_scroll(bool up, int lines, int top, int left, int bottom, int right)
{
    top = screen_clamp_row(top);
    bottom = screen_clamp_row(bottom);
    left = screen_clamp_col(left);
    right = screen_clamp_col(right);
    if (top > bottom || left > right)
        return;
    int height = bottom - top + 1;
    if (lines <= 0 || lines > height)
        lines = height;
    MachineCell blank{' ', g_video.fill_attr};
    for (int i = 0; i < height; ++i) {
        int row = up ? top + i : bottom - i;
        int from = up ? row + lines : row - lines;
        bool inside = up ? from <= bottom : from >= top;
        for (int c = left; c <= right; ++c)
            g_machine.cells[row][c] = inside ? g_machine.cells[from][c] : blank;
    }
}

// One character of teletype output at the cursor, keeping the cell's attribute.
void screen_teletype(char ch)
{
    int row = g_machine.cursor_row;
    int col = g_machine.cursor_col;
    switch (ch) {
    case '\a':
        machine_bell();
        return;
    case '\b':
        if (col > 0)
            --col;
        break;
    case '\r':
        col = 0;
        break;
    case '\n':
        ++row;
        break;
    default:
        g_machine.cells[row][col].ch = static_cast<std::uint8_t>(ch);
        ++col;
        break;
    }
    if (col >= MACHINE_COLS) {
        col = 0;
        ++row;
    }
    if (row >= MACHINE_ROWS) {
        screen_scroll(true, 1, 0, 0, MACHINE_ROWS - 1, MACHINE_COLS - 1);
        row = MACHINE_ROWS - 1;
    }
    screen_set_cursor(row, col);
}

} // namespace

void screen_reset()
{
    g_video = VideoState{};
    g_last_stamp = TimeStamp{};
    key_poll_state = KeyPollState{};
}

int screen_mode_query()
{
    g_video.mode = g_machine.mode;
    g_video.columns = MACHINE_COLS;
    g_video.page = 0;
    g_video.fill_attr = g_video.mode >= 4 && g_video.mode != 7 ? 0 : 7;
    g_video.segment = g_video.mode == 7 ? 0xB000 : 0xB800;
    g_video.crt_port = g_video.mode == 7 ? 0x3B4 : 0x3D4;
    return g_video.mode;
}

int screen_mode_set(int mode)
{
    machine_set_mode(mode);
    return screen_mode_query();
}

void cursor_move(int row, int col)
{
    g_video.saved_row = g_machine.cursor_row;
    g_video.saved_col = g_machine.cursor_col;
    screen_set_cursor(row, col);
}

void cursor_back()
{
    screen_set_cursor(g_video.saved_row, g_video.saved_col);
}

void cursor_save_page0()
{
    g_video.page0_row = g_machine.cursor_row;
    g_video.page0_col = g_machine.cursor_col;
}

void cursor_restore_page0()
{
    screen_set_cursor(g_video.page0_row, g_video.page0_col);
}

int cursor_get(int page)
{
    (void)page; // one display page
    return g_machine.cursor_row * 256 + g_machine.cursor_col;
}

void cursor_hide()
{
    if (screen_text_mode(g_video.mode))
        g_machine.cursor_shape = 0x0F00;
}

void cursor_show()
{
    if (g_video.mode == 7)
        g_machine.cursor_shape = 0x0C0D;
    else if (g_video.mode < 4)
        g_machine.cursor_shape = 0x0607;
}

void screen_clear()
{
    screen_scroll(true, 0, 0, 0, g_video.rows - 1, g_video.columns - 1);
}

void line_clear()
{
    line_clear_attr(g_video.fill_attr);
}

void line_clear_attr(int attr)
{
    screen_fill(g_machine.cursor_row, g_machine.cursor_col, g_video.columns - g_machine.cursor_col,
                static_cast<std::uint8_t>(attr));
}

void screen_clear_below()
{
    line_clear();
    if (g_machine.cursor_row < g_video.rows - 1)
        screen_scroll(true, 0, g_machine.cursor_row + 1, 0, g_video.rows - 1, g_video.columns - 1);
}

void rect_scroll_up(int lines, int top, int left, int bottom, int right)
{
    screen_scroll(true, lines, top, left, bottom, right);
}

void rect_scroll_down(int lines, int top, int left, int bottom, int right)
{
    screen_scroll(false, lines, top, left, bottom, right);
}

void tty_put(char ch)
{
    screen_teletype(ch);
}

void stdout_write(const char* text)
{
    for (; *text != '\0'; ++text) {
        if (*text == '\t') {
            do
                screen_teletype(' ');
            while (g_machine.cursor_col % 8 != 0);
        } else if (*text == '\n') {
            // DOS text-mode output: a line feed goes out as CR LF.
            screen_teletype('\r');
            screen_teletype('\n');
        } else {
            screen_teletype(*text);
        }
    }
}

void text_put(int row, int col, int attr, const char* text)
{
    int offset = row * g_video.columns + col;
    int length = 0;
    for (; text[length] != '\0'; ++length)
        if (MachineCell* cell = screen_cell(offset + length))
            *cell = MachineCell{static_cast<std::uint8_t>(text[length]),
                                static_cast<std::uint8_t>(attr)};
    cursor_move(row, col + length);
}

void status_line_put(int row, int col, int attr, const char* text)
{
    std::uint8_t saved = g_video.fill_attr;
    g_video.fill_attr = static_cast<std::uint8_t>(attr);
    cursor_move(row, col);
    line_clear();
    // The limit is 80 - col whatever the column: a negative one lets more than 80 through,
    // so the piece is sized by the text rather than by the screen width.
    int room = 80 - col;
    if (room < 0)
        room = 0;
    std::size_t n = std::strlen(text);
    if (n > static_cast<std::size_t>(room))
        n = static_cast<std::size_t>(room);
    std::string piece(text, n);
    text_put(row, col, attr, piece.c_str());
    g_video.fill_attr = saved;
}

void rect_save(int row, int col, int width, int height, std::uint8_t* dest)
{
    for (int i = 0; i < height; ++i) {
        for (int c = 0; c < width; ++c) {
            MachineCell* cell = screen_cell((row + i) * g_video.columns + col + c);
            *dest++ = cell ? cell->ch : ' ';
            *dest++ = cell ? cell->attr : 0;
        }
    }
}

void rect_restore(int row, int col, int width, int height, const std::uint8_t* src)
{
    for (int i = 0; i < height; ++i) {
        for (int c = 0; c < width; ++c, src += 2)
            if (MachineCell* cell = screen_cell((row + i) * g_video.columns + col + c))
                *cell = MachineCell{src[0], src[1]};
    }
}

KeyCode key_translate(std::uint8_t ch, std::uint8_t scan)
{
    if (ch != 0)
        return ch;
    const ScanTranslation* t = KEY_TRANSLATIONS;
    // The end test comes first, so a scan code of 0 (Ctrl-Break) also gives 255.
    while (t->scan != 0 && t->scan != scan)
        ++t;
    return t->code;
}

KeyCode key_get()
{
    MachineKey key = machine_key_read();
    return key_translate(key.ch, key.scan);
}

bool key_last_was_character()
{
    return g_machine.key.ch != 0;
}

KeyCode key_poll()
{
    // A wait inside the backend keeps polling loops from spinning the processor; a key that
    // arrives ends it at once. A loop that reads the clock or changes the screen between polls
    // (a lit key to release, the blinking Enter key) is woken when it says its next event falls
    // due, or else every hundredth, so that nothing it times comes late; one that only waits
    // for a key sleeps until one comes (the poll then answers with it).
    bool found = machine_key_waiting(key_poll_wait_ms());
    key_poll_note(found);
    return found ? key_get() : KEY_NONE;
}

KeyCode key_poll_now()
{
    if (!machine_key_waiting(0))
        return KEY_NONE;
    return key_get();
}

void key_poll_wake_within(std::uint16_t hundredths)
{
    KeyPollState& s = key_poll_state;
    if (!s.wake_given || hundredths < s.wake_within)
        s.wake_within = hundredths;
    s.wake_given = true;
}

void key_flush()
{
    machine_key_flush();
}

std::uint16_t clock_elapsed(TimeStamp start, TimeStamp now)
{
    if (start.minutes == 0 && start.hundredths == 0)
        return 0;
    std::uint16_t t = now.hundredths;
    if (now.minutes != start.minutes)
        t = static_cast<std::uint16_t>((now.minutes - start.minutes) * 6000 + now.hundredths);
    if (t < start.hundredths)
        return 0;
    return static_cast<std::uint16_t>(t - start.hundredths);
}

std::uint16_t clock_stamp(TimeStamp start)
{
    MachineDateTime now = machine_now();
    TimeStamp stamp;
    stamp.minutes = static_cast<std::uint16_t>(now.hour * 60 + now.minute);
    stamp.hundredths = static_cast<std::uint16_t>(now.second * 100 + now.hundredths);
    g_last_stamp = stamp;
    key_poll_state.clock_read = true;
    return clock_elapsed(start, stamp);
}
