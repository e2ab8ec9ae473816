#include "hair_salon/GlossySprite.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace velvetine {
namespace {

// The picture's grey is the light on the hair. At kTone it shows the hair's body colour, which the
// sprite hands over in place of its tint; darker greys shade it towards black and lighter ones lift
// it towards white, so that every colour keeps its light and shade, the palest and the most
// saturated alike. Colours are premultiplied, and so is the picture.
//
// The sheen belongs to her head, not to each lock, so that a hundred locks side by side read as
// one head of hair however the tools lay them: each corner of a lock is placed on her head, on
// which a soft ring of light lies round her crown (the unit circle), and a broader, brighter one
// further out, where the dryer leaves her hair standing out from her head, so that a sheet of
// blown locks shows one band of light across it. Both are brighter to the upper left and fade
// away down her sides: the further from her head, the further round it the light reaches, for
// hair blown out sideways, while the locks that hang down her sides at rest stay out of it. The two
// rings are one curve of how far a point lies from the middle of her head, with a hump for each
// ring, held at 0 between and beyond them: fewer sums for the pixel than two rings worked out
// apart. Hair low inside the ring, towards the ends of her fringe, lies in a little shade, as
// much in a pale colour as in a dark one: that is where her fringe curves under, and its locks
// carry no broad shade of their own there. A dark colour takes more of the light than a pale
// one, which has little room to be lighter; how dark it is goes by its green, which makes most of
// its lightness. The light lifts the hair's own colour and adds only a little white, so that a
// strong colour keeps its hue in it, and a sheet of blown locks lit across shows their colour
// there rather than a milky band. The pixel shader runs for every pixel of every lock, so all that
// goes evenly over a quad is worked out at its corners: where it lies on her head, and how far it
// faces the light and how dark its colour is before each is held between 0 and 1, which only a
// pixel can do, as a lock's colour fades from corner to corner.
constexpr std::string_view kGlossCorner = R"(
uniform vec4 u_head; // the ring's centre in view units, and one over its radii
varying vec4 v_light;
void corner() {
    vec2 head = (a_position - u_head.xy) * u_head.zw;
    v_light = vec4(head, 2.0 * head.y - 1.6 - 0.3 * head.x, 2.9 * a_color.a - 3.2 * a_color.g);
}
)";

// What both of their shaders take from the picture: its shade, as far as its grey of kTone, and
// how far it lifts above that.
constexpr std::string_view kShadeAndLift = R"(
const float kTone = 0.70;
vec2 shadeAndLift(vec4 texel) {
    return vec2(min(texel.g * (1.0 / kTone), texel.a),
                max(texel.g - kTone * texel.a, 0.0) * (1.0 / (1.0 - kTone)));
}
)";

constexpr std::string_view kGlossShader = R"(
varying vec4 v_light;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec2 own = shadeAndLift(texel);
    float shade = own.x;
    float lift = own.y;
    float reach = dot(v_light.xy, v_light.xy);
    // Humps between 0.66 and 1.52 and between 1.62 and 2.72, peaking at about 0.9 and 2.4, the
    // outer held a little above the inner: brighter, it lay across blown hair as a pale arc.
    float rings = clamp((((-4.9895 * reach + 32.8806) * reach - 75.7500) * reach + 71.7276) * reach -
                            22.8498,
                        0.0, 1.25);
    float over = clamp(v_light.z + 0.7 * reach, 0.0, 1.0);
    float dark = clamp(v_light.w, 0.0, 1.0);
    float sheen = rings * over * (shade - lift) * dark;
    float under = clamp(0.44 + 0.7 * reach, 0.75, 1.0);
    vec3 lit = v_color.rgb * ((shade + 0.55 * lift) * under * (1.0 + 0.18 * sheen)) +
               (0.45 * lift * lift + 0.07 * sheen * texel.a) * v_color.a;
    float alpha = texel.a * v_color.a;
    gl_FragColor = vec4(min(lit, alpha), alpha);
}
)";

// The locks behind her head lie in its shade, out of the ring of light: only their own light and
// shade show, which also spares every pixel of them the ring's sums.
constexpr std::string_view kShadedShader = R"(
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec2 own = shadeAndLift(texel);
    vec3 lit = v_color.rgb * (own.x + 0.55 * own.y) + (0.45 * own.y * own.y) * v_color.a;
    float alpha = texel.a * v_color.a;
    gl_FragColor = vec4(min(lit, alpha), alpha);
}
)";

/// A shader of theirs, after what they share.
std::string withShadeAndLift(std::string_view shader) {
    return std::string(kShadeAndLift).append(shader);
}

/// The middle of the ring of light on her head and its radii, in the salon's space.
constexpr Vec2 kRingCentre = layout(392, 620);
constexpr Vec2 kRingRadii = layout(205, 195);

/// Where her head lies in the pass being drawn, in view units: the ring's centre and its radii. She
/// stands upright in every pass, so the ring is never turned.
struct HeadInView {
    Vec2 centre;
    Vec2 radii;
};
HeadInView headInView{kRingCentre, kRingRadii};

/// They all share one material, and so one draw call.
Material& gloss() {
    static Material material{.setUniforms = [](const ShaderProgram& program) {
        const HeadInView& head = headInView;
        const std::array<float, 4> values{head.centre.x, head.centre.y, 1 / head.radii.x,
                                          1 / head.radii.y};
        program.setVector4("u_head", values.data());
    }};
    return material;
}

/// The locks behind her head share another.
Material& shaded() {
    static Material material{.setUniforms = [](const ShaderProgram&) {}};
    return material;
}

} // namespace

Color GlossySprite::bodyOf(Color tint) {
    std::array<float, 3> body{tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f};
    // A dark tint shows a little livelier, as hair in the light does.
    const float strongest = std::max(std::ranges::max(body), 0.004f);
    const float lift = 1 + 0.45f * (1 - strongest);
    for (float& channel : body) {
        channel *= lift;
    }
    // A pure, bright one a little deeper and softer, as dyed hair is and paint is not; yellows and
    // oranges are not deepened: they keep their glow, which would turn olive, and a bright orange
    // deepened would look like the dark orange and the copper beside it.
    const float top = strongest * lift;
    const float purity =
        (top - std::ranges::min(body)) / top * (1 - std::min(body[0], body[1]) / top);
    const bool warm = body[0] >= body[1] && body[1] >= body[2] && body[1] > 0.3f * body[0];
    const float deeper = std::min(1.0f, (1 - (warm ? 0.0f : 0.26f) * purity) / top);
    const float grey = deeper * (0.3f * body[0] + 0.59f * body[1] + 0.11f * body[2]);
    const auto channel = [&](float value) {
        const float softened = value * deeper + (grey - value * deeper) * 0.12f * purity;
        return static_cast<std::uint8_t>(std::clamp(softened, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return {channel(body[0]), channel(body[1]), channel(body[2])};
}

const Material* GlossySprite::glossMaterial() {
    return &gloss();
}

GlossySprite::GlossySprite(PicturePtr picture) : Sprite(std::move(picture)) {
    // The program of the renderer that draws it now.
    static const std::string shader = withShadeAndLift(kGlossShader);
    gloss().program = &renderer().program("gloss_program", shader, kGlossCorner);
    setMaterial(&gloss());
}

void GlossySprite::liesInHerShade() {
    static const std::string shader = withShadeAndLift(kShadedShader);
    shaded().program = &renderer().program("shaded_gloss_program", shader);
    setMaterial(&shaded());
}

void GlossySprite::drawOnlyTheInkOf(const Image& image) {
    // Bands this many rows high, in which ink closer than a gap apart stays in one piece.
    constexpr int kBand = 8;
    constexpr int kGap = 12;
    const PixelSize size = image.size();
    inkBlocks_.clear();
    pieces_.clear();
    if (size.toVec2() != picture()->size) {
        return;
    }
    std::vector<bool> inked(static_cast<std::size_t>(size.width));
    for (int top = 0; top < size.height; top += kBand) {
        const int rows = std::min(kBand, size.height - top);
        // Filtering reaches one texel further each way, so the band takes in its neighbours' ink.
        std::fill(inked.begin(), inked.end(), false);
        for (int y = std::max(top - 1, 0); y < std::min(top + rows + 1, size.height); ++y) {
            for (int x = 0; x < size.width; ++x) {
                if (image.at(x, y).a != 0) {
                    for (int near = std::max(x - 1, 0); near <= std::min(x + 1, size.width - 1);
                         ++near) {
                        inked[static_cast<std::size_t>(near)] = true;
                    }
                }
            }
        }
        for (int x = 0; x < size.width;) {
            if (!inked[static_cast<std::size_t>(x)]) {
                ++x;
                continue;
            }
            int end = x + 1;
            for (int probe = end; probe < size.width && probe - end < kGap; ++probe) {
                if (inked[static_cast<std::size_t>(probe)]) {
                    end = probe + 1;
                }
            }
            inkBlocks_.push_back({x, top, {end - x, rows}});
            x = end;
        }
    }
}

const std::vector<Picture>& GlossySprite::pieces() const {
    const Picture& whole = *picture();
    // Cut once its texture has loaded, and again if it has another.
    if (whole.texture != nullptr && (pieces_.empty() || pieces_.front().texture != whole.texture)) {
        pieces_.clear();
        for (const PixelRect& block : inkBlocks_) {
            Picture piece = whole.region(block);
            if (piece.texture != nullptr) {
                // Measured in the whole picture, so that it is placed as the whole is.
                const auto bottom = static_cast<float>(block.y + block.size.height);
                piece.ink.origin =
                    piece.ink.origin + Vec2{static_cast<float>(block.x), whole.size.y - bottom};
                pieces_.push_back(std::move(piece));
            }
        }
    }
    return pieces_;
}

QuadStyle GlossySprite::glossStyle() const {
    if (tint() != lastTint_) {
        lastTint_ = tint();
        lastBody_ = bodyOf(lastTint_);
    }
    return {.tint = lastBody_, .opacity = opacity(), .material = material()};
}

void GlossySprite::draw(Batcher& batcher, const Transform& transform) const {
    // Her head lies where this pass draws the salon, which is where this sprite's parent is: on the
    // screen, or in a capture of another size and place.
    if (marksHerHead_) {
        const Transform local = this->transform();
        const Vec2 centre = transform.apply(local.unapply(kRingCentre));
        const Vec2 corner = transform.apply(local.unapply(kRingCentre + kRingRadii));
        if (std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(corner.x) &&
            std::isfinite(corner.y)) {
            headInView = {.centre = centre, .radii = corner - centre};
        }
    }
    const QuadStyle style = glossStyle();
    if (inkBlocks_.empty()) {
        batcher.add(*picture(), transform, style);
        return;
    }
    for (const Picture& piece : pieces()) {
        batcher.add(piece, transform, style);
    }
}

} // namespace velvetine
