/*
 * Counts the moves that hold the steam over the face, then waits one more second before the goal
 * is reached. Lifting the finger cancels that wait, and the next pickup starts the count from
 * zero.
 */
#include "spa/treatments/SteamTreatment.h"

namespace velvetine {

namespace {

constexpr Vec2 kFunnel = layout(0, 260);
constexpr int kMovesNeeded = 121;

} // namespace

SteamTreatment::SteamTreatment(SpaStage& stage) : SpaTreatment(stage, {SpaToolSlot::Steamer}) {}

void SteamTreatment::pickUp(SpaToolSlot tool, Vec2 touchPoint) {
    steamCount = 0;
    stage_.effects.steamPuff->setPosition(touchPoint + kFunnel);
    stage_.sounds.prompt(tool, "IT;S TIME FOR TAKING STEAM.mp3");
    stage_.sounds.startSteamLoop();
    stage_.toolBegan(tool, touchPoint);
}

void SteamTreatment::drag(SpaToolSlot /*tool*/, Vec2 touchPoint) {
    stage_.effects.steamPuff->setPosition(touchPoint + kFunnel);
    stage_.effects.brushDummy->setPosition(touchPoint + layout(-5, 145));
    // A move off the face is not counted but, unlike with the sponges, does not reset the count
    // either.
    if (stage_.effects.brushDummy->boundingBox().intersects(stage_.girl.faceBox())) {
        stage_.girl.EyeClose();
        // Equality starts the timer just once per pickup: move 121 sets it, and move 122 onwards
        // only counts.
        if (++steamCount == kMovesNeeded) {
            stage_.screen.timers().after(1.0f, {this, &SteamTreatment::steamComplition});
        }
    }
}

void SteamTreatment::fingerLifted() {
    stage_.screen.timers().cancel({this, &SteamTreatment::steamComplition});
}

void SteamTreatment::steamComplition() {
    audio().stopAllEffects();
    if (stage_.progress.reach(SpaGoal::steamDone)) {
        stage_.reward(kWindowCentre);
        stage_.sounds.say("FEELING FRESH .mp3");
    }
    stage_.putBack();
}

} // namespace velvetine
