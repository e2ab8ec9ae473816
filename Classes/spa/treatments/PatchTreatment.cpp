/*
 * Sticks a patch under each eye and, once both are on, sends them off together with the dark
 * circles. Each patch that lands starts its own delayed check; the first finds the other patch
 * missing and does nothing, so the order of the two does not matter. No flag is kept here: the
 * hand's record of what is on the face is the only state.
 */
#include "spa/treatments/PatchTreatment.h"

#include "spa/SpaDepth.h"

namespace velvetine {

using enum SpaToolSlot;

namespace {

struct Patch {
    const char* prompt;
    Vec2 eye; ///< The lower left corner of its target, before the tall screen's offset.
    Vec2 restingPlace;
};

constexpr Patch kLeft{"remove the dark circles.mp3", layout(287, 660), layout(294, 563)};
constexpr Patch kRight{"REMOVE THE DARK CIRCLES.mp3", layout(460, 660), layout(467, 563)};

constexpr Vec2 kEyeSize = layout(40, 40);
constexpr Vec2 kReach = layout(90, 90); ///< Up and to the right of the finger.
constexpr float kFlightSeconds = 0.3f;

const Patch& patchOf(SpaToolSlot tool) {
    // Any slot but LeftPatch gets the right patch's data, so call this only with the two patch
    // slots.
    return tool == LeftPatch ? kLeft : kRight;
}

} // namespace

PatchTreatment::PatchTreatment(SpaStage& stage) : SpaTreatment(stage, {LeftPatch, RightPatch}) {}

void PatchTreatment::pickUp(SpaToolSlot tool, Vec2 touchPoint) {
    stage_.toolBegan(tool, touchPoint);
    // Both patches prompt under the plate's slot, not their own, so they share one prompt record.
    stage_.sounds.prompt(PatchPlate, patchOf(tool).prompt, 3);
}

void PatchTreatment::drag(SpaToolSlot tool, Vec2 touchPoint) {
    const Patch& patch = patchOf(tool);
    // The offset makes the target's height negative, so the reach has to span it.
    const Vec2 offset{0, 1.2f * tallOffset()};
    // With an offset of 60 and an eye height of 40, the target starts 60 below the eye and has a
    // height of -20. With no offset it is the plain 40 high box.
    if (!Rect{patch.eye - offset, kEyeSize - offset}.intersects({touchPoint, kReach})) {
        return;
    }
    stage_.hand.leaveOnFace(spa_depth::kPatchOnFace);
    stage_.hand.sprite(tool).setPosition(patch.restingPlace);
    audio().playEffect("dark circle tape apply.mp3");
    stage_.ShowOnShare();
    stage_.girl.EyeClose();
    stage_.screen.lockInput(1.3f);
    // The wait of 0.8 ends within the input lock of 1.3, so this patch's check has run before the
    // next patch can be dragged.
    stage_.screen.timers().after(0.8f, {this, &PatchTreatment::tool22_complete});
}

void PatchTreatment::pageTurned() {
    stage_.hand.restoreZ(LeftPatch);
    stage_.hand.restoreZ(RightPatch);
}

void PatchTreatment::tool22_complete() {
    if (!stage_.hand.isOnFace(LeftPatch) || !stage_.hand.isOnFace(RightPatch)) {
        return;
    }
    stage_.ShowOnShare();
    tool21_complete();
    peelOff(RightPatch, layout(1500, 465));
    stage_.sounds.say("NO MORE DARK CIRCLES .mp3");
    stage_.progress.reach(SpaGoal::darkCirclesRemoved);
    stage_.girl.EyeOpen();
    stage_.reward(kWindowCentre, 0.2f);
}

void PatchTreatment::tool21_complete() {
    peelOff(LeftPatch, layout(-1500, 466));
    stage_.progress.reach(SpaGoal::leftCircleRemoved);
    // This one sprite is all that gets hidden for both eyes; the right patch's share hides nothing
    // more.
    stage_.girl.darkCircles->setVisible(false);
}

void PatchTreatment::peelOff(SpaToolSlot patch, Vec2 to) {
    audio().playEffect("dark circle Remove.mp3");
    stage_.hand.flyAway(patch, to, kFlightSeconds);
    stage_.panel.retireAfter(patch, kFlightSeconds);
    // Runs once for each patch, so the plate is retired twice with the same delay.
    stage_.panel.retireAfter(PatchPlate, kFlightSeconds);
}

} // namespace velvetine
