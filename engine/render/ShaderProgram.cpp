/*
 * Builds GL programs from a fixed vertex shader and the caller's fragment and corner sources, and
 * sets their uniforms. The sources are kept so that remake() can build the same program in a new
 * context. The setters have a second path: while a UniformFingerprint lives on the thread, they
 * hash what they are given and leave GL alone, so a material's input can be compared without
 * drawing. Otherwise use() must come before them, as they write to the current program.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>
#include <array>
#include <bit>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kVertexPreamble = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_viewSize;
varying vec2 v_texCoord;
varying vec4 v_color;
)";

// Maps the view from 0 to `u_viewSize` onto GL's range from -1 to 1: in a view 800 wide, x 600
// becomes 600 / 800 * 2 - 1 = 0.5. corner() comes last, when the varyings are already set.
constexpr std::string_view kVertexMain = R"(
void main() {
    gl_Position = vec4(a_position / u_viewSize * 2.0 - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
    corner();
}
)";

// Half floats are too coarse to address a texture a thousand pixels wide, and a software renderer
// takes twice as long over them.
constexpr std::string_view kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
)";

// Null sends the setters to GL. Otherwise it points at the value of the innermost
// UniformFingerprint on this thread; other threads are not affected.
thread_local std::uint64_t* fingerprint = nullptr;

// Needs a fingerprint in place. The result depends on the order of the words, and the product
// wraps around at 64 bits by design of the hash.
void fold(std::uint64_t word) {
    // FNV-1a over whole words: collisions are as rare as with bytes, and it is quicker.
    constexpr std::uint64_t kPrime = 0x100000001b3;
    *fingerprint = (*fingerprint ^ word) * kPrime;
}

/// Whether the values went into a fingerprint instead of GL.
bool fingerprinted(const char* uniform, const float* values, int count) {
    if (fingerprint == nullptr) {
        return false;
    }
    // The name is folded in too, so that the same value given to another uniform counts as a
    // change.
    for (const char* letter = uniform; *letter != 0; ++letter) {
        fold(static_cast<unsigned char>(*letter));
    }
    for (int i = 0; i < count; ++i) {
        // The bits are hashed, not the number: 0.0 and -0.0 differ, and a NaN with the same bits
        // matches itself.
        fold(std::bit_cast<std::uint32_t>(values[i]));
    }
    return true;
}

void attach(GLuint program, GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed along because a string_view need not end in a zero.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 512> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        logError(std::string("a shader does not compile: ") + message.data());
    }
    glAttachShader(program, shader);
    // GL just marks the shader here, and frees it once the program that it is attached to is gone.
    glDeleteShader(shader);
}

} // namespace

// The preamble goes first so that the corner source can use its declarations, and the main
// function last because it calls corner(). An empty corner source gets a corner() that does
// nothing, or the shader would not link.
ShaderProgram::ShaderProgram(std::string_view fragmentSource, std::string_view cornerSource)
    : fragmentSource_(std::string(kFragmentPreamble).append(fragmentSource)),
      vertexSource_(std::string(kVertexPreamble)
                        .append(cornerSource.empty() ? "void corner() {}" : cornerSource)
                        .append(kVertexMain)) {
    build();
}

void ShaderProgram::remake() {
    build(); // The old program went with its context.
}

void ShaderProgram::build() {
    id_ = glCreateProgram();
    attach(id_, GL_VERTEX_SHADER, vertexSource_);
    attach(id_, GL_FRAGMENT_SHADER, fragmentSource_);
    // Locations take effect at linking, so they are bound before it. Being the same for every
    // program, they let the renderer enable its arrays once per context.
    glBindAttribLocation(id_, kPosition, "a_position");
    glBindAttribLocation(id_, kTexCoord, "a_texCoord");
    glBindAttribLocation(id_, kColor, "a_color");
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        logError("a shader program does not link");
    }
    viewSizeLocation_ = glGetUniformLocation(id_, "u_viewSize");
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id_);
}

void ShaderProgram::use(Vec2 viewSize) const {
    glUseProgram(id_);
    glUniform2f(viewSizeLocation_, viewSize.x, viewSize.y);
}

void ShaderProgram::setFloat(const char* uniform, float value) const {
    if (fingerprinted(uniform, &value, 1)) {
        return;
    }
    // A name that the linked program does not use gives location -1, which GL ignores.
    glUniform1f(glGetUniformLocation(id_, uniform), value);
}

void ShaderProgram::setVector4(const char* uniform, const float* values) const {
    constexpr int kValues = 4;
    if (fingerprinted(uniform, values, kValues)) {
        return;
    }
    glUniform4fv(glGetUniformLocation(id_, uniform), 1, values);
}

void ShaderProgram::setMatrix3(const char* uniform, const float* values) const {
    constexpr int kValues = 9;
    if (fingerprinted(uniform, values, kValues)) {
        return;
    }
    // GL ES 2 accepts no other value than GL_FALSE for transposing.
    glUniformMatrix3fv(glGetUniformLocation(id_, uniform), 1, GL_FALSE, values);
}

// Remembers the outer fingerprint, so these may be nested if they end in reverse order. `into`
// must outlive the object.
ShaderProgram::UniformFingerprint::UniformFingerprint(std::uint64_t& into)
    : outer_(std::exchange(fingerprint, &into)) {}

ShaderProgram::UniformFingerprint::~UniformFingerprint() {
    fingerprint = outer_;
}

} // namespace engine
