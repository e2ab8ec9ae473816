/*
 * Runs the spa screen from its spoken opening to the fade that leaves it. A new touch with an
 * empty hand tries the page arrows, then the tools, then the treatments' tap handlers; a tool
 * picked up that way gets its finger's moves through its treatment until the finger lifts. The
 * treatments record what they achieve in the progress flags of the shared stage, which viewDone
 * polls on each frame until they are complete.
 */
#include "spa/Spa_View.h"

#include "app/SharedState.h"
#include "app/demoClass.h"
#include "spa/treatments/CucumberTreatment.h"
#include "spa/treatments/EyebrowTreatment.h"
#include "spa/treatments/MaskTreatment.h"
#include "spa/treatments/NoseStripTreatment.h"
#include "spa/treatments/PatchTreatment.h"
#include "spa/treatments/SpongeTreatment.h"
#include "spa/treatments/SpotTreatment.h"
#include "spa/treatments/SprayTreatment.h"
#include "spa/treatments/SteamTreatment.h"

namespace velvetine {
namespace {

constexpr int kTallOffset = 44;

// The fold builds the treatments from left to right, and taps, lifts and page turns reach them in
// that order later. They are built on stage_, which must therefore stay declared ahead of
// treatments_.
template <class... Treatments> auto makeTreatments(SpaStage& stage) {
    std::vector<std::unique_ptr<SpaTreatment>> treatments;
    (treatments.push_back(std::make_unique<Treatments>(stage)), ...);
    return treatments;
}

} // namespace

Spa_View::Spa_View()
    : Activity("Velvetine_Spa_View"),
      treatments_(makeTreatments<MaskTreatment, CucumberTreatment, SpotTreatment, EyebrowTreatment,
                                 PatchTreatment, NoseStripTreatment, SprayTreatment, SteamTreatment,
                                 SpongeTreatment>(stage_)) {
    demoClass::ZORVPromotion_ShowHomeScreenPopup(false);
    demoClass::ZORVPromotion_HideMoreButton();
    look = {};
    I5_Height = kTallOffset;
    Touch_Disable();
    after(1.0f, &Spa_View::Start_Vocal);
    everyFrame(&Spa_View::viewDone);
}

void Spa_View::Start_Vocal() {
    audio().playEffect("Tool Entry & Exit 4.mp3");
    stage_.sounds.say("IT'S TIME FOR THE SPA TREATMENT.mp3");
    // Input has been off since the constructor, so the player waits 1 + 1.67 = 2.67 seconds in
    // all.
    after(1.67f, &Screen::Touch_Enable);
    audio().playMusic("level screen.mp3");
}

InteractiveNode::Claim Spa_View::touchBegan(const Touch& touch) {
    const Vec2 touchPoint = pointOf(touch);
    // While the panel reports the cucumber shower as busy, a new touch does nothing, not even on
    // the home button.
    if (!stage_.panel.isBusy(SpaToolSlot::CucumberShower)) {
        if (stage_.hand.isEmpty()) {
            touchWithEmptyHand(touchPoint, touch.finger);
        }
        touchButtons(touchPoint);
    }
    return Claim::Shared;
}

void Spa_View::touchWithEmptyHand(Vec2 touchPoint, int finger) {
    if (const auto turn = stage_.panel.turnAt(touchPoint); turn != SpaPanel::Turn::None) {
        // Clears up while the page being left is still the current one.
        resetAllInNextPrev();
        stage_.panel.turn(turn);
    } else if (const auto tool = stage_.panel.toolAt(touchPoint); tool != SpaToolSlot::None) {
        toolFinger_ = finger;
        treatmentOf(tool).pickUp(tool, touchPoint);
    } else {
        for (const auto& treatment : treatments_) {
            treatment->tapped(touchPoint);
        }
    }
}

void Spa_View::touchMoved(const Touch& touch) {
    if (!stage_.hand.isEmpty() && touch.finger == toolFinger_) {
        const SpaToolSlot tool = stage_.hand.tool();
        const Vec2 touchPoint = pointOf(touch);
        stage_.hand.follow(touchPoint);
        treatmentOf(tool).drag(tool, touchPoint);
    }
}

// A lift that comes while input is off is never heard. That leaves nothing behind, since whatever
// switches input off here also empties the hand.
void Spa_View::touchEnded(const Touch& touch) {
    // With an empty hand any finger's lift runs the steps below, and putBack then still locks
    // input for a moment.
    if (!stage_.hand.isEmpty() && touch.finger != toolFinger_) {
        return;
    }
    stage_.hideHints();
    stage_.ShowOnShare();
    stage_.putBack();
    for (const auto& treatment : treatments_) {
        treatment->fingerLifted();
    }
}

// Any tool that the panel can hand out must be listed by one of the treatments, since the result
// of the search is dereferenced directly.
SpaTreatment& Spa_View::treatmentOf(SpaToolSlot tool) const {
    return **std::ranges::find_if(treatments_, [&](const auto& each) { return each->uses(tool); });
}

void Spa_View::resetAllInNextPrev() {
    stage_.girl.EyeOpen();
    stage_.hand.parkAll();
    stage_.handHint->HideHint();
    for (const auto& treatment : treatments_) {
        treatment->pageTurned();
    }
}

void Spa_View::touchButtons(Vec2 touchPoint) {
    Sprite& home = *stage_.homeButton;
    Sprite& next = *stage_.nextButton;
    // Next cannot rely on isBusy as home does, because viewDone makes it pulse forever. Its
    // opacity serves instead: the first press lowers it, so a second tap no longer passes the
    // test.
    if (home.contains(touchPoint) && !home.isBusy()) {
        press(home, route::kSpaHome);
    } else if (next.contains(touchPoint) && next.isVisible() && next.opacity() == kOpaque) {
        next.setOpacity(kPressedOpacity);
        press(next, route::kSpaNext);
    }
}

void Spa_View::press(Sprite& button, const Route& route) {
    audio().playEffect("Other button.mp3");
    exitTarget = route;
    // The wait keeps the button busy, so a second tap during the fade is ignored.
    button.run(sequence(pulse(button), wait(3.0f)));
    // The route waits in exitTarget for this half second, as navigate takes no argument.
    after(0.5f, &Spa_View::navigate);
}

void Spa_View::navigate() {
    audio().stopAllEffects();
    // Or the tap's own lock would switch input back on in the middle of the fade.
    timers().cancelAll();
    everyFrame(&Spa_View::moreappHide);
    leave(exitTarget);
}

void Spa_View::viewDone() {
    if (!stage_.progress.isComplete()) {
        return;
    }
    // Ending the poll is what makes the celebration happen once, as the flags stay complete.
    cancel(&Spa_View::viewDone);
    stage_.nextButton->setVisible(true);
    stage_.nextButton->run(forever(pulse(*stage_.nextButton)));
    stage_.particles->ResetParticle(true, kWindowCentre, 0.5f);
    stage_.sounds.say("WOW MY FACE IS GLOWING .mp3");
}

} // namespace velvetine
