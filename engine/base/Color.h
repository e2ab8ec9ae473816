#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};

/// Opacity runs from 0 (unseen) to this.
inline constexpr int kOpaque = 255;

} // namespace engine
