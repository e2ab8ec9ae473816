#include "makeup/MakeUp.h"

#include "makeup/CategoryBar.h"
#include "makeup/MakeupRules.h"

namespace velvetine {
namespace {

constexpr int kBarZ = 90;
constexpr int kButtonsZ = 100;

Vec2 buttonPlace(float x) {
    return layout(x, 971) + Vec2{0, 2.5f * static_cast<float>(I5_Height)};
}

} // namespace

MakeUp::MakeUp()
    : StylingActivity(kMakeupRules, std::make_shared<MakeupGirl>()),
      categoryBar(add(std::make_shared<CategoryBar>(), kBarZ)) {
    CreateSidePannel(categoryBar);
    homeButton = addButton("Setting_2_11.png", buttonPlace(62), kButtonsZ);
    nextButton = addButton("Setting_next.png", buttonPlace(708), kButtonsZ);
}

MakeUp::Claim MakeUp::touchBegan(const Touch& touch) {
    const Vec2 touchPoint = pointOf(touch);
    if (homeButton->contains(touchPoint)) {
        pressHome(route::kMakeupHome);
    } else if (nextButton->contains(touchPoint)) {
        pressExit(*nextButton, sequence(scaleTo(0.5f, 0.9f * POSAVG), scaleTo(0.5f, POSAVG)),
                  route::kMakeupNext);
    } else {
        touchBar(touch);
        turnPage(openPanel(), touch);
    }
    return Claim::Shared;
}

void MakeUp::touchBar(const Touch& touch) {
    const int oldPageEnd = categoryBar->pageEnd();
    const Pager::Turn turn = turnPage(*categoryBar, touch);
    const int CountValue = categoryBar->page();
    if (turn == Pager::Turn::Forward) {
        logDebug(formatted("CountValue && BottomCounter == %d , %d", CountValue, oldPageEnd));
        logDebug(formatted("BottomCounter is 55552== %d", categoryBar->pageEnd()));
    } else if (turn == Pager::Turn::Back) {
        logDebug(formatted("CountValue  Minus== %d", CountValue));
    } else if (const std::optional<int> category = newCategoryAt(touch)) {
        selectCategory(*category);
    }
    logDebug(formatted("Selevted Panel == %d", selectedCategory));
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
    if (MakeupCategory[selectedCategory - 1].piece == &Girl::eyeBallSprite) {
        logDebug(formatted("eyaball Flag == %d", item));
    }
}

void MakeUp::PlayVocal() {
    stopVoices();
    lastVoiceId = playPraise();
}

void MakeUp::celebrate() {
    bursts->ResetParticle(true, kWindowCentre, 0);
    nextButton->run(forever(scaleTo(0.4f, 0.9f * POSAVG), scaleTo(0.4f, 1.2f * POSAVG)));
}

} // namespace velvetine
