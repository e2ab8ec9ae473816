#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A seeded source of random numbers that gives the same run on every platform.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    std::uint32_t next() { return static_cast<std::uint32_t>(generator_()); }

    /// A whole number from 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }

    /// A number from 0 to 1.
    float fraction() { return static_cast<float>(next() / 4294967296.0); }

    float between(float low, float high) { return low + (high - low) * fraction(); }

private:
    std::mt19937 generator_;
};

} // namespace engine
