#pragma once

#include "spa/treatments/SpaTreatment.h"

namespace velvetine {

/// The steamer is moved over the face for a while, and then held a second longer.
class SteamTreatment : public SpaTreatment {
public:
    explicit SteamTreatment(SpaStage& stage);

    void pickUp(SpaToolSlot tool, Vec2 touchPoint) override;
    void drag(SpaToolSlot tool, Vec2 touchPoint) override;
    void fingerLifted() override;

private:
    void steamComplition();

    int steamCount = 0;
};

} // namespace velvetine
