// Benchmarks of the terminal backend: the time to present a change of the grid and the bytes
// it puts on the wire, for no change, the echo of one keystroke, one cell elsewhere (with the
// same and with a new attribute), one row and the whole screen. The backend runs on a
// pseudo-terminal opened here (xterm-256color, UTF-8); a thread reads and counts what arrives
// on the master side.
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <thread>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "platform/machine.h"
#include "platform/terminal_backend.h"
#include "toolkit/screen.h"

namespace {

struct BenchTerminal {
    int master = -1;
    int slave = -1;
    std::atomic<unsigned long long> bytes{0};
    std::thread reader;
};

BenchTerminal bench_terminal;

void bench_read_master()
{
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(bench_terminal.master, buffer, sizeof buffer);
        if (n <= 0)
            return;
        bench_terminal.bytes += static_cast<unsigned long long>(n);
    }
}

// Waits until everything written so far has been read from the master side.
unsigned long long bench_settled_bytes()
{
    unsigned long long seen = bench_terminal.bytes;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        unsigned long long now = bench_terminal.bytes;
        if (now == seen)
            return now;
        seen = now;
    }
}

// Starts the backend once for all benchmarks, on an 80 x 25 pseudo-terminal.
bool bench_start()
{
    static bool started = [] {
        ::setenv("TERM", "xterm-256color", 1);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        winsize ws{};
        ws.ws_row = MACHINE_ROWS;
        ws.ws_col = MACHINE_COLS;
        if (::openpty(&bench_terminal.master, &bench_terminal.slave, nullptr, nullptr, &ws) != 0)
            return false;
        bench_terminal.reader = std::thread(bench_read_master);
        bench_terminal.reader.detach();
        if (!terminal_start_on(bench_terminal.slave, bench_terminal.slave))
            return false;
        machine_attach(&TERMINAL_BACKEND);
        screen_reset();
        screen_mode_query();
        screen_mode_set(3);
        cursor_hide();
        std::atexit(terminal_stop);
        return true;
    }();
    return started;
}

// Runs the benchmark loop over change(i) followed by a present, and reports the bytes written
// per present.
template <typename Change> void bench_present(benchmark::State& state, Change change)
{
    if (!bench_start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    // Start from a known screen: everything drawn and on the wire.
    g_video.fill_attr = 0x07;
    screen_clear();
    machine_present();
    unsigned long long before = bench_settled_bytes();
    long i = 0;
    for (auto _ : state) {
        change(i++);
        machine_present();
    }
    unsigned long long written = bench_settled_bytes() - before;
    state.counters["bytes_per_present"] =
        static_cast<double>(written) / static_cast<double>(state.iterations());
}

void BM_PresentNoChange(benchmark::State& state)
{
    bench_present(state, [](long) {});
}

// The echo of one keystroke: the next character of a line typed in one attribute.
void BM_PresentKeystrokeEcho(benchmark::State& state)
{
    bench_present(state, [](long i) {
        int cell = static_cast<int>(i % (20 * MACHINE_COLS));
        g_machine.cells[2 + cell / MACHINE_COLS][cell % MACHINE_COLS] =
            MachineCell{static_cast<std::uint8_t>('a' + i % 26), 0x07};
    });
}

// One cell away from the last one written, in the attribute the screen already has.
void BM_PresentOneCell(benchmark::State& state)
{
    bench_present(state, [](long i) {
        int row = static_cast<int>(i % 2 ? 12 : 20);
        g_machine.cells[row][40] = MachineCell{static_cast<std::uint8_t>('a' + i % 26), 0x07};
    });
}

// One cell elsewhere whose attribute changes too (both colours): the dearest one-cell change
// of ordinary text.
void BM_PresentOneCellNewAttribute(benchmark::State& state)
{
    // Three rows in turn and two attributes in turn: every present changes both colours and
    // moves to another row.
    static constexpr int ROWS[] = {8, 12, 20};
    bench_present(state, [](long i) {
        auto attr = static_cast<std::uint8_t>(i % 2 ? 0x1E : 0x70);
        g_machine.cells[ROWS[i % 3]][40] = MachineCell{'x', attr};
    });
}

// A row of text rewritten (a menu's description line, a typed line redrawn).
void BM_PresentOneRow(benchmark::State& state)
{
    bench_present(state, [](long i) {
        for (int c = 0; c < MACHINE_COLS; ++c)
            g_machine.cells[12][c] = MachineCell{static_cast<std::uint8_t>('a' + (c + i) % 26),
                                                 static_cast<std::uint8_t>(0x17)};
    });
}

// The whole screen changes: a new screen of text in a few attributes.
void BM_PresentFullScreen(benchmark::State& state)
{
    static constexpr std::uint8_t ATTRS[] = {0x07, 0x1F, 0x70, 0x4E};
    bench_present(state, [](long i) {
        for (int r = 0; r < MACHINE_ROWS; ++r)
            for (int c = 0; c < MACHINE_COLS; ++c)
                g_machine.cells[r][c] = MachineCell{
                    static_cast<std::uint8_t>('A' + (r + c + i) % 26), ATTRS[(r / 5 + i) % 4]};
    });
}

} // namespace

BENCHMARK(BM_PresentNoChange);
BENCHMARK(BM_PresentKeystrokeEcho);
BENCHMARK(BM_PresentOneCell);
BENCHMARK(BM_PresentOneCellNewAttribute);
BENCHMARK(BM_PresentOneRow);
BENCHMARK(BM_PresentFullScreen);
