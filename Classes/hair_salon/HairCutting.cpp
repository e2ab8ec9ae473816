#include "hair_salon/HairCutting.h"

#include "engine/render/Batcher.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace velvetine {
namespace {

constexpr float kShortHair = 0.2f * POSY;
constexpr float kFallSeconds = 0.5f;
constexpr Vec2 kFall = layout(0, -100);

/// The length at which the strand would end about at the finger.
float cutFactor(const HairStrand& strand, Vec2 worldPoint) {
    return std::trunc(distance(strand.position(), worldPoint)) / strand.size().y * POSAVG;
}

/// The trimmer and the razor also catch a strand that is rooted in the layer's lower left corner.
bool isRootedInCorner(const HairStrand& strand) {
    return Rect{{}, strand.size()}.contains(strand.position());
}

/// A snip of hair as it falls: a few fine wisps, cut square where the blades went through and
/// pointed at their tips, in the lock's colour and light.
///
/// Its picture, scale and box are the lock's, as the cut left them; its scale says how much was cut
/// off, often a sliver, and the whole lock squashed into that would be a chip, while a long cut
/// drawn at full size would hide her face under a stroke. So it draws one cell of its own picture,
/// a snip of the lock's style, hanging from the cut at the finger, a little longer the more was cut
/// but always small: a stroke over her fringe sprinkles hair rather than covering her brows.
class Clipping final : public GlossySprite {
public:
    /// `seed`, from 0 to 1, varies the snip from one cut to the next.
    Clipping(const PicturePtr& lock, HairStyle style, float cutLength, float seed)
        : GlossySprite(lock), snips_(textures().load(kHairClippings)), cell_(cellFor(style, seed)),
          length_(std::clamp(std::abs(cutLength) * lock->size.y * kShare, kShortest, kLongest) *
                  (0.85f + 0.3f * std::fmod(seed * 7, 1.0f))),
          degrees_(24 * std::fmod(seed * 3, 1.0f) - 12),
          // The snips of one cut hang side by side from it, not all from one point.
          offset_{kScatter * (2 * std::fmod(seed * 11, 1.0f) - 1),
                  -kDrop * std::fmod(seed * 13, 1.0f)},
          mirrored_(std::fmod(seed * 5, 1.0f) < 0.5f) {}

private:
    /// The cells of the picture, side by side: three snips of straight hair, then soft curls and
    /// ringlets.
    static constexpr int kCells = 5;
    static constexpr int kStraightSnips = 3;
    static constexpr int kSoftCurlSnip = 3;
    static constexpr int kRingletSnip = 4;
    /// How long the snip is drawn against how much was cut, and its bounds.
    static constexpr float kShare = 0.3f;
    static constexpr float kShortest = 34;
    static constexpr float kLongest = 58;
    /// How far to either side of the finger a snip may hang, and how far below it.
    static constexpr float kScatter = 14;
    static constexpr float kDrop = 8;
    static constexpr float kFlat = 1e-3f;

    static int cellFor(HairStyle style, float seed) {
        switch (style) {
        case HairStyle::SoftCurl: return kSoftCurlSnip;
        case HairStyle::Curl: return kRingletSnip;
        default: return std::min(static_cast<int>(seed * kStraightSnips), kStraightSnips - 1);
        }
    }

    PicturePtr snips_;
    int cell_;
    float length_;
    float degrees_;
    Vec2 offset_;
    bool mirrored_;
    /// Its cell, cut from the picture once that has loaded.
    mutable Picture snip_;

    const Picture* snip() const {
        if (snips_->texture == nullptr) {
            return nullptr;
        }
        if (snip_.texture != snips_->texture) {
            const int width = static_cast<int>(snips_->size.x) / kCells;
            snip_ = snips_->region({cell_ * width, 0, {width, static_cast<int>(snips_->size.y)}});
        }
        return snip_.texture != nullptr ? &snip_ : nullptr;
    }

    void draw(Batcher& batcher, const Transform& transform) const override {
        // Undoes the squeeze of the scale, but keeps its sign: the tips point down, as they hung on
        // her head, unless a negative scale turns them over.
        const Vec2 squeeze{std::abs(scale().x), std::abs(scale().y)};
        const Picture* picture = snip();
        if (squeeze.x < kFlat || squeeze.y < kFlat || picture == nullptr) {
            return;
        }
        // Unsqueezed about the middle, where the cut was, and only then turned; the snip hangs from
        // its cut end, at the top of its cell.
        const Vec2 middle = size() / 2;
        const Transform unsqueezed =
            transform * Transform::placing(middle, 0, {1 / squeeze.x, 1 / squeeze.y}, middle);
        const float grown = length_ / picture->size.y;
        batcher.add(*picture,
                    unsqueezed * Transform::placing(middle + offset_, degrees_,
                                                    {mirrored_ ? -grown : grown, grown},
                                                    {picture->size.x / 2, picture->size.y}),
                    glossStyle());
    }
};

/// Drops as much as the strand reaches past the finger; if it falls short, the piece is upside
/// down.
void ParticleGenerator(const HairStrand& strand, Vec2 worldPoint) {
    const float cutLength = strand.length() - cutFactor(strand, worldPoint);
    // The look of a snip is no matter of chance in play, so it takes none from the game's dice.
    const float seed =
        std::abs(std::fmod(strand.position().x * 0.37f + strand.position().y * 0.61f, 1.0f));
    Sprite* cutPiece = strand.parent()->add(
        std::make_shared<Clipping>(strand.picture(), strand.shownStyle(), cutLength, seed),
        strand.z());
    cutPiece->setPosition(worldPoint);
    cutPiece->setScale({strand.scale().x, cutLength});
    cutPiece->setTint(strand.tint());
    const auto tumble = static_cast<float>(randomSource().below(360));
    cutPiece->run(spawn(moveBy(kFallSeconds, kFall), rotateTo(kFallSeconds, tumble),
                        RemoveChildSeq(kFallSeconds)));
}

void cutAt(HairStrand& strand, Vec2 worldPoint) {
    if (randomSource().below(2) == 1) {
        ParticleGenerator(strand, worldPoint);
    }
    strand.cutTo(cutFactor(strand, worldPoint));
}

} // namespace

void SccisorMethod(HairStrand& strand, Vec2 worldPoint) {
    if (strand.isVisible() && strand.isHitBy(worldPoint) && strand.length() > kShortHair &&
        strand.length() > cutFactor(strand, worldPoint)) {
        cutAt(strand, worldPoint);
    }
}

void TrimmerMethod(HairStrand& strand, Vec2 worldPoint) {
    if (!strand.isVisible() || !(strand.isHitBy(worldPoint) || isRootedInCorner(strand))) {
        return;
    }
    if (strand.length() > kShortHair) {
        cutAt(strand, worldPoint);
    } else {
        strand.trimToStubble();
        ParticleGenerator(strand, worldPoint);
    }
}

void RazorMethod(HairStrand& strand, Vec2 worldPoint, const Rect& stubbleReach) {
    const bool reached = strand.isStubble() ? strand.boundingBox().intersects(stubbleReach)
                                            : strand.isHitBy(worldPoint) ||
                                                  (!strand.isFront() && isRootedInCorner(strand));
    if (!strand.isVisible() || !reached) {
        return;
    }
    if (strand.length() > kShortHair) {
        cutAt(strand, worldPoint);
    } else {
        strand.setVisible(false);
        ParticleGenerator(strand, worldPoint);
    }
}

} // namespace velvetine
