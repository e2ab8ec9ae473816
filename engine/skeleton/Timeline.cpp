#include "engine/skeleton/Timeline.h"

namespace engine {

float Curve::at(float progress) const {
    if (stepped) {
        return 0;
    }
    const auto pointAt = [this](float t) {
        const float rest = 1 - t;
        return (firstHandle * rest + secondHandle * t) * (3 * rest * t) + Vec2{1, 1} * (t * t * t);
    };
    // The curve never runs backwards, so halving finds the point that lies at this time.
    constexpr int kHalvings = 20;
    float low = 0;
    float high = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2;
        (pointAt(middle).x <= progress ? low : high) = middle;
    }
    return pointAt(low).y;
}

} // namespace engine
