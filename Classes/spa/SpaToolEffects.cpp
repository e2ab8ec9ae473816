/*
 * Creates the probes and emitters that go with a tool, all waiting at kParked, and sends them back
 * there afterwards. The probes and the three standing emitters are made once and only change
 * place, while the shower's water is made anew for each pick-up. aimShower may therefore be called
 * only between startShower and the next park.
 */
#include "spa/SpaToolEffects.h"

#include "spa/SpaDepth.h"
#include "toolkit/Factories.h"

#include <utility>

namespace velvetine {

namespace {

ParticleSystem* addEmitter(Node& screen, const char* definition, int z) {
    return AddParticle(&screen, definition, kParked, false, false, z);
}

} // namespace

SpaToolEffects::SpaToolEffects(Node& screen)
    : brushDummy(createSprite(&screen, "pimplyeDumy.png", kParked, spa_depth::kProbes)),
      pinDummy(createSprite(&screen, "pimplyeDumy2.png", kParked, spa_depth::kProbes)),
      steamPuff(addEmitter(screen, "steamParticle.plist", spa_depth::kSteam)),
      glowSparkle(addEmitter(screen, "hairoilparticle1.plist", spa_depth::kSparkles)),
      shineSparkle(addEmitter(screen, "Z_doorGlow.plist", spa_depth::kSparkles)),
      showerDummy(createSprite(&screen, "DummyForShower.png", kParked, spa_depth::kProbes)),
      screen_(screen) {
    pinDummy->setScale(6);
    showerDummy->setRotation(40);
}

void SpaToolEffects::startShower(Vec2 touchPoint) {
    showerWater = addEmitter(screen_, "shower_view1_particle.plist", spa_depth::kWater);
    // park only stops the water and forgets it, so removing the emitter is left to the emitter
    // itself.
    showerWater->setAutoRemove(true);
    aimShower(touchPoint + layout(-20, 110), touchPoint + layout(-10, -20));
}

void SpaToolEffects::aimShower(Vec2 waterAt, Vec2 jetAt) {
    showerWater->setPosition(waterAt);
    showerDummy->setPosition(jetAt);
}

void SpaToolEffects::park() {
    for (Node* node : std::initializer_list<Node*>{brushDummy, pinDummy, showerDummy, steamPuff,
                                                   glowSparkle, shineSparkle}) {
        node->setPosition(kParked);
    }
    // park runs after every kind of tool, so the pointer may be null here. Taking it out leaves
    // nothing for a second park to stop.
    if (ParticleSystem* water = std::exchange(showerWater, nullptr)) {
        water->stopEmitting();
        water->setZ(spa_depth::kSpentWater);
    }
}

} // namespace velvetine
