#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

inline constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

/// A point, an offset, a size or a pair of scales. The y axis points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    constexpr Vec2 operator/(Vec2 divisors) const { return {x / divisors.x, y / divisors.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// A point that no rectangle holds: where a touch lands in a node of scale 0.
inline constexpr Vec2 kNowhere{std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::quiet_NaN()};

inline float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// The same way, one unit long; `otherwise` for a vector too short to have a way.
inline Vec2 normalised(Vec2 v, Vec2 otherwise) {
    const float length = std::hypot(v.x, v.y);
    return length > 1e-6f ? v / length : otherwise;
}

/// Exactly `from` at 0 and exactly `to` at 1.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// An upright rectangle, edges included. A negative size is compared as it stands, not normalised.
struct Rect {
    Vec2 origin;
    Vec2 size;

    constexpr float left() const { return origin.x; }
    constexpr float bottom() const { return origin.y; }
    constexpr float right() const { return origin.x + size.x; }
    constexpr float top() const { return origin.y + size.y; }
    constexpr Vec2 centre() const { return origin + size / 2; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return right() >= other.left() && other.right() >= left() && top() >= other.bottom() &&
               other.top() >= bottom();
    }
};

/// A rectangle that holds no point and meets no other.
inline constexpr Rect kEmptyRect{kNowhere, {}};

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr Vec2 toVec2() const {
        return {static_cast<float>(width), static_cast<float>(height)};
    }
    constexpr bool operator==(const PixelSize&) const = default;
};

/// A block of pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    PixelSize size;
};

} // namespace engine
