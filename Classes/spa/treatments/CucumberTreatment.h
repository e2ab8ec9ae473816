#pragma once

#include "spa/treatments/SpaTreatment.h"

namespace velvetine {

/// A slice of cucumber goes on each eye, and the shower rinses them off.
class CucumberTreatment : public SpaTreatment {
public:
    explicit CucumberTreatment(SpaStage& stage);

    void pickUp(SpaToolSlot tool, Vec2 touchPoint) override;
    void drag(SpaToolSlot tool, Vec2 touchPoint) override;
    void pageTurned() override;

private:
    void offerSlice(SpaToolSlot slice);
    void aimShower(Vec2 touchPoint);
    void Remove_Cucumber();
    void CucumberDelay();
    void cucumber_Zorder();

    std::array<bool, 2> eyeSlot{}; ///< Whether a slice lies on that eye.
    bool cucumbersPlaced = false;
};

} // namespace velvetine
