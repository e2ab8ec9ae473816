/*
 * Sets up the slider, turned by 90 degrees, and a separate hand whose whole show is one scripted
 * action.
 */
#include "toolkit/HueSlider.h"

namespace velvetine {
namespace {

constexpr Slider::Range kFull{0, 6.8f};
// A full turn is about 6.28, so 6.5 gives nearly the same hue as 0.2.
constexpr Slider::Range kAllowed{0.2f, 6.5f};

} // namespace

HueSlider::HueSlider(float x)
    : Slider("hue_slider.png", "hue_slider_scroll_btn_sel.png", kFull, kAllowed) {
    setAnchor({0.5f, 1});
    setValue(kAllowed.low);
    setPosition({x, kWindowCentre.y + 16});
    setRotation(90);
    setScale(layout(1, 1));
}

std::shared_ptr<Sprite> HueSlider::createHintHand(float x) {
    const Vec2 top = layout(x, 738);
    const Vec2 bottom = layout(x, 331);
    auto hand = Sprite::create("Common_Indication_Hand.png");
    hand->setPosition(top);
    hand->setScale(layout(1, 1));
    hand->setRotation(-45);
    hand->setVisible(false);
    // After a wait of 3 seconds come two round trips of 3 seconds each, so the hand hides again
    // after 9.
    hand->run(sequence(wait(3.0f), show(),
                       repeat(2, sequence(moveTo(1.5f, bottom), moveTo(1.5f, top))), hide()));
    return hand;
}

} // namespace velvetine
