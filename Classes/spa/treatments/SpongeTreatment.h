#pragma once

#include "spa/treatments/SpaTreatment.h"

namespace velvetine {

/// The glow sponge and the shine sponge are each rubbed over the face without leaving it.
class SpongeTreatment : public SpaTreatment {
public:
    explicit SpongeTreatment(SpaStage& stage);

    void pickUp(SpaToolSlot tool, Vec2 touchPoint) override;
    void drag(SpaToolSlot tool, Vec2 touchPoint) override;

private:
    // Moves in a row on the face.
    int glowCount = 0;
    int shineCount = 0;
};

} // namespace velvetine
