/*
 * Builds the girl's hair on the salon's layer and changes it as the tools ask. The constructor
 * lays the cropped hair, grows the front strands before the back ones, stacks them with one puff
 * of the dryer and then sets the default hairstyle. Afterwards stroke, restyle and flutter reach
 * the strands through sets(), which pairs each side's strands with the styles and rotations on
 * record for them. The recorded rotations carry over from one stroke to the next, so a stroke
 * depends on when they were last renewed.
 */
#include "hair_salon/Hair.h"

#include "engine/files/Assets.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "hair_salon/CrownHair.h"
#include "hair_salon/HairCutting.h"
#include "hair_salon/HairTool.h"
#include "hair_salon/SalonDepth.h"

#include <algorithm>
#include <cmath>

namespace velvetine {
namespace {

/// The cropped hair is drawn at least this opaque where it covers her head; towards her hairline it
/// thins to nothing.
constexpr std::uint8_t kCovering = 150;

/// One puff from here stacks the front strands so that the higher ones lie over the lower.
constexpr Vec2 kAboveHerHead = layout(283, 1003);

} // namespace

std::vector<std::string> Hair::pictures() {
    std::vector<std::string> names = HairStrand::pictures();
    names.emplace_back(kCroppedHair);
    names.insert(names.end(),
                 {CrownHair::kPicture, CrownHair::kPartingPicture, CrownHair::kOpenPicture});
    names.emplace_back(kHairClippings);
    return names;
}

CroppedHairCover::CroppedHairCover(const Image& picture) : size_(picture.size()) {
    covered_.resize(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height));
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            // Rows follow one another without gaps: in a picture 200 wide, the pixel at x 100, y
            // 50 is entry 50 * 200 + 100 = 10100. An alpha of 150 counts as covering, 149 does
            // not.
            covered_[static_cast<std::size_t>(y * size_.width + x)] =
                picture.at(x, y).a >= kCovering;
        }
    }
}

// Runs the drawing backwards, from layer to pixel: y is flipped because rows count downwards, the
// layout scale is divided out, and half the size moves the origin from the centre to the corner.
// In a picture of 200 by 100, kCropCentre itself lands on (100, 50).
bool CroppedHairCover::covers(Vec2 point) const {
    // The picture is drawn at its own size, about its centre.
    const Vec2 fromTopLeft =
        Vec2{1, -1} * (point - Hair::kCropCentre) / layout(1, 1) + size_.toVec2() / 2;
    // Rounds down rather than towards zero: -0.5 must become -1 and fail the bounds test, not pass
    // as pixel 0.
    const auto x = static_cast<int>(std::floor(fromTopLeft.x));
    const auto y = static_cast<int>(std::floor(fromTopLeft.y));
    return x >= 0 && y >= 0 && x < size_.width && y < size_.height &&
           covered_[static_cast<std::size_t>(y * size_.width + x)];
}

Hair::Hair(Node& salon)
    // Over her face and under every front strand: all are drawn after it.
    : crop_(salon.add(std::make_shared<GlossySprite>(textures().load(kCroppedHair)),
                      SalonDepth::kFace)) {
    crop_->setPosition(kCropCentre);
    crop_->setScale(layout(1, 1));
    crop_->setTint(HairColourPalette.front());
    crop_->marksWhereHerHeadIs();
    // Most of its box is the hole for her face, which would cost shading every frame for nothing.
    std::string fault;
    // If the picture cannot be decoded, the crop is still drawn, but whole, and cover_ stays
    // empty.
    if (const auto image = Image::decodePng(assets().read(kCroppedHair).value_or(""), fault)) {
        crop_->drawOnlyTheInkOf(*image);
        cover_ = CroppedHairCover(*image);
    }
    // The salon owns the strand, and strands_ keeps a plain pointer to it. Front strands must be
    // grown first, since FrontHair() and BackHair() take the two ends of this one list.
    const auto grow = [&](HairStrand::Side side, Vec2 root, int z) {
        strands_.push_back(salon.add(std::make_shared<HairStrand>(side, root), z));
    };
    for (int i = 0; i < frontHairCount; ++i) {
        grow(HairStrand::Side::Front, HairSalonViewConfig::PositionOfFrontHair(i),
             SalonDepth::kFrontHair);
    }
    for (int i = 0; i < backHairCount; ++i) {
        grow(HairStrand::Side::Back, HairSalonViewConfig::PositionOfBackHair(i),
             SalonDepth::kBackHair);
    }
    // Over every front strand, however the dryer stacks them.
    salon.add(std::make_shared<CrownHair>(FrontHair()), SalonDepth::kCrown);
    // Back strands for which the default hairstyle has no row keep this style on record.
    isBackHairStraight.fill(HairStyle::Straight);

    // Has to come before the default hairstyle: the puff also turns the strands, and the poses
    // then overwrite those rotations while the stacking remains.
    BlowerMethod(kAboveHerHead);
    SetDefaultHait();
}

// The spans look into this Hair's own arrays, so writing through a Set changes the records
// themselves. They are indexed by strand, so neither side may have more than kMaxStrands.
std::array<Hair::Set, 2> Hair::sets() {
    return {{
        {FrontHair(), kDefaultFrontHair, isFrontHairStraight, previousFrontRotation,
         frontDragAngle},
        {BackHair(), kDefaultBackHair, isBackHairStraight, previousBackRotation, backDragAngle},
    }};
}

// Keeps the record and the picture in step: flutter reads the style from the record, not from the
// strand.
void Hair::Set::setStyle(std::size_t index, HairStyle newStyle) const {
    style[index] = newStyle;
    strands[index]->showStyle(newStyle);
}

void Hair::SetDefaultHait() {
    for (const Set& set : sets()) {
        // A layout may hold more strands than the hairstyle has rows, and a faulty one fewer.
        for (std::size_t i = 0; i < std::min(set.strands.size(), set.defaultPose.size()); ++i) {
            const StrandPose& pose = set.defaultPose[i];
            set.strands[i]->setRotation(pose.rotation);
            set.strands[i]->setLength(pose.length * POSY);
            set.setStyle(i, pose.style);
        }
    }
    // The first stroke then starts from the default pose, not from the zeros in the arrays.
    SetPreviousRotation();
}

void Hair::BlowerMethod(Vec2 dryer) {
    for (HairStrand* strand : strands_) {
        if (strand->isPresent()) {
            strand->pointAwayFrom(dryer);
        }
        // The nearer the dryer, the higher the depth. A front strand so far off that this falls
        // below 1 keeps the depth it had, and hair that is not present is restacked all the same.
        const float depth = SalonDepth::kNearestHair - distance(strand->position(), dryer);
        if (strand->isFront() && depth >= 1) {
            strand->setZ(static_cast<int>(depth));
        }
    }
}

void Hair::stroke(Vec2 start, Vec2 point) {
    const Vec2 drag = point - start;
    for (const Set& set : sets()) {
        for (std::size_t i = 0; i < set.strands.size(); ++i) {
            HairStrand& strand = *set.strands[i];
            if (strand.isPresentAt(point)) {
                // With x before y, the angle is measured from straight up: a drag to the right
                // gives 90, one straight down 180.
                set.dragAngle[i] = std::atan2(drag.x, drag.y) * kDegreesPerRadian;
                // If the strand still has its recorded rotation, the two cancel and it takes the
                // drag's angle. If it has turned since, the difference is kept: at 200 with 170 on
                // record, a drag at 90 lays it at 120.
                strand.setRotation(strand.rotation() + set.dragAngle[i] - set.previousRotation[i]);
                // Renews the record of all strands, not just this one, so repeating the same drag
                // leaves it at 90 instead of adding to the turn.
                SetPreviousRotation();
            }
        }
    }
}

void Hair::restyle(Vec2 worldPoint, HairStyle style) {
    for (const Set& set : sets()) {
        for (std::size_t i = 0; i < set.strands.size(); ++i) {
            if (set.strands[i]->isPresentAt(worldPoint)) {
                set.setStyle(i, style);
            }
        }
    }
}

void Hair::SetPreviousRotation() {
    for (const Set& set : sets()) {
        std::ranges::transform(set.strands, set.previousRotation.begin(), &HairStrand::rotation);
    }
}

// Counts the tints in strand order: for red, blue, blue, red the tally is red 2, blue 2, and red
// wins because max returns the first of equals.
void Hair::dyeCropLikeTheLocks() {
    std::vector<std::pair<Color, int>> tally;
    for (const HairStrand* strand : FrontHair()) {
        const auto same = std::ranges::find(tally, strand->tint(), &std::pair<Color, int>::first);
        if (same == tally.end()) {
            tally.emplace_back(strand->tint(), 1);
        } else {
            ++same->second;
        }
    }
    // On a tie, the colour that the earliest strand has.
    if (!tally.empty()) {
        crop_->setTint(std::ranges::max(tally, {}, &std::pair<Color, int>::second).first);
    }
}

void Hair::flutter() {
    for (const Set& set : sets()) {
        for (std::size_t i = 0; i < set.strands.size(); ++i) {
            if (!set.strands[i]->isStubble()) {
                set.strands[i]->flutter(set.style[i]);
            }
        }
    }
}

void Hair::swayIfWet() {
    for (HairStrand* strand : strands_) {
        // The exact comparison is meant: it picks strands set to precisely this angle, and one
        // already under way no longer matches.
        if (strand->rotation() == HairStrand::kHangingDown) {
            strand->run(rotateTo(5.0f, strand->isFront() ? 181 : 179));
        }
    }
}

// Leaves the recorded rotations alone, so what a sway has turned still counts as a difference in
// the next stroke.
void Hair::holdStill() {
    std::ranges::for_each(strands_, &HairStrand::stopAllActions);
}

} // namespace velvetine
