/*
 * Builds the nodes that the spa's treatments share and carries out the steps common to taking a
 * tool and giving it back. toolBegan marks the slot on the panel and then gives the tool to the
 * hand; toolEnd asks the panel for the tool's place, flies it there and has the panel restore the
 * slot after the same half second. The two belong together, since the first hides the home and
 * next buttons and the second, with one exception, brings them back.
 */
#include "spa/SpaStage.h"

#include "app/SharedState.h"
#include "spa/SpaDepth.h"
#include "toolkit/Factories.h"

namespace velvetine {

namespace {

constexpr float kFlightSeconds = 0.5f;
// Outlasts the 0.5 second flight by 0.2 seconds, so that touches stay off until the tool has
// landed.
constexpr float kPutBackLockSeconds = 0.7f;

Sprite* addButton(Node& screen, const char* picture, Vec2 at) {
    Sprite* button = createSprite(&screen, picture, at, spa_depth::kButtons);
    button->setScale(layout(IsAsus ? 1.0f : 1.2f, 0.85f));
    return button;
}

void Tap_Sound() {
    audio().playEffect("Tap Button.mp3");
}

} // namespace

SpaStage::SpaStage(Screen& owner)
    : screen(owner),
      background(createSprite(&screen, "SV_Ipad.png", kWindowCentre, spa_depth::kBackground)),
      nextButton(addButton(screen, "Setting_next.png", layout(704, 960))),
      homeButton(addButton(screen, "Setting_2_11.png", layout(68, 960))),
      particles(screen.add(ParticleSetup::create(), spa_depth::kBursts)),
      handHint(screen.add(HintAnimation::create(), spa_depth::kHintHand)), panel(screen),
      hand(screen), effects(screen), girl(screen), sounds(screen.timers()) {
    handHint->ringSprite->setPicture("Common_Indication_Hand.png");
    for (HintAnimation*& ring : roundHint) {
        ring = screen.add(HintAnimation::create(), spa_depth::kRings);
    }
}

void SpaStage::toolBegan(SpaToolSlot slot, Vec2 touchPoint) {
    Tap_Sound();
    HideOnShare();
    panel.take(slot);
    hand.take(slot, touchPoint);
}

// A shower has to be taken through here and not by toolBegan alone, because startShower creates
// the water that aimShower moves on every later drag.
void SpaStage::pickUpShower(SpaToolSlot slot, Vec2 touchPoint) {
    sounds.startToolLoop("Shower.mp3");
    toolBegan(slot, touchPoint);
    hand.follow(touchPoint);
    effects.startShower(touchPoint);
}

void SpaStage::toolEnd(SpaToolSlot slot, bool reset) {
    screen.lockInput(kPutBackLockSeconds);
    sounds.stopTool();
    // After the cucumbers' shower the buttons wait for the slices to be back on their plate.
    if (hand.tool() != SpaToolSlot::CucumberShower) {
        ShowOnShare();
    }
    // With None there is nothing to fly, but the lock, the silence and the reset still take
    // effect.
    if (slot != SpaToolSlot::None) {
        if (!keepsEyesClosed(slot)) {
            girl.EyeOpen();
        }
        hand.flyAway(slot, panel.placeOf(slot), kFlightSeconds);
        panel.restoreAfter(slot, kFlightSeconds);
    }
    if (reset) {
        effects.park();
        hand.release();
    }
}

// A slice or patch on the face keeps the eyes shut whichever tool goes back, and a returning nose
// strip leaves them as they are.
bool SpaStage::keepsEyesClosed(SpaToolSlot returning) const {
    using enum SpaToolSlot;
    return returning == NoseStrip || hand.isOnFace(LeftCucumber) || hand.isOnFace(RightCucumber) ||
           hand.isOnFace(LeftPatch) || hand.isOnFace(RightPatch);
}

void SpaStage::reward(Vec2 at, float delay) {
    particles->ResetParticle(false, at, delay);
}

void SpaStage::ShowOnShare() {
    homeButton->setVisible(true);
    nextButton->setVisible(true);
}

void SpaStage::HideOnShare() {
    homeButton->setVisible(false);
    nextButton->setVisible(false);
}

void SpaStage::hideHints() {
    for (HintAnimation* ring : roundHint) {
        ring->HideRoundHint();
    }
    handHint->HideHint();
}

} // namespace velvetine
