#pragma once

#include "engine/render/Batcher.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class ShaderProgram;
class Texture;

/// Tells which blocks of a frame must be drawn anew, by comparing each pass with the one before
/// it: the corners, colours and texture coordinates of every quad, what its texture holds, its
/// blend, its shader and the shader's uniforms, and the order of the quads. Where a texture says
/// which part of it was drawn into, only that part of an unmoved quad is taken as changed. A pixel
/// that no changed quad covers, old or new, has the same quads over it in the same order, and so
/// the same colour. It makes no GL call.
class FrameDamage {
public:
    /// More damage than this is merged, since every block costs a walk over the batches.
    static constexpr std::size_t kMostBlocks = 6;

    /// Compares the pass with the last one and keeps it for the next comparison. The blocks are in
    /// pixels of a frame of `frameSize` over which the pass's view is stretched, from its lower
    /// left corner, and do not overlap. None if no pixel changed; the whole frame for the first
    /// pass, after forget(), and when the size of the frame or of the view changed.
    const std::vector<PixelRect>& compare(const Batcher& pass, PixelSize frameSize);

    /// The next comparison gives the whole frame.
    void forget() { frameSize_ = {}; }

    /// For each batch of the pass last compared, the pixels that it may touch.
    const std::vector<PixelRect>& batchBounds() const { return batchBounds_; }

private:
    /// Pixels from (x0, y0) up to but not including (x1, y1).
    struct Box {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;

        bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
        long area() const { return isEmpty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
        bool overlaps(const Box& other) const {
            return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
        }
        /// The least box that holds both.
        Box unitedWith(const Box& other) const;
        PixelRect toRect() const { return {x0, y0, {x1 - x0, y1 - y0}}; }
    };

    /// All that decides which pixels a quad touches, and how. Two quads are equal if they differ
    /// at most in what their texture holds, which is compared apart.
    struct Quad {
        std::array<Batcher::Vertex, 4> corners;
        const Texture* texture = nullptr; ///< Alive only while its pass is.
        std::uint64_t textureContent = 0;
        const ShaderProgram* program = nullptr; ///< Null for the standard one.
        std::uint64_t uniforms = 0;
        Blend blend = Blend::Normal;
        /// A hash of the texture, shader, uniforms and blend, which its batch shares. The corners
        /// are folded in only for quads that are paired up by sorting, since most quads of a pass
        /// lie in the unchanged runs at either end and are compared directly.
        std::uint64_t batchKey = 0;
        Box box;

        /// A hash of all of the above but the content and the box.
        std::uint64_t key() const;

        bool operator==(const Quad& other) const;
    };

    void record(const Batcher& pass);
    /// The pixels round the corners, which are in the view's units, `toPixels` of a pixel each.
    Box boxAround(const std::array<Vec2, 4>& corners, Vec2 toPixels) const;
    /// Adds where the texture of an unmoved quad changed.
    void addContentDamage(const Quad& before, const Quad& now);
    /// Adds the boxes of the quads of the last and of this pass that have no unchanged partner.
    void findChanges();
    void addDamage(Box box);
    void mergeCheapestPair();

    PixelSize frameSize_;
    Vec2 viewSize_;
    std::vector<Quad> last_;
    std::vector<Quad> current_;
    std::vector<Box> damage_;
    // Kept between passes so that a pass allocates nothing once the quads' count has settled.
    std::vector<std::pair<std::uint64_t, std::size_t>> oldKeys_;
    std::vector<std::pair<std::uint64_t, std::size_t>> newKeys_;
    std::vector<std::size_t> partner_;
    std::vector<std::size_t> runEnds_;
    std::vector<std::size_t> previous_;
    std::vector<bool> newStays_;
    std::vector<bool> oldStays_;
    std::vector<PixelRect> blocks_;
    std::vector<PixelRect> batchBounds_;
};

} // namespace engine
