#pragma once

namespace engine {

/// The game advances in steps of one length on every display.
inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

/// Whether `elapsed` has reached `duration`, forgiving the rounding that would make a tenth of a
/// second last seven frames.
constexpr bool hasElapsed(double elapsed, double duration) {
    return elapsed + 1e-5 >= duration;
}

} // namespace engine
