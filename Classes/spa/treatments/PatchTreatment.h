#pragma once

#include "spa/treatments/SpaTreatment.h"

namespace velvetine {

/// A patch goes under each eye. Once both are on, they fly off with the dark circles.
class PatchTreatment : public SpaTreatment {
public:
    explicit PatchTreatment(SpaStage& stage);

    void pickUp(SpaToolSlot tool, Vec2 touch) override;
    void drag(SpaToolSlot tool, Vec2 touch) override;

private:
    void tool22_complete();
};

} // namespace velvetine
