/*
 * Runs a screen on which the player picks a category, taps items to put them on or take them off,
 * and tints them with a slider. The rules say what differs between screens. selectedCategory,
 * counted from 1, decides which panel, button and piece the methods work on, while the girl knows
 * what is worn. CreateSidePannel needs girlLayer and must run before touches are handled. putOn
 * and takeOff both go through wear and can mark the category as used; once all are marked,
 * CheckPArticle celebrates.
 */
#include "toolkit/StylingActivity.h"

#include "app/demoClass.h"
#include "toolkit/Factories.h"
#include "toolkit/MyEffect.h"

#include <algorithm>
#include <array>

namespace velvetine {
namespace {

constexpr int kSliderZ = 90;
constexpr int kHintHandZ = 100;

// Each lock outlasts the movement that it guards.
constexpr float kPageLock = 0.5f;
constexpr float kItemLock = 0.5f;
constexpr float kCategoryLock = 1.5f;

constexpr float kBurstDelay = 0.3f;

constexpr std::array kPraise{"AMAZING .mp3", "BEAUTIFUL .mp3", "WONDERFUL .mp3", "WOW .mp3"};

void shake(Sprite* thumb) {
    MyEffect::ShakingJelly(thumb, 0.1f, 0.1f);
}

} // namespace

StylingActivity::StylingActivity(const StylingRules& rules)
    : Activity(rules.screenView), hints(add(HintAnimation::create())),
      bursts(add(ParticleSetup::create(), rules.burstsZ)),
      hueSlider(add(std::make_shared<HueSlider>(rules.sliderX), kSliderZ)),
      hintHand(add(HueSlider::createHintHand(rules.hintHandX), kHintHandZ)),
      background(createSprite(this, rules.background, kWindowCentre)), rules_(rules),
      categoryUsed(rules.categories.size()) {
    demoClass::ZORVPromotion_ShowHomeScreenPopup(false);
    for (int i = 0; i < rules.moreButtonHides; ++i) {
        moreappHide();
    }

    I5_Height = isIphone5 ? rules.tallOffset : 0;
    // The layer is squeezed to 0.8 of its height; 0.8 x 1.3 = 1.04 keeps the background from
    // shrinking with it.
    setScaleY(0.8f);
    background->setScaleY(1.3f);

    hueSlider->onValueChanged([this](float hue) { valueChanged(hue); });
    // With no hue stored, the slider stays at the 0.2 it was built with.
    if (const float hue = look.*rules.openingHue; hue != 0) {
        hueSlider->setValue(hue);
    }
}

void StylingActivity::CreateSidePannel(Pager* categoryButtons) {
    categoryButtons_ = categoryButtons;
    selectedCategory = 1;
    hints->setRotateEffect(selectedButton());
    for (const StylingCategory& category : rules_.categories) {
        // The first panel starts open, as itemPanel is still empty only then.
        ItemPanel* panel = add(std::make_shared<ItemPanel>(category.panel, itemPanel.empty()),
                               category.panel.frame.z);
        if (Sprite* worn = panel->itemThumb(girlLayer->item(category.piece))) {
            hints->setRotateEffect(worn);
        }
        itemPanel.push_back(panel);
    }
}

Sprite* StylingActivity::addButton(const char* picture, Vec2 position, int z) {
    Sprite* button = createSprite(this, picture, position, z);
    button->setScale(buttonScale());
    return button;
}

EffectId StylingActivity::playPraise() {
    return audio().playEffect(kPraise[randomSource().next() % kPraise.size()]);
}

void StylingActivity::pressHome(const Route& route) {
    pressExit(*homeButton,
              sequence(scaleTo(0.2f, layout(0.9f, 0.75f)), scaleTo(0.2f, layout(1, 0.85f))), route);
}

void StylingActivity::pressExit(Sprite& button, ActionPtr bounce, const Route& route) {
    // Comes before the click, which would otherwise be cut off too.
    audio().stopAllEffects();
    audio().playEffect("Other button.mp3");
    button.run(std::move(bounce));
    leave(route);
}

void StylingActivity::touchArrows(Pager& pager, Vec2 point) {
    if (pager.turnAt(point)) {
        lockInput(kPageLock);
    }
}

void StylingActivity::touchPanelArrows(const Touch& touch) {
    for (ItemPanel* panel : itemPanel) {
        // A panel's slide shifts its own space, so the point is converted for each one.
        touchArrows(*panel, panel->toLocal(touch.location));
    }
}

EffectId StylingActivity::selectCategory(int category) {
    if (rules_.categoryJingle != nullptr) {
        audio().stopAllEffects();
    }
    audio().playEffect("Panel Entry.mp3");
    audio().playEffect("Tap Button.mp3");
    if (rules_.categoryJingle != nullptr) {
        audio().playEffect(formatted(rules_.categoryJingle, category - 1));
    }
    lockInput(kCategoryLock);
    categoryChosen(category);

    // selectedCategory changes between the two slides: the old panel and button are dealt with
    // before it, the new ones after it. categoryChosen above still sees the old value.
    openPanel().slideOut();
    hints->stopRotateEffect(selectedButton());
    selectedCategory = category;
    hints->setRotateEffect(selectedButton());
    shake(selectedButton());
    openPanel().slideIn();
    offerSlider();
    return audio().playEffect(selected().prompt);
}

void StylingActivity::offerSlider() {
    const bool canTint = girlLayer->canTint(selected().piece);
    const std::optional<float> hue = girlLayer->hue(selected().piece);
    hueSlider->setShown(canTint);
    // A piece without a hue leaves the value alone; one with a hue but out of sight sets it only
    // if the rules ask for that.
    if (hue && (canTint || rules_.setsHiddenSlider)) {
        hueSlider->setValue(*hue);
    }
    if (!canTint) {
        // A scale of 0 also holds when the hand's own script runs show() after 3 seconds.
        hintHand->setScale(0);
    }
    if (selected().extras.hidesHintHand) {
        hintHand->setVisible(false);
    }
}

void StylingActivity::valueChanged(float hue) {
    logDebug(formatted("Slide Method Value St =====  %f", hue));
    if (selectedCategory != 0) {
        girlLayer->tint(selected().piece, hue);
    }
}

void StylingActivity::touchEnded(const Touch& touch) {
    everyFrame(&StylingActivity::CheckPArticle);
    const Vec2 panelTouchPoint = openPanel().toLocal(touch.location);
    if (const std::optional<int> index = openPanel().thumbAt(panelTouchPoint)) {
        tapItem(*index + 1);
    }
}

void StylingActivity::tapItem(int item) {
    lockInput(kItemLock);
    itemTapped();
    if (item == girlLayer->item(selected().piece)) {
        takeOff();
    } else {
        putOn(item);
    }
}

void StylingActivity::putOn(int item) {
    const StylingCategory& category = selected();
    Sprite* piece = girlLayer->*category.piece;
    // Read before wear, which makes the piece visible.
    const bool wasHidden = !piece->isVisible();

    categoryUsed[selectedIndex()] = true;
    // For a piece that never takes a hue, the empty optional also differs from 0, so the slider is
    // reset.
    if (!category.extras.sparesIdleSlider || girlLayer->hue(category.piece) != 0) {
        hueSlider->setValue(0);
    }
    wear(item);
    if (wasHidden && category.extras.revealDelay > 0) {
        piece->setVisible(false);
        piece->run(sequence(wait(category.extras.revealDelay), show()));
    }

    shake(openPanel().itemThumb(item));
    // This does not stop other actions, so the wobble and the shake run together.
    hints->setRotateEffect(openPanel().itemThumb(item));
    if (rules_.putOnSound != nullptr) {
        audio().playEffect(rules_.putOnSound);
    }
    bursts->ResetParticle(false, piece->position() + layout(0, category.extras.burstLift),
                          kBurstDelay);
    // With praiseEvery at 3, items 1, 4 and 7 bring praise. It must not be 0.
    if ((item - 1) % rules_.praiseEvery == 0) {
        schedulePraise();
    }
    itemPutOn(item);
}

void StylingActivity::takeOff() {
    if (rules_.takingOffCounts) {
        categoryUsed[selectedIndex()] = true;
    }
    hueSlider->setValue(0);
    wear(0);
    audio().playEffect("Tap Button.mp3");
}

void StylingActivity::wear(int item) {
    const Girl::Piece piece = selected().piece;
    // Must come before the girl changes, while she still knows the old item. For item 0 there is
    // no thumbnail to stop.
    if (Sprite* wornBefore = openPanel().itemThumb(girlLayer->item(piece))) {
        hints->stopRotateEffect(wornBefore);
    }
    girlLayer->wear(piece, item);
    // Comes after the change, since what is worn decides whether there is something to tint.
    hueSlider->setShown(girlLayer->canTint(piece));
}

void StylingActivity::CheckPArticle() {
    // This runs every frame once a touch has ended, so the flag keeps the celebration to a single
    // time.
    if (!completionShown && std::ranges::all_of(categoryUsed, std::identity())) {
        completionShown = true;
        celebrate();
        audio().playEffect(rules_.closingLine);
    }
}

} // namespace velvetine
