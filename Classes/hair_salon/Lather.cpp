#include "hair_salon/Lather.h"

#include "hair_salon/SalonDepth.h"

namespace velvetine {
namespace {

constexpr float kSwollen = 0.9f * POSAVG;
constexpr int kFrontDropOdds = 6;
constexpr int kBackDropOdds = 3;

Sprite* sprout(SpriteBatchNode& batch, Vec2 place) {
    Sprite* sprite = batch.addSprite();
    sprite->setPosition(place);
    sprite->setScale(0);
    return sprite;
}

float quickBeat() {
    return randomSource().between(0.3f, 0.6f);
}

/// Within a full picture's height, however short the strand is.
Vec2 somewhereBelow(const HairStrand& strand) {
    return strand.position() - layout(0, randomSource().fraction() * strand.size().y);
}

void wipe(Node& batch, const Rect& area) {
    batch.removeChildrenIf(
        [&](const Node& sprite) { return sprite.boundingBox().intersects(area); });
}

} // namespace

Lather::Lather(Node& salon)
    : dropBatch(salon.add(SpriteBatchNode::create("HV_sprywater.png"), SalonDepth::kDrops)),
      bubbleBatch(
          salon.add(SpriteBatchNode::create("HV_ShampooBubble.png"), SalonDepth::kBubbles)) {}

void Lather::addBubble(Vec2 place) {
    const float swell = quickBeat();
    const float shrink = quickBeat();
    sprout(*bubbleBatch, place)
        ->run(forever(scaleTo(swell, kSwollen), scaleTo(shrink, 0.7f * POSAVG)));
}

void Lather::splash(const HairStrand& strand) {
    if (randomSource().below(strand.isFront() ? kFrontDropOdds : kBackDropOdds) != 1) {
        return;
    }
    if (strand.isFront()) {
        addTricklingDrop(strand);
    } else {
        addRestingDrop(strand);
    }
}

void Lather::addTricklingDrop(const HairStrand& strand) {
    Random& random = randomSource();
    Sprite* drop = sprout(*dropBatch, somewhereBelow(strand));
    const float swell = random.between(1, 2);
    const float shrink = random.between(1, 2);
    const float smallest = random.fraction() * POSAVG;
    const float fall = random.between(2, 20);
    drop->run(forever(scaleTo(swell, kSwollen), scaleTo(shrink, smallest)));
    drop->run(forever(show(), moveBy(swell + shrink, {0, -fall}), place(somewhereBelow(strand)),
                      hide(), wait(1.0f)));
}

void Lather::addRestingDrop(const HairStrand& strand) {
    Sprite* drop = sprout(*dropBatch, somewhereBelow(strand));
    const float swell = quickBeat();
    const float shrink = quickBeat();
    drop->run(
        sequence(scaleTo(swell, kSwollen), scaleTo(shrink, randomSource().fraction() * POSAVG)));
}

void Lather::wipeBubbles(const Rect& area) {
    wipe(*bubbleBatch, area);
}

void Lather::wipeDrops(const Rect& area) {
    wipe(*dropBatch, area);
}

void Lather::clear() {
    for (Node* batch : {bubbleBatch, dropBatch}) {
        batch->removeChildrenIf([](const Node&) { return true; });
    }
}

} // namespace velvetine
