// The critical-error handler: the file layer calls it from inside a failing operation with the
// device-error word and the DOS error code. It never asks the student anything: the operation
// fails in any case, and for a disk error a ready-made message waits for the next error box.
// It formats into its fixed buffer only: no screen, no file, no allocation.
// Layer: help. Uses platform/files.h (installation).
#include "help/critical.h"

#include <cstdio>
#include <iterator>

#include "platform/files.h"

CriticalError g_critical;

namespace {

constexpr std::uint16_t CRITICAL_CHARACTER_DEVICE = 0x8000;

// Indexed by the DOS critical-error code; %c is the drive letter. Codes 3, 5 and 9 have no
// wording of their own and show as their bare number.
constexpr const char* CRITICAL_MESSAGES[] = {
    "Disk in drive %c is write protected", // 0 write-protected
    "Unknown drive %c",                    // 1 unknown unit
    "Drive %c is not ready",               // 2 drive not ready
    "3",                                   // 3 unknown command
    "Data error on drive %c",              // 4 data error
    "5",                                   // 5 bad request length
    "Seek error on drive %c",              // 6 seek error
    "Unknown disk format on drive %c",     // 7 unknown media type
    "Sector not found on drive %c",        // 8 sector not found
    "9",                                   // 9 printer out of paper
    "Write error on drive %c",             // 10 write fault
    "Read error on drive %c",              // 11 read fault
    "General failure accessing drive %c",  // 12 general failure
};
static_assert(std::size(CRITICAL_MESSAGES) == 13);

} // namespace

void critical_reset()
{
    g_critical = CriticalError{};
}

// Codes above 12 (later DOS versions report a few more) have no entry: they record
// "Disk error <code> on drive <letter>", so the student still learns which drive failed and
// the number says what kind of trouble it was.
void critical_error_handler(std::uint16_t device_word, std::uint16_t code)
{
    if ((device_word & CRITICAL_CHARACTER_DEVICE) != 0)
        return; // the printer, or a disk's allocation table in memory: nothing to record
    unsigned number = code & 0xFFu;
    char drive = static_cast<char>('A' + (device_word & 0x7F));
    if (number < std::size(CRITICAL_MESSAGES))
        std::snprintf(g_critical.text, sizeof g_critical.text, CRITICAL_MESSAGES[number], drive);
    else
        std::snprintf(g_critical.text, sizeof g_critical.text, "Disk error %u on drive %c", number,
                      drive);
    g_critical.pending = true;
}

void critical_install()
{
    dos_set_critical_handler(critical_error_handler);
}

const char* critical_waiting_text()
{
    return g_critical.pending ? g_critical.text : nullptr;
}

void critical_shown()
{
    g_critical.pending = false;
}
