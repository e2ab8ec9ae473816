#pragma once

#include "app/Prelude.h"

namespace velvetine {

class MyEffect {
public:
    /// After `delay`, wobbles the sprite like a jelly in five steps of `step` seconds. It ends at
    /// its natural size, whatever size it had.
    static void ShakingJelly(Sprite* sprite, float step, float delay);
};

} // namespace velvetine
