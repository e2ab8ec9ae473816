#include "hair_salon/GlossySprite.h"

#include "engine/render/Renderer.h"

#include <array>

namespace velvetine {
namespace {

// The picture's grey is the light on the hair. At kTone it shows the hair's body colour: a dark
// tint a little livelier, as hair in the light is, and a pure, bright one a little deeper and
// softer, as dyed hair is and paint is not (yellows and oranges keep their glow, which would turn
// olive). Below kTone the colour deepens, its weakest channels fastest, so that a shadow is
// richer than its colour and not greyer; above it the colour pales towards a light of its own hue
// and then towards white, so that even the most saturated dye shows a sheen.
//
// The sheen's ring lifts the grey where it passes, but only where the picture is lit at all, so
// that the strand lines and the shade between the locks still show through it: it reads as light
// on hair, not as paint over it. Colours are premultiplied, and so is the picture.
constexpr std::string_view kGlossShader = R"(
uniform vec4 u_frame;
uniform mat3 u_sheen;
const float kTone = 0.70;
const float kRing = 0.70;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float alpha = texel.a * v_color.a;
    if (alpha <= 0.0) {
        gl_FragColor = vec4(0.0);
        return;
    }
    float grey = texel.g / texel.a;

    vec2 point = (gl_FragCoord.xy - u_frame.xy) * u_frame.zw;
    vec2 off = (point - u_sheen[0].xy) * vec2(u_sheen[0].z, u_sheen[1].x);
    float ring = clamp(1.0 - abs(length(off) - kRing) * 7.0, 0.0, 1.0);
    ring *= ring * (3.0 - 2.0 * ring) * smoothstep(-0.1, 0.45, off.y) * clamp(0.85 - 0.3 * off.x, 0.45, 1.0);
    grey = min(grey + u_sheen[1].y * ring * smoothstep(0.5, 0.74, grey), 1.0);

    vec3 tint = v_color.rgb / v_color.a;
    float strongest = max(max(tint.r, tint.g), max(tint.b, 0.001));
    vec3 body = tint * (1.0 + 0.45 * (1.0 - strongest));
    strongest *= 1.0 + 0.45 * (1.0 - strongest);
    float purity = (strongest - min(min(body.r, body.g), body.b)) / strongest *
                   (1.0 - min(body.r, body.g) / strongest);
    body *= min(1.0, (1.0 - 0.26 * purity) / strongest);
    body = mix(body, vec3(dot(body, vec3(0.3, 0.59, 0.11))), 0.12 * purity);

    vec3 colour;
    if (grey < kTone) {
        float light = grey * (1.0 / kTone);
        light *= 0.7 + 0.3 * light;
        float deepest = max(max(body.r, body.g), max(body.b, 0.001));
        colour = body * light * mix(vec3(light), vec3(1.0), body / deepest);
    } else {
        float lift = (grey - kTone) * (1.0 / (1.0 - kTone));
        vec3 pale = 1.0 - body;
        vec3 shine = mix(1.0 - pale * pale * pale, vec3(1.0), 0.35);
        colour = mix(body, shine, lift);
    }
    gl_FragColor = vec4(colour * alpha, alpha);
}
)";

/// How much the ring lifts the grey at its brightest.
constexpr float kSheenStrength = 0.55f;

struct Light {
    std::weak_ptr<const Node> node;
    GlossySprite::Sheen sheen;
};

Light& light() {
    static Light light;
    return light;
}

void setSheen(const ShaderProgram& program) {
    std::array<float, 9> values{0, 0, 1, 1, 0, 0, 0, 0, 0};
    if (const auto node = light().node.lock()) {
        const auto& [centre, radii] = light().sheen;
        const Vec2 middle = node->toWorld(centre);
        values[0] = middle.x;
        values[1] = middle.y;
        values[2] = 1 / distance(node->toWorld(centre + Vec2{radii.x, 0}), middle);
        values[3] = 1 / distance(node->toWorld(centre + Vec2{0, radii.y}), middle);
        values[4] = kSheenStrength;
    }
    program.setMatrix3("u_sheen", values.data());
}

} // namespace

void GlossySprite::lightUp(const Node& node, Sheen sheen) {
    light() = {node.weak_from_this(), sheen};
}

GlossySprite::GlossySprite(PicturePtr picture) : Sprite(std::move(picture)) {
    // They all share one material, and so one draw call.
    static Material gloss{.setUniforms = setSheen};
    gloss.program = &renderer().program("gloss_program", kGlossShader);
    setMaterial(&gloss);
}

} // namespace velvetine
