// Message boxes: the error box in "ERROR", with a bell, the notice box in "MSG02", and the
// notice of up to four lines in "ERROR" that announces the end of the course. All three
// close after five seconds or at a key. The error box also tells what the lower layers
// recorded about the last failure, the pending critical-error text and the run-time error
// indicator (errno), and consumes both, so a later box does not repeat them.
// Layer: toolkit. Uses toolkit/windows.h, toolkit/screen.h, toolkit/settings.h (the screen
// attribute), toolkit/hooks.h (the critical-error text), platform/files.h (error texts),
// platform/machine.h (time of day).
#include "toolkit/boxes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/machine.h"
#include "toolkit/hooks.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

constexpr const char* ERROR_WINDOW = "ERROR";
constexpr const char* NOTICE_WINDOW = "MSG02";
constexpr int BOX_SECONDS = 5;
constexpr int NOTICE_BUFFER = 240; // a notice holds at most 239 characters
constexpr int NOTICE_LINES = 10;
constexpr int SHOW_NOTICE_BUFFER = 260; // the notice in "ERROR": at most 259 characters
constexpr int SHOW_NOTICE_LINES = 4;
constexpr long SECONDS_PER_DAY = 24L * 60 * 60;

long box_second_of_day(const MachineDateTime& now)
{
    return (now.hour * 60L + now.minute) * 60L + now.second;
}

// Splits buffer in place at ';' into at most NOTICE_LINES lines; the tenth line keeps the rest
// of the text, its ';' included. Returns the number of lines.
int notice_split(char* buffer, const char* lines[NOTICE_LINES])
{
    int count = 0;
    lines[count++] = buffer;
    char* p = buffer;
    while (count < NOTICE_LINES && (p = std::strchr(p, ';')) != nullptr) {
        *p++ = '\0';
        lines[count++] = p;
    }
    return count;
}

} // namespace

void error_box(const char* message)
{
    // Read the indicator first: the window calls below must not change what is reported.
    int error = errno;
    const char* critical = toolkit_critical_text();
    cursor_hide();
    if (message == nullptr && critical == nullptr && error == 0)
        return;
    win_open(ERROR_WINDOW);
    if (message != nullptr) {
        if (critical != nullptr) {
            win_center(ERROR_WINDOW, message);
            win_center(ERROR_WINDOW, critical);
        } else {
            win_puts(ERROR_WINDOW, "");
            win_center(ERROR_WINDOW, message);
        }
    } else {
        win_puts(ERROR_WINDOW, "");
        if (critical != nullptr)
            win_center(ERROR_WINDOW, critical);
        else
            win_puts(ERROR_WINDOW, "");
        if (error != 0)
            win_center(ERROR_WINDOW, dos_error_text(error));
    }
    tty_put(7);
    wait_key_or_seconds(BOX_SECONDS);
    win_close(ERROR_WINDOW);
    errno = 0;
    toolkit_critical_shown();
}

void notice_box(const char* message)
{
    char buffer[NOTICE_BUFFER];
    std::snprintf(buffer, sizeof buffer, "%s", message != nullptr ? message : "");
    const char* lines[NOTICE_LINES];
    int count = notice_split(buffer, lines);
    win_open(NOTICE_WINDOW);
    for (int i = 0; i < count; ++i)
        win_center(NOTICE_WINDOW, lines[i]);
    wait_key_or_seconds(BOX_SECONDS);
    win_close(NOTICE_WINDOW);
}

void notice_done(const char* name)
{
    char text[81]; // a name of more than 53 characters is cut here
    std::snprintf(text, sizeof text, ";%s successfully completed", name != nullptr ? name : "");
    notice_box(text);
}

void show_notice(const char* text)
{
    clear_bottom_row(g_program.screen_attr);
    win_open(ERROR_WINDOW);
    char buffer[SHOW_NOTICE_BUFFER];
    std::strncpy(buffer, text, SHOW_NOTICE_BUFFER - 1);
    buffer[SHOW_NOTICE_BUFFER - 1] = '\0';
    // Split at the first three ';': further ones stay inside the fourth line.
    char* line = buffer;
    for (int n = 1; n < SHOW_NOTICE_LINES; ++n) {
        char* end = std::strchr(line, ';');
        if (end == nullptr)
            break;
        *end = '\0';
        win_center(ERROR_WINDOW, line);
        line = end + 1;
    }
    win_center(ERROR_WINDOW, line);
    wait_key_or_seconds(BOX_SECONDS);
    win_close(ERROR_WINDOW);
}

// The time of day is read in whole seconds, so a wait of n seconds ends when more than n whole
// seconds have gone by: after between n and n + 1 seconds. A key ends it at once, consumed.
void wait_key_or_seconds(int seconds)
{
    long start = box_second_of_day(machine_now());
    for (;;) {
        if (key_poll() != KEY_NONE)
            return;
        MachineDateTime now = machine_now();
        long elapsed = (box_second_of_day(now) - start + SECONDS_PER_DAY) % SECONDS_PER_DAY;
        if (elapsed > seconds)
            return;
        // Nothing changes before the next whole second: the poll may sleep until then.
        key_poll_wake_within(static_cast<std::uint16_t>(100 - now.hundredths));
    }
}
