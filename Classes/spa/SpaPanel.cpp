#include "spa/SpaPanel.h"

#include "spa/SpaDepth.h"
#include "spa/SpaLayout.h"
#include "toolkit/Factories.h"
#include "toolkit/SoundAction.h"

namespace velvetine {

namespace {

constexpr int kDimmed = 150;
constexpr int kPlateOpacity = 254;
constexpr float kArrowScale = 1.25f;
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

    createSprite(&screen, "SV_Panel.png", {386, 117}, spa_depth::kPanel);
    nextArrow = createSprite(&screen, "SV_next.png", {721, 164}, spa_depth::kPanel);
    previousArrow = createSprite(&screen, "SV_Previous.png", {45, 164}, spa_depth::kPanel);
    nextArrow->setScale(kArrowScale);
    previousArrow->setScale(kArrowScale);
    dimArrows();

    for (const int page : kSpaPages) {
        addPage(*screen.add(Layer::create(), spa_depth::kPanel), page);
    }
    panelTool.at(Spray)->setFlippedX(true);
    for (const SpaToolSlot plate : {RedBowl, YellowBowl, CucumberPlate, PatchPlate}) {
        panelTool.at(plate)->setOpacity(kPlateOpacity);
    }
    for (const SpaToolSlot tool : {FirstTowel, SecondTowel, DotRemover}) {
        setUsable(tool, false);
    }

    for (const auto& [page, sprite] : pieces_) {
        if (page == kSpaPages.front()) {
            sprite->run(sequence(wait(1.0f),
                                 spawn(SoundAction::create("Tool Entry & Exit 1.mp3", 0.16f, false),
                                       scaleTo(kPopInSeconds, 1.0f))));
        }
    }
}

void SpaPanel::addPage(Node& layer, int page) {
    if (page == layoutOf(SpaToolSlot::DotRemover).page) {
        addPiece(layer, page, "dot_removebottle.png", {405, 160});
    }
    for (const SpaSlotLayout& row : spaSlots()) {
        if (row.page != page) {
            continue;
        }
        Sprite* sprite = panelTool[row.slot] = addPiece(layer, page, row.picture, row.at);
        if (row.shadow.width > 0) {
            createSprite(sprite, "Common_shadow.png", row.shadow.at, -1)
                ->setScaleX(row.shadow.width);
        }
    }
    if (page == layoutOf(SpaToolSlot::NoseStrip).page) {
        panelNoseStrip = addPiece(layer, page, "SV_noseMask.png", {561, 157});
    }
}

Sprite* SpaPanel::addPiece(Node& layer, int page, const char* picture, Vec2 at) {
    Sprite* sprite = createSprite(&layer, picture, at, 0);
    sprite->setScale(0);
    pieces_.push_back({page, sprite});
    return sprite;
}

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
        ->run(sequence(scaleTo(0.2f, 1.0f), scaleTo(0.2f, kArrowScale)));
    pageIndex_ = forward ? pageIndex_ + 1 : pageIndex_ - 1;
    Next_Previous_Touch();
}

void SpaPanel::Next_Previous_Touch() {
    dimArrows();
    audio().playEffect("Tool Entry & Exit 4.mp3");
    for (const auto& [page, sprite] : pieces_) {
        sprite->stopAllActions();
        sprite->setScale(0);
        if (page == kSpaPages[pageIndex_]) {
            sprite->run(scaleTo(kPopInSeconds, 1.0f));
        }
    }
}

void SpaPanel::dimArrows() {
    previousArrow->setOpacity(pageIndex_ == 0 ? kDimmed : kOpaque);
    nextArrow->setOpacity(pageIndex_ + 1 == kSpaPages.size() ? kDimmed : kOpaque);
}

SpaToolSlot SpaPanel::toolAt(Vec2 point) const {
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
        sprite->run(sequence(wait(seconds), scaleTo(0, 1.0f)));
    }
}

void SpaPanel::retireAfter(SpaToolSlot slot, float seconds) {
    for (Sprite* sprite : spritesOf(slot)) {
        sprite->run(sequence(wait(seconds), scaleTo(0, 1.0f), fadeTo(0, kDimmed)));
    }
}

std::vector<Sprite*> SpaPanel::spritesOf(SpaToolSlot slot) const {
    if (slot == SpaToolSlot::NoseStrip) {
        return {panelTool.at(slot), panelNoseStrip};
    }
    return {panelTool.at(slot)};
}

} // namespace velvetine
