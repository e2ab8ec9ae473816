#pragma once

#include "engine/base/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"
#include "engine/render/QuadStyle.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

/// Collects everything that a pass draws. Neighbours in drawing order that share their texture,
/// blend and material become one batch, which is one draw call. It makes no GL call itself.
class Batcher {
public:
    /// As many as 16-bit indices can address.
    static constexpr int kMaxQuadsInBatch = 16384;

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    struct Batch {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        Blend blend = Blend::Normal;
        std::size_t firstVertex = 0;
        int quads = 0;
    };

    /// Starts a pass over the area from the origin to `viewSize`.
    void begin(Vec2 viewSize);

    /// Adds the picture, its lower left corner at the transform's origin. What would not show is
    /// left out. The picture must last until the pass has been submitted.
    void add(const Picture& picture, const Transform& transform, const QuadStyle& style);

    /// A corner of a piece of a picture drawn out of square: a point of the picture, measured from
    /// its lower left corner as its ink is, and where that point goes.
    struct Corner {
        Vec2 ofPicture;
        Vec2 at;
        /// How much of the style's opacity shows here: a piece fades smoothly between its corners.
        int opacity = kOpaque;
    };
    /// Adds a picture drawn out of square, as a strip of four-sided pieces: each edge is where a
    /// line across the picture goes, its left end first, and each piece lies between two edges that
    /// follow each other, so that neighbours share their edge and nothing shows twice or is left
    /// out. Every corner must lie inside the picture's ink.
    using Edge = std::array<Corner, 2>;
    void add(const Picture& picture, std::span<const Edge> strip, const QuadStyle& style);

    Vec2 viewSize() const { return view_.size; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    /// Puts that many quads of that colour, from `firstVertex` on, into the batch for them, opened
    /// if need be. Quads that fade somewhere can never simply cover what lies under them.
    void open(const Picture& picture, const QuadStyle& style, Pixel color, std::size_t firstVertex,
              int quads = 1, bool fades = false);

    Rect view_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace engine
