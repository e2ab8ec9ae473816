/*
 * Turns a finger's place along a track into a value, and a value into the thumb's place. A press
 * and a drag both go through drag(), which keeps to the allowed range, and then setValue(), which
 * moves the thumb and calls the handler.
 */
#include "engine/controls/Slider.h"

#include <algorithm>

namespace engine {

Slider::Slider(std::string_view trackPicture, std::string_view thumbPicture, Range full,
               Range allowed)
    : full_(full), allowed_(allowed) {
    Sprite* track = add(Sprite::create(trackPicture));
    thumb_ = add(Sprite::create(thumbPicture));
    setSize({track->size().x, std::max(track->size().y, thumb_->size().y)});
    track->setPosition(size() / 2);
    setValue(full.low);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, full_.low, full_.high);
    // With a full range of 0 to 10, a value of 4 gives 0.4, which is x = 80 on a track 200 wide.
    const float share = (value_ - full_.low) / (full_.high - full_.low);
    thumb_->setPosition({share * size().x, size().y / 2});
    if (handler_) {
        handler_(value_);
    }
}

bool Slider::press(Vec2 point) {
    // The thumb overhangs the ends of the track.
    const Vec2 overhang{thumb_->size().x / 2, 0};
    if (!Rect{Vec2{} - overhang, size() + overhang * 2}.contains(point)) {
        return false;
    }
    drag(point);
    return true;
}

void Slider::drag(Vec2 point) {
    const float value = std::lerp(full_.low, full_.high, point.x / size().x);
    // A track of no width can make this infinite or NaN; such a touch leaves the value alone.
    if (std::isfinite(value)) {
        setValue(std::clamp(value, allowed_.low, allowed_.high));
    }
}

} // namespace engine
