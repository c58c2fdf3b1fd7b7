// The printer and serial devices of the PC on this host: lpt1 and lpt2 go to the parallel
// device nodes, or to the system print spooler when there are none; com1 and com2 go to the
// serial device nodes. The BIOS printer status is read from the parallel port where the host
// offers it.
// Layer: platform. Uses the host's device and process calls (inside printer.cpp).
#pragma once

#include <cstdint>
#include <cstdio>

constexpr std::uint8_t PRINTER_TIME_OUT = 0x01;
constexpr std::uint8_t PRINTER_IO_ERROR = 0x08;
constexpr std::uint8_t PRINTER_OUT_OF_PAPER = 0x20;
constexpr std::uint8_t PRINTER_SELECTED = 0x10;
constexpr std::uint8_t PRINTER_ACKNOWLEDGE = 0x40;
constexpr std::uint8_t PRINTER_NOT_BUSY = 0x80;

// Asked while printing waits on a spooler: true when the student has cancelled the job.
using PrinterCancelCheck = bool (*)();

// Opens the host stream behind a DOS device name; nullptr with errno set when it cannot.
// Every stream closes with fclose: a spooler's stream waits for the spooler's verdict there, a
// few seconds at most, and fails when it is not a success.
std::FILE* printer_open_stream(const char* device);
// The check a spooler's stream makes while it waits (nullptr: none).
void printer_set_cancel_check(PrinterCancelCheck check);
// Ends the spooler of a job left open by a shutdown request (nothing when there is none).
void printer_end_spooler();
// The BIOS status byte of parallel port 0 (lpt1) or 1 (lpt2).
std::uint8_t printer_status(int port);
// The BIOS status byte for the bits of a parallel port's status register as the host reads
// them (busy inverted, acknowledge and error active low).
std::uint8_t printer_status_from_port(std::uint8_t port_bits);
