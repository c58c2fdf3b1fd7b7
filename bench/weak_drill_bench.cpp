// The cost of a weak-key drill: making one from the shipped word list for a student taught the
// whole course (the most words to choose from), everything the drill screen does before its
// first drill from the data files on (the word list and the taught keys read, the drill made),
// the key figures gathered from a history of 100,000 results, and all of it together with that
// history read from its file, as when the student opens the drill.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_history.h"
#include "coach/taught_keys.h"
#include "coach/weak_drill.h"
#include "coach/word_list.h"
#include "platform/files.h"
#include "shell/state.h"

namespace {

constexpr int COURSE_END = 11;

// The data files of the build tree, found beside the benchmark program as the program finds
// its own.
void bench_use_shipped_data()
{
    reset_program_state();
    dos_set_data_directory(nullptr);
}

// Figures for every main key, a few of them weak.
std::vector<KeyFigures> bench_figures()
{
    std::vector<KeyFigures> figures;
    for (int key = 0; key < MAIN_KEY_COUNT - 1; ++key)
        figures.push_back(KeyFigures{key, 200, key % 7 == 0 ? 30u : 4u, 150, 3000u + 97u * key});
    return figures;
}

void BM_WeakDrillBuild(benchmark::State& state)
{
    bench_use_shipped_data();
    WordList words;
    TaughtKeys taught;
    if (!word_list_load(word_list_current_name().c_str(), &words) ||
        !taught_keys_load(COURSE_END, &taught)) {
        state.SkipWithError("the data files were not found beside the benchmark");
        return;
    }
    std::vector<KeyFigures> figures = bench_figures();
    std::uint64_t seed = 1;
    for (auto _ : state) {
        WeakDrill drill = weak_drill_build(figures, taught, words, seed++);
        if (drill.lines.size() != WEAK_DRILL_LINES)
            state.SkipWithError("no drill was made");
        benchmark::DoNotOptimize(drill.lines.data());
    }
}
BENCHMARK(BM_WeakDrillBuild)->Unit(benchmark::kMillisecond);

// From the files on: what the screen does before it shows its first drill, the history apart.
void BM_WeakDrillFromFiles(benchmark::State& state)
{
    bench_use_shipped_data();
    std::vector<KeyFigures> figures = bench_figures();
    std::uint64_t seed = 1;
    for (auto _ : state) {
        WordList words;
        TaughtKeys taught;
        if (!word_list_load(word_list_current_name().c_str(), &words) ||
            !taught_keys_load(COURSE_END, &taught)) {
            state.SkipWithError("the data files were not found beside the benchmark");
            break;
        }
        WeakDrill drill = weak_drill_build(figures, taught, words, seed++);
        benchmark::DoNotOptimize(drill.lines.data());
    }
}
BENCHMARK(BM_WeakDrillFromFiles)->Unit(benchmark::kMillisecond);

// A result of the long history: some twenty keys struck, and nothing else.
HistoryRecord bench_record(int i)
{
    HistoryRecord r;
    for (int k = 0; k < 20; ++k)
        r.keys.push_back(HistoryKey{(i + k * 3) % 52, 5u + k, k % 2u, 100u + 13u * k});
    return r;
}

std::vector<HistoryRecord> bench_history()
{
    std::vector<HistoryRecord> history;
    history.reserve(BENCH_HISTORY_LINES);
    for (int i = 0; i < BENCH_HISTORY_LINES; ++i)
        history.push_back(bench_record(i));
    return history;
}

void BM_WeakDrillFigures100k(benchmark::State& state)
{
    std::vector<HistoryRecord> history = bench_history();
    for (auto _ : state) {
        std::vector<KeyFigures> figures = weakness_figures(history, nullptr);
        benchmark::DoNotOptimize(figures.data());
    }
}
BENCHMARK(BM_WeakDrillFigures100k)->Unit(benchmark::kMillisecond);

// Opening the drill: the history read, its figures, the word list and the taught keys, the
// first drill made.
void BM_WeakDrillOpen100k(benchmark::State& state)
{
    bench_use_shipped_data();
    BenchDir dir("keyloom-bench");
    std::string path = dir.path + "Big.csv";
    bench_history_write(path, bench_record);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        std::vector<HistoryRecord> records;
        history_load(path.c_str(), &records);
        std::vector<KeyFigures> figures = weakness_figures(records, nullptr);
        WordList words;
        TaughtKeys taught;
        if (records.size() != BENCH_HISTORY_LINES ||
            !word_list_load(word_list_current_name().c_str(), &words) ||
            !taught_keys_load(COURSE_END, &taught)) {
            state.SkipWithError("the history or the data files could not be read");
            break;
        }
        WeakDrill drill = weak_drill_build(figures, taught, words, seed++);
        benchmark::DoNotOptimize(drill.lines.data());
    }
}
BENCHMARK(BM_WeakDrillOpen100k)->Unit(benchmark::kMillisecond);

} // namespace
