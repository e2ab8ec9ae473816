#include "hair_salon/HairCutting.h"

#include <algorithm>
#include <array>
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

/// A snip of hair as it falls: two wisps of the tip of the lock it came from, hanging from the cut.
///
/// Its scale says how much was cut off, which is often a sliver; the whole picture squashed into it
/// would be a chip. So it draws only the last stretch of the lock, at about the lock's proportions
/// and as long as the cut was, within bounds that keep it readable as hair. The very end of a lock
/// fades out to nothing, so the stretch starts a little above it, where the hair shows. Its box is
/// the whole picture's.
class Clipping final : public GlossySprite {
public:
    /// `seed`, from 0 to 1, varies the wisps from one snip to the next.
    Clipping(const PicturePtr& lock, float cutLength, float seed)
        : GlossySprite(lock), spread_(0.6f + 0.8f * seed), shorter_(0.65f + 0.3f * seed) {
        const Vec2 whole = lock->size;
        const float tip = std::clamp(std::abs(cutLength), kShortestSnip, kLongestSnip) * whole.y;
        // The tip is at the top of the picture.
        const int fromTop = static_cast<int>(kFadedEnd * whole.y);
        setPicture(std::make_shared<const Picture>(lock->region(
            {0, fromTop, {static_cast<int>(whole.x), static_cast<int>(std::ceil(tip))}})));
        setSize(whole);
    }

private:
    struct Wisp {
        float degrees;
        bool isShorter;
        float across;
    };
    static constexpr float kShortestSnip = 0.15f;
    static constexpr float kLongestSnip = 0.35f;
    /// The share of a lock, from its tip, that is too faint to show a snip.
    static constexpr float kFadedEnd = 0.15f;
    /// Each wisp is a few hairs of the lock, so much finer than it.
    static constexpr float kFineness = 0.4f;
    static constexpr std::array<Wisp, 2> kWisps{{{-10, false, -3}, {8, true, 3}}};
    static constexpr float kFlat = 1e-3f;

    float spread_;
    float shorter_;

    void draw(Batcher& batcher, const Transform& transform) const override {
        // Undoes the squeeze of the scale, but keeps its sign: the tips point down, as they hung on
        // her head, unless a negative scale turns them over.
        const Vec2 squeeze{std::abs(scale().x), std::abs(scale().y)};
        if (squeeze.x < kFlat || squeeze.y < kFlat) {
            return;
        }
        // Unsqueezed about the middle, where the piece hangs from the cut, and only then turned.
        const Vec2 middle = size() / 2;
        const Transform unsqueezed =
            transform * Transform::placing(middle, 0, {1 / squeeze.x, 1 / squeeze.y}, middle);
        const Vec2 cutEnd{picture()->size.x / 2, 0};
        for (const Wisp& wisp : kWisps) {
            const Vec2 hanging = middle + Vec2{wisp.across * squeeze.x, 0};
            const float length = wisp.isShorter ? shorter_ : 1;
            GlossySprite::draw(batcher,
                               unsqueezed * Transform::placing(hanging, wisp.degrees * spread_,
                                                               {kFineness, -length}, cutEnd));
        }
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
        std::make_shared<Clipping>(strand.picture(), cutLength, seed), strand.z());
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
    strand.setLength(cutFactor(strand, worldPoint));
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
