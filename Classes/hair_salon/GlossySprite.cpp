#include "hair_salon/GlossySprite.h"

#include "engine/render/Renderer.h"

namespace velvetine {
namespace {

constexpr std::string_view kGlossShader = R"(
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec4 tinted = texel * v_color;
    float gloss = max(10.0 * texel.b - 9.0 * texel.a, 0.0);
    vec3 shine = gloss * (0.5 * v_color.rgb + 0.7 * gloss * gloss * v_color.a);
    gl_FragColor = vec4(min(tinted.rgb + shine, tinted.a), tinted.a);
}
)";

} // namespace

GlossySprite::GlossySprite(PicturePtr picture) : Sprite(std::move(picture)) {
    // They all share one material, and so one draw call.
    static Material gloss{.setUniforms = [](const ShaderProgram&) {}};
    gloss.program = &renderer().program("gloss_program", kGlossShader);
    setMaterial(&gloss);
}

} // namespace velvetine
