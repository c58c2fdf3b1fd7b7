// The long histories the coach's benchmarks read: a private temporary directory for them, and
// a history file of many results written into it from a benchmark's own maker of results.
// Layer: bench. Uses coach/history.h.
#pragma once

#include <cstddef>
#include <string>

#include "coach/history.h"

constexpr int BENCH_HISTORY_LINES = 100000; // a student's years of lessons

// Makes the i-th result of a benchmark's history.
using BenchRecordMaker = HistoryRecord (*)(int i);

// A directory of its own under the system's temporary directory, removed with everything in it
// when the object goes (left first, should it be the current directory).
struct BenchDir {
    std::string path; // ends in '/'
    // Makes the directory, its name beginning with prefix; aborts when it cannot.
    explicit BenchDir(const char* prefix);
    ~BenchDir();
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
};

// The text of a history file: our header, then the results make(0) to make(lines - 1).
std::string bench_history_text(BenchRecordMaker make, int lines = BENCH_HISTORY_LINES);
// Writes a history file of those results at path and gives its size in bytes; aborts when it
// cannot be written whole.
std::size_t bench_history_write(const std::string& path, BenchRecordMaker make,
                                int lines = BENCH_HISTORY_LINES);
