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

// Opens the host stream behind a DOS device name; nullptr with errno set when it cannot.
// is_pipe tells whether the stream is a spooler pipe (closed with pclose).
std::FILE* printer_open_stream(const char* device, bool* is_pipe);
// The BIOS status byte of parallel port 0 (lpt1) or 1 (lpt2).
std::uint8_t printer_status(int port);
// The BIOS status byte for the bits of a parallel port's status register as the host reads
// them (busy inverted, acknowledge and error active low).
std::uint8_t printer_status_from_port(std::uint8_t port_bits);
