#pragma once

#include "toolkit/Girl.h"

namespace velvetine {

/// The girl in close-up, whose eyes can follow a finger.
class MakeupGirl final : public Girl {
public:
    /// Builds her from the look.
    MakeupGirl();

    /// Has her glance towards a point of her own space.
    void Eye_Rotate(Vec2 point);
    void StopEyeRotation() { eyeBallSprite->setPosition(eyeHome); }

private:
    const Vec2 eyeHome;
};

} // namespace velvetine
