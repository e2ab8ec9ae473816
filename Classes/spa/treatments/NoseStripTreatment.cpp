/*
 * Puts the strip on the nose and takes the blackheads off with it. A drag that brings the finger's
 * reach onto the nose leaves the strip there, and from then on a tap on it, not a drag, leads to
 * peel(). The peeled flag outlives page turns and decides whether the strip can be used again.
 */
#include "spa/treatments/NoseStripTreatment.h"

#include "spa/SpaDepth.h"

namespace velvetine {

using enum SpaToolSlot;

namespace {

constexpr Rect kNose{layout(387, 526), layout(70, 26)};
constexpr Vec2 kReach = layout(50, 50); ///< Up and to the right of the finger.
constexpr Vec2 kRestingPlace = layout(381, 556);
// SpotTreatment shows and hides this same ring for its spot at index 6.
constexpr std::size_t kBorrowedRing = 6;
constexpr float kFlightSeconds = 0.3f;

} // namespace

NoseStripTreatment::NoseStripTreatment(SpaStage& stage) : SpaTreatment(stage, {NoseStrip}) {}

void NoseStripTreatment::pickUp(SpaToolSlot tool, Vec2 touchPoint) {
    stage_.sounds.prompt(tool, "REMOVE THE BLACK HEADS .mp3");
    stage_.roundHint[kBorrowedRing]->RoundHint_small(layout(380, 575), 0);
    stage_.toolBegan(tool, touchPoint);
}

void NoseStripTreatment::drag(SpaToolSlot tool, Vec2 touchPoint) {
    // The reach is a box with its lower left corner at the finger, so the finger may still be
    // below or to the left of the nose when the strip sticks.
    if (!kNose.intersects({touchPoint, kReach})) {
        return;
    }
    stage_.roundHint[kBorrowedRing]->HideRoundHint();
    stage_.hand.leaveOnFace(spa_depth::kStripOnFace);
    stage_.hand.sprite(tool).setPosition(kRestingPlace);
    audio().playEffect("blackhead apply.mp3");
    stage_.ShowOnShare();
    stage_.screen.lockInput(1.0f);
    stage_.handHint->BlinkHint(layout(420, 574) - Vec2{0, tallOffset()}, 0);
    stage_.panel.setUsable(tool, false);
}

void NoseStripTreatment::tapped(Vec2 touchPoint) {
    if (stage_.hand.isOnFace(NoseStrip) && stage_.hand.sprite(NoseStrip).contains(touchPoint)) {
        peel();
    }
}

void NoseStripTreatment::pageTurned() {
    stage_.hand.restoreZ(NoseStrip);
    // A strip that was put on but not peeled becomes usable again, since drag() had switched it
    // off. A peeled one stays off.
    stage_.panel.setUsable(NoseStrip, !noseStripPeeled);
}

void NoseStripTreatment::peel() {
    audio().playEffect("balckhead tape release.mp3");
    stage_.progress.reach(SpaGoal::blackheadsRemoved);
    stage_.handHint->HideHint();
    stage_.hand.flyAway(NoseStrip, layout(1500, 432), kFlightSeconds);
    // Waits as long as the flight takes, so that the strip is not retired in mid-air.
    stage_.panel.retireAfter(NoseStrip, kFlightSeconds);
    stage_.girl.blackheads->setVisible(false);
    stage_.sounds.say("WOW BLACK HEADS ARE GONE NOW .mp3");
    noseStripPeeled = true;
    stage_.reward(layout(389, 510), 0.2f);
}

} // namespace velvetine
