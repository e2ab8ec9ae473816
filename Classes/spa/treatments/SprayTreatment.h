#pragma once

#include "spa/treatments/SpaTreatment.h"

namespace velvetine {

/// The spray builds up dew on the face, which dries unless it is finished in one go.
class SprayTreatment : public SpaTreatment {
public:
    explicit SprayTreatment(SpaStage& stage);

    void pickUp(SpaToolSlot tool, Vec2 touchPoint) override;
    void drag(SpaToolSlot tool, Vec2 touchPoint) override;
    void fingerLifted() override;
    void pageTurned() override;

private:
    void setDew(int opacity);
    void dryShortly();
    void sprayMask_done();
};

} // namespace velvetine
