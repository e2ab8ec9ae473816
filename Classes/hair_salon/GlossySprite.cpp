#include "hair_salon/GlossySprite.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

namespace velvetine {
namespace {

// The picture's grey is the light on the hair. At kTone it shows the hair's body colour, which the
// sprite hands over in place of its tint; darker greys shade it towards black and lighter ones lift
// it towards white, so that every colour keeps its light and shade, the palest and the most
// saturated alike. Colours are premultiplied, and so is the picture. It runs for every pixel of
// every lock, so it is kept as short as this.
constexpr std::string_view kGlossShader = R"(
const float kTone = 0.70;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float shade = min(texel.g * (1.0 / kTone), texel.a);
    float lift = max(texel.g - kTone * texel.a, 0.0) * (1.0 / (1.0 - kTone));
    vec3 lit = v_color.rgb * (shade + 0.55 * lift) + (0.45 * lift * lift) * v_color.a;
    float alpha = texel.a * v_color.a;
    gl_FragColor = vec4(min(lit, alpha), alpha);
}
)";

/// They all share one material, and so one draw call.
Material& gloss() {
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
    // oranges keep their glow, which would turn olive, and a bright orange deepened as much as the
    // others would look like the dark copper beside it.
    const float top = strongest * lift;
    const float purity =
        (top - std::ranges::min(body)) / top * (1 - std::min(body[0], body[1]) / top);
    const bool warm = body[0] >= body[1] && body[1] >= body[2] && body[1] > 0.3f * body[0];
    const float deeper = std::min(1.0f, (1 - (warm ? 0.08f : 0.26f) * purity) / top);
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
    gloss().program = &renderer().program("gloss_program", kGlossShader);
    setMaterial(&gloss());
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
    return {.tint = lastBody_, .opacity = opacity(), .material = &gloss()};
}

void GlossySprite::draw(Batcher& batcher, const Transform& transform) const {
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
