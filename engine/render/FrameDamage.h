#pragma once

#include "engine/render/Batcher.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace engine {

class ShaderProgram;
class Texture;

/// Tells which blocks of a frame must be drawn anew, by comparing each pass with the one before
/// it: the corners, colours and texture coordinates of every quad, what its texture holds, its
/// blend, its shader and the shader's uniforms, and the order of the quads. Where a texture says
/// which part of it was drawn into, only that part of an unmoved quad is taken as changed. A pixel
/// that no changed quad covers, old or new, has the same quads over it in the same order, and so
/// the same colour. What a changed quad covers is marked in square tiles along its own shape, not
/// its box, so that a long slanting quad marks a slanting band. It makes no GL call.
class FrameDamage {
public:
    /// No more blocks than this, since every block costs a walk over the batches and a draw call
    /// for each batch that it meets.
    static constexpr std::size_t kMostBlocks = 12;
    /// The side of a tile of damage, in pixels.
    static constexpr int kTile = 32;

    /// Compares the pass with the last one and keeps it for the next comparison. The blocks are in
    /// pixels of a frame of `frameSize` over which the pass's view is stretched, from its lower
    /// left corner, and do not overlap. None if no pixel changed; the whole frame for the first
    /// pass, after forget(), and when the size of the frame or of the view changed.
    const std::vector<PixelRect>& compare(const Batcher& pass, PixelSize frameSize);

    /// The next comparison gives the whole frame.
    void forget() { frameSize_ = {}; }

    /// For each batch of the pass last compared, the pixels that it may touch.
    const std::vector<PixelRect>& batchBounds() const { return batchBounds_; }
    /// Whether that quad of the pass last compared may touch a pixel of the block.
    bool mayTouch(std::size_t quad, const PixelRect& block) const;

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

    /// All that the quads of a batch share and that decides how they are drawn: its texture and
    /// what the texture holds, its shader and the shader's uniforms, and its blend.
    struct BatchState {
        const Texture* texture = nullptr; ///< Alive only while its pass is.
        std::uint64_t textureContent = 0;
        const ShaderProgram* program = nullptr; ///< Null for the standard one.
        std::uint64_t uniforms = 0;
        Blend blend = Blend::Normal;
        /// A hash of the texture, shader, uniforms and blend, from which a quad's key starts.
        std::uint64_t key = 0;
        std::size_t firstQuad = 0;
        std::size_t end = 0; ///< Just past its last quad.
        Box bounds;          ///< Of its quads' boxes.

        /// Whether quads with the same corners in the two batches cover the same pixels in the
        /// same way, but for what the textures hold, which is compared apart.
        bool drawsAlike(const BatchState& other) const {
            return key == other.key && texture == other.texture && program == other.program &&
                   uniforms == other.uniforms && blend == other.blend;
        }
    };

    /// A quad of the part of a pass that differs from the last one, where quads are paired up by
    /// sorting. Its corners lie in the pass's vertices, or in the copy kept of the last ones.
    struct Quad {
        const Batcher::Vertex* corners = nullptr;
        const BatchState* batch = nullptr;
        std::uint64_t key = 0; ///< A hash of the batch's key and the corners.
        Box box;

        bool operator==(const Quad& other) const;
    };

    /// The batches of the pass, with what their textures hold and their uniforms as they are now.
    void recordBatches(const Batcher& pass);
    /// The least box that holds the boxes of the batch's quads.
    Box boundsOf(const BatchState& batch) const;
    /// The pixels round a quad's corners.
    Box boxAround(const Batcher::Vertex* quad) const;
    /// The pixels round the corners, which are in the view's units.
    Box boxAround(const std::array<Vec2, 4>& corners) const;
    /// Adds where the texture of an unmoved quad changed, `now` being its corners in this pass.
    void addContentDamage(std::uint64_t contentBefore, const BatchState& batch,
                          const Batcher::Vertex* now);
    /// How many quads at the start of both passes are the same, adding where their textures
    /// changed. No more than `most`.
    std::size_t sameAtTheStart(const Batcher::Vertex* now, std::size_t most);
    /// The same for the end of both passes, from the last quad back.
    std::size_t sameAtTheEnd(const Batcher::Vertex* now, std::size_t nowQuads, std::size_t most);
    /// The quads of the pass from `first` up to `end`, in order, with their boxes.
    void collectQuads(const Batcher::Vertex* vertices, const std::vector<BatchState>& batches,
                      std::size_t first, std::size_t end, std::vector<Quad>& quads) const;
    /// Adds the damage between this pass and the last, and gives each quad of this pass its box.
    void findChanges(const std::vector<Batcher::Vertex>& now);
    /// Adds the boxes of the quads between the unchanged runs that have no unchanged partner.
    void pairUp(std::size_t oldCount, std::size_t newCount);
    /// Keeps the vertices of this pass for the next comparison, of which only those between the
    /// first `before` and the last `after` quads differ from the ones kept.
    void keepVertices(const std::vector<Batcher::Vertex>& now, std::size_t before,
                      std::size_t after);
    /// Marks the tiles that a quad's corners may cover, in the order of a batch's vertices.
    void markQuad(const Batcher::Vertex* quad);
    void markQuad(const std::array<Vec2, 4>& corners);
    /// Marks the tiles that a convex outline may cover, its corners in pixels and in order round
    /// it.
    void markOutline(std::span<const Vec2> corners);
    void markBox(const Box& box);
    /// Marks a tile as reached by the pixels of `reach` that lie in it, if any do.
    void markTile(int column, int row, const Box& reach);
    /// Adds the marked tiles to the damage, in few blocks that leave out most unmarked tiles, and
    /// clears them.
    void addMarkedTiles();

    PixelSize frameSize_;
    Vec2 viewSize_;
    Vec2 toPixels_; ///< Pixels to a unit of the view.
    // This pass and the last one. Quads that the two share at their start and end keep the boxes
    // worked out when they came, and the last pass's vertices are copied only where they changed.
    std::vector<BatchState> batches_;
    std::vector<BatchState> lastBatches_;
    std::vector<Box> boxes_;
    std::vector<Box> lastBoxes_;
    std::vector<Batcher::Vertex> lastVertices_;
    std::vector<Box> damage_;
    // Tiles from the lower left, row by row, and the rows that hold a mark.
    int tilesAcross_ = 0;
    int tilesDown_ = 0;
    std::vector<std::uint8_t> tiles_;
    std::vector<Box> reached_; ///< For each marked tile, the least box round the pixels it marks.
    int lowestMarkedRow_ = std::numeric_limits<int>::max();
    int highestMarkedRow_ = -1;
    /// A block of tiles, from (x0, y0) up to but not including (x1, y1), with the cut across it
    /// that would leave out the most unmarked tiles, and how many.
    struct TileBlock {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        int saving = 0;
        int cut = 0;         ///< The column or row at which it would be cut.
        bool across = false; ///< Whether that is a row.
        int area() const { return (x1 - x0) * (y1 - y0); }
    };
    std::vector<int> marksBelow_;
    std::vector<TileBlock> blocksOfTiles_;
    // Kept between passes so that a pass allocates nothing once the quads' count has settled.
    std::vector<Quad> oldQuads_;
    std::vector<Quad> newQuads_;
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
