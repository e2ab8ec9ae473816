#pragma once

#include "spa/treatments/SpaTreatment.h"

namespace velvetine {

/// The pin takes the pimples away; then the dot remover takes away the marks that they leave.
class SpotTreatment : public SpaTreatment {
public:
    explicit SpotTreatment(SpaStage& stage);

    void pickUp(SpaToolSlot tool, Vec2 touchPoint) override;
    void drag(SpaToolSlot tool, Vec2 touchPoint) override;

private:
    using Spots = std::array<Sprite*, SpaGirl::kPimples>;

    const Spots& spotsFor(SpaToolSlot tool) const;
    void promptForPimples();
    void promptForMarks();
    /// Returns whether all of them are gone.
    bool removeUnderTip(const Spots& spots, Vec2 tip, const char* sound);
    void finish(const char* line);

    Spots pimpleHitArea{};
    bool pimplesDone = false;
    bool marksDone = false;
    bool marksPromptRepeated = false;
};

} // namespace velvetine
