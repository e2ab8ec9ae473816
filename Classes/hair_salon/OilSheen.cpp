#include "hair_salon/OilSheen.h"

#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velvetine {
namespace {

/// The light is whiter and warmer than the hair, as oil shines.
constexpr Color kLight{255, 236, 186};
constexpr float kTowardsLight = 0.6f;

/// The gleam lies along the lock from its root, in the salon's units, whatever the lock's length.
/// It rises and falls smoothly: it is cut into thin slices side by side, none over another, each a
/// little brighter or dimmer than the next, so that no edge of a slice shows as a stripe.
constexpr float kGleamFrom = 24;
constexpr float kGleamTo = 140;
/// At its brightest, well short of covering the hair, so that it is never white.
constexpr float kBrightest = 200;
/// Thin enough that a step between slices is lost in the hair.
constexpr float kSliceLength = 2;

Color lit(Color hair) {
    const auto towards = [](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * kTowardsLight));
    };
    return {towards(hair.r, kLight.r), towards(hair.g, kLight.g), towards(hair.b, kLight.b)};
}

} // namespace

const std::vector<OilSheen::Band>& OilSheen::bandsFor(float length) const {
    if (cutLength_ == length) {
        return bands_;
    }
    cutLength_ = length;
    bands_.clear();
    const float lowest = std::min(kGleamFrom, length);
    const float span = std::min(kGleamTo, length) - lowest;
    for (float from = lowest; from < lowest + span; from += kSliceLength) {
        const float to = std::min(from + kSliceLength, lowest + span);
        // A raised cosine over the gleam, taken at the middle of the slice.
        const float along = ((from + to) / 2 - lowest) / span;
        const float rise = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * along);
        const int opacity = static_cast<int>(std::lround(kBrightest * rise));
        if (opacity > 0) {
            bands_.push_back({from, to, opacity});
        }
    }
    return bands_;
}

void OilSheen::draw(Batcher& batcher, const Transform& lockToTarget, const Picture& lock,
                    const LockShape& shape, const QuadStyle& lockStyle) const {
    if (shape.length() < 1e-3f) {
        return;
    }
    QuadStyle style = lockStyle;
    // Lit from the colour the hair shows, not from its tint, which may be much duller.
    style.tint = lit(lockStyle.tint);
    for (const Band& band : bandsFor(shape.length())) {
        style.opacity = lockStyle.opacity * band.opacity / kOpaque;
        shape.draw(batcher, lockToTarget, lock, shape.rowAt(band.from), shape.rowAt(band.to),
                   style);
    }
}

} // namespace velvetine
