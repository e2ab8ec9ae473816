/*
 * Draws a sprite through its own shader, which multiplies the texel's colour by a matrix and its
 * alpha by a factor. setHue renews the matrix alone; updateColor renews both, because the matrix
 * carries the opacity too. The material's callback hands the two values over as uniforms.
 */
#include "toolkit/SpriteWithHue.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace velvetine {
namespace {

constexpr std::string_view colorRotationShaderBody = R"(
uniform mat3 u_hue;
uniform float u_alpha;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(u_hue * texel.rgb, texel.a * u_alpha);
}
)";

} // namespace

std::shared_ptr<SpriteWithHue> SpriteWithHue::create(std::string_view pictureName) {
    return std::make_shared<SpriteWithHue>(textures().load(pictureName));
}

SpriteWithHue::SpriteWithHue(PicturePtr picture) : Sprite(std::move(picture)) {
    setupDefaultSettings();
    initShader();
}

void SpriteWithHue::setHue(float hue) {
    hue_ = hue;
    updateColorMatrix();
}

std::string_view SpriteWithHue::shaderBody() {
    return colorRotationShaderBody;
}

void SpriteWithHue::initShader() {
    material_.program = &renderer().program("hue_program", shaderBody());
    material_.setUniforms = [this](const ShaderProgram& program) { hueUniformCallback(program); };
    setMaterial(&material_);
    // colorMatrix starts as zeros, which would draw black.
    updateColor();
}

void SpriteWithHue::updateColor() {
    updateColorMatrix();
    updateAlpha();
}

void SpriteWithHue::updateColorMatrix() {
    // The shader does not multiply the colour by u_alpha, so the opacity has to be in the matrix.
    colorMatrix = premultiplyAlpha(hueMatrix(hue_), getAlpha());
}

float SpriteWithHue::getAlpha() const {
    return static_cast<float>(opacity()) / kOpaque;
}

void SpriteWithHue::hueUniformCallback(const ShaderProgram& program) const {
    program.setMatrix3("u_hue", colorMatrix.data());
    program.setFloat("u_alpha", alpha_);
}

} // namespace velvetine
