#include "spa/treatments/NoseStripTreatment.h"

#include "spa/SpaDepth.h"

namespace velvetine {

using enum SpaToolSlot;

namespace {

constexpr Rect kSticksAt{{337, 476}, {120, 76}}; ///< Where the finger has to be.
constexpr Vec2 kRestingPlace{381, 556};
constexpr std::size_t kBorrowedRing = 6;
constexpr float kFlightSeconds = 0.3f;

} // namespace

NoseStripTreatment::NoseStripTreatment(SpaStage& stage) : SpaTreatment(stage, {NoseStrip}) {}

void NoseStripTreatment::pickUp(SpaToolSlot tool, Vec2 touch) {
    stage_.sounds.prompt(tool, "REMOVE THE BLACK HEADS .mp3");
    stage_.roundHint[kBorrowedRing]->RoundHint_small({380, 575}, 0);
    stage_.toolBegan(tool, touch);
}

void NoseStripTreatment::drag(SpaToolSlot tool, Vec2 touch) {
    if (!kSticksAt.contains(touch)) {
        return;
    }
    stage_.roundHint[kBorrowedRing]->HideRoundHint();
    stage_.hand.leaveOnFace(spa_depth::kStripOnFace);
    stage_.hand.sprite(tool).setPosition(kRestingPlace);
    audio().playEffect("blackhead apply.mp3");
    stage_.ShowOnShare();
    stage_.screen.lockInput(1.0f);
    stage_.handHint->BlinkHint({420, 530}, 0);
    stage_.panel.setUsable(tool, false);
}

void NoseStripTreatment::tapped(Vec2 touch) {
    if (stage_.hand.isOnFace(NoseStrip) && stage_.hand.sprite(NoseStrip).contains(touch)) {
        peel();
    }
}

void NoseStripTreatment::pageTurned() {
    stage_.panel.setUsable(NoseStrip, !stage_.progress.has(SpaGoal::blackheadsRemoved));
}

void NoseStripTreatment::peel() {
    audio().playEffect("balckhead tape release.mp3");
    stage_.progress.reach(SpaGoal::blackheadsRemoved);
    stage_.handHint->HideHint();
    stage_.hand.flyAway(NoseStrip, {1500, 432}, kFlightSeconds);
    stage_.panel.retireAfter(NoseStrip, kFlightSeconds);
    stage_.girl.blackheads->setVisible(false);
    stage_.sounds.say("WOW BLACK HEADS ARE GONE NOW .mp3");
    stage_.reward({389, 510}, 0.2f);
}

} // namespace velvetine
