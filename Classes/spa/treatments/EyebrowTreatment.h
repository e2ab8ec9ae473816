#pragma once

#include "spa/treatments/SpaTreatment.h"

namespace velvetine {

/// The tweezers pluck the stray hairs from both brows.
class EyebrowTreatment : public SpaTreatment {
public:
    explicit EyebrowTreatment(SpaStage& stage);

    void pickUp(SpaToolSlot tool, Vec2 touchPoint) override;
    void drag(SpaToolSlot tool, Vec2 touchPoint) override;

private:
    void pluck(Sprite& hair);

    std::vector<Sprite*> hairsLeft_;
};

} // namespace velvetine
