// The cost of keyboards as data: reading the PC keyboard's built-in text, building the key
// tables from a read keyboard (what every reset and every choice does), choosing the German
// keyboard from its two files in the data directory, and finding a key by its character.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "keyboard/diagram.h"
#include "keyboard/keyboards.h"
#include "keyboard/keys.h"
#include "keyboard/layout_file.h"
#include "keyboard/pc_keyboard.h"

namespace {

void BM_ReadThePcKeyboard(benchmark::State& state)
{
    auto layout = std::make_unique<KeyboardLayout>();
    LayoutError error;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            layout_read(PC_KEYBOARD_TEXT, PC_BOARD_TEXT, layout.get(), &error));
}
BENCHMARK(BM_ReadThePcKeyboard);

void BM_BuildTheTables(benchmark::State& state)
{
    bind_draw_routines();
    const KeyboardLayout& pc = keys_pc_layout();
    for (auto _ : state) {
        keys_install(pc);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildTheTables);

void BM_ChooseTheGermanKeyboard(benchmark::State& state)
{
    // The data directory beside the program: the build tree's, as the program finds it.
    for (auto _ : state)
        if (keyboard_choose("de") != 0)
            state.SkipWithError("the German keyboard did not read");
    keys_reset();
}
BENCHMARK(BM_ChooseTheGermanKeyboard);

// The last character of the main table: the whole table and the keys beyond it are walked.
void BM_FindAKey(benchmark::State& state)
{
    keys_reset();
    for (auto _ : state)
        benchmark::DoNotOptimize(find_key('Z'));
}
BENCHMARK(BM_FindAKey);

} // namespace
