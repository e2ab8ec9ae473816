/*
 * Drives the makeup screen on top of StylingActivity, which is given kMakeupRules. A touch is
 * offered in turn to the home and next buttons, the category bar and the panel arrows, while a
 * moving finger steers the girl's eyes until it lifts or is lost. Opening line, prompts and praise
 * share lastVoiceId, which lets PlayVocal() cut off the line before it.
 */
#include "makeup/MakeUp.h"

#include "makeup/MakeupRules.h"
#include "toolkit/Factories.h"

namespace velvetine {
namespace {

constexpr int kBarZ = 90;
constexpr int kButtonsZ = 100;

Vec2 buttonPlace(float x) {
    return layout(x, 971) + Vec2{0, 2.5f * static_cast<float>(I5_Height)};
}

} // namespace

MakeUp::MakeUp() : StylingActivity(kMakeupRules) {
    slider1 = weakRef(hueSlider);
    HintObj5 = weakRef(hints);
    PartObj5 = weakRef(bursts);
    CreateCharacter();
    CreateBottomPannel();
    // The order counts: the side panel is handed categoryBar, which is null until
    // CreateBottomPannel() has set it.
    CreateSidePannel(categoryBar);
    homeButton = addButton("Setting_2_11.png", buttonPlace(62), kButtonsZ);
    nextButton = addButton("Setting_next.png", buttonPlace(708), kButtonsZ);
    after(1.0f, &MakeUp::Start_Vocal);
}

void MakeUp::CreateBottomPannel() {
    categoryBar = add(std::make_shared<CategoryBar>(), kBarZ);
}

MakeUp::Claim MakeUp::touchBegan(const Touch& touch) {
    const Vec2 touchPoint = pointOf(touch);
    if (homeButton->contains(touchPoint)) {
        pressHome(route::kMakeupHome);
    }
    if (nextButton->contains(touchPoint)) {
        pressExit(*nextButton, sequence(scaleTo(0.5f, 0.9f * POSAVG), scaleTo(0.5f, POSAVG)),
                  route::kMakeupNext);
    }
    touchBar(touch);
    touchPanelArrows(touch);
    return Claim::Shared;
}

void MakeUp::touchBar(const Touch& touch) {
    // The thumbnails are placed in the bar's own space, so the touch is converted first.
    const Vec2 barTouchPoint = categoryBar->toLocal(touch.location);
    touchArrows(*categoryBar, barTouchPoint);
    // Bounded by the nine categories, so the bar's tenth, blank thumbnail is never tested.
    for (int category = 1; category <= std::ssize(MakeupCategory); ++category) {
        if (category != selectedCategory &&
            categoryBar->categoryThumb(category)->contains(barTouchPoint)) {
            lastVoiceId = selectCategory(category);
        }
        logDebug(formatted("Selevted Panel == %d", selectedCategory));
    }
}

void MakeUp::touchMoved(const Touch& touch) {
    logTouchPoint(pointOf(touch));
    girl().Eye_Rotate(pointOf(touch));
}

void MakeUp::touchEnded(const Touch& touch) {
    const Vec2 touchPoint = pointOf(touch);
    logDebug(formatted("Vec2(%0.0f*POSX,%0.0f*POSY)", touchPoint.x, touchPoint.y));
    girl().StopEyeRotation();
    StylingActivity::touchEnded(touch);
}

void MakeUp::itemPutOn(int item) {
    // Categories count from 1 and the array from 0, so category 2 reads entry 1, the eyeballs.
    if (MakeupCategory[selectedCategory - 1].piece == &Girl::eyeBallSprite) {
        logDebug(formatted("eyaball Flag == %d", item));
    }
}

void MakeUp::Start_Vocal() {
    lastVoiceId = audio().playEffect("i need some good makeup for the  party can you help me.mp3");
}

void MakeUp::PlayVocal() {
    audio().stopEffect(lastVoiceId);
    lastVoiceId = playPraise();
}

void MakeUp::celebrate() {
    bursts->ResetParticle(true, kWindowCentre, 0);
    nextButton->run(forever(scaleTo(0.4f, 0.9f * POSAVG), scaleTo(0.4f, 1.2f * POSAVG)));
}

} // namespace velvetine
