#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// The layer on which a screen's reward bursts play.
class ParticleSetup final : public Layer {
public:
    static std::shared_ptr<ParticleSetup> create() { return std::make_shared<ParticleSetup>(); }

    /// After `delay`, plays the small burst at the point, or the big one that ends an activity at
    /// the top of the screen. A burst that is still pending keeps its time and takes on the new
    /// kind and point.
    void ResetParticle(bool isPhaseComplete, Vec2 point, float delay);

private:
    void ResetTimer();

    bool phaseComplete = false;
    Vec2 point_;
};

} // namespace velvetine
