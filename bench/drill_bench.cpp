// The cost of the drill's work per keystroke and of scoring, on the virtual backend: one
// keystroke through the steps of the drill loop (strike, record, echo, release), a whole drill
// typed through run_drill, and the scoring of the longest drill the screen can show (25 lines
// of 80 characters), with a few slips and with nothing typed right.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "keyboard/keys.h"
#include "lessons/drill.h"
#include "lessons/drill_live.h"
#include "lessons/lesson_file.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/options.h"
#include "toolkit/fields.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

namespace {

constexpr int LONGEST_LINES = 25;
constexpr int LINE_LENGTH = 80;

void bench_reset()
{
    reset_program_state();
    bind_draw_routines();
}

// Lines of words from the home and top rows, each ended by a line break.
std::string bench_drill_text(int lines)
{
    static const char* const WORDS[] = {"the",  "quick", "sad",   "lads", "fall", "ask",
                                        "dear", "jade",  "flask", "glad", "were", "type"};
    std::string text;
    std::size_t w = 0;
    for (int l = 0; l < lines; ++l) {
        std::string line;
        while (line.size() + 6 < LINE_LENGTH) {
            line += WORDS[w++ % std::size(WORDS)];
            line += ' ';
        }
        line.resize(LINE_LENGTH, 'x');
        text += line + '\n';
    }
    return text;
}

// The keyboard shown, so every strike draws and every key waits in the release queue.
void bench_show_keyboard()
{
    show_key_list(">I \\s\\t\\b\\rabcdefghijklmnopqrstuvwxyz0123456789,./;'-=`[]~|\n");
}

// Argument 1: with the live figures on, the key noted for them and the idle poll after it
// drawing them whenever a quarter second has passed.
void BM_DrillKeystroke(benchmark::State& state)
{
    bench_reset();
    bench_show_keyboard();
    g_lesson.typed_start = 0;
    const std::string text = bench_drill_text(1);
    bool live = state.range(0) != 0;
    g_options.live_figures = live;
    if (live)
        drill_live_begin(text.c_str(), -1);
    std::size_t i = 0;
    int col = 0;
    for (auto _ : state) {
        std::uint8_t key = static_cast<std::uint8_t>(text[i]);
        g_virtual.clock += 12; // a keystroke every 0.12 s: about 100 words a minute
        std::uint16_t latency = clock_stamp(g_last_stamp);
        strike_key('H', key, latency);
        record_keystroke(key, 'R');
        char cell[2] = {static_cast<char>(key), '\0'};
        text_put(6, col, g_scheme.text, cell);
        if (live)
            drill_live_key_taken(col + 1);
        release_keys();
        if (live)
            drill_live_idle();
        if (++i == LINE_LENGTH) {
            i = 0;
            drill_typed_cut(0);
        }
        col = static_cast<int>(i);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrillKeystroke)->Arg(0)->Arg(1);

// A whole drill of eight lines typed without a slip, with the diagram shown; per keystroke.
// Argument 1: with the live figures on.
void BM_DrillRun(benchmark::State& state)
{
    const std::string text = bench_drill_text(8);
    std::string keys;
    for (char c : text)
        if (c != '\n')
            keys += c;
    for (auto _ : state) {
        state.PauseTiming();
        bench_reset();
        bench_show_keyboard();
        g_drill.first_drill_row = 0;
        g_drill.last_drill_row = 7;
        g_drill.current_row = 8;
        g_drill.typing_bottom = 15;
        g_options.live_figures = state.range(0) != 0;
        g_lesson.drill_start = 1;
        std::memcpy(g_program.lesson_area + 1, text.c_str(), text.size() + 1);
        g_lesson.typed_start = 1 + text.size() + 1;
        virtual_type(keys, 12);
        virtual_push('\r', 0, 1);
        state.ResumeTiming();
        run_drill(-1);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_DrillRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void bench_score(benchmark::State& state, const std::string& expected, const std::string& typed)
{
    bench_reset();
    std::string e;
    std::string t;
    for (auto _ : state) {
        e = expected;
        t = typed;
        benchmark::DoNotOptimize(score_drill(e.data(), t.data(), false));
    }
}

// Typed with a slip (one extra, one left out, one wrong) every forty characters.
void BM_ScoreLongestDrillWithSlips(benchmark::State& state)
{
    const std::string expected = bench_drill_text(LONGEST_LINES);
    std::string typed;
    int n = 0;
    for (char c : expected) {
        if (c == '\n')
            continue;
        int place = ++n % 40;
        if (place == 10)
            typed += 'q'; // one extra
        if (place != 20 && place != 30)
            typed += c; // at 20 one left out
        if (place == 30)
            typed += 'z'; // one wrong
    }
    bench_score(state, expected, typed);
}
BENCHMARK(BM_ScoreLongestDrillWithSlips)->Unit(benchmark::kMicrosecond);

// Nothing typed agrees: every window of twenty is tried against all the rest of the text.
void BM_ScoreLongestDrillNothingRight(benchmark::State& state)
{
    const std::string expected = bench_drill_text(LONGEST_LINES);
    const std::string typed(LONGEST_LINES * LINE_LENGTH, '7');
    bench_score(state, expected, typed);
}
BENCHMARK(BM_ScoreLongestDrillNothingRight)->Unit(benchmark::kMicrosecond);

} // namespace
