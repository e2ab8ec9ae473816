#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A quantity drawn anew for each particle: `mean` give or take `variance`.
struct Spread {
    float mean = 0;
    float variance = 0;
};

/// What a particle system emits. It is read from an XML property list whose root dictionary has a
/// key for each member below; only "texture" and "lifespan" are needed. A Spread `speed` is the
/// keys "speed" and "speedVariance", and a Vec2 `gravity` is "gravityX" and "gravityY". Lengths are
/// in the emitter's own space, times in seconds, angles in degrees.
struct ParticleDefinition {
    std::string texture;

    float duration = -1;    ///< How long it emits; negative is for ever.
    float emissionRate = 0; ///< Particles a second.
    int burst = 0;          ///< Particles emitted at once at the start.
    int maxParticles = 200; ///< No more than these are alive at a time.

    Spread lifespan;
    Vec2 scatter; ///< Half the size of the box round the emitter in which particles are born.
    Spread angle; ///< Direction of flight, anticlockwise from the right.
    Spread speed;
    Vec2 gravity;
    float drag = 0; ///< Speed decays as exp(-drag * seconds).

    Spread startSize{16, 0};    ///< The picture's width; its height keeps the proportion.
    float endScale = 1;         ///< The size at death, as a multiple of the size at birth.
    Spread rotation;            ///< Clockwise.
    Spread spin;                ///< Degrees a second.
    bool alignToFlight = false; ///< Turns the picture's top the way it flies (for streaks).

    std::vector<Color> colors{kWhite}; ///< An array of "#rrggbb"; each particle picks one.
    float opacity = 1;                 ///< 0 to 1.
    float fadeIn = 0;                  ///< The share of its life over which it appears.
    float fadeOut = 0.3f;              ///< The share of its life over which it vanishes.
    float glow = 0; ///< 0 covers what is behind, as paint does; 1 adds to it, as light does.

    /// Reads the asset. A missing or faulty one is reported and gives nothing.
    static std::optional<ParticleDefinition> load(const std::string& name);
};

} // namespace engine
