#pragma once

#include "spa/treatments/MaskPainting.h"
#include "spa/treatments/SpaTreatment.h"
#include "spa/treatments/WaterDrops.h"

namespace velvetine {

/// Which of the grime has gone for good.
struct WashedGrime {
    bool dirtWashed = false;
    bool spotsWashed = false;
};

/// The first two pages. On each a brush paints a mask, a shower washes it off together with some
/// of the grime, and a towel dries the face.
class MaskTreatment : public SpaTreatment {
public:
    explicit MaskTreatment(SpaStage& stage);

    void pickUp(SpaToolSlot tool, Vec2 touchPoint) override;
    void drag(SpaToolSlot tool, Vec2 touchPoint) override;
    void pageTurned() override;

    struct Page;

private:
    void pickUpBrush(const Page& page, Vec2 touchPoint);
    void paint(const Page& page, Vec2 touchPoint);
    void finishPainting(const Page& page);
    void aimShower(const Page& page, Vec2 touchPoint);
    /// Every frame: a shower washes even while it is held still.
    void wash();
    void finishWashing(const Page& page);
    /// Only a mask that has once been painted in full cleans the skin.
    bool takesGrimeAlong(const Page& page) const;
    void wetFace(const Page& page);
    void dry(const Page& page, Vec2 touchPoint);
    void Towel_Tool(Vec2 touchPoint);
    void removeMask(const Page& page);

    Sprite& maskOf(const Page& page) const;
    Sprite& grimeOf(const Page& page) const;

    MaskPainting painting_;
    WaterDrops drops_;
    std::array<Rect, 2> washZone; ///< What the water has to reach, for each mask.
    WashedGrime washed_;
    bool resumable_ = false; ///< A painting is under way and no water has touched it.
    bool hasCream_ = false;  ///< There is something to wash off.
    bool maskDone = false;   ///< The painting was finished, and is not yet washed off.
};

} // namespace velvetine
