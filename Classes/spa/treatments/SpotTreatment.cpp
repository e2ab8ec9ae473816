/*
 * Removes spots one by one as the tool's tip touches them, first pimples with the pin, then marks
 * with the dot remover. Both tools share one routine and one set of hit areas, and a spot's
 * visibility is the record of whether it is still there. Clearing the last pimple is what makes
 * the dot remover usable, and clearing the last mark switches it off again.
 */
#include "spa/treatments/SpotTreatment.h"

#include "spa/SpaDepth.h"
#include "toolkit/Factories.h"

namespace velvetine {

using enum SpaToolSlot;

namespace {

/// Where each spot shows on the squeezed face, and where it twinkles as it goes.
struct SpotPlace {
    Vec2 onScreen;
    Vec2 twinkle;
};

// The order matters: one index picks the place here, the girl's pimple and mark, the hit area and
// the round hint.
constexpr std::array<SpotPlace, SpaGirl::kPimples> kPlaces{{
    {{321, 708}, layout(322, 721)},
    {{464, 697}, layout(463, 705)},
    {{264, 585}, layout(264, 604)},
    {{282, 525}, layout(282, 528)},
    {{470, 548}, layout(472, 557)},
    {{346, 476}, layout(348, 468)},
    {{430, 486}, layout(430, 480)},
    {{388, 696}, layout(389, 707)},
}};

} // namespace

SpotTreatment::SpotTreatment(SpaStage& stage) : SpaTreatment(stage, {Pin, DotRemover}) {
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        pimpleHitArea[i] = createSprite(&stage_.screen, "Setting_done.png", kPlaces[i].onScreen,
                                        spa_depth::kHitAreas);
        pimpleHitArea[i]->setScale(0.25f);
    }
}

void SpotTreatment::pickUp(SpaToolSlot tool, Vec2 touchPoint) {
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        // Only spots still there get a ring, so a second pickup points at what is left.
        if (spotsFor(tool)[i]->isVisible()) {
            stage_.roundHint[i]->RoundHint_small(kPlaces[i].onScreen, 0.1f);
        }
    }
    stage_.toolBegan(tool, touchPoint);
    if (tool == Pin) {
        promptForPimples();
    } else {
        promptForMarks();
    }
}

void SpotTreatment::drag(SpaToolSlot tool, Vec2 touchPoint) {
    stage_.girl.EyeClose();
    // The done flag is tested first. Otherwise every later move would find no spot visible and
    // finish again.
    if (tool == Pin && !pimplesDone &&
        removeUnderTip(spotsFor(tool), touchPoint + layout(-30, 150), "pimple remove.mp3")) {
        pimplesDone = true;
        stage_.panel.setUsable(DotRemover, true);
        finish("ALL THE PIMPLES ARE GONE NOW .mp3");
    } else if (tool == DotRemover && !marksDone &&
               removeUnderTip(spotsFor(tool), touchPoint + layout(-40, 150),
                              "pimple bud remove.mp3")) {
        marksDone = true;
        stage_.panel.setUsable(DotRemover, false);
        stage_.progress.reach(SpaGoal::marksRemoved);
        finish("WOW NO MORE MARKS ON MY FACE .mp3");
    }
}

const SpotTreatment::Spots& SpotTreatment::spotsFor(SpaToolSlot tool) const {
    return tool == Pin ? stage_.girl.pimple : stage_.girl.pimpleMark;
}

void SpotTreatment::promptForPimples() {
    // A usable dot remover means that the pimples are gone. Once the marks are gone too it is
    // unusable again, so the pin can get past this with pimplesDone set; then the sounds are
    // hushed and no line is said.
    if (!stage_.sounds.isPromptDue(Pin) || stage_.panel.isUsable(DotRemover)) {
        return;
    }
    stage_.sounds.hush();
    if (!pimplesDone) {
        stage_.sounds.say("REMOVE THE PIMPLES .mp3");
    }
}

void SpotTreatment::promptForMarks() {
    // Read before isPromptDue(), so that it tells of earlier pickups only. On the first, it is
    // false: the line plays and the repeat flag stays false. On a later one it is true: the line
    // plays once more and the flag ends it.
    const bool heardBefore = stage_.sounds.hasPrompted(DotRemover);
    if (stage_.sounds.isPromptDue(DotRemover) && !marksPromptRepeated) {
        marksPromptRepeated = heardBefore;
        stage_.sounds.say("REMOVE THE MARKS .mp3");
    }
}

bool SpotTreatment::removeUnderTip(const Spots& spots, Vec2 tip, const char* sound) {
    stage_.effects.pinDummy->setPosition(tip);
    const Rect reach = stage_.effects.pinDummy->boundingBox();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Hidden spots are skipped, so none bursts twice. The loop goes on after a hit, as the tip
        // can cover several spots in one move.
        if (spots[i]->isVisible() && pimpleHitArea[i]->boundingBox().intersects(reach)) {
            spots[i]->setVisible(false);
            stage_.roundHint[i]->HideRoundHint();
            audio().playEffect(sound);
            AddParticle(&stage_.screen, "EatingView_OrangeFruit.plist", kPlaces[i].twinkle, false,
                        true, spa_depth::kBursts);
        }
    }
    return std::ranges::none_of(spots, &Sprite::isVisible);
}

void SpotTreatment::finish(const char* line) {
    stage_.putBack();
    stage_.reward(SpaGirl::kFaceCentre);
    stage_.sounds.say(line);
}

} // namespace velvetine
