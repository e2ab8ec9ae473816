#include "hair_salon/GlossySprite.h"

#include "engine/render/Renderer.h"

namespace velvetine {
namespace {

// Colours are premultiplied, and so is the picture's grey. At kTone it gives the tint itself,
// darker greys shade it towards black and lighter ones lift it towards white, so that every colour
// keeps its light and shade, the palest and the most saturated alike.
constexpr std::string_view kGlossShader = R"(
const float kTone = 0.78;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float shade = min(texel.g * (1.0 / kTone), texel.a);
    float lift = max(texel.g - kTone * texel.a, 0.0) * (1.0 / (1.0 - kTone));
    vec3 lit = v_color.rgb * (shade + 0.55 * lift) + (0.45 * lift * lift) * v_color.a;
    float alpha = texel.a * v_color.a;
    gl_FragColor = vec4(min(lit, alpha), alpha);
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
