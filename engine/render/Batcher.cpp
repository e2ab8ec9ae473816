/*
 * Turns pictures into quads of four vertices in one list, and gathers neighbours that can share a
 * draw call into batches. Both ways of adding work out colour and vertices and drop what is
 * transparent or out of view, and open then joins the quads to the last batch or starts another.
 * begin must come first, as it sets the view that quads are tested against and empties both lists.
 */
#include "engine/render/Batcher.h"

#include <algorithm>

namespace engine {
namespace {

Pixel vertexColor(const QuadStyle& style) {
    const auto faded = [&](int channel) {
        return static_cast<std::uint8_t>(channel * style.opacity / kOpaque);
    };
    // With premultiplied colours, less alpha means more of the background shines through, so
    // glowing and covering particles need no change of blend.
    const auto cover =
        static_cast<std::uint8_t>(static_cast<float>(style.opacity) * (1 - style.glow));
    // An opacity of 200 with a glow of 0.25 gives a cover of 150, and a glow of 1 gives 0, which
    // lets the whole background through.
    return {faded(style.tint.r), faded(style.tint.g), faded(style.tint.b), cover};
}

} // namespace

void Batcher::begin(Vec2 viewSize) {
    view_.size = viewSize;
    vertices_.clear();
    batches_.clear();
}

void Batcher::open(const Picture& picture, const QuadStyle& style, Pixel color,
                   std::size_t firstVertex, int quads, bool fades) {
    const bool covers =
        picture.opaque && !fades && color.a == kOpaque && style.blend == Blend::Normal;
    const Blend blend = covers ? Blend::Replace : style.blend;

    const Batch* open = batches_.empty() ? nullptr : &batches_.back();
    // Only the last batch can be joined, since joining an earlier one would draw these quads
    // beneath what was added in between.
    if (open == nullptr || open->texture != picture.texture.get() || open->blend != blend ||
        open->material != style.material || open->quads + quads > kMaxQuadsInBatch) {
        batches_.push_back({picture.texture.get(), style.material, blend, firstVertex, 0});
    }
    batches_.back().quads += quads;
}

void Batcher::add(const Picture& picture, const Transform& transform, const QuadStyle& style) {
    if (!picture.texture || style.opacity == 0 || transform.isFlat() ||
        !transform.bounds(picture.ink).intersects(view_)) {
        return;
    }
    const Pixel color = vertexColor(style);
    open(picture, style, color, vertices_.size());
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        vertices_.push_back({transform.apply(picture.ink.origin + picture.ink.size * corner),
                             picture.uv.origin + picture.uv.size * corner, color});
    }
}

void Batcher::add(const Picture& picture, std::span<const Edge> strip, const QuadStyle& style) {
    if (!picture.texture || style.opacity == 0 || strip.size() < 2) {
        return;
    }
    const auto pieces = static_cast<int>(strip.size() - 1);
    // A strip longer than a batch holds goes into two.
    if (pieces > kMaxQuadsInBatch) {
        // Both parts hold the edge at the cut, so no piece is lost: 16386 edges make 16385 pieces,
        // split into 16385 edges (16384 pieces) and 2 edges (1 piece).
        add(picture, strip.first(static_cast<std::size_t>(kMaxQuadsInBatch) + 1), style);
        add(picture, strip.subspan(static_cast<std::size_t>(kMaxQuadsInBatch)), style);
        return;
    }
    const Pixel color = vertexColor(style);
    const Vec2 uvPerUnit = picture.uv.size / picture.ink.size;
    // The corners are written as they are measured, and taken back if the strip lies out of view.
    Vec2 low = strip.front()[0].at;
    Vec2 high = low;
    bool fades = false;
    const auto vertex = [&](const Corner& corner) {
        low = {std::min(low.x, corner.at.x), std::min(low.y, corner.at.y)};
        high = {std::max(high.x, corner.at.x), std::max(high.y, corner.at.y)};
        fades = fades || corner.opacity != kOpaque;
        const int opacity = std::clamp(corner.opacity, 0, kOpaque);
        const auto faded = [&](std::uint8_t channel) {
            return static_cast<std::uint8_t>(channel * opacity / kOpaque);
        };
        return Vertex{corner.at,
                      picture.uv.origin + (corner.ofPicture - picture.ink.origin) * uvPerUnit,
                      opacity == kOpaque
                          ? color
                          : Pixel{faded(color.r), faded(color.g), faded(color.b), faded(color.a)}};
    };
    // Each edge is worked out once, for the two pieces that share it.
    const std::size_t first = vertices_.size();
    vertices_.resize(first + 4 * static_cast<std::size_t>(pieces));
    Vertex* out = vertices_.data() + first;
    std::array<Vertex, 2> below{vertex(strip[0][0]), vertex(strip[0][1])};
    for (std::size_t i = 1; i < strip.size(); ++i) {
        const std::array<Vertex, 2> above{vertex(strip[i][0]), vertex(strip[i][1])};
        // Lower edge first and then upper, each from left to right, which is the corner order of
        // an upright quad too.
        out = std::ranges::copy(below, out).out;
        out = std::ranges::copy(above, out).out;
        below = above;
    }
    // No batch refers to these vertices yet, so shrinking the list is enough to undo them.
    if (!Rect{low, high - low}.intersects(view_)) {
        vertices_.resize(first);
        return;
    }
    // The batch is chosen last, because only the finished walk knows whether a corner fades, which
    // rules out Blend::Replace.
    open(picture, style, color, first, pieces, fades);
}

} // namespace engine
