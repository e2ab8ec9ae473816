/*
 * Runs both mask pages with the same code: the brush paints the mask, the shower fades it out and
 * the towel wipes off the drops. Three flags carry the state between tools. resumable_ means that
 * a painting has been started and can be continued, maskDone that it is complete and not yet
 * washed off, and hasCream_ that there is something to wash. Painting and drying advance with the
 * drags, washing with the frames.
 */
#include "spa/treatments/MaskTreatment.h"

#include <utility>

namespace velvetine {

// What differs between the two pages. The pointers to members choose the grime sprite and its
// flag, so the methods need no branch per page.
struct MaskTreatment::Page {
    SpaToolSlot brush, shower, towel;
    SpaGoal painted, washed, dried;
    std::size_t mask; ///< Into the girl's masks and their wash zones.
    Sprite* SpaGirl::*grime;
    bool WashedGrime::*grimeWashed;

    // From the finger.
    Vec2 brushTip;
    // Start of the first stroke, while drags use `pen`. On the first page the two lie (20, 45)
    // apart in layout units, so the first drag erases a stretch of about 49 even if the finger has
    // hardly moved.
    Vec2 penAtPickUp;
    Vec2 pen;
    Vec2 jet;
    Vec2 stampFromPen;

    const char* brushPrompt;
    const char* showerPrompt;
    const char* towelPrompt;
    const char* washedLine;
    bool praisesEveryDrying;
};

namespace {

using enum SpaToolSlot;
using enum SpaGoal;

/// How much higher a brush paints on a tall screen.
constexpr float paintOffsetY = 22;

// clang-format off
constexpr MaskTreatment::Page kPages[] = {
    {.brush = RedBrush, .shower = FirstShower, .towel = FirstTowel,
     .painted = mask1Painted, .washed = mask1Washed, .dried = mask1Dried,
     .mask = 0, .grime = &SpaGirl::dirtLayer, .grimeWashed = &WashedGrime::dirtWashed,
     .brushTip = layout(-60, 110 + paintOffsetY), .penAtPickUp = layout(-80, 65), .pen = layout(-60, 110),
     .jet = layout(-200, -140), .stampFromPen = layout(-7, -10 + paintOffsetY),
     .brushPrompt = "APPLY SOME MASK .mp3", .showerPrompt = "SHOWER TIME .mp3",
     .towelPrompt = "WIPE IT NICELY .mp3", .washedLine = "COOL SHOWER .mp3", .praisesEveryDrying = false},
    {.brush = YellowBrush, .shower = SecondShower, .towel = SecondTowel,
     .painted = mask2Painted, .washed = mask2Washed, .dried = mask2Dried,
     .mask = 1, .grime = &SpaGirl::faceSpots, .grimeWashed = &WashedGrime::spotsWashed,
     .brushTip = layout(100, 125 + paintOffsetY), .penAtPickUp = layout(-75, 95), .pen = layout(-40, 115),
     .jet = layout(-150, -140), .stampFromPen = layout(150, 15 + paintOffsetY),
     .brushPrompt = "APPLY ANOTHER MASK.mp3", .showerPrompt = "SHOWER AGAIN .mp3",
     .towelPrompt = "WIPE IT PROPERLTY.mp3", .washedLine = "HMM FEELING GOOD .mp3", .praisesEveryDrying = true},
};
// clang-format on

constexpr int kOpacityWashedPerFrame = 3;
constexpr Vec2 kWashZoneCentre = layout(380, 617);
constexpr float kWashZoneShareOfMask = 0.7f * POSX;

// Any value is accepted: None gives the first page and a later tool such as Pin the second. wash
// depends on this, as it asks before it knows what the hand holds.
const MaskTreatment::Page& pageOf(SpaToolSlot tool) {
    return kPages[tool < YellowBowl ? 0 : 1];
}

// The zone is centred on a fixed point, not on the sprite. With POSX at 1, a mask of 400 by 500
// gets a zone of 280 by 350.
Rect washZoneOf(const Sprite* mask) {
    const Vec2 size = mask->size() * kWashZoneShareOfMask;
    return {kWashZoneCentre - size / 2, size};
}

/// Whether a shower at this place rains on the face.
bool isOverFace(Vec2 shower) {
    return shower.y >= 540 * POSY && shower.x >= 510 * POSX && shower.x <= 589 * POSX;
}

} // namespace

MaskTreatment::MaskTreatment(SpaStage& stage)
    : SpaTreatment(stage,
                   {RedBrush, FirstShower, FirstTowel, YellowBrush, SecondShower, SecondTowel}),
      painting_(stage.screen), drops_(stage.screen) {
    std::ranges::transform(stage_.girl.faceMask, washZone.begin(), washZoneOf);
    // Called on each frame, so a shower that is held still over the mask goes on washing.
    stage_.screen.timers().every(0, {this, &MaskTreatment::wash});
}

void MaskTreatment::pickUp(SpaToolSlot tool, Vec2 touchPoint) {
    const Page& page = pageOf(tool);
    if (tool == page.brush) {
        pickUpBrush(page, touchPoint);
        stage_.sounds.prompt(tool, page.brushPrompt);
    } else if (tool == page.shower) {
        stage_.pickUpShower(tool, touchPoint);
        stage_.sounds.prompt(tool, page.showerPrompt);
    } else {
        stage_.toolBegan(tool, touchPoint);
        stage_.sounds.prompt(tool, page.towelPrompt);
    }
}

void MaskTreatment::drag(SpaToolSlot tool, Vec2 touchPoint) {
    const Page& page = pageOf(tool);
    stage_.girl.EyeClose();
    if (tool == page.brush) {
        paint(page, touchPoint);
    } else if (tool == page.shower) {
        aimShower(page, touchPoint);
    } else {
        dry(page, touchPoint);
    }
}

void MaskTreatment::pageTurned() {
    painting_.clear();
    drops_.Hide_Water_Drops();
    // A half-painted mask is given up with the page, and the next brush starts afresh. Goals and
    // washed grime are kept.
    resumable_ = maskDone = false;
    for (const Page& page : kPages) {
        removeMask(page);
        stage_.panel.setUsable(page.towel, false);
    }
}

void MaskTreatment::pickUpBrush(const Page& page, Vec2 touchPoint) {
    drops_.Hide_Water_Drops();
    stage_.panel.setUsable(page.towel, false);
    stage_.toolBegan(page.brush, touchPoint);
    // Without this the first stroke would run from the place where the last one ended.
    painting_.moveTo(touchPoint + page.penAtPickUp);
    maskOf(page).setVisible(true);
    // An unfinished painting keeps its snapshot and covered points, and a finished one waits for
    // the shower. Only when neither is there does a new one begin, at full opacity again because
    // washing has faded the sprite.
    if (!maskDone && !resumable_) {
        resumable_ = true;
        hasCream_ = false;
        maskOf(page).setOpacity(kOpaque);
        painting_.reset(*stage_.background, *stage_.girl.characterLayer);
    }
}

void MaskTreatment::paint(const Page& page, Vec2 touchPoint) {
    if (maskDone) {
        return;
    }
    // The last point is covered at the end of one drag, so completion is noticed on the next.
    if (painting_.isCovered()) {
        finishPainting(page);
        return;
    }
    painting_.Draw_Render(touchPoint + page.pen, page.stampFromPen);
    stage_.effects.brushDummy->setPosition(touchPoint + page.brushTip);
    if (painting_.cover(stage_.effects.brushDummy->boundingBox())) {
        hasCream_ = true;
        stage_.sounds.playStroke("Mask Spread.mp3", 1.1f);
    }
}

void MaskTreatment::finishPainting(const Page& page) {
    maskDone = true;
    resumable_ = false;
    stage_.putBack();
    painting_.clear();
    if (stage_.progress.reach(page.painted)) {
        stage_.reward(SpaGirl::kFaceCentre);
        stage_.sounds.RandomVocal();
    }
}

void MaskTreatment::aimShower(const Page& page, Vec2 touchPoint) {
    stage_.effects.aimShower(touchPoint + layout(-40, 110), touchPoint + page.jet);
    // While a mask shows, the drops wait for finishWashing. A bare face gets wet at once, so the
    // towel can be used without any painting.
    if (!maskOf(page).isVisible() && isOverFace(stage_.hand.sprite(page.shower).position())) {
        wetFace(page);
    }
}

void MaskTreatment::wash() {
    const Page& page = pageOf(stage_.hand.tool());
    Sprite& mask = maskOf(page);
    if (stage_.hand.tool() != page.shower || !hasCream_ ||
        !stage_.effects.jetBox().intersects(washZone.at(page.mask))) {
        return;
    }
    // From an opacity of 255, steps of 3 reach exactly 0 after 85 frames and the following frame
    // finishes. A step that does not divide the starting value would miss this test.
    if (mask.opacity() == 0) {
        finishWashing(page);
        return;
    }
    // A partly faded mask cannot be painted further, so an unfinished one has to start over.
    resumable_ = false;
    mask.setOpacity(mask.opacity() - kOpacityWashedPerFrame);
    if (takesGrimeAlong(page)) {
        grimeOf(page).setOpacity(grimeOf(page).opacity() - kOpacityWashedPerFrame);
    }
}

void MaskTreatment::finishWashing(const Page& page) {
    // The flag is cleared in any case, which lets the brush begin again, but washing off a
    // half-painted mask does not reach the goal.
    if (std::exchange(maskDone, false) && stage_.progress.reach(page.washed)) {
        stage_.reward(SpaGirl::kFaceCentre);
        stage_.sounds.say(page.washedLine);
    }
    // A half-painted mask still has its snapshot over the face; a finished one lost it in
    // finishPainting.
    painting_.clear();
    removeMask(page);
    if (takesGrimeAlong(page)) {
        washed_.*page.grimeWashed = true;
        grimeOf(page).setOpacity(0);
    }
    wetFace(page);
    stage_.putBack();
}

// Grime comes off only after the page's mask has once been fully painted, and only until it has
// been washed away.
bool MaskTreatment::takesGrimeAlong(const Page& page) const {
    return stage_.progress.has(page.painted) && !(washed_.*page.grimeWashed);
}

void MaskTreatment::wetFace(const Page& page) {
    drops_.Show_Water_Drops();
    stage_.panel.setUsable(page.towel, true);
}

void MaskTreatment::Towel_Tool(Vec2 touchPoint) {
    // This larger box decides about the sound alone; the wiping is done by the small one further
    // above the finger.
    if (stage_.girl.faceBox().intersects({touchPoint + layout(0, 50), layout(35, 35)})) {
        stage_.sounds.playStroke("towel RUB.mp3", 1.0f);
    }
    drops_.wipe({touchPoint + layout(0, 150), layout(10, 10)});
}

void MaskTreatment::dry(const Page& page, Vec2 touchPoint) {
    Towel_Tool(touchPoint);
    if (!drops_.areAllWiped()) {
        return;
    }
    drops_.Hide_Water_Drops();
    // The order matters: drying a face that was only showered must not reach the goal. It may
    // still earn a vocal on the second page.
    const bool first = stage_.progress.has(page.painted) && stage_.progress.reach(page.dried);
    if (first) {
        stage_.reward(SpaGirl::kFaceCentre);
    }
    if (first || page.praisesEveryDrying) {
        stage_.sounds.RandomVocal();
    }
    stage_.putBack();
    stage_.panel.setUsable(page.towel, false);
}

void MaskTreatment::removeMask(const Page& page) {
    // Stops wash from finishing the same mask again on the next frame.
    hasCream_ = false;
    maskOf(page).setVisible(false);
}

Sprite& MaskTreatment::maskOf(const Page& page) const {
    return *stage_.girl.faceMask.at(page.mask);
}

Sprite& MaskTreatment::grimeOf(const Page& page) const {
    return *(stage_.girl.*page.grime);
}

} // namespace velvetine
