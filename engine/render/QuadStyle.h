#pragma once

#include "engine/base/Color.h"

#include <functional>

namespace engine {

class ShaderProgram;

enum class Blend {
    Normal,  ///< Over what is there.
    Erase,   ///< Multiplies what is there by one minus the picture's alpha.
    Replace, ///< No blending. The batcher picks it by itself for opaque pictures.
};

/// A shader program of a sprite's own, and the step that gives it that sprite's uniforms.
struct Material {
    const ShaderProgram* program = nullptr;
    std::function<void(const ShaderProgram&)> setUniforms;
};

/// How a picture is drawn.
struct QuadStyle {
    Color tint = kWhite;
    int opacity = kOpaque;
    float glow = 0; ///< From 0, which covers what is behind, to 1, which only adds to it.
    Blend blend = Blend::Normal;
    const Material* material = nullptr; ///< Null for the standard program.
};

} // namespace engine
