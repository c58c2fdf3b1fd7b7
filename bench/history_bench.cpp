// The cost of the history: reading a history of 100,000 results (a student's years of
// lessons) and of 1,000,000 from its file, whose times should differ as the sizes do; reading
// a file that is one long line, at two lengths, which must take time in proportion too;
// parsing a history's text in memory; and appending one result at the end of a drill. The files
// live in a private temporary directory.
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

// A history of state.range(0) results.
void BM_HistoryLoad(benchmark::State& state)
{
    bench_dir();
    auto lines = static_cast<int>(state.range(0));
    std::string name = "Big" + std::to_string(lines) + ".csv";
    std::size_t bytes = bench_history_write(name, bench_record, lines);
    for (auto _ : state) {
        std::vector<HistoryRecord> records;
        history_load(name.c_str(), &records);
        if (records.size() != static_cast<std::size_t>(lines))
            state.SkipWithError("not every line was read");
        benchmark::DoNotOptimize(records.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    std::remove(name.c_str());
}
BENCHMARK(BM_HistoryLoad)->Arg(BENCH_HISTORY_LINES)->Arg(10 * BENCH_HISTORY_LINES)
    ->Unit(benchmark::kMillisecond);

// A history whose one result line runs on for state.range(0) MiB without a line break: read to
// its end, kept nowhere, and counted as one damaged line.
void BM_HistoryLongLine(benchmark::State& state)
{
    bench_dir();
    std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
    {
        std::FILE* f = std::fopen("Long.csv", "wb");
        std::string head = history_head();
        std::string piece(1 << 20, 'x');
        bool written = f != nullptr && std::fwrite(head.data(), 1, head.size(), f) == head.size();
        for (std::size_t at = 0; written && at < bytes; at += piece.size())
            written = std::fwrite(piece.data(), 1, piece.size(), f) == piece.size();
        if (f == nullptr || std::fclose(f) != 0 || !written)
            std::abort();
    }
    for (auto _ : state) {
        std::vector<HistoryRecord> records;
        if (history_load("Long.csv", &records).skipped != 1)
            state.SkipWithError("the long line was not passed over as one damaged line");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    std::remove("Long.csv");
}
BENCHMARK(BM_HistoryLongLine)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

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
