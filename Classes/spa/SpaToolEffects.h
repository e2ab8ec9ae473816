#pragma once

#include "app/Prelude.h"
#include "engine/particles/ParticleSystem.h"

namespace velvetine {

/// What travels with the tool in the hand: the unseen probes whose boxes are its reach, and its
/// particles. All of them wait off the screen until a treatment moves them.
class SpaToolEffects {
public:
    explicit SpaToolEffects(Node& screen);

    /// Turns the water on for a shower that has been picked up at this point.
    void startShower(Vec2 touchPoint);
    void aimShower(Vec2 waterAt, Vec2 jetAt);
    /// The area that the water reaches.
    Rect jetBox() const { return showerDummy->boundingBox(); }

    /// Takes everything off the screen and turns the water off.
    void park();

    Sprite* brushDummy = nullptr; ///< Of the brushes and the steamer.
    Sprite* pinDummy = nullptr;   ///< Of the pin and the dot remover.
    ParticleSystem* steamPuff = nullptr;
    ParticleSystem* glowSparkle = nullptr;
    ParticleSystem* shineSparkle = nullptr;

private:
    Sprite* showerDummy = nullptr;
    Node& screen_;
    ParticleSystem* showerWater = nullptr; ///< Only while a shower is in the hand.
};

} // namespace velvetine
