// The text file viewer: a file of any length shown in a named window, scrolled by line and page
// and sideways. Only a stretch of whole lines is held in memory; the stretch slides forward or
// backward through the file as the student scrolls past its ends.
// Layer: manual. Uses toolkit/windows.h, toolkit/screen.h, toolkit/boxes.h, platform/files.h,
// platform/machine.h (free memory).
//
// The viewer's memory is one block sized from the free memory: a leading NUL byte, the text
// area of 4n bytes, one spare byte, and the display line of n bytes. The text area holds the
// lines of the stretch in file order, each stored as its characters, a line feed and a NUL; the
// CR of a CR LF line end is dropped. After the last stored line comes an empty line (a single
// NUL), then 0xFF when the stretch reaches the end of the file or another NUL when it goes on.
// Every stored line has at least one byte before its NUL, so a NUL at the start of a line is
// the end line, and the leading NUL byte stops a backward scan at the start of the area.
//
// Stored lines do not map byte for byte onto the file (bare line feeds, dropped CRs, long lines
// cut), so the viewer keeps the file positions it has really read: the position of the first
// stored line and the position just after the last one. Where a slide needs the position of a
// line inside the stretch it reads the file again from the stretch's start, and a slide
// backward walks the file backward line by line, so lines are neither lost nor doubled whatever
// the line ends. A line longer than the viewer's line limit keeps its first characters (far
// more than a window row shows) and the rest of it is skipped; the limit is chosen so that a
// whole page of such lines always fits in half the text area, which the sliding relies on.
#include "manual/viewer.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/machine.h"
#include "toolkit/boxes.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

constexpr long VIEW_MEMORY_CAP = 30000;    // the viewer never takes more
constexpr long VIEW_MEMORY_KEPT = 4000;    // left to the rest of the program when memory is short
constexpr long VIEW_MEMORY_MINIMUM = 8000; // below this the viewer refuses to start
constexpr int VIEW_NONE = -1;              // no line
constexpr int VIEW_TAB_WIDTH = 8;
constexpr std::uint8_t VIEW_RULE_CHAR = 196; // a form-feed line shows as a rule of these
constexpr std::uint8_t VIEW_FILE_ENDS = 0xFF;

constexpr const char VIEW_FOOTER[] = " Use \x18 \x19 \x1A \x1B  -  PgDn PgUp  -  ESC to Exit";
static_assert(sizeof VIEW_FOOTER - 1 == 42);

// The state of one viewing; offsets are positions in the text area.
struct ViewState {
    const char* window = nullptr;
    DosFile* file = nullptr;
    char* block = nullptr;   // leading NUL, text area, spare byte, display line
    char* text = nullptr;    // the text area
    char* display = nullptr; // the display line; between drawings also the read buffer
    int n = 0;
    int area = 0;       // 4n
    int limit = 0;      // characters kept of a line
    long start_pos = 0; // file position of text[0]
    long end_pos = 0;   // file position just after the last stored line
    int end = 0;        // offset of the empty end line
    int top = 0;        // first line on the screen
    int bottom = 0;     // last line on the screen
    int rows_shown = 0; // rows the last full drawing filled
    int offset = 0;     // 0 or a negative multiple of 8: leading characters hidden
    int height = 0;     // the window's interior
    int width = 0;
};

// Frees the memory and closes the file however the viewing ends (a shutdown request unwinds
// through the key loop).
struct ViewResources {
    ViewState* state;
    ~ViewResources()
    {
        if (state->block != nullptr)
            machine_free(state->block);
        if (state->file != nullptr)
            dos_close(state->file);
    }
};

int view_min(int a, int b)
{
    return a < b ? a : b;
}

// Reads the next line of the file from its current position into buf (room for limit + 2
// bytes) in its stored form: at most limit characters, the line feed, a NUL. Adds the bytes
// taken from the file to *consumed. Returns the stored length without the NUL, 0 at the end
// of the file (a read error also ends the file here).
int view_read_line(DosFile* file, char* buf, int limit, long* consumed)
{
    int got = dos_read_line(file, buf, limit + 2);
    if (got <= 0)
        return 0;
    *consumed += got;
    int len = got;
    if (buf[got - 1] == '\n') {
        if (got >= 2 && buf[got - 2] == '\r') {
            buf[got - 2] = '\n';
            len = got - 1;
        }
    } else if (got == limit + 1) {
        // Longer than the limit: keep the first characters, skip the rest of the line.
        len = limit;
        buf[len++] = '\n';
        for (int c = dos_read_char(file); c >= 0; c = dos_read_char(file)) {
            ++*consumed;
            if (c == '\n')
                break;
        }
    }
    // A NUL inside a line would end it early in the text area; it shows as a blank.
    for (int i = 0; i < len; ++i)
        if (buf[i] == '\0')
            buf[i] = ' ';
    buf[len] = '\0';
    return len;
}

// Loads lines from file position pos into the text area from offset dest until the area is
// full or the file ends, then writes the end marks. Returns the bytes of lines stored.
int load_lines(ViewState* s, long pos, int dest)
{
    s->end_pos = pos;
    bool file_ended = true;
    int p = dest;
    if (dos_seek(s->file, pos) == 0) {
        for (;;) {
            long consumed = 0;
            int len = view_read_line(s->file, s->display, s->limit, &consumed);
            if (len == 0)
                break;
            // The line, its NUL and the two end marks must fit (the last mark may take the
            // spare byte); a line that does not fit is read again after the next slide.
            if (p + len + 1 > s->area - 1) {
                file_ended = false;
                break;
            }
            std::memcpy(s->text + p, s->display, static_cast<std::size_t>(len) + 1);
            p += len + 1;
            s->end_pos += consumed;
        }
    }
    s->text[p] = '\0';
    s->text[p + 1] = static_cast<char>(file_ended ? VIEW_FILE_ENDS : 0);
    s->end = p;
    return p - dest;
}

// The start of the stored line that holds offset o.
int view_line_start(const ViewState* s, int o)
{
    while (o > 0 && s->text[o - 1] != '\0')
        --o;
    return o;
}

// The offset just after the NUL of the line at o.
int view_line_after(const ViewState* s, int o)
{
    return o + static_cast<int>(std::strlen(s->text + o)) + 1;
}

bool view_has_line(const ViewState* s, int o)
{
    return o >= 0 && s->text[o] != '\0';
}

bool view_at_file_start(const ViewState* s, int line)
{
    return line == 0 && s->start_pos == 0;
}

// The file position of the stored line at k: the lines before it are read again from the
// start of the stretch.
long view_file_position(ViewState* s, int k)
{
    int lines = 0;
    for (int i = 0; i < k; ++i)
        if (s->text[i] == '\0')
            ++lines;
    long consumed = 0;
    if (lines > 0 && dos_seek(s->file, s->start_pos) == 0)
        for (int i = 0; i < lines; ++i)
            if (view_read_line(s->file, s->display, s->limit, &consumed) == 0)
                break;
    return s->start_pos + consumed;
}

// Slides the stretch forward: keeps from the line before the middle of the area (never past
// the top line) and loads after it. Returns the first newly loaded line, or none.
int view_slide_forward(ViewState* s)
{
    int k = s->end;
    if (s->end > 2 * s->n) {
        int middle = view_line_start(s, 2 * s->n);
        k = middle == 0 ? 0 : view_line_start(s, middle - 1);
    }
    k = view_min(k, s->top);
    long k_pos = view_file_position(s, k);
    int old_end = s->end - k;
    std::memmove(s->text, s->text + k, static_cast<std::size_t>(s->end - k));
    s->start_pos = k_pos;
    s->top -= k;
    s->bottom -= k;
    load_lines(s, s->end_pos, old_end);
    return view_has_line(s, old_end) ? old_end : VIEW_NONE;
}

// The line following the line at `line`, or none at the end of the file; may slide the
// stretch forward, correcting the top and bottom line.
int next_line(ViewState* s, int line)
{
    int p = view_line_after(s, line);
    if (view_has_line(s, p))
        return p;
    if (static_cast<std::uint8_t>(s->text[p + 1]) == VIEW_FILE_ENDS)
        return VIEW_NONE;
    return view_slide_forward(s);
}

// Reads file bytes backward for the backward slide, a window of the display line at a time.
struct ViewBackReader {
    ViewState* s;
    long first = 0; // file position of display[0]
    long last = 0;  // one past the bytes held
};

int view_back_byte(ViewBackReader* r, long pos)
{
    if (pos < r->first || pos >= r->last) {
        long from = pos + 1 - r->s->n;
        r->first = from < 0 ? 0 : from;
        r->last = r->first;
        if (dos_seek(r->s->file, r->first) == 0)
            r->last += static_cast<long>(
                dos_read(r->s->file, r->s->display, static_cast<std::size_t>(pos + 1 - r->first)));
        if (pos >= r->last)
            return -1;
    }
    return static_cast<unsigned char>(r->s->display[pos - r->first]);
}

// The file position where the stretch may begin so that the lines before old_start take at
// most room bytes of the text area; *stored gets the bytes they take. At least one line.
long view_walk_back(ViewState* s, long old_start, int room, int* stored)
{
    ViewBackReader reader{s};
    long q = old_start;
    *stored = 0;
    while (q > 0) {
        long e = q - 1; // the line feed that ends the line before q
        int lf = view_back_byte(&reader, e) == '\n' ? 1 : 0;
        int cr = lf && e > 0 && view_back_byte(&reader, e - 1) == '\r' ? 1 : 0;
        long start = e;
        while (start > 0 && view_back_byte(&reader, start - 1) != '\n')
            --start;
        long chars = q - start - lf - cr;
        int size = (chars < s->limit ? static_cast<int>(chars) : s->limit) + lf + 1;
        if (*stored > 0 && *stored + size > room)
            break;
        *stored += size;
        q = start;
    }
    return q;
}

// Slides the stretch backward: reloads it from an earlier line start so that up to 2n bytes of
// earlier lines come before the old first line, keeping the screen's lines. Returns the line
// before the old first line.
int view_slide_backward(ViewState* s, int line)
{
    int keep = view_line_after(s, view_has_line(s, s->bottom) ? s->bottom : s->top);
    int room = view_min(2 * s->n, s->area - 1 - keep);
    int moved = 0;
    long new_start = view_walk_back(s, s->start_pos, room, &moved);
    if (moved == 0)
        return line;
    s->start_pos = new_start;
    load_lines(s, new_start, 0);
    // The lines from the old first line on are stored exactly as before, moved by `moved`.
    s->top = view_min(s->top + moved, s->end);
    s->bottom = view_min(s->bottom + moved, s->end);
    line = view_min(line + moved, s->end);
    return line == 0 ? 0 : view_line_start(s, line - 1);
}

// The line before the line at `line`, or that line itself at the top of the file; may slide
// the stretch backward, correcting the top and bottom line.
int previous_line(ViewState* s, int line)
{
    if (line > 0)
        return view_line_start(s, line - 1);
    if (s->start_pos == 0)
        return line;
    return view_slide_backward(s, line);
}

bool view_is_rule(const char* line)
{
    return line[0] == '\f' && (line[1] == '\0' || (line[1] == '\n' && line[2] == '\0'));
}

// Builds the display line of the stored line at `line`: a rule for a form-feed line, else the
// line with its tabs expanded.
const char* view_build_row(ViewState* s, int line)
{
    const char* src = s->text + line;
    if (view_is_rule(src)) {
        int w = view_min(s->width, s->n - 1);
        std::memset(s->display, VIEW_RULE_CHAR, static_cast<std::size_t>(w));
        s->display[w] = '\0';
    } else {
        expand_tabs(s->display, src, VIEW_TAB_WIDTH, s->n);
    }
    return s->display;
}

// Draws the page from the top line; returns the rows written.
int draw_page(ViewState* s)
{
    win_clear(s->window);
    int row = 0;
    int line = s->top;
    while (view_has_line(s, line) && row < s->height) {
        win_print_at(s->window, row, s->offset, view_build_row(s, line));
        s->bottom = line;
        line = next_line(s, line);
        ++row;
    }
    return row;
}

void view_up(ViewState* s)
{
    if (view_at_file_start(s, s->top) || !view_has_line(s, s->top))
        return;
    s->top = previous_line(s, s->top);
    if (s->rows_shown == s->height)
        s->bottom = previous_line(s, s->bottom);
    else
        ++s->rows_shown;
    win_scroll_print_top(s->window, s->offset, view_build_row(s, s->top));
}

void view_down(ViewState* s)
{
    if (!view_has_line(s, s->bottom))
        return;
    int next = next_line(s, s->bottom);
    if (next == VIEW_NONE)
        return;
    s->bottom = next;
    s->top = next_line(s, s->top);
    win_scroll_print_bottom(s->window, s->offset, view_build_row(s, s->bottom));
}

void view_page_up(ViewState* s)
{
    // The bottom line is drawn afresh; keeping it at the top keeps every slide's lines valid.
    s->bottom = s->top;
    for (int i = 0; i < s->height - 1 && !view_at_file_start(s, s->top); ++i)
        s->top = previous_line(s, s->top);
    s->rows_shown = draw_page(s);
}

// The longest line kept: a page of such lines plus two more fits the text area, and a line
// fits the display line and a quarter of the area.
int view_line_limit(int n, int height)
{
    int h = height < 1 ? 1 : height;
    int limit = (4 * n - 1) / (h + 2) - 2;
    limit = view_min(limit, n / 2 - 2);
    limit = view_min(limit, n - 3);
    return limit < 1 ? 1 : limit;
}

void view_key_loop(ViewState* s)
{
    for (;;) {
        switch (key_poll()) {
        case KEY_ESC:
            return;
        case KEY_UP:
            view_up(s);
            break;
        case KEY_DOWN:
            view_down(s);
            break;
        case KEY_PGUP:
            view_page_up(s);
            break;
        case KEY_PGDN:
            s->top = s->bottom;
            s->rows_shown = draw_page(s);
            break;
        case KEY_RIGHT:
            if (s->offset > -32760) // far beyond any row: the rows are blank long before
                s->offset -= 8;
            s->rows_shown = draw_page(s);
            break;
        case KEY_LEFT:
            s->offset = s->offset + 8 > 0 ? 0 : s->offset + 8;
            s->rows_shown = draw_page(s);
            break;
        default:
            break;
        }
    }
}

} // namespace

int view_buffer_unit(long free_memory)
{
    long avail = free_memory < VIEW_MEMORY_CAP ? free_memory : VIEW_MEMORY_CAP;
    if (avail < VIEW_MEMORY_MINIMUM)
        return 0;
    long size = avail == VIEW_MEMORY_CAP ? VIEW_MEMORY_CAP : avail - VIEW_MEMORY_KEPT;
    return static_cast<int>((size - 1) / 5);
}

void expand_tabs(char* dest, const char* src, int tab_width, int room)
{
    if (room <= 0)
        return;
    int width = tab_width < 1 ? 1 : tab_width;
    int produced = 0;
    for (; *src != '\0' && produced < room - 1; ++src) {
        if (*src != '\t') {
            dest[produced++] = *src;
            continue;
        }
        do
            dest[produced++] = ' ';
        while (produced < room - 1 && produced % width != 0);
    }
    dest[produced] = '\0';
}

int view_text_file(const char* window, const char* file_name)
{
    char message[128];
    ViewState state;
    ViewResources resources{&state};
    state.window = window;
    const WindowDef* def = win_find(window);
    if (def == nullptr)
        return -1;
    state.file = dos_open_data(file_name, DosMode::READ_BINARY);
    if (state.file == nullptr) {
        std::snprintf(message, sizeof message, "Unable to locate %s", file_name);
        error_box(message);
        return -1;
    }
    state.n = view_buffer_unit(machine_free_memory());
    if (state.n > 0) {
        std::size_t bytes =
            1 + 4 * static_cast<std::size_t>(state.n) + 1 + static_cast<std::size_t>(state.n);
        state.block = static_cast<char*>(machine_alloc(bytes));
    }
    if (state.block == nullptr) {
        error_box("Not enough memory to load file");
        return -1;
    }
    state.area = 4 * state.n;
    state.block[0] = '\0';
    state.text = state.block + 1;
    state.display = state.text + state.area + 1;
    state.height = def->height;
    state.width = def->width;
    state.limit = view_line_limit(state.n, state.height);

    win_open(window);
    win_footer(window, VIEW_FOOTER);
    load_lines(&state, 0, 0);
    state.rows_shown = draw_page(&state);
    win_goto(window, 0, 0);
    view_key_loop(&state);
    win_close(window);
    return 0;
}
