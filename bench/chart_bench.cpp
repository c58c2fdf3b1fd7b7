// The cost of the progress chart: opening it over a history of 100,000 results (read from the
// file, laid out, drawn, and left again with Esc), and the layout alone over records in memory.
// The history is written once into a private temporary directory, named as the profile folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_history.h"
#include "coach/history.h"
#include "coach/progress_chart.h"
#include "keyboard/colour_scheme.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "toolkit/settings.h"

namespace {

constexpr int RESULTS_A_DAY = 40; // 2500 days of practice

// The i-th result: a day's results in a row, figures that wander, some twenty keys struck.
HistoryRecord chart_bench_record(int i)
{
    int day = i / RESULTS_A_DAY;
    HistoryRecord r;
    r.year = 2018 + day / 336;
    r.month = 1 + day / 28 % 12;
    r.day = 1 + day % 28;
    r.hour = 8 + i % RESULTS_A_DAY / 4;
    r.minute = i % 60;
    r.kind = static_cast<HistoryKind>(i % 3);
    r.section = "LESSON0" + std::to_string(1 + i % 9);
    r.number = 1 + i % 6;
    r.characters = 200 + i % 100;
    r.errors = i % 9;
    r.accuracy_tenths = 900 + i * 7 % 100;
    r.hundredths = 6000 + i % 3000;
    r.wpm_tenths = 200 + i / 500 + i * 13 % 150;
    for (int k = 0; k < 20; ++k)
        r.keys.push_back(HistoryKey{(i + k * 3) % 52, 5u + k, static_cast<std::uint32_t>(k % 2),
                                    100u + 13u * k});
    return r;
}

// A profile folder in the temporary directory holding Bench.csv, removed at exit.
struct ChartBenchFolder {
    BenchDir dir{"keyloom-chart-bench"};
    ChartBenchFolder() { bench_history_write(dir.path + "Bench.csv", chart_bench_record); }
};

BenchDir& chart_bench_folder()
{
    static ChartBenchFolder folder;
    return folder.dir;
}

// The student Bench signed in, with the profile folder of the big history, in colour.
void chart_bench_sign_in()
{
    reset_program_state();
    install_colour_scheme(3);
    std::snprintf(g_student.name, sizeof g_student.name, "Bench");
    g_student.folder = chart_bench_folder().path;
}

void BM_ChartOpen100k(benchmark::State& state)
{
    chart_bench_sign_in();
    for (auto _ : state) {
        virtual_push(27, 1, 1); // Esc, a hundredth after the chart is up
        show_progress_chart();
    }
    if (!virtual_script_done())
        state.SkipWithError("the chart did not wait for its key");
}
BENCHMARK(BM_ChartOpen100k)->Unit(benchmark::kMillisecond);

void BM_ChartLayout100k(benchmark::State& state)
{
    chart_bench_sign_in();
    std::vector<HistoryRecord> records;
    history_load((chart_bench_folder().path + "Bench.csv").c_str(), &records);
    if (records.size() != BENCH_HISTORY_LINES)
        state.SkipWithError("not every line was read");
    for (auto _ : state) {
        ChartLayout layout = chart_layout(records);
        benchmark::DoNotOptimize(layout.columns.data());
    }
}
BENCHMARK(BM_ChartLayout100k)->Unit(benchmark::kMicrosecond);

} // namespace
