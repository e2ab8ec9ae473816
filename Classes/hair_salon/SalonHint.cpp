/*
 * Runs a demonstration drag: a hand appears over one spot, blinks, taps, slides to a second spot
 * and taps again. It plays at construction and is tried again every six seconds; interrupt() cuts
 * the run and sets whether later timer calls play it.
 */
#include "hair_salon/SalonHint.h"

#include "hair_salon/SalonDepth.h"
#include "toolkit/Factories.h"

namespace velvetine {
namespace {

constexpr float kPeriod = 6;
constexpr Vec2 kFrom = layout(152, 499);
constexpr Vec2 kTo = layout(639, 672);
constexpr Vec2 kFingertip = layout(0, 50);

} // namespace

SalonHint::SalonHint(Node& salon)
    : salon_(salon),
      hand_(createSprite(&salon, "Common_Indication_Hand.png", kParked, SalonDepth::kInHand)) {
    hand_->setScale(layout(0.7f, 0.7f));
    hand_->setRotation(20);
    salon.timers().every(kPeriod, {this, &SalonHint::ShowHint});
    ShowHint();
}

void SalonHint::interrupt(bool wanted) {
    hintAllowed = wanted;
    hand_->stopAllActions();
    hand_->setPosition(kParked);
    // It may have been stopped in the dark half of a blink.
    hand_->setVisible(true);
}

void SalonHint::ShowHint() {
    if (hintAllowed) {
        const auto tap = [this] { ParticleOnHint(); };
        // Each run ends with the hand transparent, so the next has to place it and fade it in.
        // Blink and slide take 1.8 seconds, well inside the period.
        hand_->run(sequence(place(kFrom), fadeIn(0), blink(0.8f, 3), call(tap), moveTo(1.0f, kTo),
                            call(tap), fadeOut(0)));
    }
}

void SalonHint::ParticleOnHint() {
    AddParticle(&salon_, "TapPartical.plist", hand_->position() + kFingertip, false, true,
                SalonDepth::kHintTaps);
}

} // namespace velvetine
