#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The sprite vertex shader linked with a fragment shader, for which these are declared:
///
///     varying vec2 v_texCoord;
///     varying vec4 v_color;          // tint and opacity, premultiplied
///     uniform sampler2D u_texture;   // premultiplied
///
/// A program may also work out, once a corner rather than once a pixel, what varies evenly over a
/// quad. Its corner source declares its own uniforms and varyings and defines `void corner()`,
/// which the vertex shader calls once it has placed the corner. It can read
///
///     attribute vec2 a_position;     // in view units, from the lower left corner
///     attribute vec2 a_texCoord;
///     attribute vec4 a_color;
///     uniform vec2 u_viewSize;
class ShaderProgram {
public:
    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    /// A program that does not compile is logged, and draws nothing.
    explicit ShaderProgram(std::string_view fragmentSource, std::string_view cornerSource = {});
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    /// Builds it again in the current context, which has replaced the one it was built in.
    void remake();

    /// Makes it the current program, for a pass over the area from the origin to `viewSize`.
    void use(Vec2 viewSize) const;

    // For the current program.
    void setFloat(const char* uniform, float value) const;
    void setVector4(const char* uniform, const float* values) const;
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
    std::string vertexSource_;
    unsigned id_ = 0;
    int viewSizeLocation_ = -1;
};

} // namespace engine
