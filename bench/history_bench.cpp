// The cost of the history: reading a history of 100,000 results (a student's years of
// lessons) from its file, parsing the same text in memory, and appending one result at the end
// of a drill, on a history file in a private temporary directory.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/bench_history.h"
#include "coach/history.h"
#include "shell/state.h"
#include "student/record.h"

namespace {

// A result as a lesson gives them: a section, figures, and some twenty keys struck.
HistoryRecord bench_record(int i)
{
    HistoryRecord r;
    r.year = 2026;
    r.month = 1 + i % 12;
    r.day = 1 + i % 28;
    r.hour = i % 24;
    r.minute = i % 60;
    r.second = i % 59;
    r.kind = static_cast<HistoryKind>(i % 3);
    r.section = i % 7 == 0 ? "TUTORIAL" : "LESSON0" + std::to_string(i % 9);
    r.number = 1 + i % 6;
    r.characters = 200 + i % 100;
    r.errors = i % 9;
    r.accuracy_tenths = 950 + i % 50;
    r.hundredths = 6000 + i % 3000;
    r.wpm_tenths = 300 + i % 200;
    for (int k = 0; k < 20; ++k)
        r.keys.push_back(HistoryKey{(i + k * 3) % 52, 5u + k, static_cast<std::uint32_t>(k % 2),
                                    100u + 13u * k});
    return r;
}

// A private directory for the benchmarks' files, entered now and removed at exit.
struct HistoryBenchDir {
    BenchDir dir{"keyloom-bench"};
    HistoryBenchDir()
    {
        if (::chdir(dir.path.c_str()) != 0)
            std::abort();
    }
};

HistoryBenchDir& bench_dir()
{
    static HistoryBenchDir dir;
    return dir;
}

void BM_HistoryLoad100k(benchmark::State& state)
{
    bench_dir();
    std::size_t bytes = bench_history_write("Big.csv", bench_record);
    for (auto _ : state) {
        std::vector<HistoryRecord> records;
        history_load("Big.csv", &records);
        if (records.size() != BENCH_HISTORY_LINES)
            state.SkipWithError("not every line was read");
        benchmark::DoNotOptimize(records.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_HistoryLoad100k)->Unit(benchmark::kMillisecond);

void BM_HistoryParse100k(benchmark::State& state)
{
    std::string text = bench_history_text(bench_record);
    for (auto _ : state) {
        std::vector<HistoryRecord> records;
        history_parse(text, &records);
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_HistoryParse100k)->Unit(benchmark::kMillisecond);

// One result appended, as at the end of every drill: the open, the look at the header, the
// write and the close.
void BM_HistoryAppend(benchmark::State& state)
{
    bench_dir();
    reset_program_state();
    std::snprintf(g_student.name, sizeof g_student.name, "Bench");
    std::remove("Bench.csv");
    HistoryRecord record = bench_record(1);
    for (auto _ : state)
        if (history_append(record) == DosAppend::FAILED)
            state.SkipWithError("the append failed");
}
BENCHMARK(BM_HistoryAppend)->Unit(benchmark::kMicrosecond);

} // namespace
