/*
 * Blends two poses bone by bone and slot by slot, from the first at t 0 to the second at t 1.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>

namespace engine {

SlotColor lerp(SlotColor from, SlotColor to, float t) {
    const auto channel = [t](int a, int b) {
        const float value = std::lerp(static_cast<float>(a), static_cast<float>(b), t);
        // A t outside 0 to 1 can overshoot, so the value is clamped before it is narrowed: 200 to
        // 250 at t 1.2 gives 260, kept at 255.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
    };
    return {{channel(from.tint.r, to.tint.r), channel(from.tint.g, to.tint.g),
             channel(from.tint.b, to.tint.b)},
            channel(from.opacity, to.opacity)};
}

// `to` is a copy that becomes the result. `from` needs at least as many bones and slots, as it is
// read by the same indices.
Pose lerp(const Pose& from, Pose to, float t) {
    for (std::size_t i = 0; i < to.bones.size(); ++i) {
        const Placement& start = from.bones[i];
        Placement& bone = to.bones[i];
        // Rotations blend as plain numbers: half way from 350 to 10 degrees is 180, not 0.
        bone = {lerp(start.position, bone.position, t), std::lerp(start.rotation, bone.rotation, t),
                lerp(start.scale, bone.scale, t)};
    }
    for (std::size_t i = 0; i < to.slots.size(); ++i) {
        const SlotLook& start = from.slots[i];
        SlotLook& slot = to.slots[i];
        slot = {t < 0.5f ? start.attachment : slot.attachment, lerp(start.color, slot.color, t)};
    }
    return to;
}

} // namespace engine
