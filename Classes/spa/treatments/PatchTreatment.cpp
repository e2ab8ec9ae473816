#include "spa/treatments/PatchTreatment.h"

#include "spa/SpaDepth.h"

namespace velvetine {

using enum SpaToolSlot;

namespace {

struct Patch {
    SpaToolSlot slot;
    SpaGoal goal;
    const char* prompt;
    Rect sticksAt; ///< Where the finger has to be.
    Vec2 restingPlace;
    Vec2 fliesTo;
};

constexpr Patch kPatches[] = {
    {LeftPatch,
     SpaGoal::leftCircleRemoved,
     "remove the dark circles.mp3",
     {{197, 517.2f}, {130, 77.2f}},
     {294, 563},
     {-1500, 466}},
    {RightPatch,
     SpaGoal::darkCirclesRemoved,
     "REMOVE THE DARK CIRCLES.mp3",
     {{370, 517.2f}, {130, 77.2f}},
     {467, 563},
     {1500, 465}},
};

constexpr float kFlightSeconds = 0.3f;

const Patch& patchOf(SpaToolSlot tool) {
    return *std::ranges::find(kPatches, tool, &Patch::slot);
}

} // namespace

PatchTreatment::PatchTreatment(SpaStage& stage) : SpaTreatment(stage, {LeftPatch, RightPatch}) {}

void PatchTreatment::pickUp(SpaToolSlot tool, Vec2 touch) {
    stage_.toolBegan(tool, touch);
    stage_.sounds.prompt(PatchPlate, patchOf(tool).prompt, 3);
}

void PatchTreatment::drag(SpaToolSlot tool, Vec2 touch) {
    const Patch& patch = patchOf(tool);
    if (!patch.sticksAt.contains(touch)) {
        return;
    }
    stage_.hand.leaveOnFace(spa_depth::kPatchOnFace);
    stage_.hand.sprite(tool).setPosition(patch.restingPlace);
    audio().playEffect("dark circle tape apply.mp3");
    stage_.ShowOnShare();
    stage_.girl.EyeClose();
    stage_.screen.lockInput(1.3f);
    stage_.screen.timers().after(0.8f, {this, &PatchTreatment::tool22_complete});
}

void PatchTreatment::tool22_complete() {
    if (!stage_.hand.isOnFace(LeftPatch) || !stage_.hand.isOnFace(RightPatch)) {
        return;
    }
    for (const Patch& patch : kPatches) {
        audio().playEffect("dark circle Remove.mp3");
        stage_.progress.reach(patch.goal);
        stage_.hand.flyAway(patch.slot, patch.fliesTo, kFlightSeconds);
        stage_.panel.retireAfter(patch.slot, kFlightSeconds);
    }
    stage_.panel.retireAfter(PatchPlate, kFlightSeconds);
    stage_.girl.darkCircles->setVisible(false);
    stage_.girl.EyeOpen();
    stage_.sounds.say("NO MORE DARK CIRCLES .mp3");
    stage_.reward(kWindowCentre, 0.2f);
}

} // namespace velvetine
