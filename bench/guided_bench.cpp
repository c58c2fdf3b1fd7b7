// The cost of guided practice's next line: made from the shipped word lists of the German and
// the US keyboards once their words are prepared, for a student half way through the order
// (real words and made-up ones mixed) and for one with every key in. Preparing the words, done
// once a session, is measured apart.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "coach/guided.h"
#include "keyboard/keyboards.h"
#include "platform/files.h"
#include "shell/state.h"

namespace {

// The data files of the build tree, found beside the benchmark program as the program finds
// its own; false when the keyboard or its words are not there.
bool bench_guided_words(const char* keyboard, GuidedWords* words)
{
    reset_program_state();
    dos_set_data_directory(nullptr);
    return keyboard_choose(keyboard) == 0 && guided_words_load(words);
}

// The first keys of the order let in (all of them for a count of 0), the focus the last.
GuidedState bench_state(const std::vector<int>& order, std::size_t count)
{
    if (count == 0 || count > order.size())
        count = order.size();
    GuidedState state;
    for (std::size_t i = 0; i < count; ++i)
        state.keys.push_back(guided_key_of(order[i]));
    state.focus = order[count - 1];
    state.second = count == order.size() ? order[0] : -1;
    return state;
}

void BM_GuidedLine(benchmark::State& state, const char* keyboard, std::size_t keys_in)
{
    GuidedWords words;
    if (!bench_guided_words(keyboard, &words)) {
        state.SkipWithError("the data files were not found beside the benchmark");
        return;
    }
    GuidedState guided = bench_state(guided_key_order(words.words), keys_in);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        std::string line = guided_line(guided, words, seed++);
        if (line.empty())
            state.SkipWithError("no line was made");
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK_CAPTURE(BM_GuidedLine, de_half, "de", 16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GuidedLine, de_all, "de", 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GuidedLine, us_half, "us", 16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GuidedLine, us_all, "us", 0)->Unit(benchmark::kMicrosecond);

void BM_GuidedPrepare(benchmark::State& state, const char* keyboard)
{
    GuidedWords words;
    if (!bench_guided_words(keyboard, &words)) {
        state.SkipWithError("the data files were not found beside the benchmark");
        return;
    }
    for (auto _ : state) {
        guided_words_prepare(&words);
        benchmark::DoNotOptimize(words.model.data());
    }
}
BENCHMARK_CAPTURE(BM_GuidedPrepare, de, "de")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GuidedPrepare, us, "us")->Unit(benchmark::kMillisecond);

} // namespace
