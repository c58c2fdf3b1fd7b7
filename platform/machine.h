// The machine under the program: an 80 x 25 grid of (code-page-437 byte, attribute) cells, the
// hardware cursor, a BIOS-style keyboard of (character, scan code) pairs, the DOS clock in
// hundredths, the bell, memory with a free-memory figure, and the request to shut down.
// Layer: platform. Uses the standard library only; a backend presents the grid and reads keys.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int MACHINE_ROWS = 25;
constexpr int MACHINE_COLS = 80;
constexpr int MACHINE_WAIT_FOREVER = -1; // a wait for a key that ends only with one (or a signal)

// One cell of video memory: the character byte, then the attribute byte.
struct MachineCell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
};

// One key as the BIOS keyboard read gives it: a character byte (0 for extended keys) and a
// scan code.
struct MachineKey {
    std::uint8_t ch = 0;
    std::uint8_t scan = 0;
};

// Date and time of day as DOS reports them.
struct MachineDateTime {
    std::uint16_t year = 1980;
    std::uint8_t month = 1; // 1 to 12
    std::uint8_t day = 1;   // 1 to 31
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
    std::uint8_t hundredths = 0;
};

// A backend: one const instance each (terminal, virtual), chosen once at start-up.
struct MachineBackend {
    const char* name;
    // Shows on the real screen what changed in the grid, and the cursor.
    void (*present)();
    // Reads one key, waiting at most wait_ms milliseconds for one (MACHINE_WAIT_FOREVER: until
    // one comes, the program is asked to end or the terminal is gone); false when none came.
    bool (*read_key)(int wait_ms, MachineKey* key);
    void (*bell)();
    void (*now)(MachineDateTime* now);
    // True when the screen can show colours (a mode-3 request is honoured).
    bool (*has_colour)();
};

// The one machine record.
struct Machine {
    MachineCell cells[MACHINE_ROWS][MACHINE_COLS];
    std::uint8_t mode = 3;
    std::uint8_t cursor_row = 0;
    std::uint8_t cursor_col = 0;
    std::uint16_t cursor_shape = 0x0607; // start line in the high byte, end line in the low byte
    bool have_key = false;               // one key read ahead by a key-waiting test
    MachineKey key;
    const MachineBackend* backend = nullptr;
    long free_memory = 640L * 1024;      // the figure the free-memory query reports
    bool fail_allocations = false;       // tests: every allocation fails
};

extern Machine g_machine;

// Thrown out of the keyboard wait when the host asked the program to end (a signal or a lost
// terminal); the program's main catches it, saves what must be saved and exits 128 + signal.
struct ShutdownRequest {
    int signal;
};

// Selects the backend; the grid is blanked with attribute 7.
void machine_attach(const MachineBackend* backend);
// Puts the machine record back to its start values (the backend stays attached).
void machine_reset();
// Sets the video mode as the BIOS would and returns the mode in effect afterwards.
int machine_set_mode(int mode);
// True when a key is waiting, waiting at most wait_ms for one (or MACHINE_WAIT_FOREVER); the
// key stays waiting.
bool machine_key_waiting(int wait_ms);
// Reads and consumes a key, waiting as long as it takes.
MachineKey machine_key_read();
// Reads and consumes every waiting key without waiting.
void machine_key_flush();
// Presents the grid now (the keyboard wait also presents before it waits).
void machine_present();
void machine_bell();
MachineDateTime machine_now();
// Allocates, or gives nullptr when memory is short (the free-memory figure, or tests).
void* machine_alloc(std::size_t size);
void machine_free(void* block);
// The free-memory figure: what an allocator could still hand out.
long machine_free_memory();
// Records that the host asked the program to end; safe in a signal handler (sets a flag).
void machine_request_shutdown(int signal);
// The signal of a pending shutdown request, 0 when none; tests clear it with 0.
int machine_shutdown_signal();
void machine_clear_shutdown();
