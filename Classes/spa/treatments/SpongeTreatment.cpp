#include "spa/treatments/SpongeTreatment.h"

namespace velvetine {

using enum SpaToolSlot;

namespace {

struct Sponge {
    SpaToolSlot slot;
    SpaGoal goal;
    ParticleSystem* SpaToolEffects::*sparkle;
    Vec2 tip;
    int movesNeeded;
    const char* prompt;
};

constexpr Sponge kSponges[] = {
    {GlowSponge,
     SpaGoal::glowDone,
     &SpaToolEffects::glowSparkle,
     {80, 120},
     60,
     "I LOVE THIS .mp3"},
    {ShineSponge,
     SpaGoal::shineDone,
     &SpaToolEffects::shineSparkle,
     {80, 170},
     50,
     "IT'S SO SHINY .mp3"},
};

const Sponge& spongeOf(SpaToolSlot tool) {
    return *std::ranges::find(kSponges, tool, &Sponge::slot);
}

} // namespace

SpongeTreatment::SpongeTreatment(SpaStage& stage)
    : SpaTreatment(stage, {GlowSponge, ShineSponge}) {}

void SpongeTreatment::pickUp(SpaToolSlot tool, Vec2 touch) {
    moves_ = 0;
    stage_.sounds.startToolLoop("Powder sponge.mp3");
    stage_.toolBegan(tool, touch);
    stage_.sounds.prompt(tool, spongeOf(tool).prompt);
}

void SpongeTreatment::drag(SpaToolSlot tool, Vec2 touch) {
    const Sponge& sponge = spongeOf(tool);
    (stage_.effects.*sponge.sparkle)->setPosition(touch + sponge.tip);
    if (!stage_.hand.sprite(tool).boundingBox().intersects(stage_.girl.faceBox())) {
        moves_ = 0;
        return;
    }
    stage_.girl.EyeClose();
    if (++moves_ < sponge.movesNeeded) {
        return;
    }
    stage_.putBack();
    if (stage_.progress.reach(sponge.goal)) {
        if (tool == ShineSponge) {
            stage_.sounds.chimeIn("WOW .mp3");
        } else {
            stage_.sounds.hush();
        }
        stage_.reward(kWindowCentre);
    }
}

} // namespace velvetine
