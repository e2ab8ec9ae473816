/*
 * Counts how many moves in a row a sponge makes on the face, and reaches that sponge's goal when
 * there are enough. What differs between the two sponges stands in one table, apart from their
 * counters and closing sounds.
 */
#include "spa/treatments/SpongeTreatment.h"

namespace velvetine {

using enum SpaToolSlot;

namespace {

struct Sponge {
    SpaToolSlot slot;
    SpaGoal goal;
    // A pointer to member, because the table is constexpr while the effects are reached only at
    // run time, through the stage.
    ParticleSystem* SpaToolEffects::*sparkle;
    Vec2 tip;
    int movesNeeded;
    const char* prompt;
};

// clang-format off
constexpr Sponge kSponges[] = {
    {GlowSponge,  SpaGoal::glowDone,  &SpaToolEffects::glowSparkle,  layout(80, 120), 60, "I LOVE THIS .mp3"},
    {ShineSponge, SpaGoal::shineDone, &SpaToolEffects::shineSparkle, layout(80, 170), 50, "IT'S SO SHINY .mp3"},
};
// clang-format on

const Sponge& spongeOf(SpaToolSlot tool) {
    // The result is dereferenced unchecked, so each slot given to the constructor needs a row in
    // the table.
    return *std::ranges::find(kSponges, tool, &Sponge::slot);
}

} // namespace

SpongeTreatment::SpongeTreatment(SpaStage& stage)
    : SpaTreatment(stage, {GlowSponge, ShineSponge}) {}

void SpongeTreatment::pickUp(SpaToolSlot tool, Vec2 touchPoint) {
    glowCount = shineCount = 0;
    stage_.sounds.startToolLoop("Powder sponge.mp3");
    stage_.toolBegan(tool, touchPoint);
    stage_.sounds.prompt(tool, spongeOf(tool).prompt);
}

void SpongeTreatment::drag(SpaToolSlot tool, Vec2 touchPoint) {
    const Sponge& sponge = spongeOf(tool);
    int& moves = tool == GlowSponge ? glowCount : shineCount;
    (stage_.effects.*sponge.sparkle)->setPosition(touchPoint + sponge.tip);
    if (!stage_.hand.sprite(tool).boundingBox().intersects(stage_.girl.faceBox())) {
        // One move off the face loses all progress: after 59 good moves the glow sponge needs 60
        // again.
        moves = 0;
        return;
    }
    stage_.girl.EyeClose();
    if (++moves < sponge.movesNeeded) {
        return;
    }
    stage_.putBack();
    // The sponge has been put back by now in either case; only the sound and the reward depend on
    // the goal being newly reached.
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
