#pragma once

#include "engine/base/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"
#include "engine/render/QuadStyle.h"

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

    Vec2 viewSize() const { return view_.size; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    Rect view_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace engine
