#pragma once

#include <cstdint>

namespace Tessarune {

/// The one source of chance in the game. The same seed gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The SplitMix64 generator.
    std::uint64_t Next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// From 0 to 1.
    float Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From `min` to `max`, both included.
    int Int(int min, int max) { return min + static_cast<int>(Next() % static_cast<std::uint64_t>(max - min + 1)); }

private:
    std::uint64_t _state;
};

Random& GetRandom();

}  // namespace Tessarune
