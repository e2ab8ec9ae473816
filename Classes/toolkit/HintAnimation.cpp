/*
 * Drives two sprites that live as long as the layer and are parked, transparent, while not in use.
 * Showing one clears its running actions, sets a start state and starts two actions side by side:
 * a delayed one that makes it seen and an endless one for the motion. Hiding stops both.
 */
#include "toolkit/HintAnimation.h"

#include <algorithm>

namespace velvetine {
namespace {

constexpr int kRingAboveHand = 100000;
constexpr float kWobbleDegrees = 5;

void putAway(Sprite* hint) {
    hint->stopAllActions();
    hint->setPosition(kParked);
    hint->setOpacity(0);
}

void bringOut(Sprite* hint, Vec2 point) {
    hint->stopAllActions();
    hint->setRotation(0);
    hint->setPosition(point);
    hint->run(show());
}

} // namespace

HintAnimation::HintAnimation()
    : handSprite(add(Sprite::create("Common_Indication_Hand.png"))),
      ringSprite(add(Sprite::create("Indication2.png"))) {
    putAway(handSprite);
    putAway(ringSprite);
}

void HintAnimation::BlinkHint(Vec2 point, float delay) {
    bringOut(handSprite, point);
    // At scale 0 the blinking runs unseen until the delay is over.
    handSprite->setScale(0);
    handSprite->run(sequence(wait(std::max(delay, 0.0f)), scaleTo(0, layout(1, 1))));
    handSprite->run(forever(fadeIn(0.5f), wait(0.5f), fadeOut(0.3f), wait(0.2f)));
}

void HintAnimation::HideHint() {
    putAway(handSprite);
}

void HintAnimation::RoundHint_small(Vec2 point, float delay) {
    bringOut(ringSprite, point);
    ringSprite->setScale(layout(0.5f, 0.4f));
    ringSprite->setZ(kRingAboveHand);
    ringSprite->run(sequence(wait(std::max(delay, 0.0f)), fadeIn(0.01f)));
    // One pulse lasts 1.02 seconds: half a second down, half a second up and two short waits.
    ringSprite->run(forever(scaleTo(0.5f, layout(0.1f, 0.1f)), wait(0.01f),
                            scaleTo(0.5f, layout(0.4f, 0.3f)), wait(0.01f)));
}

void HintAnimation::HideRoundHint() {
    putAway(ringSprite);
}

void HintAnimation::setRotateEffect(Node* node) {
    node->setRotation(0);
    // The first swing covers 5 degrees, the later ones 10 in the same 0.4 seconds.
    node->run(forever(rotateTo(0.4f, kWobbleDegrees), rotateTo(0.4f, -kWobbleDegrees)));
}

void HintAnimation::stopRotateEffect(Node* node) {
    node->stopAllActions();
    node->setRotation(0);
}

} // namespace velvetine
