#pragma once

#include "engine/controls/Control.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A thumb on a horizontal track; turn the node for an upright one. The thumb jumps to the finger.
class Slider : public Control {
public:
    struct Range {
        float low = 0;
        float high = 1;
    };

    /// The track's length stands for the `full` range; a finger can reach only the `allowed` one.
    Slider(std::string_view trackPicture, std::string_view thumbPicture, Range full, Range allowed);

    float value() const { return value_; }
    /// Clamps to the full range, and calls the handler as a drag does.
    void setValue(float value);
    void onValueChanged(std::function<void(float value)> handler) { handler_ = std::move(handler); }

private:
    bool press(Vec2 point) override;
    void drag(Vec2 point) override;

    Range full_;
    Range allowed_;
    float value_ = 0;
    Sprite* thumb_ = nullptr;
    std::function<void(float)> handler_;
};

} // namespace engine
