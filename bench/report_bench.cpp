// The cost of the class report over a large shared folder: 1,000 and 10,000 profiles, each with
// a short history beside one student in ten and an options file beside one in twenty, so that
// most companions are missing, the case that once read the whole folder for each. The time
// of a run should grow with the folder, no faster.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_history.h"
#include "coach/history.h"
#include "coach/report.h"
#include "student/options.h"
#include "student/record.h"
#include "toolkit/settings.h"

namespace {

HistoryRecord report_bench_record(int i)
{
    HistoryRecord r;
    r.year = 2026;
    r.month = 3;
    r.day = 1 + i % 28;
    r.section = "LESSON01";
    r.number = 1;
    r.characters = 200;
    r.errors = i % 5;
    r.accuracy_tenths = 970;
    r.hundredths = 6000;
    r.wpm_tenths = 300 + i;
    r.keys = {
        HistoryKey{19, 10, 1, 200},
        HistoryKey{22, 10, 0, 180}
    };
    return r;
}

void report_bench_write(const std::string& path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() ||
        std::fclose(f) != 0) {
        std::perror("cannot write a file for the benchmark");
        std::abort();
    }
}

// A folder of n students, made once for each size and removed at exit.
const BenchDir& report_bench_folder(int n)
{
    static std::map<int, std::unique_ptr<BenchDir>> folders;
    std::unique_ptr<BenchDir>& dir = folders[n];
    if (dir != nullptr)
        return *dir;
    dir = std::make_unique<BenchDir>("keyloom-report-bench");
    std::string profile(STUDENT_RECORD_SIZE, '\0');
    profile.replace(RECORD_DATE, 12, "Mar  5, 2026");
    std::string history = bench_history_text(report_bench_record, 5);
    std::string options = std::string(OPTIONS_HEADER) + "\r\nkeyboard=pc\r\n";
    for (int i = 0; i < n; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "S%05d", i);
        report_bench_write(dir->path + name + ".pro", profile);
        if (i % 10 == 0)
            report_bench_write(dir->path + name + ".csv", history);
        if (i % 20 == 0)
            report_bench_write(dir->path + name + ".opt", options);
    }
    return *dir;
}

void BM_ReportFolder(benchmark::State& state)
{
    int n = static_cast<int>(state.range(0));
    const BenchDir& dir = report_bench_folder(n);
    for (auto _ : state) {
        std::vector<ReportLine> lines;
        int error = 0;
        if (!report_gather(dir.path, &lines, &error) || lines.size() != static_cast<std::size_t>(n))
            state.SkipWithError("the folder was not read whole");
        benchmark::DoNotOptimize(report_csv(lines));
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ReportFolder)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
