#pragma once

#include "hair_salon/DefaultHairstyle.h"
#include "hair_salon/GlossySprite.h"
#include "hair_salon/LockShape.h"
#include "hair_salon/OilSheen.h"

namespace velvetine {

/// One lock of hair. Its position is its root, its rotation the way it points (180 is straight
/// down), and its vertical scale its length. It is drawn along a path of its own (see LockShape),
/// which only changes how it looks.
class HairStrand : public GlossySprite {
public:
    enum class Side { Front, Back };

    /// The rotation of wet hair, which nothing else marks.
    static constexpr float kHangingDown = 180;

    /// Every picture that a strand can show.
    static std::vector<std::string> pictures();

    HairStrand(Side side, Vec2 root);

    bool isFront() const { return side_ == Side::Front; }
    float length() const { return scale().y; }
    /// Sets the length that a hairstyle gives it, its end as grown.
    void setLength(float length) {
        setScaleY(length);
        isCut_ = false;
    }
    /// Cuts it to a length, leaving a cut end, until a hairstyle sets its length again or it grows.
    void cutTo(float length) {
        setScaleY(length);
        isCut_ = true;
    }
    /// It grows out its cut end, as hair the oil grows does, and ends as grown.
    void growOut() { isCut_ = false; }
    bool isCut() const { return isCut_; }

    void showStyle(HairStyle style);
    /// The style whose pictures it shows: straight for a lock never styled.
    HairStyle shownStyle() const;

    /// Whether it is neither trimmed off nor shaved.
    bool isPresent() const { return isVisible() && !isStubble(); }
    bool isStubble() const;
    void trimToStubble();

    /// Whether a point of the window lies on its picture, once moved `lift` towards the tip. Every
    /// tool goes by the lock's straight box, however its picture is drawn: its tip tapered, or
    /// swept round her eyes.
    bool isHitBy(Vec2 worldPoint, float lift = 0) const;
    bool isPresentAt(Vec2 worldPoint) const { return isPresent() && isHitBy(worldPoint); }

    void pointAwayFrom(Vec2 point);
    /// Flips between a style's two pictures, at a pace of its own, until its actions are stopped.
    void flutter(HairStyle style);

    /// Oiled hair gleams until it is rinsed. It looks so and nothing more.
    void oil() { isOiled_ = true; }
    void rinse() { isOiled_ = false; }
    bool isOiled() const { return isOiled_; }

private:
    void draw(Batcher& batcher, const Transform& transform) const override;

    Side side_;
    bool isOiled_ = false;
    bool isCut_ = false;
    OilSheen sheen_;
    mutable LockShape shape_;
    /// The style of the picture it was last drawn with.
    mutable PicturePtr styledPicture_;
    mutable HairStyle styleShown_ = HairStyle::Straight;
};

} // namespace velvetine
