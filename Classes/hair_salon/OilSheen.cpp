#include "hair_salon/OilSheen.h"

#include "engine/render/Batcher.h"
#include "hair_salon/GlossySprite.h"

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
constexpr int kSliceRows = 2;
/// Where the root is, from the bottom of a lock's picture, as a share of its height.
constexpr float kRootHeight = 0.05f;

Color lit(Color hair) {
    const auto towards = [](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * kTowardsLight));
    };
    return {towards(hair.r, kLight.r), towards(hair.g, kLight.g), towards(hair.b, kLight.b)};
}

} // namespace

const OilSheen::Cut& OilSheen::cutFor(const PicturePtr& lock, float length) const {
    if (cut_.lock == lock.get() && cut_.length == length) {
        return cut_;
    }
    cut_ = {lock.get(), length, {}};
    const float height = lock->size.y;
    const float root = kRootHeight * height;
    // Along a lock that is scaled to its length, a unit of the salon is 1 / length pixels. The
    // slices are whole rows of the picture, and each begins where the one below it ends.
    const int lowest = static_cast<int>(std::floor(std::min(root + kGleamFrom / length, height)));
    const int highest = static_cast<int>(std::ceil(std::min(root + kGleamTo / length, height)));
    const float span = static_cast<float>(highest - lowest);
    for (int bottom = lowest; bottom < highest; bottom += kSliceRows) {
        const int rows = std::min(kSliceRows, highest - bottom);
        // A raised cosine over the gleam, taken at the middle of the slice.
        const float along = (static_cast<float>(bottom) + rows / 2.0f - lowest) / span;
        const float rise = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * along);
        const int opacity = static_cast<int>(std::lround(kBrightest * rise));
        if (opacity <= 0) {
            continue;
        }
        const int fromTop = static_cast<int>(height) - bottom - rows;
        cut_.bands.push_back({lock->region({0, fromTop, {static_cast<int>(lock->size.x), rows}}),
                              static_cast<float>(bottom), opacity});
    }
    return cut_;
}

void OilSheen::draw(Batcher& batcher, const Transform& transform, const PicturePtr& lock,
                    float length, const QuadStyle& lockStyle) const {
    if (std::abs(length) < 1e-3f) {
        return;
    }
    const Cut& cut = cutFor(lock, std::abs(length));
    for (const Band& band : cut.bands) {
        QuadStyle style = lockStyle;
        // Lit from the colour the hair shows, not from its tint, which may be much duller.
        style.tint = lit(GlossySprite::bodyOf(lockStyle.tint));
        style.opacity = lockStyle.opacity * band.opacity / kOpaque;
        batcher.add(band.part, transform * Transform::placing({0, band.bottom}, 0, {1, 1}), style);
    }
}

} // namespace velvetine
