/*
 * Builds up dew by raising the opacity of the spray mask with each move over the face. That
 * opacity is itself the progress, so the fade that starts after a lift also takes progress away,
 * and no counter has to be reset.
 */
#include "spa/treatments/SprayTreatment.h"

#include "toolkit/Factories.h"

namespace velvetine {

namespace {

constexpr Vec2 kNozzle{119, 196};
constexpr float kLowestHeight = 250 * POSY;
constexpr int kDewPerMove = 2;
// From a clear mask this takes 120 moves: the 119th brings 238, which is short, and the 120th
// brings 240.
constexpr int kFullDew = 240;

} // namespace

SprayTreatment::SprayTreatment(SpaStage& stage) : SpaTreatment(stage, {SpaToolSlot::Spray}) {
    AddParticle(&stage_.hand.sprite(SpaToolSlot::Spray), "spray.plist", kNozzle, false, false, 1)
        ->setScaleX(0.8f);
}

void SprayTreatment::pickUp(SpaToolSlot tool, Vec2 touchPoint) {
    stage_.sounds.prompt(tool, "I LOVE THIS .mp3");
    stage_.sounds.startToolLoop("spray.mp3");
    stage_.toolBegan(tool, touchPoint);
}

void SprayTreatment::drag(SpaToolSlot tool, Vec2 /*touchPoint*/) {
    stage_.girl.EyeClose();
    const Sprite& bottle = stage_.hand.sprite(tool);
    // Touching the face box is not enough; the bottle must also be held above the lowest height.
    if (!bottle.boundingBox().intersects(stage_.girl.faceBox()) ||
        bottle.position().y <= kLowestHeight) {
        return;
    }
    const int dew = stage_.girl.sprayMask->opacity() + kDewPerMove;
    setDew(dew);
    if (dew < kFullDew) {
        return;
    }
    if (stage_.progress.reach(SpaGoal::sprayDone)) {
        stage_.reward(kWindowCentre, 0);
    }
    dryShortly();
    stage_.putBack();
    stage_.sounds.RandomVocal();
}

void SprayTreatment::fingerLifted() {
    dryShortly();
}

void SprayTreatment::pageTurned() {
    setDew(0);
}

void SprayTreatment::setDew(int opacity) {
    // Every lift starts the drying, which would overwrite this on the next frame.
    stage_.girl.sprayMask->stopAllActions();
    stage_.girl.sprayMask->setOpacity(opacity);
}

void SprayTreatment::dryShortly() {
    // Picking the spray up again does not cancel this wait. If the fade starts during spraying,
    // the next setDew() stops it.
    stage_.screen.timers().after(0.5f, {this, &SprayTreatment::sprayMask_done});
}

void SprayTreatment::sprayMask_done() {
    stage_.girl.sprayMask->run(fadeOut(3.0f));
}

} // namespace velvetine
