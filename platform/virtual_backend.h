// The virtual backend for tests: a scripted key queue with optional delays, a virtual clock
// that advances while the program polls, and the cell grid readable as text and attributes.
// Layer: platform. Uses platform/machine.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"

// Thrown when the program waits for a key after the script has run out (a blocking read, or
// more than the idle-poll cap of empty polls): it ends a test's flow.
struct ScriptExhausted {};

// One scripted key: the BIOS pair and the hundredths of virtual time that pass before it
// arrives (counted from the moment the key before it was taken).
struct ScriptKey {
    std::uint8_t ch = 0;
    std::uint8_t scan = 0;
    std::uint32_t delay = 0;
};

// The state of the virtual machine.
struct VirtualMachine {
    std::vector<ScriptKey> script;
    std::size_t next = 0;             // next script entry to deliver
    std::uint32_t waited = 0;         // hundredths waited for the next entry so far
    std::uint64_t clock = 0;          // hundredths since the start date and time
    MachineDateTime start;            // the date and time at clock 0
    std::uint32_t poll_step = 1;      // hundredths an empty poll advances the clock
    std::uint64_t idle_polls = 0;     // empty polls since the script ran out
    std::uint64_t idle_cap = 200000;  // empty polls after the script ran out before giving up
    bool colour = true;               // has_colour answer
    int bells = 0;                    // bells rung
    int presents = 0;                 // times the grid was presented
    std::vector<int> waits;           // the wait in ms every key read was allowed, in order
    // Tests: called each time the grid is presented, so a test can look at a box that shows
    // itself while it waits for a key (and closes before control comes back).
    void (*on_present)() = nullptr;
};

extern VirtualMachine g_virtual;
extern const MachineBackend VIRTUAL_BACKEND;

// Attaches the virtual backend with an empty script, clock 0 at 1 January 2026, 09:00:00.
void virtual_reset();
// Appends keys to the script.
void virtual_push(std::uint8_t ch, std::uint8_t scan = 0, std::uint32_t delay = 0);
// Appends every character of text as a key.
void virtual_type(const std::string& text, std::uint32_t delay = 0);
// Appends an extended key by its scan code (character byte 0).
void virtual_push_scan(std::uint8_t scan, std::uint32_t delay = 0);
// True when every scripted key has been taken.
bool virtual_script_done();
// The text of screen row r (80 characters, code-page-437 bytes as they are).
std::string virtual_row(int row);
// The text of row r from column col, width characters.
std::string virtual_text(int row, int col, int width);
// The attribute at (row, col).
std::uint8_t virtual_attr(int row, int col);
// The character byte at (row, col).
std::uint8_t virtual_char(int row, int col);
