#include "engine/render/FrameDamage.h"

#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace engine {
namespace {

static_assert(sizeof(Batcher::Vertex) == 5 * sizeof(float), "vertices are compared as bytes");

/// Below this many pixels a block is not worth its own walk over the batches.
constexpr long kBlockCost = 128 * 128;
/// Rasterisers snap corners to a grid finer than a pixel, so a box keeps a pixel in hand.
constexpr int kMargin = 1;

constexpr std::uint64_t kHashStart = 0xcbf29ce484222325;

std::uint64_t folded(std::uint64_t hash, std::uint64_t word) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    return (hash ^ word) * kPrime;
}

} // namespace

FrameDamage::Box FrameDamage::Box::unitedWith(const Box& other) const {
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
            std::max(y1, other.y1)};
}

bool FrameDamage::Quad::operator==(const Quad& other) const {
    return batchKey == other.batchKey && texture == other.texture && program == other.program &&
           uniforms == other.uniforms && blend == other.blend &&
           std::memcmp(corners.data(), other.corners.data(), sizeof(corners)) == 0;
}

std::uint64_t FrameDamage::Quad::key() const {
    std::array<std::uint32_t, sizeof(corners) / sizeof(std::uint32_t)> words{};
    std::memcpy(words.data(), corners.data(), sizeof(corners));
    std::uint64_t hash = batchKey;
    for (const std::uint32_t word : words) {
        hash = folded(hash, word);
    }
    return hash;
}

const std::vector<PixelRect>& FrameDamage::compare(const Batcher& pass, PixelSize frameSize) {
    const bool whole = frameSize != frameSize_ || pass.viewSize() != viewSize_;
    frameSize_ = frameSize;
    viewSize_ = pass.viewSize();
    record(pass);

    damage_.clear();
    if (whole) {
        damage_.push_back({0, 0, frameSize.width, frameSize.height});
    } else {
        findChanges();
    }
    blocks_.clear();
    std::ranges::transform(damage_, std::back_inserter(blocks_), &Box::toRect);
    std::swap(last_, current_);
    return blocks_;
}

void FrameDamage::record(const Batcher& pass) {
    current_.clear();
    current_.reserve(pass.vertices().size() / 4);
    batchBounds_.clear();
    const Vec2 toPixels = frameSize_.toVec2() / viewSize_;
    for (const Batcher::Batch& batch : pass.batches()) {
        Quad quad{.texture = batch.texture,
                  .textureContent = batch.texture->content().version(),
                  .blend = batch.blend};
        if (batch.material != nullptr) {
            quad.program = batch.material->program;
        }
        if (quad.program != nullptr && batch.material->setUniforms) {
            quad.uniforms = kHashStart;
            const ShaderProgram::UniformFingerprint fingerprint(quad.uniforms);
            batch.material->setUniforms(*quad.program);
        }
        std::uint64_t shared = folded(kHashStart, std::bit_cast<std::uintptr_t>(quad.texture));
        shared = folded(shared, std::bit_cast<std::uintptr_t>(quad.program));
        shared = folded(shared, quad.uniforms);
        quad.batchKey = folded(shared, static_cast<std::uint64_t>(quad.blend));

        Box bounds{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0, 0};
        const Batcher::Vertex* vertex = &pass.vertices()[batch.firstVertex];
        for (int i = 0; i < batch.quads; ++i, vertex += quad.corners.size()) {
            std::copy_n(vertex, quad.corners.size(), quad.corners.begin());
            std::array<Vec2, 4> corners{};
            std::ranges::transform(quad.corners, corners.begin(), &Batcher::Vertex::position);
            quad.box = boxAround(corners, toPixels);
            current_.push_back(quad);
            if (!quad.box.isEmpty()) {
                bounds = bounds.unitedWith(quad.box);
            }
        }
        batchBounds_.push_back(bounds.toRect());
    }
}

FrameDamage::Box FrameDamage::boxAround(const std::array<Vec2, 4>& corners, Vec2 toPixels) const {
    Vec2 low = corners.front();
    Vec2 high = low;
    for (const Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    low = low * toPixels;
    high = high * toPixels;
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) ||
        !std::isfinite(high.y)) {
        return {0, 0, frameSize_.width, frameSize_.height};
    }
    const auto clamped = [](float value, int most) {
        return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(most)));
    };
    return {clamped(std::floor(low.x) - kMargin, frameSize_.width),
            clamped(std::floor(low.y) - kMargin, frameSize_.height),
            clamped(std::ceil(high.x) + kMargin, frameSize_.width),
            clamped(std::ceil(high.y) + kMargin, frameSize_.height)};
}

void FrameDamage::addContentDamage(const Quad& before, const Quad& now) {
    if (before.textureContent == now.textureContent) {
        return;
    }
    const std::optional<Rect> changed = now.texture->content().changedSince(before.textureContent);
    // Texture coordinates run along the quad's first and second edges.
    const auto& [first, alongU, alongV, last] = now.corners;
    const Vec2 uvOrigin = first.uv;
    const Vec2 uvSize{alongU.uv.x - uvOrigin.x, alongV.uv.y - uvOrigin.y};
    if (!changed || uvSize.x == 0 || uvSize.y == 0) {
        addDamage(now.box);
        return;
    }
    if (changed->size.x <= 0 || changed->size.y <= 0) {
        return;
    }
    std::array<Vec2, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 uv = changed->origin +
                        changed->size * Vec2{static_cast<float>(i % 2), static_cast<float>(i / 2)};
        const Vec2 share = (uv - uvOrigin) / uvSize;
        corners[i] = first.position +
                     (alongU.position - first.position) * std::clamp(share.x, 0.0f, 1.0f) +
                     (alongV.position - first.position) * std::clamp(share.y, 0.0f, 1.0f);
    }
    addDamage(boxAround(corners, frameSize_.toVec2() / viewSize_));
}

void FrameDamage::findChanges() {
    const std::size_t shorter = std::min(current_.size(), last_.size());
    std::size_t before = 0;
    while (before < shorter && current_[before] == last_[before]) {
        addContentDamage(last_[before], current_[before]);
        ++before;
    }
    std::size_t after = 0;
    while (after < shorter - before &&
           current_[current_.size() - 1 - after] == last_[last_.size() - 1 - after]) {
        addContentDamage(last_[last_.size() - 1 - after], current_[current_.size() - 1 - after]);
        ++after;
    }
    const std::size_t oldCount = last_.size() - before - after;
    const std::size_t newCount = current_.size() - before - after;
    if (oldCount == 0 && newCount == 0) {
        return;
    }

    // Pairs up equal quads of the two middles, the first with the first, by sorting their keys.
    const auto keysOf = [&](const std::vector<Quad>& quads, std::size_t count, auto& keys) {
        keys.clear();
        for (std::size_t i = 0; i < count; ++i) {
            keys.emplace_back(quads[before + i].key(), i);
        }
        std::ranges::sort(keys);
    };
    keysOf(last_, oldCount, oldKeys_);
    keysOf(current_, newCount, newKeys_);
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
            if (last_[before + oldKeys[o].second] == current_[before + newKeys[n].second]) {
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
    for (std::size_t n = 0; n < newCount; ++n) {
        if (partner[n] == kNone) {
            continue;
        }
        const auto longer = std::ranges::lower_bound(runEnds, partner[n], {},
                                                     [&](std::size_t end) { return partner[end]; });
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
    for (std::size_t n = runEnds.empty() ? kNone : runEnds.back(); n != kNone; n = previous[n]) {
        newStays[n] = true;
        oldStays[partner[n]] = true;
        addContentDamage(last_[before + partner[n]], current_[before + n]);
    }
    for (std::size_t i = 0; i < oldCount; ++i) {
        if (!oldStays[i]) {
            addDamage(last_[before + i].box);
        }
    }
    for (std::size_t i = 0; i < newCount; ++i) {
        if (!newStays[i]) {
            addDamage(current_[before + i].box);
        }
    }
}

void FrameDamage::addDamage(Box box) {
    if (box.isEmpty()) {
        return;
    }
    for (auto other = damage_.begin(); other != damage_.end();) {
        const Box both = box.unitedWith(*other);
        if (box.overlaps(*other) || both.area() <= box.area() + other->area() + kBlockCost) {
            box = both;
            damage_.erase(other);
            other = damage_.begin(); // The larger box may now meet one that it missed.
        } else {
            ++other;
        }
    }
    damage_.push_back(box);
    if (damage_.size() > kMostBlocks) {
        mergeCheapestPair();
    }
}

void FrameDamage::mergeCheapestPair() {
    std::size_t first = 0;
    std::size_t second = 1;
    long leastWaste = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < damage_.size(); ++i) {
        for (std::size_t j = i + 1; j < damage_.size(); ++j) {
            const Box& a = damage_[i];
            const Box& b = damage_[j];
            if (const long waste = a.unitedWith(b).area() - a.area() - b.area();
                waste < leastWaste) {
                leastWaste = waste;
                first = i;
                second = j;
            }
        }
    }
    const Box both = damage_[first].unitedWith(damage_[second]);
    damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(second));
    damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(first));
    addDamage(both);
}

} // namespace engine
