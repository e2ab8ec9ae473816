/*
 * Runs the dress-up on top of the shared styling activity, which gets its rules from a constant
 * table. A touch is tried on the screen's own buttons, then on the category column and last on the
 * panel's arrows. Choosing a category starts its spoken prompt, whose id is kept so that the next
 * choice can silence it. The done button clears the wardrobe away and brings in the share button,
 * which starts out parked.
 */
#include "dressup/DressupNew.h"

#include "dressup/DressupRules.h"
#include "toolkit/Capture.h"
#include "toolkit/DressedGirl.h"
#include "toolkit/Factories.h"

namespace velvetine {
namespace {

constexpr int kNextZ = 0;
constexpr int kDoneZ = 10;
constexpr int kHomeZ = 100;
constexpr int kShareZ = 10000;

constexpr float kDoneX = 554;
constexpr Vec2 kAsusShareScale = layout(1.35f, 1.45f);
constexpr float kShareLock = 2.0f;

// Reads the tall layout's offset at the time of the call, so that must be set before a button is
// placed. With an offset of 88, y is 990 + 88 = 1078.
Vec2 buttonPlace(float x) {
    return layout(x, 990) + Vec2{0, static_cast<float>(I5_Height)};
}

} // namespace

DressupNew::DressupNew() : StylingActivity(kDressupRules) {
    DressHintObj5 = weakRef(hints);
    DressUpPartObj5 = weakRef(bursts);
    addGirl(DressedGirl::create());
    column_ = add(std::make_shared<CategoryColumn>(std::ssize(DressupCategory)));
    CreateSidePannel(column_);
    doneButton = addButton("Setting_done.png", buttonPlace(kDoneX), kDoneZ);
    homeButton = addButton("Setting_2_11.png", buttonPlace(65), kHomeZ);
    nextButton = addButton("Setting_next.png", buttonPlace(672), kNextZ);
    shareButton = addButton("Setting_4_1.png", kParked, kShareZ);
    shareButton->setScale(IsAsus ? kAsusShareScale : layout(1.55f, 1.45f));
    after(1.0f, &DressupNew::Start_Vocal);
}

DressupNew::Claim DressupNew::touchBegan(const Touch& touch) {
    // A button counts only at full opacity, so the dimmed share button ignores touches until it
    // has faded back in.
    const auto isPressed = [touchPoint = pointOf(touch)](const Sprite* button) {
        return button->contains(touchPoint) && button->opacity() == kOpaque;
    };
    if (isPressed(nextButton)) {
        pressExit(*nextButton,
                  sequence(scaleTo(0.2f, layout(0.9f, 0.7f)), scaleTo(0.2f, layout(1, 0.8f))),
                  route::kDressUpNext);
    }
    if (isPressed(homeButton)) {
        pressHome(route::kDressUpHome);
    }
    // The share button later takes the done button's place, so one touch goes to one of them at
    // most.
    if (isPressed(doneButton)) {
        pressDone();
    } else if (isPressed(shareButton)) {
        pressShare();
    }
    // Runs even when a button above took the touch. Once pressDone has parked the column, the same
    // touch, converted to the column's own space, lies far from its buttons.
    touchColumn(touch);
    touchPanelArrows(touch);
    return Claim::Shared;
}

void DressupNew::touchColumn(const Touch& touch) {
    const Vec2 point = column_->toLocal(touch.location);
    touchArrows(*column_, point);
    for (int category = 1; category <= std::ssize(DressupCategory); ++category) {
        // The selected category's button is always busy: it wobbles.
        const Sprite* button = column_->categoryButton(category);
        if (button->contains(point) && !button->isBusy()) {
            promptVoiceId = selectCategory(category);
        }
    }
}

void DressupNew::categoryChosen(int category) {
    column_->categoryButton(category)->run(
        sequence(scaleTo(0.2f, 0.9f * POSAVG), scaleTo(0.3f, POSAVG)));
    logDebug(formatted("SelectedPannelSelectedPannelSelectedPannel no === %d", selectedCategory));
    // touchColumn stores the new prompt's id only when selectCategory has returned, so during that
    // call this is still the earlier prompt.
    audio().stopEffect(promptVoiceId);
    audio().stopEffect(introVoiceId);
}

void DressupNew::touchEnded(const Touch& touch) {
    logTouchPoint(pointOf(touch));
    StylingActivity::touchEnded(touch);
}

void DressupNew::itemPutOn(int item) {
    logDebug(formatted("coat_flag coat_flag %d", item));
}

void DressupNew::celebrate() {
    // Drops praise that schedulePraise has set for 0.2 seconds later and that has not yet played.
    cancel(&DressupNew::randum_Appreciation);
    doneButton->run(forever(scaleTo(0.4f, POSAVG), scaleTo(0.4f, 1.2f * POSAVG)));
}

void DressupNew::pressDone() {
    audio().playEffect("Other button.mp3");
    bursts->ResetParticle(true, {}, 0);
    nextButton->run(forever(scaleTo(0.5f, POSAVG), scaleTo(0.5f, buttonScale())));
    // Arrives half a second after the done button has left the same place, so the touch that
    // pressed the one cannot also press the other.
    shareButton->run(sequence(wait(0.5f), place(buttonPlace(kDoneX))));

    doneButton->setPosition(kParked);
    column_->setPosition(kParked);
    for (ItemPanel* panel : itemPanel) {
        panel->setPosition(kParked);
    }
    // Merely parked, the slider would go on tinting her for a finger that is still on it.
    hueSlider->setShown(false);
    hintHand->setScale(0);
}

void DressupNew::pressShare() {
    lockInput(kShareLock);
    audio().playEffect("Other button.mp3");
    shareButton->run(sequence(scaleTo(0.2f, layout(1, 1)),
                              scaleTo(0.2f, IsAsus ? kAsusShareScale : layout(1.55f, 1.35f))));
    shareButton->setOpacity(kPressedOpacity);
    // Full opacity comes back after the same two seconds as the input lock; without this step
    // isPressed would refuse the button for good.
    shareButton->run(sequence(wait(kShareLock), fadeIn(0)));
    shareScreenshot(*this, {homeButton, nextButton, shareButton});
}

} // namespace velvetine
