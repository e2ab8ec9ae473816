/*
 * Finds the pixels that differ between one pass and the next and returns them as a few blocks.
 * compare records the batches, sets aside the equal quads at the start and end of both passes, and
 * pairs up those between. Quads without a partner in the same order, and changed parts of
 * textures, are marked on a grid of tiles, whose marks are then gathered into blocks. The
 * vertices, batches and boxes of the last pass are kept as shared state and replaced by each
 * compare, so the order of the calls matters.
 */
#include "engine/render/FrameDamage.h"

#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <span>

namespace engine {
namespace {

// Padding would hold bytes of no set value and could make equal vertices seem different. Comparing
// bytes errs towards redrawing: 0.0 and -0.0 count as a change.
static_assert(sizeof(Batcher::Vertex) == 5 * sizeof(float), "vertices are compared as bytes");

/// Below this many pixels a block is not worth its own walk over the batches.
constexpr long kBlockCost = 128 * 128;
/// Rasterisers snap corners to a grid finer than a pixel, so a box keeps a pixel in hand.
constexpr int kMargin = 1;

constexpr std::uint64_t kHashStart = 0xcbf29ce484222325;

// Batcher writes four vertices for each quad: the picture's origin corner, the one along its
// width, the one up its height, and the opposite one. The code below relies on that order.
constexpr std::size_t kCorners = 4;
constexpr std::size_t kQuadBytes = kCorners * sizeof(Batcher::Vertex);

enum class Direction { Forwards, Backwards };

/// How many of `count` quads in a row are the same, byte for byte, in `a` and in `b`: from the
/// first one on, or going backwards from the one just before each.
std::size_t sameQuads(const Batcher::Vertex* a, const Batcher::Vertex* b, std::size_t count,
                      Direction direction) {
    // Quads are compared many at a time, and one by one only where that finds a difference.
    constexpr std::size_t kQuadsAtATime = 16;
    // Going backwards, a run ends where the skipped quads begin. With 16 quads skipped and 4 to
    // compare, it starts 20 quads, or 80 vertices, before the pointer.
    const auto run = [&](const Batcher::Vertex* quads, std::size_t skipped, std::size_t length) {
        return direction == Direction::Forwards ? quads + skipped * kCorners
                                                : quads - (skipped + length) * kCorners;
    };
    std::size_t same = 0;
    while (same < count) {
        const std::size_t length = std::min(kQuadsAtATime, count - same);
        if (std::memcmp(run(a, same, length), run(b, same, length), length * kQuadBytes) != 0) {
            // The group is known to hold a difference, so this stops within it and needs no check
            // against its length.
            while (std::memcmp(run(a, same, 1), run(b, same, 1), kQuadBytes) == 0) {
                ++same;
            }
            return same;
        }
        same += length;
    }
    return same;
}

// The result depends on the order of the words, so the same values in other places tend to give
// another key. Keys can still collide, which is why pairUp compares the quads themselves as well.
std::uint64_t folded(std::uint64_t hash, std::uint64_t word) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    return (hash ^ word) * kPrime;
}

} // namespace

FrameDamage::Box FrameDamage::Box::unitedWith(const Box& other) const {
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
            std::max(y1, other.y1)};
}

// The vertices hold no texture, blend or program, so equal bytes alone do not mean equal pixels.
bool FrameDamage::Quad::operator==(const Quad& other) const {
    return batch->drawsAlike(*other.batch) && std::memcmp(corners, other.corners, kQuadBytes) == 0;
}

// A new frame or view size changes toPixels_, which makes the stored boxes stale. The whole frame
// is then one block and all boxes are built afresh; otherwise only the differences from the last
// pass are marked. The returned list is a member that the next call overwrites.
const std::vector<PixelRect>& FrameDamage::compare(const Batcher& pass, PixelSize frameSize) {
    const bool whole = frameSize != frameSize_ || pass.viewSize() != viewSize_;
    frameSize_ = frameSize;
    viewSize_ = pass.viewSize();
    toPixels_ = frameSize_.toVec2() / viewSize_;
    // The batches come first, because the search for changes and the bounds both read batches_.
    recordBatches(pass);

    damage_.clear();
    if (whole) {
        // The tiles go with the frame's size; between passes every mark is cleared as it is used.
        tilesAcross_ = (frameSize.width + kTile - 1) / kTile;
        tilesDown_ = (frameSize.height + kTile - 1) / kTile;
        tiles_.assign(static_cast<std::size_t>(std::max(0, tilesAcross_ * tilesDown_)), 0);
        reached_.resize(tiles_.size());
        damage_.push_back({0, 0, frameSize.width, frameSize.height});
        boxes_.clear();
        const Batcher::Vertex* vertex = pass.vertices().data();
        for (std::size_t i = 0; i < pass.vertices().size() / kCorners; ++i, vertex += kCorners) {
            boxes_.push_back(boxAround(vertex));
        }
        lastVertices_ = pass.vertices();
        for (BatchState& batch : batches_) {
            batch.bounds = boundsOf(batch);
        }
    } else {
        findChanges(pass.vertices());
        addMarkedTiles();
    }
    // One rectangle for each batch, in the order of the pass, taken before the swap below gives
    // batches_ away.
    batchBounds_.clear();
    for (const BatchState& batch : batches_) {
        batchBounds_.push_back(batch.bounds.toRect());
    }
    blocks_.clear();
    std::ranges::transform(damage_, std::back_inserter(blocks_), &Box::toRect);
    // This pass becomes the last one, and the old lists lend their storage to the next. The
    // vertices need no swap, as both branches above have already brought lastVertices_ up to date.
    std::swap(lastBatches_, batches_);
    std::swap(lastBoxes_, boxes_);
    return blocks_;
}

void FrameDamage::recordBatches(const Batcher& pass) {
    batches_.clear();
    for (const Batcher::Batch& batch : pass.batches()) {
        BatchState state{.texture = batch.texture,
                         .textureContent = batch.texture->content().version(),
                         .blend = batch.blend};
        if (batch.material != nullptr) {
            state.program = batch.material->program;
        }
        if (state.program != nullptr && batch.material->setUniforms) {
            // setUniforms runs while the fingerprint over state.uniforms is in scope, and the key
            // is folded only after that scope has closed. Keep this order, or the key would miss
            // the uniforms.
            state.uniforms = kHashStart;
            const ShaderProgram::UniformFingerprint fingerprint(state.uniforms);
            batch.material->setUniforms(*state.program);
        }
        // The content version is left out of the key on purpose of pairing: a quad whose texture
        // was only repainted still finds its partner, and addContentDamage then marks just the
        // repainted part.
        std::uint64_t shared = folded(kHashStart, std::bit_cast<std::uintptr_t>(state.texture));
        shared = folded(shared, std::bit_cast<std::uintptr_t>(state.program));
        shared = folded(shared, state.uniforms);
        state.key = folded(shared, static_cast<std::uint64_t>(state.blend));
        // Batches count vertices, while the comparison counts quads: first vertex 40 is quad 10.
        state.firstQuad = batch.firstVertex / kCorners;
        state.end = state.firstQuad + static_cast<std::size_t>(batch.quads);
        batches_.push_back(state);
    }
}

FrameDamage::Box FrameDamage::boxAround(const Batcher::Vertex* quad) const {
    std::array<Vec2, kCorners> corners{};
    std::ranges::transform(std::span(quad, kCorners), corners.begin(), &Batcher::Vertex::position);
    return boxAround(corners);
}

// Coordinates are rounded outwards and then widened by the margin: corners from 10.2 to 20.5 give
// a box from 9 to 22. A quad far to the left of the frame is clamped to a box without width.
FrameDamage::Box FrameDamage::boxAround(const std::array<Vec2, 4>& corners) const {
    Vec2 low = corners.front();
    Vec2 high = low;
    for (const Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    low = low * toPixels_;
    high = high * toPixels_;
    // Clamping does not turn NaN into a number, and converting it to int is undefined, so a quad
    // that cannot be measured takes the whole frame.
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) ||
        !std::isfinite(high.y)) {
        return {0, 0, frameSize_.width, frameSize_.height};
    }
    // The clamp comes before the conversion, as a float beyond the range of int has no defined
    // result there.
    const auto clamped = [](float value, int most) {
        return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(most)));
    };
    return {clamped(std::floor(low.x) - kMargin, frameSize_.width),
            clamped(std::floor(low.y) - kMargin, frameSize_.height),
            clamped(std::ceil(high.x) + kMargin, frameSize_.width),
            clamped(std::ceil(high.y) + kMargin, frameSize_.height)};
}

// Marks the part of an otherwise unchanged quad where its texture holds something new.
// `contentBefore` is the version it was last drawn with, and `batch` must be of the current pass,
// since its texture is asked for the changes.
void FrameDamage::addContentDamage(std::uint64_t contentBefore, const BatchState& batch,
                                   const Batcher::Vertex* now) {
    if (contentBefore == batch.textureContent) {
        return;
    }
    const std::optional<Rect> changed = batch.texture->content().changedSince(contentBefore);
    // Texture coordinates run along the quad's first and second edges.
    const Batcher::Vertex& first = now[0];
    const Batcher::Vertex& alongU = now[1];
    const Batcher::Vertex& alongV = now[2];
    const Vec2 uvOrigin = first.uv;
    const Vec2 uvSize{alongU.uv.x - uvOrigin.x, alongV.uv.y - uvOrigin.y};
    // Without a known area, or where the quad spans no width or height of the texture, the change
    // cannot be placed, so the whole quad is marked. This also keeps zero out of the division
    // below.
    if (!changed || uvSize.x == 0 || uvSize.y == 0) {
        markQuad(now);
        return;
    }
    if (changed->size.x <= 0 || changed->size.y <= 0) {
        return;
    }
    std::array<Vec2, kCorners> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 uv = changed->origin +
                        changed->size * Vec2{static_cast<float>(i % 2), static_cast<float>(i / 2)};
        // For a quad that shows u from 0.5 to 1 and a change from 0 to 0.75, the shares are -1,
        // held to 0, and 0.5, so half of its width is marked. A change wholly beside it shrinks to
        // a line on its edge.
        const Vec2 share = (uv - uvOrigin) / uvSize;
        corners[i] = first.position +
                     (alongU.position - first.position) * std::clamp(share.x, 0.0f, 1.0f) +
                     (alongV.position - first.position) * std::clamp(share.y, 0.0f, 1.0f);
    }
    markQuad(corners);
}

// Counts the equal quads at the start of both passes, and marks content changes among them on the
// way. Batches follow each other without gaps and `most` is no more than either pass holds, so the
// walks over the batches find one for every quad.
std::size_t FrameDamage::sameAtTheStart(const Batcher::Vertex* now, std::size_t most) {
    const Batcher::Vertex* last = lastVertices_.data();
    std::size_t quad = 0;
    auto nowBatch = batches_.begin();
    auto lastBatch = lastBatches_.begin();
    while (quad < most) {
        // A run of quads that lie in one batch in both passes shares all but its corners.
        while (nowBatch->end <= quad) {
            ++nowBatch;
        }
        while (lastBatch->end <= quad) {
            ++lastBatch;
        }
        if (!nowBatch->drawsAlike(*lastBatch)) {
            break;
        }
        // If a batch ends at quad 10 now and ended at 12 before, the run stops at 10, and the next
        // batch is then checked against the same old one.
        const std::size_t end = std::min({nowBatch->end, lastBatch->end, most});
        const std::size_t same = quad + sameQuads(now + quad * kCorners, last + quad * kCorners,
                                                  end - quad, Direction::Forwards);
        if (lastBatch->textureContent != nowBatch->textureContent) {
            for (std::size_t i = quad; i < same; ++i) {
                addContentDamage(lastBatch->textureContent, *nowBatch, now + i * kCorners);
            }
        }
        quad = same;
        // The first difference ends the count. Equal quads further on are left to sameAtTheEnd and
        // pairUp.
        if (same < end) {
            break;
        }
    }
    return quad;
}

// Counts from the end, so that one number fits both passes though their lengths may differ. The
// caller takes the quads found at the start off `most`; otherwise a quad could be counted in both
// runs.
std::size_t FrameDamage::sameAtTheEnd(const Batcher::Vertex* now, std::size_t nowQuads,
                                      std::size_t most) {
    const std::size_t lastQuads = lastVertices_.size() / kCorners;
    const Batcher::Vertex* nowEnd = now + nowQuads * kCorners;
    const Batcher::Vertex* lastEnd = lastVertices_.data() + lastQuads * kCorners;
    std::size_t quads = 0; // counted from the end
    auto nowBatch = batches_.rbegin();
    auto lastBatch = lastBatches_.rbegin();
    while (quads < most) {
        // With 10 quads, of which the last 4 are counted, a batch that starts at quad 6 is used
        // up, and the one before it is next.
        while (nowBatch->firstQuad >= nowQuads - quads) {
            ++nowBatch;
        }
        while (lastBatch->firstQuad >= lastQuads - quads) {
            ++lastBatch;
        }
        if (!nowBatch->drawsAlike(*lastBatch)) {
            break;
        }
        // This limit is a count from the end too: a batch that starts at quad 6 of 10 reaches 4
        // quads back.
        const std::size_t end =
            std::min({nowQuads - nowBatch->firstQuad, lastQuads - lastBatch->firstQuad, most});
        const std::size_t same =
            quads + sameQuads(nowEnd - quads * kCorners, lastEnd - quads * kCorners, end - quads,
                              Direction::Backwards);
        if (lastBatch->textureContent != nowBatch->textureContent) {
            for (std::size_t i = quads; i < same; ++i) {
                addContentDamage(lastBatch->textureContent, *nowBatch, nowEnd - (i + 1) * kCorners);
            }
        }
        quads = same;
        if (same < end) {
            break;
        }
    }
    return quads;
}

// Lists a range of quads with their keys and boxes. Each entry points into the given vertices and
// batches, so neither may be moved or rewritten while the list is in use.
void FrameDamage::collectQuads(const Batcher::Vertex* vertices,
                               const std::vector<BatchState>& batches, std::size_t first,
                               std::size_t end, std::vector<Quad>& quads) const {
    quads.clear();
    // An empty range leaves before the search, because a pass without quads has no batches, and
    // there would be nothing to step back to.
    if (first == end) {
        return;
    }
    auto batch = std::ranges::upper_bound(batches, first, {}, &BatchState::firstQuad);
    --batch; // The first batch starts at quad 0, and so at or before `first`.
    for (std::size_t i = first; i < end; ++i) {
        while (batch->end <= i) {
            ++batch;
        }
        const Batcher::Vertex* corners = vertices + i * kCorners;
        std::array<std::uint32_t, kQuadBytes / sizeof(std::uint32_t)> words{};
        // Copied out, since reading floats through an integer pointer would break the aliasing
        // rules. The 80 bytes of a quad make 20 words.
        std::memcpy(words.data(), corners, kQuadBytes);
        std::uint64_t key = batch->key;
        for (const std::uint32_t word : words) {
            key = folded(key, word);
        }
        quads.push_back({corners, &*batch, key, boxAround(corners)});
    }
}

// Splits both passes into an equal start, an equal end and a middle, and only the middles are
// paired up. If the last pass was A B C D and this one is A X Y C D, `before` is 1 and `after` is
// 2, which leaves one old quad, B, and two new ones, X and Y.
void FrameDamage::findChanges(const std::vector<Batcher::Vertex>& now) {
    const std::size_t nowQuads = now.size() / kCorners;
    const std::size_t lastQuads = lastVertices_.size() / kCorners;
    const std::size_t shorter = std::min(nowQuads, lastQuads);
    const std::size_t before = sameAtTheStart(now.data(), shorter);
    const std::size_t after = sameAtTheEnd(now.data(), nowQuads, shorter - before);
    const std::size_t oldCount = lastQuads - before - after;
    const std::size_t newCount = nowQuads - before - after;

    // The quads at either end keep their boxes; those between have theirs worked out.
    collectQuads(lastVertices_.data(), lastBatches_, before, before + oldCount, oldQuads_);
    collectQuads(now.data(), batches_, before, before + newCount, newQuads_);
    boxes_.resize(nowQuads);
    // Old boxes can be reused because the frame and view sizes are the same here; compare takes
    // its other branch when they are not.
    std::copy_n(lastBoxes_.begin(), before, boxes_.begin());
    std::ranges::transform(newQuads_, boxes_.begin() + static_cast<std::ptrdiff_t>(before),
                           &Quad::box);
    std::copy_n(lastBoxes_.end() - static_cast<std::ptrdiff_t>(after), after,
                boxes_.end() - static_cast<std::ptrdiff_t>(after));
    if (oldCount != 0 || newCount != 0) {
        pairUp(oldCount, newCount);
    }
    // The old quads point into lastVertices_, so it may be rewritten only after pairUp has marked
    // them.
    keepVertices(now, before, after);

    // A batch with the same quads as one of the last pass, all in the unchanged runs, covers the
    // same pixels.
    auto lastBatch = lastBatches_.begin();
    for (BatchState& batch : batches_) {
        const bool atTheStart = batch.end <= before;
        // A batch that reaches into the middle may have gained, lost or moved quads, so its bounds
        // are worked out again.
        if (!atTheStart && batch.firstQuad < nowQuads - after) {
            batch.bounds = boundsOf(batch);
            continue;
        }
        // Quads at the end shift by the difference in length: with 4 quads before and 5 now, quad
        // 3 was quad 2. The subtraction may wrap below zero, but the addition brings the unsigned
        // value back.
        const std::size_t firstBefore =
            atTheStart ? batch.firstQuad : batch.firstQuad - nowQuads + lastQuads;
        // The places looked for only grow from batch to batch, so one walk over the old batches
        // serves them all.
        while (lastBatch != lastBatches_.end() && lastBatch->firstQuad < firstBefore) {
            ++lastBatch;
        }
        const bool same = lastBatch != lastBatches_.end() && lastBatch->firstQuad == firstBefore &&
                          lastBatch->end - firstBefore == batch.end - batch.firstQuad;
        batch.bounds = same ? lastBatch->bounds : boundsOf(batch);
    }
}

FrameDamage::Box FrameDamage::boundsOf(const BatchState& batch) const {
    // Box coordinates are never negative, so the first union with this start gives exactly the
    // other box.
    Box bounds{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0, 0};
    for (std::size_t i = batch.firstQuad; i < batch.end; ++i) {
        // A quad out of view has an empty box clamped to the frame's edge, which would stretch the
        // bounds that far.
        if (!boxes_[i].isEmpty()) {
            bounds = bounds.unitedWith(boxes_[i]);
        }
    }
    return bounds;
}

// Decides which quads of the middles stay as they were and marks the rest. A quad stays if it has
// an equal partner in the old middle and keeps its order among the others that stay.
void FrameDamage::pairUp(std::size_t oldCount, std::size_t newCount) {
    // Pairs up equal quads of the two middles, the first with the first, by sorting their keys.
    const auto keysOf = [&](const std::vector<Quad>& quads, auto& keys) {
        keys.clear();
        for (std::size_t i = 0; i < quads.size(); ++i) {
            keys.emplace_back(quads[i].key, i);
        }
        std::ranges::sort(keys);
    };
    keysOf(oldQuads_, oldKeys_);
    keysOf(newQuads_, newKeys_);
    const auto& oldKeys = oldKeys_;
    const auto& newKeys = newKeys_;
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t>& partner = partner_;
    partner.assign(newCount, kNone);
    for (std::size_t o = 0, n = 0; o < oldKeys.size() && n < newKeys.size();) {
        if (oldKeys[o].first < newKeys[n].first) {
            ++o;
        } else if (newKeys[n].first < oldKeys[o].first) {
            ++n;
        } else {
            // Equal keys with unequal quads are a collision. Both are then passed over without a
            // partner, and so are marked as changed.
            if (oldQuads_[oldKeys[o].second] == newQuads_[newKeys[n].second]) {
                partner[newKeys[n].second] = oldKeys[o].second;
            }
            ++o;
            ++n;
        }
    }

    // Of the pairs, the longest run that keeps the order of both passes stays; a pair out of that
    // order changed what lies over what. This is the longest increasing run of old places.
    std::vector<std::size_t>& runEnds = runEnds_;   // new places, by length of run
    std::vector<std::size_t>& previous = previous_; // in the run that ends at a new place
    runEnds.clear();
    previous.assign(newCount, kNone);
    // With old places 2, 0, 1 for the new quads 0, 1, 2, the first run ends at quad 0, quad 1
    // replaces it with a lower end, and quad 2 extends that to a run of two. Quads 1 and 2 stay,
    // while quad 0 is marked at its old and new place.
    for (std::size_t n = 0; n < newCount; ++n) {
        if (partner[n] == kNone) {
            continue;
        }
        const auto longer = std::ranges::lower_bound(runEnds, partner[n], {},
                                                     [&](std::size_t end) { return partner[end]; });
        // The run that this quad extends is one shorter, and its end is remembered, because later
        // quads may replace it in runEnds.
        if (longer != runEnds.begin()) {
            previous[n] = *std::prev(longer);
        }
        if (longer == runEnds.end()) {
            runEnds.push_back(n);
        } else {
            *longer = n;
        }
    }
    std::vector<bool>& newStays = newStays_;
    std::vector<bool>& oldStays = oldStays_;
    newStays.assign(newCount, false);
    oldStays.assign(oldCount, false);
    // The longest run is read back from its end through previous. Its quads draw in the same place
    // and order, so only new texture content can change their pixels.
    for (std::size_t n = runEnds.empty() ? kNone : runEnds.back(); n != kNone; n = previous[n]) {
        newStays[n] = true;
        oldStays[partner[n]] = true;
        const Quad& before = oldQuads_[partner[n]];
        addContentDamage(before.batch->textureContent, *newQuads_[n].batch, newQuads_[n].corners);
    }
    // A quad that left uncovers what lay beneath it, so its old corners are marked as well as the
    // corners of new quads.
    for (std::size_t i = 0; i < oldCount; ++i) {
        if (!oldStays[i]) {
            markQuad(oldQuads_[i].corners);
        }
    }
    for (std::size_t i = 0; i < newCount; ++i) {
        if (!newStays[i]) {
            markQuad(newQuads_[i].corners);
        }
    }
}

// Brings lastVertices_ up to this pass without copying the run at the start, which is equal
// already. Going from A B C D to A X Y C D, C and D move up one place, and then X and Y are
// written between.
void FrameDamage::keepVertices(const std::vector<Batcher::Vertex>& now, std::size_t before,
                               std::size_t after) {
    const auto start = static_cast<std::ptrdiff_t>(before * kCorners);
    const auto tail = static_cast<std::ptrdiff_t>(after * kCorners);
    const auto oldSize = static_cast<std::ptrdiff_t>(lastVertices_.size());
    const auto newSize = static_cast<std::ptrdiff_t>(now.size());
    // The run at the end moves to its new place, and what lies before it is copied.
    if (newSize > oldSize) {
        // Room is made first, and the copy runs backwards, because the new place may overlap the
        // old one from above.
        lastVertices_.resize(now.size());
        std::copy_backward(lastVertices_.begin() + oldSize - tail, lastVertices_.begin() + oldSize,
                           lastVertices_.end());
    } else if (newSize < oldSize) {
        // Here the order is reversed: the end moves down before the resize, which would otherwise
        // cut it off.
        std::copy(lastVertices_.begin() + oldSize - tail, lastVertices_.end(),
                  lastVertices_.begin() + newSize - tail);
        lastVertices_.resize(now.size());
    }
    std::copy(now.begin() + start, now.end() - tail, lastVertices_.begin() + start);
}

// Reads the boxes that compare has just swapped in, so `quad` counts in the pass compared last.
// Boxes carry a margin, so a hit means that the quad may touch the block, not that it does.
bool FrameDamage::mayTouch(std::size_t quad, const PixelRect& block) const {
    const Box& box = lastBoxes_[quad];
    return box.overlaps(
        {block.x, block.y, block.x + block.size.width, block.y + block.size.height});
}

void FrameDamage::markQuad(const Batcher::Vertex* quad) {
    std::array<Vec2, kCorners> corners{};
    std::ranges::transform(std::span(quad, kCorners), corners.begin(), &Batcher::Vertex::position);
    markQuad(corners);
}

void FrameDamage::markQuad(const std::array<Vec2, 4>& corners) {
    std::array<Vec2, kCorners> pixels{};
    for (std::size_t i = 0; i < kCorners; ++i) {
        pixels[i] = corners[i] * toPixels_;
        // A corner without a finite place gives no outline to follow, so everything is marked
        // instead.
        if (!std::isfinite(pixels[i].x) || !std::isfinite(pixels[i].y)) {
            markBox({0, 0, frameSize_.width, frameSize_.height});
            return;
        }
    }
    // A quad is drawn as two triangles, which meet along the line from its second corner to its
    // third. Where they make a convex outline, it is marked as one.
    const std::array<Vec2, kCorners> outline{pixels[0], pixels[1], pixels[3], pixels[2]};
    int turnsLeft = 0;
    int turnsRight = 0;
    for (std::size_t i = 0; i < kCorners; ++i) {
        const Vec2 from = outline[i];
        const Vec2 at = outline[(i + 1) % kCorners];
        const Vec2 to = outline[(i + 2) % kCorners];
        // The sign of the cross product tells which way the outline bends: for (0, 0), (1, 0), (1,
        // 1) it is 1 * 1 - 0 * 0 = 1, a turn to the left.
        const float turn = (at.x - from.x) * (to.y - at.y) - (at.y - from.y) * (to.x - at.x);
        turnsLeft += turn > 0 ? 1 : 0;
        turnsRight += turn < 0 ? 1 : 0;
    }
    // Turns of 0 count for neither side, so a quad shrunk to a line still goes as one outline.
    // Turns both ways mean a dent or crossed sides, and there each triangle is marked by itself.
    if (turnsLeft == 0 || turnsRight == 0) {
        markOutline(outline);
    } else {
        markOutline(std::array{pixels[0], pixels[1], pixels[2]});
        markOutline(std::array{pixels[2], pixels[1], pixels[3]});
    }
}

// Marks the tiles that a convex outline reaches, row by row. Measuring its width afresh in each
// row makes a long slanted quad mark a staircase of tiles instead of the whole box around it. The
// width is taken from corners within the row and from edges that cross its limits.
void FrameDamage::markOutline(std::span<const Vec2> corners) {
    // Each row of tiles takes the part of the outline that lies across it, widened by a margin on
    // every side, as the box round a quad is.
    constexpr auto kSlack = static_cast<float>(kMargin);
    const auto height = static_cast<float>(frameSize_.height);
    const auto width = static_cast<float>(frameSize_.width);
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, &Vec2::y);
    const float low = lowest.y - kSlack;
    const float high = highest.y + kSlack;
    if (high < 0 || low >= height) {
        return;
    }
    // Held within the frame before they are turned into tiles, however far out a corner lies.
    const auto tileOf = [](float pixel, float most) {
        return static_cast<int>(std::floor(std::clamp(pixel, 0.0f, most) / kTile));
    };
    const int firstRow = tileOf(low, height);
    // A pixel held to the frame's height can fall one row past the last, when the height is a
    // multiple of kTile, so the row is limited again.
    const int lastRow = std::min(tilesDown_ - 1, tileOf(high, height));
    for (int row = firstRow; row <= lastRow; ++row) {
        const float bottom = static_cast<float>(row * kTile) - kSlack;
        const float top = static_cast<float>((row + 1) * kTile) + kSlack;
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        const auto take = [&](float x) {
            left = std::min(left, x);
            right = std::max(right, x);
        };
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % corners.size()];
            if (from.y >= bottom && from.y <= top) {
                take(from.x);
            }
            // Where the edge crosses the row's bottom and top.
            for (const float line : {bottom, top}) {
                // An edge with the same y at both ends fails this test, so the division never
                // meets a zero. An edge from (0, 0) to (10, 20) crosses y = 5 at x = 10 * 5 / 20 =
                // 2.5.
                if ((from.y < line) != (to.y < line)) {
                    take(from.x + (to.x - from.x) * (line - from.y) / (to.y - from.y));
                }
            }
        }
        // Nothing was taken, so the outline has no part in this row.
        if (left > right) {
            continue;
        }
        if (right + kSlack < 0 || left - kSlack >= width) {
            continue;
        }
        const int firstColumn = tileOf(left - kSlack, width);
        const int lastColumn = std::min(tilesAcross_ - 1, tileOf(right + kSlack, width));
        if (firstColumn > lastColumn) {
            continue;
        }
        // The pixels of the row that the part of the outline may reach.
        const auto pixel = [](float value, float most) {
            return static_cast<int>(std::clamp(value, 0.0f, most));
        };
        // The height is cut to the outline's own, so a thin flat quad does not claim the full
        // height of its tiles. markTile then cuts this box to each tile.
        const Box reach{pixel(std::floor(left - kSlack), width),
                        pixel(std::floor(std::max(bottom, low)), height),
                        pixel(std::ceil(right + kSlack), width),
                        pixel(std::ceil(std::min(top, high)), height)};
        for (int column = firstColumn; column <= lastColumn; ++column) {
            markTile(column, row, reach);
        }
    }
}

// Marks a tile and widens the box of pixels reached within it. The column and row must lie inside
// the grid, as they index the lists directly.
void FrameDamage::markTile(int column, int row, const Box& reach) {
    const Box tile{column * kTile, row * kTile, (column + 1) * kTile, (row + 1) * kTile};
    const Box within{std::max(reach.x0, tile.x0), std::max(reach.y0, tile.y0),
                     std::min(reach.x1, tile.x1), std::min(reach.y1, tile.y1)};
    if (within.isEmpty()) {
        return;
    }
    const auto index = static_cast<std::size_t>(row * tilesAcross_ + column);
    // reached_ counts only where the tile is marked. A first mark overwrites whatever an earlier
    // pass left, so reached_ itself needs no clearing.
    reached_[index] = tiles_[index] != 0 ? reached_[index].unitedWith(within) : within;
    tiles_[index] = 1;
    lowestMarkedRow_ = std::min(lowestMarkedRow_, row);
    highestMarkedRow_ = std::max(highestMarkedRow_, row);
}

void FrameDamage::markBox(const Box& box) {
    if (box.isEmpty()) {
        return;
    }
    // The upper limits of a box lie just outside it, hence the - 1: a box that ends at x1 = 2 *
    // kTile has column 1 as its last.
    for (int row = box.y0 / kTile; row <= (box.y1 - 1) / kTile; ++row) {
        for (int column = box.x0 / kTile; column <= (box.x1 - 1) / kTile; ++column) {
            markTile(column, row, box);
        }
    }
}

void FrameDamage::addMarkedTiles() {
    // With no marks the damage stays empty, and the row limits still hold their starting values.
    if (highestMarkedRow_ < 0) {
        return;
    }
    // Marks in every block of tiles from the lower left corner up to each tile, for counting the
    // marks in any block at once.
    const int stride = tilesAcross_ + 1;
    // The extra row and column stay 0, so blocks that touch the lower or left edge need no case of
    // their own.
    marksBelow_.assign(static_cast<std::size_t>(stride * (tilesDown_ + 1)), 0);
    for (int row = 0; row < tilesDown_; ++row) {
        int inRow = 0;
        for (int column = 0; column < tilesAcross_; ++column) {
            inRow += tiles_[static_cast<std::size_t>(row * tilesAcross_ + column)];
            marksBelow_[static_cast<std::size_t>((row + 1) * stride + column + 1)] =
                marksBelow_[static_cast<std::size_t>(row * stride + column + 1)] + inRow;
        }
    }
    const auto marksIn = [&](const TileBlock& block) {
        const auto at = [&](int column, int row) {
            return marksBelow_[static_cast<std::size_t>(row * stride + column)];
        };
        // The strips beside and beneath the block are taken off, and the corner they share is
        // added back. With every tile of a 3 by 2 grid marked, the block from (1, 0) to (3, 2)
        // holds 6 - 2 - 0 + 0 = 4.
        return at(block.x1, block.y1) - at(block.x0, block.y1) - at(block.x1, block.y0) +
               at(block.x0, block.y0);
    };
    // The least block that holds the marks of a block.
    const auto tightened = [&](TileBlock block) {
        // The loops below stop only at a mark, so a block without one would send them past its
        // sides.
        if (marksIn(block) == 0) {
            return TileBlock{};
        }
        while (marksIn({block.x0, block.y0, block.x0 + 1, block.y1}) == 0) {
            ++block.x0;
        }
        while (marksIn({block.x1 - 1, block.y0, block.x1, block.y1}) == 0) {
            --block.x1;
        }
        while (marksIn({block.x0, block.y0, block.x1, block.y0 + 1}) == 0) {
            ++block.y0;
        }
        while (marksIn({block.x0, block.y1 - 1, block.x1, block.y1}) == 0) {
            --block.y1;
        }
        return block;
    };
    // The two blocks that a cut makes, each tightened.
    const auto halves = [&](const TileBlock& block, int cut, bool across) {
        return across ? std::pair{tightened({block.x0, block.y0, block.x1, cut}),
                                  tightened({block.x0, cut, block.x1, block.y1})}
                      : std::pair{tightened({block.x0, block.y0, cut, block.y1}),
                                  tightened({cut, block.y0, block.x1, block.y1})};
    };
    // The cut across a block that leaves the fewest unmarked tiles in the two blocks it makes.
    const auto findBestCut = [&](TileBlock& block) {
        // Blocks come here tightened, with a mark in each outer row and column, so any cut leaves
        // a mark on both sides. A saving that stays 0 means that no cut helps.
        block.saving = 0;
        for (const bool across : {false, true}) {
            const int first = across ? block.y0 : block.x0;
            const int end = across ? block.y1 : block.x1;
            for (int cut = first + 1; cut < end; ++cut) {
                const auto [a, b] = halves(block, cut, across);
                // For marks in two opposite corners of a 5 by 5 block, each half shrinks to one
                // tile, which saves 25 - 1 - 1 = 23. Among equal savings the first cut found is
                // kept.
                if (const int saving = block.area() - a.area() - b.area(); saving > block.saving) {
                    block.saving = saving;
                    block.cut = cut;
                    block.across = across;
                }
            }
        }
    };

    // The block round all the marks is cut in two, again and again where that saves the most,
    // while a cut saves more than a block costs.
    constexpr long kTilePixels = static_cast<long>(kTile) * kTile;
    // Rounded up, so that a cut is made only if it saves at least the cost of a block. If tiles
    // were 50 pixels wide, 16384 / 2500 would give 7.
    const int leastSaving = static_cast<int>((kBlockCost + kTilePixels - 1) / kTilePixels);
    blocksOfTiles_.clear();
    blocksOfTiles_.push_back(tightened({0, 0, tilesAcross_, tilesDown_}));
    findBestCut(blocksOfTiles_.back());
    // Each block in the list has its best cut worked out, so a round only looks up the greatest
    // saving. kMostBlocks limits the number however the marks are scattered.
    while (blocksOfTiles_.size() < kMostBlocks) {
        const auto cut = std::ranges::max_element(blocksOfTiles_, {}, &TileBlock::saving);
        if (cut->saving < leastSaving) {
            break;
        }
        auto [first, second] = halves(*cut, cut->cut, cut->across);
        findBestCut(first);
        findBestCut(second);
        *cut = first;
        // Adding to the vector may move its storage and make `cut` invalid, so the first half is
        // stored before this and `cut` is not used after it.
        blocksOfTiles_.push_back(second);
    }
    // Each block takes only the pixels that the marks of its tiles reach.
    for (const TileBlock& block : blocksOfTiles_) {
        // The blocks come from cuts and each mark's box stays inside its tile, so no pixel belongs
        // to two blocks.
        Box reached{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0, 0};
        for (int row = block.y0; row < block.y1; ++row) {
            for (int column = block.x0; column < block.x1; ++column) {
                const auto index = static_cast<std::size_t>(row * tilesAcross_ + column);
                if (tiles_[index] != 0) {
                    reached = reached.unitedWith(reached_[index]);
                }
            }
        }
        damage_.push_back(reached);
    }
    // Only rows that were marked need clearing. The next pass relies on finding every tile at 0
    // and the row limits back at values that any mark will replace.
    std::fill(tiles_.begin() + lowestMarkedRow_ * tilesAcross_,
              tiles_.begin() + (highestMarkedRow_ + 1) * tilesAcross_, 0);
    lowestMarkedRow_ = std::numeric_limits<int>::max();
    highestMarkedRow_ = -1;
}

} // namespace engine
