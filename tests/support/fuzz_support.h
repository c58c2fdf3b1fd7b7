// What the fuzz targets share: a private working directory made once per run and removed when
// the fuzzer ends, files written from the input, a control byte taken off the front of the
// input, and input bytes turned into a key script for the virtual backend.
// Layer: tests (header only; the fuzz targets are single files). Uses platform/virtual_backend.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

#include "platform/virtual_backend.h"

// The directory of this run ("" until fuzz_enter_directory made it).
inline char g_fuzz_dir[4096] = {};

inline void fuzz_remove_directory()
{
    std::error_code ignored;
    if (g_fuzz_dir[0] != '\0')
        std::filesystem::remove_all(g_fuzz_dir, ignored);
}

// Changes into a fresh temporary directory on the first call, and removes it when the fuzzer
// exits. PATH is emptied so that no file is ever found outside it.
inline void fuzz_enter_directory()
{
    if (g_fuzz_dir[0] != '\0')
        return;
    std::string pattern = (std::filesystem::temp_directory_path() / "keyloom-fuzz-XXXXXX").string();
    if (pattern.size() >= sizeof g_fuzz_dir || ::mkdtemp(pattern.data()) == nullptr ||
        ::chdir(pattern.c_str()) != 0)
        std::abort();
    std::memcpy(g_fuzz_dir, pattern.c_str(), pattern.size() + 1);
    ::setenv("PATH", "", 1);
    std::atexit(fuzz_remove_directory);
}

// Writes exactly these bytes as the file name in the working directory.
inline void fuzz_write_file(const char* name, const std::uint8_t* data, std::size_t size)
{
    std::FILE* out = std::fopen(name, "wb");
    if (out == nullptr)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, out) != size)
        std::abort();
    std::fclose(out);
}

// The input still to be used; fuzz_take gives one byte off the front (0 once it is used up).
struct FuzzInput {
    const std::uint8_t* data;
    std::size_t size;
};

inline std::uint8_t fuzz_take(FuzzInput* in)
{
    if (in->size == 0)
        return 0;
    --in->size;
    return *in->data++;
}

// Keys a byte may stand for beyond the printable ones: the controls and extended keys every
// screen of the program answers to (character byte, scan code).
constexpr ScriptKey FUZZ_SPECIAL_KEYS[] = {
    {13, 28, 0}, // Enter
    {27, 1,  0}, // Esc
    {8,  14, 0}, // Backspace
    {9,  15, 0}, // Tab
    {0,  59, 0}, // F1
    {0,  60, 0}, // F2
    {0,  72, 0}, // Up
    {0,  80, 0}, // Down
    {0,  75, 0}, // Left
    {0,  77, 0}, // Right
    {0,  73, 0}, // PgUp
    {0,  81, 0}, // PgDn
    {0,  71, 0}, // Home
    {0,  79, 0}, // End
    {0,  15, 0}, // Shift-Tab
    {0,  83, 0}, // Del
};

// Appends one key per byte: 32 to 126 type themselves, as do Enter (13), Esc (27), Backspace
// (8) and Tab (9); every other byte is one of the special keys (its value modulo 16), arriving
// after a pause of 1.5 s when the byte is 128 or more.
inline void fuzz_push_keys(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        std::uint8_t b = data[i];
        if ((b >= 32 && b <= 126) || b == 13 || b == 27 || b == 8 || b == 9) {
            virtual_push(b, 0, 0);
            continue;
        }
        const ScriptKey& key = FUZZ_SPECIAL_KEYS[b % std::size(FUZZ_SPECIAL_KEYS)];
        virtual_push(key.ch, key.scan, b >= 128 ? 150 : 0);
    }
}
