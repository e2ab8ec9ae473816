#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The standard sprite vertex shader linked with a fragment shader, for which these are declared:
///
///     varying vec2 v_texCoord;
///     varying vec4 v_color;          // tint and opacity, premultiplied
///     uniform sampler2D u_texture;   // premultiplied
class ShaderProgram {
public:
    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    /// A program that does not compile is logged, and draws nothing.
    explicit ShaderProgram(std::string_view fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    /// Builds it again in the current context, which has replaced the one it was built in.
    void remake();

    /// Makes it the current program, for a pass over the area from the origin to `viewSize`.
    void use(Vec2 viewSize) const;

    // For the current program.
    void setFloat(const char* uniform, float value) const;
    /// The nine values are handed over as they are, so the shader reads them column by column.
    void setMatrix3(const char* uniform, const float* values) const;

    /// While one lives on a thread, the setters there set nothing: they only fold the names and
    /// values into `fingerprint`, so that the frame can tell whether a material's input changed.
    class UniformFingerprint {
    public:
        explicit UniformFingerprint(std::uint64_t& fingerprint);
        UniformFingerprint(const UniformFingerprint&) = delete;
        UniformFingerprint& operator=(const UniformFingerprint&) = delete;
        ~UniformFingerprint();

    private:
        std::uint64_t* outer_;
    };

private:
    void build();

    std::string fragmentSource_;
    unsigned id_ = 0;
    int viewSizeLocation_ = -1;
};

} // namespace engine
