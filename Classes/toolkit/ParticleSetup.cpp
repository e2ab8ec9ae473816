/*
 * Plays one of two fixed bursts, each a sound, a particle definition and a z, when the timer set
 * by ResetParticle fires.
 */
#include "toolkit/ParticleSetup.h"

#include "toolkit/Factories.h"

namespace velvetine {
namespace {

struct Burst {
    const char* sound;
    const char* definition;
    int z;
};

constexpr Burst kSmallBurst{"particle 1.mp3", "eventPartical1.plist", 10000};
constexpr Burst kBigBurst{"particle.mp3", "PhaseCompleteParticle.plist", 9990};
constexpr Vec2 kTopCentre{kWindowCentre.x, kWindowSize.y};

} // namespace

void ParticleSetup::ResetParticle(bool isPhaseComplete, Vec2 point, float delay) {
    phaseComplete = isPhaseComplete;
    point_ = point;
    // The timer passes no arguments, so ResetTimer reads the kind and the point from the fields
    // when it fires.
    after(delay, &ParticleSetup::ResetTimer);
}

void ParticleSetup::ResetTimer() {
    const Burst& burst = phaseComplete ? kBigBurst : kSmallBurst;
    audio().playEffect(burst.sound);
    // The big burst ignores the point.
    AddParticle(this, burst.definition, phaseComplete ? kTopCentre : point_, false, true, burst.z)
        ->setScale(layout(1, 1));
}

} // namespace velvetine
