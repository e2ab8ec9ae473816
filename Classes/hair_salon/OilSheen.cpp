#include "hair_salon/OilSheen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace velvetine {
namespace {

/// Oil gives hair a gloss in its own colour: the light is the hair's colour brighter, by up to this
/// much, with a touch of white, and more white on hair too bright to be much brighter.
constexpr float kBrighter = 1.5f;
constexpr float kWhite = 0.12f;
constexpr float kMoreWhite = 0.3f;

/// The gleam lies along the lock from its root, in the salon's units, whatever the lock's length.
/// It rises and falls smoothly: its opacity follows a raised cosine, shaded between this many
/// edges across the lock, so that no step shows.
constexpr float kGleamFrom = 24;
constexpr float kGleamTo = 140;
constexpr int kGleamEdges = 13;
/// At its brightest, well short of covering the hair.
constexpr float kBrightest = 170;

} // namespace

Color OilSheen::lit(Color hair) {
    const float strongest = std::max({hair.r, hair.g, hair.b, std::uint8_t{1}});
    const float gain = std::min(kBrighter, 255 / strongest);
    const float white = kWhite + kMoreWhite * (kBrighter - gain) / (kBrighter - 1);
    const auto channel = [&](std::uint8_t value) {
        const float brighter = value * gain;
        return static_cast<std::uint8_t>(std::lround(brighter + (255 - brighter) * white));
    };
    return {channel(hair.r), channel(hair.g), channel(hair.b)};
}

void OilSheen::draw(Batcher& batcher, const Transform& lockToTarget, const Picture& lock,
                    const LockShape& shape, const QuadStyle& lockStyle) const {
    const float length = shape.length();
    if (!(length >= 1e-3f)) {
        return;
    }
    if (layout_ != shape.layouts() || target_ != lockToTarget) {
        layout_ = shape.layouts();
        target_ = lockToTarget;
        const float lowest = std::min(kGleamFrom, length);
        const float span = std::min(kGleamTo, length) - lowest;
        std::array<float, kGleamEdges> rows{};
        for (int i = 0; i < kGleamEdges; ++i) {
            rows[static_cast<std::size_t>(i)] =
                shape.rowAt(lowest + span * static_cast<float>(i) / (kGleamEdges - 1));
        }
        shape.layOut(lockToTarget, lock, rows.front(), rows.back(), rows, strip_);
        for (Batcher::Edge& edge : strip_) {
            // A raised cosine over the gleam.
            const float along =
                span > 0
                    ? std::clamp((shape.alongAt(edge[0].ofPicture.y) - lowest) / span, 0.0f, 1.0f)
                    : 0.0f;
            const float rise = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * along);
            // On a stub it would be a bar across it: the shorter the stub, the fainter it is.
            const int opacity =
                static_cast<int>(std::lround(kBrightest * rise * (1 - shape.leftOut())));
            for (Batcher::Corner& corner : edge) {
                corner.opacity = opacity;
            }
        }
    }
    QuadStyle style = lockStyle;
    // Lit from the colour the hair shows, not from its tint, which may be much duller.
    style.tint = lit(lockStyle.tint);
    batcher.add(lock, strip_, style);
}

} // namespace velvetine
