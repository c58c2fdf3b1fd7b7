// Fuzz target for the text file viewer: any bytes are viewed as a file, in a window of the
// table and with a free-memory figure both chosen by the input, so that the stretch held in
// memory is small and slides often. Two kinds of run:
//   keys: the input's keys, then Esc; nothing may read or write outside the viewer's block,
//         the display line or the screen;
//   round trip: Right j times, Down k times, Up k times, Left j times; the screen must then
//         be the first page again, as a line lost or doubled where the stretch slides (or a
//         sideways offset that does not come back) would show.
// Input: a mode byte (bit 0 round trip, the rest the free memory), a window byte, a count byte
// (the round trip's k, or the number of key bytes), the key bytes, then the file.
// Layer: manual. Built with -DKEYLOOM_FUZZ=ON under clang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "manual/viewer.h"
#include "platform/machine.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "tests/support/fuzz_support.h"

namespace {

constexpr const char* FUZZ_FILE = "fuzz.doc";
constexpr const char* FUZZ_WINDOWS[] = {"VIEW",  "HELP02", "HELP01", "OPEN01", "MSG02",
                                        "ERROR", "QUIT01", "STATA",  "PRINT04"};
constexpr std::uint8_t FUZZ_SCAN_UP = 72, FUZZ_SCAN_DOWN = 80, FUZZ_SCAN_LEFT = 75,
                       FUZZ_SCAN_RIGHT = 77;

// The screen when the round trip starts and when it has come back, caught as the key loop
// presents the grid before it reads the next key.
struct FuzzTrip {
    std::size_t back_at = 0; // script position of the Esc that ends the trip
    std::string first;
    std::string last;
};
FuzzTrip g_trip;

std::string fuzz_screen()
{
    std::string screen;
    for (int row = 0; row < MACHINE_ROWS; ++row)
        screen += virtual_row(row) + '\n';
    return screen;
}

void fuzz_watch_trip()
{
    if (g_virtual.next == 0 && g_trip.first.empty())
        g_trip.first = fuzz_screen();
    if (g_virtual.next == g_trip.back_at)
        g_trip.last = fuzz_screen();
}

void fuzz_push_scan_times(std::uint8_t scan, int times)
{
    for (int i = 0; i < times; ++i)
        virtual_push_scan(scan);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in{data, size};
    std::uint8_t mode = fuzz_take(&in);
    const char* window = FUZZ_WINDOWS[fuzz_take(&in) % std::size(FUZZ_WINDOWS)];
    std::size_t count = fuzz_take(&in);
    bool round_trip = (mode & 1) != 0;

    fuzz_enter_directory();
    reset_program_state();
    // From 7800 bytes (the viewer refuses) to 33200 (the largest buffer) in 200-byte steps.
    g_machine.free_memory = 7800 + 200L * (mode >> 1);
    g_virtual.idle_cap = 50;
    g_trip = FuzzTrip{};

    if (round_trip) {
        int sideways = static_cast<int>(count % 5);
        int lines = static_cast<int>(count * 2);
        fuzz_push_scan_times(FUZZ_SCAN_RIGHT, sideways);
        fuzz_push_scan_times(FUZZ_SCAN_DOWN, lines);
        fuzz_push_scan_times(FUZZ_SCAN_UP, lines);
        fuzz_push_scan_times(FUZZ_SCAN_LEFT, sideways);
        g_trip.back_at = g_virtual.script.size();
        g_virtual.on_present = fuzz_watch_trip;
    } else {
        std::size_t keys = count < in.size ? count : in.size;
        fuzz_push_keys(in.data, keys);
        in.data += keys;
        in.size -= keys;
    }
    virtual_push(27, 1);
    fuzz_write_file(FUZZ_FILE, in.data, in.size);

    int result = -1;
    try {
        result = view_text_file(window, FUZZ_FILE);
    } catch (const ScriptExhausted&) {
        return 0; // the viewer stopped reading keys before Esc
    }
    g_virtual.on_present = nullptr;
    if (round_trip && result == 0 && g_trip.first != g_trip.last) {
        std::fprintf(stderr, "viewer round trip in %s did not come back:\n%s\n---\n%s\n", window,
                     g_trip.first.c_str(), g_trip.last.c_str());
        std::abort();
    }
    return 0;
}
