// Printing the manual: the printer field, the print loop with page tops, line numbers and
// continuation pieces, Esc to stop, and the printer readiness check.
// Layer: manual. Uses toolkit/*, platform/files.h, platform/printer.h, help/paths.h.
#pragma once

#include <cstdint>

extern char g_printer_name[5]; // "lpt1" at start

struct PrintSettings {
    char header = 'X';
    char page_numbers = 'N';
    char line_numbers = 'N';
    std::int16_t lines_per_page = 30000;
    std::int16_t page_width = 75;
};

// Puts the printer name back to "lpt1" (tests).
void print_reset();
// The -u command: choose the printer, print VKLM.DOC; 0, or -1 after Esc in the field.
int print_manual();
// Prints the file on the printer named by g_printer_name; 0 when printing ran, -1 when the
// file or the device could not be opened or the student cancelled at the printer check.
int print_text_file(const char* file_name, const PrintSettings& settings);
// Cuts the next piece of at most width characters into dest; source characters used, or 0.
int cut_print_piece(const char* source, char* dest, int width);
// 1 when printing may go ahead, 0 when the student cancelled.
int check_printer_ready();
// The message for a BIOS printer status that stops printing, or nullptr when it may go ahead.
const char* printer_fault_message(std::uint8_t status);
