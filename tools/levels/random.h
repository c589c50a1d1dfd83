// A small seeded random source with a fixed algorithm (SplitMix64), so that a
// seed gives the same levels with every compiler and standard library.
#pragma once

#include <cstdint>

namespace levelkit {

class CRandom {
public:
    explicit CRandom(std::uint64_t seed) : m_nState(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_nState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number in 0..n-1, n > 0. The slight bias of the modulo is harmless
    // here and keeps the sequence simple to reproduce.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t m_nState;
};

} // namespace levelkit
