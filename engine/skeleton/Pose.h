#pragma once

#include "engine/base/Color.h"
#include "engine/base/Transform.h"

#include <vector>

namespace engine {

/// Where a bone is in its parent, or an attachment on its bone.
struct Placement {
    Vec2 position;
    float rotation = 0; ///< In degrees, clockwise.
    Vec2 scale{1, 1};

    Transform transform() const { return Transform::placing(position, rotation, scale); }
};

struct SlotColor {
    Color tint = kWhite;
    int opacity = kOpaque;
};

/// What a slot shows.
struct SlotLook {
    static constexpr int kNothing = -1;

    int attachment = kNothing; ///< An index into the slot's attachments.
    SlotColor color;
};

/// A skeleton at one moment, in the order of its definition's bones and slots.
struct Pose {
    std::vector<Placement> bones;
    std::vector<SlotLook> slots;
};

SlotColor lerp(SlotColor from, SlotColor to, float t);

/// Part of the way between two poses of one skeleton. Attachments change half way.
Pose lerp(const Pose& from, Pose to, float t);

} // namespace engine
