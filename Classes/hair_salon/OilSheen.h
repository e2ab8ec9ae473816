#pragma once

#include "app/Prelude.h"
#include "hair_salon/LockShape.h"

#include <vector>

namespace velvetine {

/// The gleam that hair oil leaves on a lock: a band of light across it a little below the root, so
/// that oiled locks side by side shine in one sweep round her head. It is drawn from the lock's own
/// picture, so it keeps to the lock's outline in every style, and on the lock's texture and in its
/// material, so it goes into the same draw call as the hair.
class OilSheen {
public:
    /// Adds the band over a lock laid out as `shape` says, along the same path. `lockStyle` is how
    /// the lock itself is drawn, with the colour it shows as its tint.
    void draw(Batcher& batcher, const Transform& lockToTarget, const Picture& lock,
              const LockShape& shape, const QuadStyle& lockStyle) const;

    /// The colour of the light on hair that shows `hair`: the hair's own, brighter.
    static Color lit(Color hair);

private:
    /// The band as last drawn, for the layout of the lock and the target that it was drawn for.
    mutable std::vector<Batcher::Edge> strip_;
    mutable unsigned layout_ = 0;
    mutable Transform target_;
};

} // namespace velvetine
