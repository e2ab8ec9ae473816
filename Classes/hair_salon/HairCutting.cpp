#include "hair_salon/HairCutting.h"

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

/// Drops as much as the strand reaches past the finger; if it falls short, the piece is upside
/// down.
void ParticleGenerator(const HairStrand& strand, Vec2 worldPoint) {
    Sprite* cutPiece =
        strand.parent()->add(std::make_shared<GlossySprite>(strand.picture()), strand.z());
    cutPiece->setPosition(worldPoint);
    cutPiece->setScale({strand.scale().x, strand.length() - cutFactor(strand, worldPoint)});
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
