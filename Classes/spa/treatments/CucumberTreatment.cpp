#include "spa/treatments/CucumberTreatment.h"

#include "spa/SpaDepth.h"

#include <utility>

namespace velvetine {

using enum SpaToolSlot;

namespace {

struct Eye {
    Rect catchesLeftSlice;
    Rect catchesRightSlice;
    Vec2 restingPlace;
    Rect showerZone;
};

constexpr std::array<Eye, 2> kEyes{{
    {{{322, 628}, {10, 10}}, {{312, 628}, {10, 10}}, {294, 557}, {{212, 556}, {50, 120}}},
    {{{489, 628}, {10, 10}}, {{486, 628}, {10, 10}}, {464, 557}, {{489, 556}, {50, 120}}},
}};

constexpr std::array kSlices{LeftCucumber, RightCucumber};
constexpr float kBelowScreen = -101;

} // namespace

CucumberTreatment::CucumberTreatment(SpaStage& stage)
    : SpaTreatment(stage, {LeftCucumber, RightCucumber, CucumberShower}) {}

void CucumberTreatment::pickUp(SpaToolSlot tool, Vec2 touch) {
    if (tool == CucumberShower) {
        stage_.pickUpShower(tool, touch);
        stage_.sounds.prompt(tool, "SHOWER AGAIN .mp3");
        return;
    }
    audio().playEffect("Cucumber pick out.mp3");
    stage_.toolBegan(tool, touch);
    stage_.sounds.prompt(CucumberPlate, "WOW EYE MASK .mp3", tool == LeftCucumber ? 5 : 2);
}

void CucumberTreatment::drag(SpaToolSlot tool, Vec2 touch) {
    if (tool == CucumberShower) {
        aimShower(touch);
    } else {
        offerSlice(tool);
    }
}

void CucumberTreatment::pageTurned() {
    eyeSlot = {};
    stage_.screen.timers().cancel({this, &CucumberTreatment::Remove_Cucumber});
    stage_.screen.timers().cancel({this, &CucumberTreatment::CucumberDelay});
}

void CucumberTreatment::offerSlice(SpaToolSlot slice) {
    Sprite& sprite = stage_.hand.sprite(slice);
    for (std::size_t i = 0; i < kEyes.size(); ++i) {
        const Rect& catcher =
            slice == LeftCucumber ? kEyes[i].catchesLeftSlice : kEyes[i].catchesRightSlice;
        if (eyeSlot[i] || !sprite.boundingBox().intersects(catcher)) {
            continue;
        }
        eyeSlot[i] = true;
        audio().playEffect("Cucumber put.mp3");
        sprite.stopAllActions();
        sprite.run(moveTo(0.2f, kEyes[i].restingPlace));
        stage_.hand.leaveOnFace(spa_depth::kCucumberOnFace);
        stage_.girl.EyeClose();
        if (eyeSlot[0] && eyeSlot[1] && !std::exchange(cucumbersPlaced, true)) {
            stage_.reward({384, 542});
            stage_.sounds.RandomVocal();
        }
        return;
    }
}

void CucumberTreatment::aimShower(Vec2 touch) {
    stage_.effects.aimShower(touch + Vec2{-40, 100}, touch + Vec2{-200, -100});
    stage_.girl.EyeClose();
    const bool onEyes = std::ranges::any_of(
        kEyes, [&](const Eye& eye) { return stage_.effects.jetBox().intersects(eye.showerZone); });
    if (onEyes && (eyeSlot[0] || eyeSlot[1])) {
        stage_.screen.timers().after(0.9f, {this, &CucumberTreatment::Remove_Cucumber});
    }
}

void CucumberTreatment::Remove_Cucumber() {
    const bool bothWereOn = eyeSlot[0] && eyeSlot[1];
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
        stage_.reward({389, 503});
        stage_.sounds.RandomVocal();
    }
    stage_.screen.timers().after(0.2f, {this, &CucumberTreatment::CucumberDelay});
}

void CucumberTreatment::CucumberDelay() {
    stage_.putBack();
    stage_.ShowOnShare();
}

} // namespace velvetine
