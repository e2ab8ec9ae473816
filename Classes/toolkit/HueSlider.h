#pragma once

#include "app/Prelude.h"
#include "engine/controls/Slider.h"

namespace velvetine {

/// The upright rainbow at the girl's left. Its value is a hue in radians, which grows downwards. A
/// finger cannot reach 0, so that stays the mark of a piece that was never tinted.
class HueSlider final : public Slider {
public:
    /// `x` is its right edge.
    explicit HueSlider(float x);

    /// While it is not shown it takes no touch.
    void setShown(bool shown) { setScale(shown ? 1.0f : 0.0f); }

    /// The hand that shows how to work it: after a while it sweeps down and up twice at `x`.
    static std::shared_ptr<Sprite> createHintHand(float x);
};

} // namespace velvetine
