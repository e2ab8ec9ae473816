/*
 * Lays the two slices on the eyes and rinses them off again, with eyeSlot linking the two halves.
 * A dragged slice is left on the first free eye whose catcher it meets; a dragged shower starts a
 * delayed Remove_Cucumber, which drops both slices and has CucumberDelay put the shower away.
 * Turning the page empties eyeSlot but not cucumbersPlaced, so the reward for placing both comes
 * once.
 */
#include "spa/treatments/CucumberTreatment.h"

#include "spa/SpaDepth.h"

#include <utility>

namespace velvetine {

using enum SpaToolSlot;

namespace {

// Unscoped, because the values index kEyes and eyeSlot directly; they must keep the order of the
// rows in kEyes.
enum EyeSide { left, right };

struct Eye {
    // Lower left corners.
    Vec2 catchesLeftSlice;
    Vec2 catchesRightSlice;
    Vec2 showerZone;

    Vec2 restingPlace; ///< Before the tall screen's offset.
};

constexpr std::array<Eye, 2> kEyes{{
    {layout(322, 628), layout(312, 628), layout(212, 556), layout(294, 601)},
    {layout(489, 628), layout(486, 628), layout(489, 556), layout(464, 601)},
}};
constexpr Vec2 kCatcherSize = layout(10, 10);
constexpr Vec2 kShowerZoneSize = layout(50, 120);

constexpr std::array kSlices{LeftCucumber, RightCucumber};
constexpr float kBelowScreen = -101 * POSY;

} // namespace

CucumberTreatment::CucumberTreatment(SpaStage& stage)
    : SpaTreatment(stage, {LeftCucumber, RightCucumber, CucumberShower}) {}

void CucumberTreatment::pickUp(SpaToolSlot tool, Vec2 touchPoint) {
    if (tool == CucumberShower) {
        stage_.pickUpShower(tool, touchPoint);
        stage_.sounds.prompt(tool, "SHOWER AGAIN .mp3");
        return;
    }
    audio().playEffect("Cucumber pick out.mp3");
    stage_.toolBegan(tool, touchPoint);
    // Both slices ask under the plate's slot, so they share one first time. After that the left
    // slice speaks one time in 5 and the right one time in 2.
    stage_.sounds.prompt(CucumberPlate, "WOW EYE MASK .mp3", tool == LeftCucumber ? 5 : 2);
}

void CucumberTreatment::drag(SpaToolSlot tool, Vec2 touchPoint) {
    if (tool == CucumberShower) {
        aimShower(touchPoint);
    } else {
        offerSlice(tool);
    }
}

void CucumberTreatment::pageTurned() {
    eyeSlot = {};
    cucumber_Zorder();
    // Otherwise a rinse begun on the old page would empty the hand on the new one.
    stage_.screen.timers().cancel({this, &CucumberTreatment::Remove_Cucumber});
    stage_.screen.timers().cancel({this, &CucumberTreatment::CucumberDelay});
}

void CucumberTreatment::offerSlice(SpaToolSlot slice) {
    Sprite& sprite = stage_.hand.sprite(slice);
    for (const EyeSide side : {left, right}) {
        const Eye& eye = kEyes[side];
        const Vec2 catcher = slice == LeftCucumber ? eye.catchesLeftSlice : eye.catchesRightSlice;
        // An occupied eye is passed over, so either slice can go on either eye. In layout units,
        // the left eye's catcher for the left slice spans 322 to 332 across and 628 to 638 up.
        if (eyeSlot[side] || !sprite.boundingBox().intersects({catcher, kCatcherSize})) {
            continue;
        }
        eyeSlot[side] = true;
        audio().playEffect("Cucumber put.mp3");
        sprite.stopAllActions();
        sprite.run(moveTo(0.2f, eye.restingPlace - Vec2{0, tallOffset()}));
        stage_.hand.leaveOnFace(spa_depth::kCucumberOnFace);
        stage_.girl.EyeClose();
        // The exchange runs only when both eyes are covered, so a single slice does not use up the
        // reward.
        if (eyeSlot[left] && eyeSlot[right] && !std::exchange(cucumbersPlaced, true)) {
            stage_.reward(layout(384, 542));
            stage_.sounds.RandomVocal();
        }
        return;
    }
}

void CucumberTreatment::aimShower(Vec2 touchPoint) {
    stage_.effects.aimShower(touchPoint + layout(-40, 100), touchPoint + layout(-200, -100));
    stage_.girl.EyeClose();
    const bool onEyes = std::ranges::any_of(kEyes, [&](const Eye& eye) {
        return stage_.effects.jetBox().intersects({eye.showerZone, kShowerZoneSize});
    });
    if (onEyes && (eyeSlot[left] || eyeSlot[right])) {
        // Nothing calls this off when the jet moves away or the finger lifts. Hitting one eye's
        // zone is enough to rinse both.
        stage_.screen.timers().after(0.9f, {this, &CucumberTreatment::Remove_Cucumber});
    }
}

void CucumberTreatment::Remove_Cucumber() {
    // Has to be read before eyeSlot is emptied. Rinsing a lone slice clears the face but does not
    // count towards the goal.
    const bool bothWereOn = eyeSlot[left] && eyeSlot[right];
    eyeSlot = {};
    for (const SpaToolSlot slice : kSlices) {
        stage_.toolEnd(slice, false);
        // On top of the flight to the plate, so that it drops off the screen on a slant.
        Sprite& sprite = stage_.hand.sprite(slice);
        sprite.run(moveTo(0.5f, {sprite.position().x, kBelowScreen}));
    }
    stage_.girl.EyeOpen();
    if (bothWereOn && stage_.progress.reach(SpaGoal::cucumbersRemoved)) {
        stage_.putBack();
        stage_.reward(layout(389, 503));
        stage_.sounds.RandomVocal();
    }
    stage_.screen.timers().after(0.2f, {this, &CucumberTreatment::CucumberDelay});
}

void CucumberTreatment::CucumberDelay() {
    // After a lone slice the shower is still in the hand until now. toolEnd does not show the
    // buttons for this tool, hence the call that follows.
    stage_.putBack();
    stage_.ShowOnShare();
    cucumber_Zorder();
}

void CucumberTreatment::cucumber_Zorder() {
    for (const SpaToolSlot slice : kSlices) {
        stage_.hand.restoreZ(slice);
    }
}

} // namespace velvetine
