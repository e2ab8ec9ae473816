#pragma once

#include "spa/treatments/SpaTreatment.h"

namespace velvetine {

/// The strip goes on the nose, and a tap peels it off with the blackheads.
class NoseStripTreatment : public SpaTreatment {
public:
    explicit NoseStripTreatment(SpaStage& stage);

    void pickUp(SpaToolSlot tool, Vec2 touchPoint) override;
    void drag(SpaToolSlot tool, Vec2 touchPoint) override;
    void tapped(Vec2 touchPoint) override;
    void pageTurned() override;

private:
    void peel();

    bool noseStripPeeled = false;
};

} // namespace velvetine
