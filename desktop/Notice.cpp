/*
 * Shows a card of text as child nodes for 4 seconds' worth of frames, counted down by one step
 * call each.
 */
#include "desktop/Notice.h"

#include "desktop/Widgets.h"
#include "engine/base/Time.h"

namespace velvetine {

void Notice::show(const std::string& text) {
    constexpr int kSeconds = 4;
    constexpr Vec2 kPadding{56, 32};
    clear();
    text_ = text;
    framesLeft_ = kSeconds * kFramesPerSecond;

    const auto words = createParagraph(text, 28);
    Sprite* card =
        add(createCard({words->size().x + kPadding.x, words->size().y + kPadding.y}, 15, kVelvet));
    card->setAnchor({0.5f, 0});
    card->setPosition({kWindowCentre.x, 16});
    card->setScale(kTrueShape);
    card->setOpacity(235);
    card->add(words)->setPosition(card->size() / 2);
}

void Notice::step() {
    // Once the count is 0 it stays there, so the children are cleared just once for each text that
    // runs out.
    if (framesLeft_ > 0 && --framesLeft_ == 0) {
        clear();
    }
}

void Notice::clear() {
    text_.clear();
    removeAllChildren();
}

} // namespace velvetine
