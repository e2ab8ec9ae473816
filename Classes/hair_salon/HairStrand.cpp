/*
 * Keeps much of a lock's state in ordinary sprite properties: its style is read back from the name
 * of its picture, and stubble from its horizontal scale. Changing the picture or the scale
 * therefore changes what these queries answer. Drawing gathers that state, hands it to the shape,
 * and then lets the sheen follow the placed shape.
 */
#include "hair_salon/HairStrand.h"

#include "engine/render/TextureCache.h"
#include "hair_salon/HairTool.h"

namespace velvetine {
namespace {

constexpr float kStubbleScale = 0.04f * POSAVG;
constexpr float kWidestStubble = 0.05f * POSAVG;

struct StylePictures {
    const char* still;
    const char* stirred;
};

constexpr StylePictures picturesOf(HairStyle style) {
    switch (style) {
    case HairStyle::Curl: return {"HV_Curl_Hair_1.png", "HV_Curl_Hair_2.png"};
    case HairStyle::SoftCurl: return {"HV_Soft_Curl_Hair_1.png", "HV_Soft_Curl_Hair_2.png"};
    // Untouched falls here too, so shownStyle cannot tell it from Straight.
    default: return {"HV_Straight_Hair_1.png", "HV_Straight_Hair_2.png"};
    }
}

/// From a bearing, clockwise from the right, to the rotation that points the opposite way.
constexpr float changingAngleAccordingToCoordinateSystem(float degrees) {
    // A point straight above the root gives -90, so 180, which hangs down; one to the right gives
    // 0, so 270, which points left.
    return degrees + 270;
}

} // namespace

std::vector<std::string> HairStrand::pictures() {
    std::vector<std::string> names;
    for (HairStyle style : {HairStyle::Straight, HairStyle::Curl, HairStyle::SoftCurl}) {
        names.insert(names.end(), {picturesOf(style).still, picturesOf(style).stirred});
    }
    return names;
}

HairStrand::HairStrand(Side side, Vec2 root)
    : GlossySprite(textures().load(picturesOf(HairStyle::Straight).still)), side_(side) {
    // Static, so the first strand built measures all the pictures and later ones skip the work.
    static const bool measured = [] {
        for (const std::string& name : pictures()) {
            LockShape::measureInkOf(name);
        }
        return true;
    }();
    static_cast<void>(measured);
    setPosition(root);
    setScale(layout(1, 1));
    // The anchor sits near the lower edge, so turning and scaling pivot about the root.
    setAnchor({0.5f, isFront() ? 0.05f : 0.04f});
    setTint(HairColourPalette.front());
    if (!isFront()) {
        liesInHerShade();
    }
}

void HairStrand::showStyle(HairStyle style) {
    setPicture(picturesOf(style).still);
}

HairStyle HairStrand::shownStyle() const {
    for (HairStyle style : {HairStyle::Curl, HairStyle::SoftCurl}) {
        const StylePictures shown = picturesOf(style);
        // While the lock flutters, either of the two pictures may be showing.
        if (pictureName() == shown.still || pictureName() == shown.stirred) {
            return style;
        }
    }
    return HairStyle::Straight;
}

bool HairStrand::isStubble() const {
    // Width decides, not length: cutTo changes only the vertical scale, so a lock cut very short
    // is not stubble for that.
    return scale().x <= kWidestStubble;
}

void HairStrand::trimToStubble() {
    setScale(kStubbleScale);
}

bool HairStrand::isHitBy(Vec2 worldPoint, float lift) const {
    // The lift is added in the picture's own space, so it follows the lock's rotation and scale.
    return Rect{{}, size()}.contains(toLocal(worldPoint) + Vec2{0, lift});
}

void HairStrand::pointAwayFrom(Vec2 point) {
    const Vec2 towards = point - position();
    setRotation(changingAngleAccordingToCoordinateSystem(-std::atan2(towards.y, towards.x) *
                                                         kDegreesPerRadian));
}

void HairStrand::draw(Batcher& batcher, const Transform& transform) const {
    const Picture& lock = *picture();
    const Vec2 pivot = anchor() * size();
    // Which of its pictures it shows changes far less often than it is drawn.
    if (picture() != styledPicture_) {
        styledPicture_ = picture();
        styleShown_ = shownStyle();
    }
    const HairStyle shown = styleShown_;
    // Comes before both draws, since the sheen is given the shape placed here.
    shape_.place(lock, pivot.y,
                 {.root = position(),
                  .rotation = rotation(),
                  .scale = scale(),
                  .fullLength = POSY,
                  // The back hair is drawn behind her face, so it can never hide her eyes.
                  .overHerFace = isFront(),
                  .stubble = isStubble(),
                  .cut = isCut_,
                  .coiled = shown == HairStyle::Curl,
                  .straight = shown == HairStyle::Straight});
    const QuadStyle style = glossStyle();
    shape_.draw(batcher, transform, lock, style);
    if (isOiled_) {
        sheen_.draw(batcher, transform, lock, shape_, style);
    }
}

void HairStrand::flutter(HairStyle style) {
    const float pace = randomSource().between(0.05f, 0.2f);
    if (style != HairStyle::Untouched) {
        const auto [still, stirred] = picturesOf(style);
        run(forever(animate({still, stirred}, pace)));
    }
}

} // namespace velvetine
