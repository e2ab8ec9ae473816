#pragma once

#include "spa/treatments/SpaTreatment.h"

namespace velvetine {

/// A patch goes under each eye. Once both are on, they fly off with the dark circles.
class PatchTreatment : public SpaTreatment {
public:
    explicit PatchTreatment(SpaStage& stage);

    void pickUp(SpaToolSlot tool, Vec2 touchPoint) override;
    void drag(SpaToolSlot tool, Vec2 touchPoint) override;
    void pageTurned() override;

private:
    /// Does nothing until both patches are on.
    void tool22_complete();
    /// The left patch's share of that.
    void tool21_complete();
    void peelOff(SpaToolSlot patch, Vec2 to);
};

} // namespace velvetine
