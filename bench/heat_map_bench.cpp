// The cost of opening the key heat map: the student's history of 100,000 results read from its
// file, the profile's slots added, the keys ranked, the diagram drawn and painted, and Esc
// taken, on the virtual backend; and the drawing alone, from figures already gathered.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_history.h"
#include "coach/heat_map.h"
#include "coach/history.h"
#include "keyboard/colour_scheme.h"
#include "keyboard/diagram.h"
#include "platform/virtual_backend.h"
#include "shell/state.h"
#include "student/record.h"
#include "toolkit/settings.h"

namespace {

constexpr int KEYS_A_RESULT = 20;

// A result as a lesson gives them: a section, figures, and some twenty keys struck.
HistoryRecord bench_record(int i)
{
    HistoryRecord r;
    r.year = 2026;
    r.month = 1 + i % 12;
    r.day = 1 + i % 28;
    r.kind = static_cast<HistoryKind>(i % 4);
    r.section = "LESSON0" + std::to_string(1 + i % 9);
    r.number = 1 + i % 6;
    r.characters = 200 + i % 100;
    r.errors = i % 9;
    r.accuracy_tenths = 950 + i % 50;
    r.hundredths = 6000 + i % 3000;
    r.wpm_tenths = 300 + i % 200;
    for (int k = 0; k < KEYS_A_RESULT; ++k)
        r.keys.push_back(HistoryKey{(i + k * 3) % 52, 5u + k, static_cast<std::uint32_t>(k % 3),
                                    100u + 13u * k + static_cast<std::uint32_t>(i % 7)});
    return r;
}

// A signed-in student with every lesson slot filled and the long history beside the profile.
void bench_student(const BenchDir& folder)
{
    reset_program_state();
    bind_draw_routines();
    install_colour_scheme(3);
    init_student_record(g_program.student_record);
    for (int slot = 0; slot < LESSON_SLOTS; ++slot)
        for (int key = 0; key < 52; ++key)
            record_set_key(g_program.stats_table, slot, key,
                           KeyRecord{0, static_cast<std::uint16_t>(key % 5),
                                     static_cast<std::uint16_t>(30 + key), 40u, 600u + 9u * key,
                                     static_cast<std::uint16_t>(key % 4)});
    std::snprintf(g_student.name, sizeof g_student.name, "Heat");
    g_student.folder = folder.path;
    bench_history_write(folder.path + history_file_name("Heat"), bench_record);
}

void BM_HeatMapOpen100k(benchmark::State& state)
{
    BenchDir folder("keyloom-heat");
    bench_student(folder);
    for (auto _ : state) {
        virtual_push(27, 0, 1); // Esc, once the screen is up
        if (show_heat_map() != 0)
            state.SkipWithError("the heat map did not end with Esc");
    }
}
BENCHMARK(BM_HeatMapOpen100k)->Unit(benchmark::kMillisecond);

void BM_HeatMapDraw(benchmark::State& state)
{
    BenchDir folder("keyloom-heat");
    bench_student(folder);
    std::vector<KeyFigures> totals = heat_gather();
    for (auto _ : state)
        heat_draw(totals);
}
BENCHMARK(BM_HeatMapDraw)->Unit(benchmark::kMicrosecond);

} // namespace
