// The benchmarks' history files: written through the history's own formatting, so that they
// read exactly as a student's file would, in one write into a private directory.
// Layer: bench. Uses coach/history.h.
#include "bench/bench_history.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

BenchDir::BenchDir(const char* prefix)
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("cannot make a directory for the benchmark");
        std::abort();
    }
    path = pattern + "/";
}

BenchDir::~BenchDir()
{
    std::error_code ignored;
    std::filesystem::path here = std::filesystem::current_path(ignored);
    if (!ignored && (here.string() + "/").starts_with(path))
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(path, ignored);
}

std::string bench_history_text(BenchRecordMaker make, int lines)
{
    std::string text = history_head();
    for (int i = 0; i < lines; ++i)
        text += history_format(make(i));
    return text;
}

std::size_t bench_history_write(const std::string& path, BenchRecordMaker make, int lines)
{
    std::string text = bench_history_text(make, lines);
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write the history %s for the benchmark\n", path.c_str());
        std::abort();
    }
    return text.size();
}
