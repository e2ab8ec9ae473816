#pragma once

#include "app/Prelude.h"
#include "engine/particles/ParticleSystem.h"

namespace velvetine {

/// Adds a sprite to `parent`. On a layer it is scaled by the layout factors.
Sprite* createSprite(Node* parent, std::string_view pictureName, Vec2 position, int z = 0);

/// Adds a particle system to `parent`. With `stopNow` it emits nothing; with `autoRemove` it leaves
/// its parent when it is finished.
ParticleSystem* AddParticle(Node* parent, const std::string& definitionName, Vec2 position,
                            bool stopNow, bool autoRemove, int z);

/// A weak pointer to a node, for a global that would otherwise outlive its screen.
template <class T> std::weak_ptr<T> weakRef(T* node) {
    return std::static_pointer_cast<T>(node->shared_from_this());
}

} // namespace velvetine
