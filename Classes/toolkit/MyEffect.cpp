/*
 * Chains five scalings after the wait: evenly swollen to 1.2, tall, wide, tall again, then the
 * layout scale.
 */
#include "toolkit/MyEffect.h"

namespace velvetine {

void MyEffect::ShakingJelly(Sprite* sprite, float step, float delay) {
    constexpr float kStretch = 1.2f;
    constexpr Vec2 kTall = layout(1, kStretch);
    constexpr Vec2 kWide = layout(kStretch, 1);
    sprite->run(sequence(wait(delay), scaleTo(step, kStretch * POSAVG), scaleTo(step, kTall),
                         scaleTo(step, kWide), scaleTo(step, kTall), scaleTo(step, POSAVG)));
}

} // namespace velvetine
