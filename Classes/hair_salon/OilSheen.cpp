#include "hair_salon/OilSheen.h"

#include "engine/render/Batcher.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velvetine {
namespace {

/// The light is whiter and warmer than the hair, as oil shines.
constexpr Color kLight{255, 236, 186};
constexpr float kTowardsLight = 0.6f;

/// Nested bands, from the widest to the brightest middle, so that the gleam has soft edges. Each is
/// measured along the lock from its root, in the salon's units, whatever the lock's length.
struct Stretch {
    float from;
    float to;
    int opacity;
};
constexpr std::array<Stretch, 8> kBands{{{32, 128, 26},
                                         {38, 122, 26},
                                         {44, 116, 26},
                                         {50, 110, 26},
                                         {56, 104, 26},
                                         {62, 98, 26},
                                         {68, 92, 26},
                                         {74, 86, 26}}};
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
    for (const Stretch& band : kBands) {
        // Along a lock that is scaled to its length, a unit of the salon is 1 / length pixels.
        const float bottom = std::min(root + band.from / length, height);
        const float top = std::min(root + band.to / length, height);
        if (top - bottom < 1) {
            continue;
        }
        const int fromTop = static_cast<int>(std::floor(height - top));
        const int rows = static_cast<int>(std::ceil(top - bottom));
        cut_.bands.push_back({lock->region({0, fromTop, {static_cast<int>(lock->size.x), rows}}),
                              height - static_cast<float>(fromTop + rows), band.opacity});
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
        style.tint = lit(lockStyle.tint);
        style.opacity = lockStyle.opacity * band.opacity / kOpaque;
        batcher.add(band.part, transform * Transform::placing({0, band.bottom}, 0, {1, 1}), style);
    }
}

} // namespace velvetine
