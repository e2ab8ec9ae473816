#pragma once

#include "engine/base/Geometry.h"

#include <algorithm>
#include <vector>

namespace engine {

/// How a value travels from one key to the next: along a cubic Bézier curve from (0, 0) to (1, 1),
/// with time across. The x of both handles is from 0 to 1; their y may overshoot.
struct Curve {
    Vec2 firstHandle{0, 0};
    Vec2 secondHandle{1, 1};
    bool stepped = false; ///< Holds the value until the next key instead.

    /// The share of the way that is covered at that share of the time.
    float at(float progress) const;
};

/// The course of one property of one bone or slot.
template <class Value> struct Timeline {
    struct Key {
        float time = 0;
        Value value{};
        Curve curve; ///< Towards the next key.
    };

    std::size_t target = 0; ///< The bone's or the slot's index.
    std::vector<Key> keys;  ///< In order of time.

    /// Sets `value` to what it is at that time. Before the first key it is left as it is.
    void apply(float time, Value& value) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) {
            return;
        }
        const Key& last = *std::prev(next);
        value = last.value;
        // Whole numbers are choices, with nothing in between.
        if constexpr (!std::is_integral_v<Value>) {
            if (next != keys.end()) {
                using std::lerp;
                const float progress = (time - last.time) / (next->time - last.time);
                value = lerp(last.value, next->value, last.curve.at(progress));
            }
        }
    }
};

} // namespace engine
