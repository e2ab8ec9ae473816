#pragma once

// What nearly every file of the game needs: the engine's vocabulary and the layout factors.

#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace velvetine {

using namespace engine;

/// Every screen is laid out in this space, which the engine stretches over the whole frame.
inline constexpr Vec2 kWindowSize{768, 1024};
inline constexpr Vec2 kWindowCentre = kWindowSize / 2;

// The layout factors, from the design space to the window. They are 1 for as long as the window has
// the design size.
inline constexpr float POSX = kWindowSize.x / (kWindowSize.x < kWindowSize.y ? 768 : 1024);
inline constexpr float POSY = kWindowSize.y / (kWindowSize.x <= kWindowSize.y ? 1024 : 768);
inline constexpr float POSAVG = (POSX + POSY) / 2;

/// A place, an offset or a pair of scales, with the layout factors applied.
constexpr Vec2 layout(float x, float y) {
    return {x * POSX, y * POSY};
}

/// Where a node waits out of sight and out of reach of any touch.
inline constexpr Vec2 kParked{100000, 100000};

} // namespace velvetine
