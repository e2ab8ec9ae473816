#include "hair_salon/Lather.h"

#include "engine/render/TextureCache.h"
#include "hair_salon/FaceParts.h"
#include "hair_salon/SalonDepth.h"
#include "hair_salon/Scattered.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velvetine {
namespace {

constexpr const char* kBubble = "HV_ShampooBubble.png";
constexpr const char* kDrop = "HV_sprywater.png";

constexpr float kSwollen = 0.9f * POSAVG;
constexpr int kFrontDropOdds = 6;
constexpr int kBackDropOdds = 3;

/// Her eyes, from corner to corner, which the shower wipes, and below them her cheeks, nose, mouth
/// and chin; above them her brows, which no lock covers even when the oil has grown her fringe and
/// it sweeps aside.
constexpr Rect kEyes{{230, 574}, {308, 86}};
constexpr Vec2 kFaceMiddle{384, 550};
constexpr Vec2 kFaceRadii{150, 115};
/// A drop a little above her brows still hangs over them.
constexpr Rect kOverHerBrows{kHerBrows.origin, kHerBrows.size + layout(0, 10)};

/// Her forehead and temples, from the top of her eyes up, as wide as her face: where her cropped
/// hair ends, her skin begins. Beside her face the locks hang over her ears and the sky.
constexpr Rect kAboveHerEyes{layout(227, 574), layout(314, 340)};

bool isOnHerFace(Vec2 point) {
    const Vec2 off = (point - kFaceMiddle) / kFaceRadii;
    return kEyes.contains(point) || kOverHerBrows.contains(point) ||
           off.x * off.x + off.y * off.y <= 1;
}

/// A water drop. Drops run down the hair, and those that come to rest on her bare face are not
/// shown: there they would look like tears. Above her eyes a drop shows only while the whole of it
/// lies on her hair, so none sits half on the skin at her hairline, nor shrunk to a speck on her
/// forehead under her fringe.
class Droplet final : public Sprite {
public:
    Droplet(PicturePtr picture, const CroppedHairCover& cover)
        : Sprite(std::move(picture)), cover_(cover) {}

private:
    bool liesOnHerHair() const {
        const Vec2 at = position();
        if (!kAboveHerEyes.contains(at)) {
            return true;
        }
        // Its round foot, its sides and its point.
        const Vec2 half = size() * scale() * 0.5f;
        return std::ranges::all_of(
            std::array{Vec2{0, -0.85f}, Vec2{-0.7f, -0.3f}, Vec2{0.7f, -0.3f}, Vec2{0, 0.8f}},
            [&](Vec2 towards) { return cover_.covers(at + half * towards); });
    }

    void draw(Batcher& batcher, const Transform& transform) const override {
        if (!isOnHerFace(position()) && liesOnHerHair()) {
            Sprite::draw(batcher, transform);
        }
    }

    const CroppedHairCover& cover_;
};

Sprite* sprout(Sprite* sprite, Vec2 place, int tag) {
    sprite->setPosition(place);
    sprite->setScale(0);
    sprite->setTag(tag);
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

Lather::Lather(Node& salon, const CroppedHairCover& cover)
    : cover_(cover), dropBatch(salon.add(SpriteBatchNode::create(kDrop), SalonDepth::kDrops)),
      bubbleBatch(salon.add(SpriteBatchNode::create(kBubble), SalonDepth::kBubbles)) {}

void Lather::addBubble(Vec2 place) {
    const float swell = quickBeat();
    const float shrink = quickBeat();
    auto bubble = std::make_shared<Scattered<Sprite>>(textures().load(kBubble), nextBubbleTag);
    sprout(bubbleBatch->add(std::move(bubble)), place, nextBubbleTag++)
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

Sprite* Lather::addDrop(const HairStrand& strand) {
    return sprout(dropBatch->add(std::make_shared<Droplet>(textures().load(kDrop), cover_)),
                  somewhereBelow(strand), nextDropTag++);
}

void Lather::addTricklingDrop(const HairStrand& strand) {
    Random& random = randomSource();
    Sprite* drop = addDrop(strand);
    const float swell = random.between(1, 2);
    const float shrink = random.between(1, 2);
    const float smallest = random.fraction() * POSAVG;
    const float fall = random.between(2, 20);
    drop->run(forever(scaleTo(swell, kSwollen), scaleTo(shrink, smallest)));
    drop->run(forever(show(), moveBy(swell + shrink, {0, -fall}), place(somewhereBelow(strand)),
                      hide(), wait(1.0f)));
}

void Lather::addRestingDrop(const HairStrand& strand) {
    Sprite* drop = addDrop(strand);
    const float swell = quickBeat();
    const float shrink = quickBeat();
    drop->run(
        sequence(scaleTo(swell, kSwollen), scaleTo(shrink, randomSource().fraction() * POSAVG)));
}

void Lather::RemoveChildBubble(const Rect& area) {
    wipe(*bubbleBatch, area);
}

void Lather::RemoveChildDrop(const Rect& area) {
    wipe(*dropBatch, area);
}

void Lather::clear() {
    bubbleBatch->removeAllChildren();
    dropBatch->removeAllChildren();
}

} // namespace velvetine
