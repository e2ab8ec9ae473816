#pragma once

namespace engine {

/// Bends an action's progress. It keeps 0 at 0 and 1 at 1, and may overshoot in between.
using Ease = float (*)(float progress);

float easeNone(float progress);

/// Starts gently.
float easeSineIn(float progress);
/// Ends gently.
float easeSineOut(float progress);

/// Overshoots and swings about the end, like a spring.
float easeElasticOut(float progress);

/// Reaches the end early and rebounds three times, like a dropped ball.
float easeBounceOut(float progress);

} // namespace engine
