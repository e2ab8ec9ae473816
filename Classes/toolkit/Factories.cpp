/*
 * Helpers that create a node, add it to a parent and hand back a raw pointer to what the parent
 * holds, so that the caller can go on adjusting it.
 */
#include "toolkit/Factories.h"

namespace velvetine {

Sprite* createSprite(Node* parent, std::string_view pictureName, Vec2 position, int z) {
    Sprite* sprite = parent->add(Sprite::create(pictureName), z);
    sprite->setPosition(position);
    // Under a parent that is no layer the sprite keeps its own scale.
    if (dynamic_cast<Layer*>(parent) != nullptr) {
        sprite->setScale(layout(1, 1));
    }
    return sprite;
}

ParticleSystem* AddParticle(Node* parent, const std::string& definitionName, Vec2 position,
                            bool stopNow, bool autoRemove, int z) {
    ParticleSystem* particles = parent->add(ParticleSystem::create(definitionName), z);
    particles->setPosition(position);
    particles->setAutoRemove(autoRemove);
    if (stopNow) {
        particles->stopEmitting();
    }
    return particles;
}

} // namespace velvetine
