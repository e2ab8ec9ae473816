/*
 * Holds the snapshot that hides a mask, the brush that erases it and the check points that measure
 * progress. A painting begins with reset and moveTo; after that each drag calls Draw_Render for
 * the picture and cover for the count. The two are independent, so erased pixels alone never
 * complete a mask.
 */
#include "spa/treatments/MaskPainting.h"

#include "spa/SpaDepth.h"

#include <algorithm>

namespace velvetine {

namespace {

// Centres of the check points. isCovered wants every one of them, so a point beyond the brush's
// reach would keep the mask from being finished.
constexpr Vec2 kCheckPoints[] = {
    {274, 702}, {299, 716}, {330, 724}, {368, 725}, {407, 723}, {443, 720}, {476, 704}, {498, 690},
    {311, 693}, {349, 699}, {390, 702}, {425, 697}, {458, 690}, {348, 679}, {388, 677}, {426, 680},
    {372, 646}, {377, 620}, {378, 599}, {374, 578}, {394, 659}, {253, 574}, {273, 552}, {289, 525},
    {300, 503}, {323, 485}, {433, 579}, {464, 580}, {498, 580}, {446, 555}, {482, 557}, {471, 528},
    {493, 537}, {459, 512}, {439, 494}, {419, 476}, {395, 468}, {374, 466}, {347, 470}, {407, 585},
    {332, 582}, {309, 579}, {293, 561}, {285, 682},
};

} // namespace

MaskPainting::MaskPainting(Node& screen)
    : FaceSnapshot(screen.add(RenderTexture::createAtFrameSize(), spa_depth::kSnapshot)),
      EraseBrush(Sprite::create("White_Dot.png")) {
    FaceSnapshot->setPosition(kWindowCentre);
    EraseBrush->setBlend(Blend::Erase);
    EraseBrush->setScale(2 * POSAVG);

    // The picture is loaded only for its size. If that comes to 20 by 20, the first point's box
    // has its lower left corner at (264, 692).
    const Vec2 size = Sprite::create("pimplyeDumy.png")->size() * (0.5f * POSAVG);
    for (const Vec2 centre : kCheckPoints) {
        checkPoint.push_back({.box{centre - size / 2, size}});
    }
}

void MaskPainting::reset(const Node& background, const Node& characterLayer) {
    // The count and the flags must be cleared together, since isCovered looks at the count alone.
    coveredCheckPoints = 0;
    for (MaskCheckPoint& point : checkPoint) {
        point.covered = false;
    }
    FaceSnapshot->clear();
    // Drawn without their parents' transforms, so a banner's squeeze is not applied twice.
    FaceSnapshot->paint([&](Batcher& batcher) {
        background.visit(batcher);
        characterLayer.visit(batcher);
    });
    FaceSnapshot->setVisible(true);
}

void MaskPainting::clear() {
    FaceSnapshot->setVisible(false);
}

void MaskPainting::Draw_Render(Vec2 drawPoint, Vec2 offset) {
    // The start stays put, so that a slow finger's tiny moves add up.
    const float length = distance(lastDrawPoint, drawPoint);
    if (length <= 1) {
        return;
    }
    FaceSnapshot->paint([&](Batcher& batcher) {
        // A length of 10.4 gives ten stamps, at fractions 0 to 9 / 10.4 of the way. The end is not
        // stamped here but starts the next stroke; it is stored without `offset`, which would
        // otherwise be added twice.
        for (int stamp = 0; stamp < static_cast<int>(length); ++stamp) {
            EraseBrush->setPosition(
                lerp(lastDrawPoint, drawPoint, static_cast<float>(stamp) / length) + offset);
            EraseBrush->setRotation(static_cast<float>(randomSource().below(360)));
            EraseBrush->visit(batcher);
        }
    });
    lastDrawPoint = drawPoint;
}

// One call takes one point, so a tip resting on three open points needs three calls to cover them.
bool MaskPainting::cover(const Rect& tip) {
    const auto found = std::ranges::find_if(checkPoint, [&](const MaskCheckPoint& point) {
        return !point.covered && point.box.intersects(tip);
    });
    if (found == checkPoint.end()) {
        return false;
    }
    found->covered = true;
    ++coveredCheckPoints;
    return true;
}

} // namespace velvetine
