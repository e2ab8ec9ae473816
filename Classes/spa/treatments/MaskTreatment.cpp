#include "spa/treatments/MaskTreatment.h"

#include <utility>

namespace velvetine {

struct MaskTreatment::Page {
    SpaToolSlot brush, shower, towel;
    SpaGoal painted, washed, dried;
    Sprite* SpaGirl::*mask;
    Sprite* SpaGirl::*grime;

    // From the finger.
    Vec2 brushTip;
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

// clang-format off
constexpr MaskTreatment::Page kPages[] = {
    {.brush = RedBrush, .shower = FirstShower, .towel = FirstTowel,
     .painted = mask1Painted, .washed = mask1Washed, .dried = mask1Dried,
     .mask = &SpaGirl::blueMask, .grime = &SpaGirl::dirtLayer,
     .brushTip{-60, 132}, .penAtPickUp{-80, 65}, .pen{-60, 110}, .jet{-200, -140}, .stampFromPen{-7, 12},
     .brushPrompt = "APPLY SOME MASK .mp3", .showerPrompt = "SHOWER TIME .mp3",
     .towelPrompt = "WIPE IT NICELY .mp3", .washedLine = "COOL SHOWER .mp3", .praisesEveryDrying = false},
    {.brush = YellowBrush, .shower = SecondShower, .towel = SecondTowel,
     .painted = mask2Painted, .washed = mask2Washed, .dried = mask2Dried,
     .mask = &SpaGirl::yellowMask, .grime = &SpaGirl::faceSpots,
     .brushTip{100, 147}, .penAtPickUp{-75, 95}, .pen{-40, 115}, .jet{-150, -140}, .stampFromPen{150, 37},
     .brushPrompt = "APPLY ANOTHER MASK.mp3", .showerPrompt = "SHOWER AGAIN .mp3",
     .towelPrompt = "WIPE IT PROPERLTY.mp3", .washedLine = "HMM FEELING GOOD .mp3", .praisesEveryDrying = true},
};
// clang-format on

constexpr int kOpacityWashedPerFrame = 3;
constexpr Vec2 kWashZoneCentre{380, 617};
constexpr float kWashZoneShareOfMask = 0.7f;

const MaskTreatment::Page& pageOf(SpaToolSlot tool) {
    return kPages[tool < YellowBowl ? 0 : 1];
}

Rect washZoneOf(const Sprite& mask) {
    const Vec2 size = mask.size() * kWashZoneShareOfMask;
    return {kWashZoneCentre - size / 2, size};
}

/// Whether a shower at this place rains on the face.
bool isOverFace(Vec2 shower) {
    return shower.y >= 540 && shower.x >= 510 && shower.x <= 589;
}

} // namespace

MaskTreatment::MaskTreatment(SpaStage& stage)
    : SpaTreatment(stage,
                   {RedBrush, FirstShower, FirstTowel, YellowBrush, SecondShower, SecondTowel}),
      painting_(stage.screen), drops_(stage.screen) {
    stage_.screen.timers().every(0, {this, &MaskTreatment::wash});
}

void MaskTreatment::pickUp(SpaToolSlot tool, Vec2 touch) {
    const Page& page = pageOf(tool);
    if (tool == page.brush) {
        pickUpBrush(page, touch);
        stage_.sounds.prompt(tool, page.brushPrompt);
    } else if (tool == page.shower) {
        stage_.pickUpShower(tool, touch);
        stage_.sounds.prompt(tool, page.showerPrompt);
    } else {
        stage_.toolBegan(tool, touch);
        stage_.sounds.prompt(tool, page.towelPrompt);
    }
}

void MaskTreatment::drag(SpaToolSlot tool, Vec2 touch) {
    const Page& page = pageOf(tool);
    stage_.girl.EyeClose();
    if (tool == page.brush) {
        paint(page, touch);
    } else if (tool == page.shower) {
        aimShower(page, touch);
    } else {
        dry(page, touch);
    }
}

void MaskTreatment::pageTurned() {
    painting_.clear();
    drops_.Hide_Water_Drops();
    resumable_ = maskDone = false;
    for (const Page& page : kPages) {
        removeMask(page);
        stage_.panel.setUsable(page.towel, false);
    }
}

void MaskTreatment::pickUpBrush(const Page& page, Vec2 touch) {
    drops_.Hide_Water_Drops();
    stage_.panel.setUsable(page.towel, false);
    stage_.toolBegan(page.brush, touch);
    painting_.moveTo(touch + page.penAtPickUp);
    maskOf(page).setVisible(true);
    if (!maskDone && !resumable_) {
        resumable_ = true;
        hasCream_ = false;
        maskOf(page).setOpacity(kOpaque);
        painting_.reset(*stage_.background, *stage_.girl.characterLayer);
    }
}

void MaskTreatment::paint(const Page& page, Vec2 touch) {
    if (maskDone) {
        return;
    }
    if (painting_.isCovered()) {
        finishPainting(page);
        return;
    }
    painting_.Draw_Render(touch + page.pen, page.stampFromPen);
    stage_.effects.brushDummy->setPosition(touch + page.brushTip);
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

void MaskTreatment::aimShower(const Page& page, Vec2 touch) {
    stage_.effects.aimShower(touch + Vec2{-40, 110}, touch + page.jet);
    if (!maskOf(page).isVisible() && isOverFace(stage_.hand.sprite(page.shower).position())) {
        wetFace(page);
    }
}

void MaskTreatment::wash() {
    const Page& page = pageOf(stage_.hand.tool());
    Sprite& mask = maskOf(page);
    if (stage_.hand.tool() != page.shower || !hasCream_ ||
        !stage_.effects.jetBox().intersects(washZoneOf(mask))) {
        return;
    }
    if (mask.opacity() == 0) {
        finishWashing(page);
        return;
    }
    resumable_ = false;
    mask.setOpacity(mask.opacity() - kOpacityWashedPerFrame);
    if (stage_.progress.has(page.painted)) {
        grimeOf(page).setOpacity(grimeOf(page).opacity() - kOpacityWashedPerFrame);
    }
}

void MaskTreatment::finishWashing(const Page& page) {
    if (std::exchange(maskDone, false) && stage_.progress.reach(page.washed)) {
        stage_.reward(SpaGirl::kFaceCentre);
        stage_.sounds.say(page.washedLine);
    }
    painting_.clear();
    removeMask(page);
    if (stage_.progress.has(page.painted)) {
        grimeOf(page).setOpacity(0);
    }
    wetFace(page);
    stage_.putBack();
}

void MaskTreatment::wetFace(const Page& page) {
    drops_.Show_Water_Drops();
    stage_.panel.setUsable(page.towel, true);
}

void MaskTreatment::Towel_Tool(Vec2 touch) {
    if (stage_.girl.faceBox().intersects({touch + Vec2{0, 50}, {35, 35}})) {
        stage_.sounds.playStroke("towel RUB.mp3", 1.0f);
    }
    drops_.wipe({touch + Vec2{0, 150}, {10, 10}});
}

void MaskTreatment::dry(const Page& page, Vec2 touch) {
    Towel_Tool(touch);
    if (!drops_.areAllWiped()) {
        return;
    }
    drops_.Hide_Water_Drops();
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
    hasCream_ = false;
    maskOf(page).setVisible(false);
}

Sprite& MaskTreatment::maskOf(const Page& page) const {
    return *(stage_.girl.*page.mask);
}

Sprite& MaskTreatment::grimeOf(const Page& page) const {
    return *(stage_.girl.*page.grime);
}

} // namespace velvetine
