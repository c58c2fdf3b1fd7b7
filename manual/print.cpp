// Printing the manual: the printer field of the -u command, the print loop that writes the file
// line by line in pieces of the page width with page tops, page numbers, line numbers and a
// form feed after every page, Esc to stop, and the readiness check of a parallel printer.
// Layer: manual. Uses toolkit/windows.h, toolkit/fields.h, toolkit/boxes.h, toolkit/screen.h,
// platform/files.h, platform/printer.h, platform/machine.h (the date), help/paths.h.
#include "manual/print.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "help/paths.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "toolkit/boxes.h"
#include "toolkit/fields.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

char g_printer_name[5] = "lpt1";

namespace {

constexpr int PRINT_LINE_SIZE = 512;  // a file line is read 511 characters at a time
constexpr int PRINT_WIDTH_MAX = 4096; // a piece can never be longer than a line expanded
constexpr int PRINT_PIECE_SIZE = PRINT_WIDTH_MAX + 8 + 1; // a tab may carry a piece 7 past
constexpr char PRINT_FORM_FEED = '\f';
constexpr const char* PRINT_FILE_NAME = "VKLM.DOC";

constexpr const char* WEEKDAY_NAMES[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* MONTH_NAMES[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// What one call of print_text_file holds.
struct PrintJob {
    const PrintSettings* settings;
    DosFile* printer = nullptr;
    char name[80] = {};
    char ext[80] = {};
    char date[32] = {};
    int page = 0;        // pages begun, counted from 1
    int line_number = 0; // file lines printed
    int printed = 0;     // printed lines on this page
    bool failed = false; // a write to the printer failed
};

// Set when the student cancels the print in progress with Esc, in the print loop or while the
// printer is being waited for.
bool print_cancelled = false;

// The printer's question while it waits: has the student cancelled? Any key but Esc is dropped,
// as in the print loop. A shutdown request found here stops the wait; the program's next look
// for a key takes it up.
bool print_cancel_asked()
{
    try {
        if (!print_cancelled && key_poll_now() == KEY_ESC)
            print_cancelled = true;
    } catch (const ShutdownRequest&) {
        return true;
    }
    return print_cancelled;
}

// The printer asks print_cancel_asked for as long as one print runs.
struct PrintCancelScope {
    PrintCancelScope()
    {
        print_cancelled = false;
        printer_set_cancel_check(print_cancel_asked);
    }
    ~PrintCancelScope() { printer_set_cancel_check(nullptr); }
    PrintCancelScope(const PrintCancelScope&) = delete;
    PrintCancelScope& operator=(const PrintCancelScope&) = delete;
};

bool print_is_space(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// True when the source from here on holds nothing but white space.
bool print_rest_is_space(const char* source)
{
    for (; *source != '\0'; ++source)
        if (!print_is_space(static_cast<unsigned char>(*source)))
            return false;
    return true;
}

// The date and time in the 24-character form "Thu Jan  1 09:00:00 2026".
void print_date_text(char* dest, std::size_t size)
{
    MachineDateTime now = machine_now();
    int month = now.month >= 1 && now.month <= 12 ? now.month : 1;
    std::chrono::year_month_day day{std::chrono::year{now.year},
                                    std::chrono::month{static_cast<unsigned>(month)},
                                    std::chrono::day{now.day}};
    unsigned weekday = std::chrono::weekday{std::chrono::sys_days{day}}.c_encoding();
    std::snprintf(dest, size, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", WEEKDAY_NAMES[weekday % 7],
                  MONTH_NAMES[month - 1], now.day, now.hour, now.minute, now.second, now.year);
}

// Printing has failed: the message (nullptr: the recorded error) is shown, unless the student
// cancelled, which is all there is to say then.
void print_fail(PrintJob* job, const char* message)
{
    job->failed = true;
    if (!print_cancelled)
        error_box(message);
}

// Writes a text to the printer; the first failure shows the recorded error and stops printing.
void print_write(PrintJob* job, const char* text)
{
    if (dos_write_text(job->printer, text) == 0 || job->failed)
        return;
    print_fail(job, nullptr);
}

// Writes the top of a page for the header mode and starts its count of printed lines.
void print_begin_page(PrintJob* job)
{
    char header[256];
    const PrintSettings& s = *job->settings;
    header[0] = '\0';
    if (s.header == 'Y' && s.page_numbers == 'Y')
        std::snprintf(header, sizeof header, "\n%8s%4s  %26s%20sPage %4d\n\n", job->name, job->ext,
                      job->date, " ", ++job->page);
    else if (s.header == 'Y')
        std::snprintf(header, sizeof header, "\n%8s%4s  %26s\n\n", job->name, job->ext, job->date);
    else if (s.header != 'X')
        std::snprintf(header, sizeof header, "\n\n\n\n");
    if (header[0] != '\0')
        print_write(job, header);
    job->printed = 0;
}

// Prints one file line: its first piece, numbered or not, then its continuation pieces.
void print_line(PrintJob* job, const char* line, int width)
{
    char piece[PRINT_PIECE_SIZE];
    char out[PRINT_PIECE_SIZE + 16];
    int used = cut_print_piece(line, piece, width);
    ++job->line_number;
    if (job->settings->line_numbers == 'Y')
        std::snprintf(out, sizeof out, "%4d: %s\n", job->line_number, piece);
    else
        std::snprintf(out, sizeof out, "%s\n", piece);
    print_write(job, out);
    int printed = 1;
    while (used > 0 && !job->failed) {
        line += used;
        used = cut_print_piece(line, piece, width);
        std::snprintf(out, sizeof out, "      %s\n", piece);
        print_write(job, out);
        ++printed;
    }
    job->printed += printed;
}

enum class PrintEnd { END_OF_FILE, ESCAPE, FAILED };

// The print loop: every line of the file, a new page whenever one is full.
PrintEnd print_lines(PrintJob* job, DosFile* file)
{
    char line[PRINT_LINE_SIZE];
    const PrintSettings& s = *job->settings;
    int width =
        s.page_width < 1 ? 1 : (s.page_width > PRINT_WIDTH_MAX ? PRINT_WIDTH_MAX : s.page_width);
    print_begin_page(job);
    for (;;) {
        if (print_cancelled || key_poll_now() == KEY_ESC) {
            print_cancelled = true;
            return PrintEnd::ESCAPE;
        }
        if (job->failed)
            return PrintEnd::FAILED;
        if (dos_read_line(file, line, sizeof line) == 0)
            return PrintEnd::END_OF_FILE;
        if (job->printed >= s.lines_per_page) {
            char form_feed[2] = {PRINT_FORM_FEED, '\0'};
            print_write(job, form_feed);
            print_begin_page(job);
        }
        print_line(job, line, width);
    }
}

} // namespace

void print_reset()
{
    std::strcpy(g_printer_name, "lpt1");
}

int cut_print_piece(const char* source, char* dest, int width)
{
    int produced = 0;
    const char* p = source;
    while (produced < width && *p != '\0') {
        unsigned char c = static_cast<unsigned char>(*p++);
        if (c == '\t') {
            do
                dest[produced++] = ' ';
            while (produced % 8 != 0);
        } else if ((c >= 32 && c <= 126) || c == '\f') {
            dest[produced++] = static_cast<char>(c);
        } else if (print_is_space(c)) {
            dest[produced++] = ' ';
        } else {
            dest[produced++] = '.';
        }
        // Trailing white space ends the piece after its first character.
        if (print_is_space(c) && print_rest_is_space(p)) {
            p += std::strlen(p);
            break;
        }
    }
    dest[produced] = '\0';
    return *p != '\0' ? static_cast<int>(p - source) : 0;
}

const char* printer_fault_message(std::uint8_t status)
{
    if ((status & (PRINTER_TIME_OUT | PRINTER_IO_ERROR | PRINTER_OUT_OF_PAPER)) == 0)
        return nullptr;
    return (status & PRINTER_OUT_OF_PAPER) != 0 ? "Printer is out of paper"
                                                : "Printer is not ready";
}

int check_printer_ready()
{
    int port;
    if (::strcasecmp(g_printer_name, "lpt1") == 0)
        port = 0;
    else if (::strcasecmp(g_printer_name, "lpt2") == 0)
        port = 1;
    else
        return 1;
    for (;;) {
        const char* fault = printer_fault_message(printer_status(port));
        if (fault == nullptr)
            return 1;
        win_open("PRERR01");
        win_puts("PRERR01", "");
        win_center("PRERR01", fault);
        win_center("PRERR01", "Press Enter when ready, or ESC to cancel");
        KeyCode key = KEY_NONE;
        while (key == KEY_NONE)
            key = key_poll();
        win_close("PRERR01");
        if (key == KEY_ESC)
            return 0;
    }
}

namespace {

// The print of an open file once the printer is ready: the job from its first page to the
// verdict. The printer is closed here (job->printer is cleared then); the file is the caller's.
int print_job(const char* file_name, PrintJob* job, DosFile* file)
{
    char message[128];
    if (check_printer_ready() == 0)
        return -1;
    PrintCancelScope cancel_scope;
    job->printer = dos_open_device(g_printer_name);
    if (job->printer == nullptr) {
        // The host may have no such device at all: say so rather than end in silence.
        std::snprintf(message, sizeof message, "Unable to open %s;print canceled", g_printer_name);
        error_box(message);
        return -1;
    }
    split_path(file_name, nullptr, nullptr, job->name, job->ext);
    print_date_text(job->date, sizeof job->date);
    win_open("PRINT04");
    win_center("PRINT04", "Printing...press Esc to abort");

    PrintEnd end = print_lines(job, file);
    char form_feed[2] = {PRINT_FORM_FEED, '\0'};
    if (end != PrintEnd::ESCAPE)
        print_write(job, form_feed);
    if (end == PrintEnd::ESCAPE) {
        error_box("Printing canceled");
        std::snprintf(message, sizeof message, "Print canceled by operator\n%c", PRINT_FORM_FEED);
        print_write(job, message);
    }
    // Output waits in buffers (and a spooler gives its verdict only when it ends), so the
    // device is flushed and closed before success is claimed.
    if (!job->failed && dos_flush(job->printer) != 0)
        print_fail(job, nullptr);
    int closed = dos_close(job->printer);
    job->printer = nullptr;
    if (closed != 0 && !job->failed) {
        std::snprintf(message, sizeof message, "Printing failed on %s", g_printer_name);
        print_fail(job, message);
    }
    // Esc may also come while the last of the job waits for the printer.
    if (print_cancelled && end != PrintEnd::ESCAPE)
        error_box("Printing canceled");
    else if (end == PrintEnd::END_OF_FILE && !job->failed)
        notice_done("Printing ");
    win_close("PRINT04");
    return 0;
}

} // namespace

int print_text_file(const char* file_name, const PrintSettings& settings)
{
    DosFile* file = dos_open_data(file_name, DosMode::READ_TEXT);
    if (file == nullptr) {
        char message[128];
        std::snprintf(message, sizeof message, "Unable to locate %s;print canceled", file_name);
        error_box(message);
        return -1;
    }
    PrintJob job{&settings};
    int result = -1;
    try {
        result = print_job(file_name, &job, file);
    } catch (const ShutdownRequest&) {
        // The program is asked to end while it prints: what is open is given back on the way
        // out (a spooler's stream, with a request pending, ends the spooler at once).
        dos_close(job.printer);
        dos_close(file);
        throw;
    }
    dos_close(file);
    return result;
}

int print_manual()
{
    win_open("MANUAL01");
    win_puts("MANUAL01", "");
    win_center("MANUAL01", "Select printer name from list in window");
    win_center("MANUAL01", "Make sure printer is connected");
    win_center("MANUAL01", "turned on, and on-line");
    field_define_prompted("MANUAL01", 5, 16, "Printer Port  ", g_printer_name, 4, "KL.PPORT",
                          PRINTER_CHOICES);
    if (fields_run() == FIELD_CANCEL) {
        win_close("ALL");
        return -1;
    }
    PrintSettings settings; // the command-line print: no header, 30000 lines a page, width 75
    print_text_file(PRINT_FILE_NAME, settings);
    win_close("ALL");
    return 0;
}
