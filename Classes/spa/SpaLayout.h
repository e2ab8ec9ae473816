#pragma once

#include "app/Prelude.h"
#include "spa/SpaToolSlot.h"

#include <span>

namespace velvetine {

/// How a slot looks on the panel and, if it can be picked up, in the hand.
struct SpaSlotLayout {
    struct Shadow {
        Vec2 at;         ///< In the panel picture.
        float width = 0; ///< As a scale; 0 for no shadow.
    };
    struct InHand {
        const char* picture = nullptr; ///< Null for decor.
        Vec2 anchor{0.5f, 0};
        int z = 0;
        Vec2 fromFinger = layout(0, 30); ///< So that the finger does not hide it.
        Vec2 scale{1, 1};
    };

    SpaToolSlot slot;
    SpaPanelPage page;
    const char* picture;
    Vec2 at;
    Shadow shadow{};
    InHand inHand{};
};

/// Every slot that is in use, in slot order.
std::span<const SpaSlotLayout> spaSlots();
const SpaSlotLayout& layoutOf(SpaToolSlot slot);

} // namespace velvetine
