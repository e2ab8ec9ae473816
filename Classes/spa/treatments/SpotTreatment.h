#pragma once

#include "spa/treatments/SpaTreatment.h"

namespace velvetine {

/// The pin takes the pimples away; then the dot remover takes away the marks that they leave.
class SpotTreatment : public SpaTreatment {
public:
    explicit SpotTreatment(SpaStage& stage);

    void pickUp(SpaToolSlot tool, Vec2 touch) override;
    void drag(SpaToolSlot tool, Vec2 touch) override;

private:
    using Spots = std::array<Sprite*, SpaGirl::kPimples>;

    const Spots& spotsFor(SpaToolSlot tool) const;
    void promptForPimples();
    void promptForMarks();
    /// Returns whether that removed the last of them.
    bool removeUnderTip(const Spots& spots, Vec2 tip, const char* sound);
    void finish(const char* line);

    Spots pimpleHitArea{};
    int marksPrompts_ = 0;
};

} // namespace velvetine
