/*
 * Builds the counter's pages from the slot table and keeps much of its state in the sprites
 * themselves: scale 0 means absent, full opacity means usable, and a running action means not
 * ready. Callers ask turnAt() or toolAt() what a touch hits, then call turn() or take(). A taken
 * tool comes back through restoreAfter(), or dimmed through retireAfter(). The current page is
 * spaPage, and the arrows must be dimmed afresh whenever it changes.
 */
#include "spa/SpaPanel.h"

#include "spa/SpaDepth.h"
#include "spa/SpaLayout.h"
#include "toolkit/Factories.h"
#include "toolkit/SoundAction.h"

#include <algorithm>

namespace velvetine {

namespace {

constexpr int kDimmed = 150;
// Looks solid but is not kOpaque, so answers() and isUsable() reject a plate.
constexpr int kPlateOpacity = 254;
constexpr float kArrowScale = 1.25f * POSAVG;
constexpr float kPopInSeconds = 0.2f;

bool answers(const Sprite& sprite, Vec2 point) {
    return sprite.opacity() == kOpaque && sprite.contains(point);
}

bool isShower(SpaToolSlot slot) {
    using enum SpaToolSlot;
    return slot == FirstShower || slot == SecondShower || slot == CucumberShower;
}

} // namespace

SpaPanel::SpaPanel(Node& screen) {
    using enum SpaToolSlot;

    Sprite* toolPanel = createSprite(&screen, "SV_Panel.png", layout(386, 117), spa_depth::kPanel);
    toolPanel->setScale(POSAVG);
    nextArrow = createSprite(&screen, "SV_next.png", layout(721, 164), spa_depth::kPanel);
    previousArrow = createSprite(&screen, "SV_Previous.png", layout(45, 164), spa_depth::kPanel);
    nextArrow->setScale(kArrowScale);
    previousArrow->setScale(kArrowScale);
    dimArrows();

    for (const SpaPanelPage page : kSpaPages) {
        // addPiece() looks the layer up with at(), so it must exist before addPage() runs.
        pageLayer[page] = screen.add(Layer::create(), spa_depth::kPanel);
        addPage(page);
    }
    panelTool.at(Spray)->setFlippedX(true);
    for (const SpaToolSlot plate : {RedBowl, YellowBowl, CucumberPlate, PatchPlate}) {
        panelTool.at(plate)->setOpacity(kPlateOpacity);
    }
    for (const SpaToolSlot tool : {FirstTowel, SecondTowel, DotRemover}) {
        setUsable(tool, false);
    }

    for (const auto& piece : pageLayer.at(spaPage)->children()) {
        piece->run(
            sequence(wait(1.0f), spawn(SoundAction::create("Tool Entry & Exit 1.mp3", 0.16f, false),
                                       scaleTo(kPopInSeconds, 1.0f))));
    }
}

void SpaPanel::addPage(SpaPanelPage page) {
    // Added before the slots, so that the remover is drawn over its bottle; the nose strip is
    // added after its box for the same reason. Neither extra is in panelTool, so toolAt() does not
    // look at them.
    if (page == layoutOf(SpaToolSlot::DotRemover).page) {
        dotBottle = addPiece(page, "dot_removebottle.png", layout(405, 160));
    }
    for (const SpaSlotLayout& row : spaSlots()) {
        if (row.page != page) {
            continue;
        }
        Sprite* sprite = panelTool[row.slot] = addPiece(page, row.picture, row.at);
        if (row.shadow.width > 0) {
            createSprite(sprite, "Common_shadow.png", row.shadow.at, -1)
                ->setScaleX(row.shadow.width);
        }
    }
    if (page == layoutOf(SpaToolSlot::NoseStrip).page) {
        panelNoseStrip = addPiece(page, "SV_noseMask.png", layout(561, 157));
    }
}

Sprite* SpaPanel::addPiece(SpaPanelPage page, const char* picture, Vec2 at) {
    Sprite* sprite = createSprite(pageLayer.at(page), picture, at, 0);
    sprite->setScale(0);
    return sprite;
}

// A dimmed arrow fails answers(), which keeps turn() from stepping past the first or last page. An
// arrow is busy during its press of 0.4 seconds and ignores touches.
SpaPanel::Turn SpaPanel::turnAt(Vec2 point) const {
    if (answers(*nextArrow, point) && !nextArrow->isBusy()) {
        return Turn::Forward;
    }
    return answers(*previousArrow, point) && !previousArrow->isBusy() ? Turn::Back : Turn::None;
}

void SpaPanel::turn(Turn turn) {
    const bool forward = turn == Turn::Forward;
    audio().playEffect("Other button.mp3");
    (forward ? nextArrow : previousArrow)
        ->run(sequence(scaleTo(0.2f, POSAVG), scaleTo(0.2f, kArrowScale)));
    // Steps by position in kSpaPages, not by page number. Turn::None would count as Back, so pass
    // only a turn that turnAt() allowed.
    spaPage = *std::next(std::ranges::find(kSpaPages, spaPage), forward ? 1 : -1);
    Next_Previous_Touch();
}

void SpaPanel::Next_Previous_Touch() {
    dimArrows();
    audio().playEffect("Tool Entry & Exit 4.mp3");
    for (const auto& [page, layer] : pageLayer) {
        for (const auto& piece : layer->children()) {
            // Comes first, or a delayed scaleTo() from restoreAfter() could bring up a piece of a
            // page that has been turned away.
            piece->stopAllActions();
            piece->setScale(0);
            if (page == spaPage) {
                piece->run(scaleTo(kPopInSeconds, 1.0f));
            }
        }
    }
}

void SpaPanel::dimArrows() {
    previousArrow->setOpacity(spaPage == kSpaPages.front() ? kDimmed : kOpaque);
    nextArrow->setOpacity(spaPage == kSpaPages.back() ? kDimmed : kOpaque);
}

SpaToolSlot SpaPanel::toolAt(Vec2 point) const {
    // Goes in slot order, so where two tools overlap the lower slot wins. Tools on other pages
    // have scale 0 and leave nothing to hit.
    for (const auto& [slot, sprite] : panelTool) {
        // A shower answers only once it has come to rest.
        if (layoutOf(slot).inHand.picture != nullptr && answers(*sprite, point) &&
            !(isShower(slot) && sprite->isBusy())) {
            return slot;
        }
    }
    return SpaToolSlot::None;
}

void SpaPanel::setUsable(SpaToolSlot slot, bool usable) {
    panelTool.at(slot)->setOpacity(usable ? kOpaque : kDimmed);
}

bool SpaPanel::isUsable(SpaToolSlot slot) const {
    return panelTool.at(slot)->opacity() == kOpaque;
}

void SpaPanel::take(SpaToolSlot slot) {
    // The nose strip leaves its box behind.
    spritesOf(slot).back()->setScale(0);
}

void SpaPanel::restoreAfter(SpaToolSlot slot, float seconds) {
    for (Sprite* sprite : spritesOf(slot)) {
        // The nose strip's box never left, but it runs the wait too, which keeps isBusy() true
        // until the strip is back.
        sprite->run(sequence(wait(seconds), scaleTo(0, 1.0f)));
    }
}

void SpaPanel::retireAfter(SpaToolSlot slot, float seconds) {
    for (Sprite* sprite : spritesOf(slot)) {
        sprite->run(sequence(wait(seconds), scaleTo(0, 1.0f), fadeTo(0, kDimmed)));
    }
}

// The sprite that take() hides must come last.
std::vector<Sprite*> SpaPanel::spritesOf(SpaToolSlot slot) const {
    if (slot == SpaToolSlot::NoseStrip) {
        return {panelTool.at(slot), panelNoseStrip};
    }
    return {panelTool.at(slot)};
}

} // namespace velvetine
