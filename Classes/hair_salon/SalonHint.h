#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// The hand that now and then shows a drag across the hair, until the player has tried the tool.
class SalonHint {
public:
    explicit SalonHint(Node& salon);

    /// Cuts the present run short. Later ones follow only while they are `wanted`.
    void interrupt(bool wanted);

private:
    void ShowHint();
    void ParticleOnHint();

    Node& salon_;
    Sprite* hand_;
    bool hintAllowed = true;
};

} // namespace velvetine
