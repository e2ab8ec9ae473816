#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float easeNone(float progress) {
    return progress;
}

float easeSineIn(float progress) {
    return 1 - easeSineOut(1 - progress);
}

float easeSineOut(float progress) {
    return std::sin(progress * std::numbers::pi_v<float> / 2);
}

float easeElasticOut(float progress) {
    constexpr float kPeriod = 0.3f;
    if (progress >= 1) {
        return 1;
    }
    return 1 -
           std::exp2(-10 * progress) * std::cos(2 * std::numbers::pi_v<float> * progress / kPeriod);
}

float easeBounceOut(float progress) {
    // In units of the first fall: each rebound is a parabola half as wide as the one before.
    constexpr float kTotalTime = 2.75f;
    if (progress >= 1) {
        return 1;
    }
    float fromPeak = progress * kTotalTime;
    float halfWidth = 1;
    while (fromPeak > halfWidth) {
        fromPeak -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return 1 - halfWidth * halfWidth + fromPeak * fromPeak;
}

} // namespace engine
