#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// The layer that shows a child where to go on: a blinking hand, a pulsing ring, and a wobble that
/// marks what is chosen. Showing again restarts at the new point; nothing hides by itself.
class HintAnimation final : public Layer {
public:
    static std::shared_ptr<HintAnimation> create() { return std::make_shared<HintAnimation>(); }

    HintAnimation();

    /// The blinking starts at once; the hand takes its size after `delay`.
    void BlinkHint(Vec2 point, float delay);
    void HideHint();

    /// The pulse starts at once; the ring fades in after `delay`.
    void RoundHint_small(Vec2 point, float delay);
    void HideRoundHint();

    /// Rocks the node for ever, beside whatever else it does.
    void setRotateEffect(Node* node);
    /// Stops all of the node's actions and sets it upright.
    void stopRotateEffect(Node* node);

    // The owning screen may give these another picture or scale.
    Sprite* const handSprite;
    Sprite* const ringSprite;
};

} // namespace velvetine
