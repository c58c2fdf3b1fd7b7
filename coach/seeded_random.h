// The coach's generator of draws (splitmix64): the same seed gives the same drill or line,
// wherever it runs, so a drill can be made again and tests can name what they expect.
// Layer: coach. Uses nothing.
#pragma once

#include <cstddef>
#include <cstdint>

struct SeededRandom {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A draw from 0 to n - 1 (0 for n 0).
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }
    // True one time in n.
    bool one_in(int n) { return below(static_cast<std::size_t>(n)) == 0; }
};
