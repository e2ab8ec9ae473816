#pragma once

#include "engine/render/Image.h"
#include "hair_salon/HairSalonViewConfig.h"
#include "hair_salon/HairStrand.h"

#include <array>
#include <span>
#include <vector>

namespace velvetine {

/// Where her cropped hair covers her head, read from its picture: where it is drawn thick, not
/// where it thins along her hairline and her skin shows through. Made of no picture, it covers
/// nothing.
class CroppedHairCover {
public:
    CroppedHairCover() = default;
    explicit CroppedHairCover(const Image& picture);
    /// Whether it covers a point of the salon's layer.
    bool covers(Vec2 point) const;

private:
    PixelSize size_;
    /// Pixel by pixel, from the picture's top left corner.
    std::vector<bool> covered_;
};

/// The girl's strands, added to the salon's layer in the default hairstyle.
class Hair {
public:
    /// Every picture of the hair, to be loaded together so that it takes one draw call.
    static std::vector<std::string> pictures();
    /// Her own hair, cropped short, under the locks, and where its picture is centred, as
    /// art/salon/girl.svg says.
    static constexpr const char* kCroppedHair = "HV_Cropped_Hair.png";
    static constexpr Vec2 kCropCentre = layout(384, 722);

    explicit Hair(Node& salon);

    /// Where her cropped hair covers her head.
    const CroppedHairCover& cover() const { return cover_; }

    /// The front strands, then the back ones.
    std::span<HairStrand* const> all() const { return strands_; }
    std::span<HairStrand* const> FrontHair() const {
        return all().first(static_cast<std::size_t>(frontHairCount));
    }
    std::span<HairStrand* const> BackHair() const {
        return all().last(static_cast<std::size_t>(backHairCount));
    }

    /// Points the hair away from the dryer, and brings the front strands nearest to it to the top.
    void BlowerMethod(Vec2 dryer);
    /// Lays the strands under `point` along the drag that began at `start`.
    void stroke(Vec2 start, Vec2 point);
    /// Gives the style to the strands under a point of the window.
    void restyle(Vec2 worldPoint, HairStyle style);
    /// Records every strand's rotation for the next stroke.
    void SetPreviousRotation();
    /// Dyes her cropped hair, under the locks, the colour that most of the front strands have.
    void dyeCropLikeTheLocks();

    void flutter();
    /// Lets wet strands swing slowly off the vertical, so that the shower can wet them again.
    void swayIfWet();
    /// Ends the flutter and the sway where they are.
    void holdStill();

private:
    /// The front or the back strands, with what is on record for each.
    struct Set {
        std::span<HairStrand* const> strands;
        std::span<const StrandPose> defaultPose;
        std::span<HairStyle> style;
        std::span<float> previousRotation;
        std::span<float> dragAngle;

        void setStyle(std::size_t index, HairStyle newStyle) const;
    };

    template <class T> using PerStrand = std::array<T, HairSalonViewConfig::kMaxStrands>;

    std::array<Set, 2> sets();
    void SetDefaultHait();

    /// Her own hair, cropped short: the head of hair that shows where the locks are moved aside.
    GlossySprite* crop_;
    CroppedHairCover cover_;
    std::vector<HairStrand*> strands_;
    int frontHairCount = HairSalonViewConfig::totalFrontHair();
    int backHairCount = HairSalonViewConfig::totalBackHair();
    PerStrand<HairStyle> isFrontHairStraight{};
    PerStrand<HairStyle> isBackHairStraight{};
    /// The rotations when the hair was last wetted or stroked. The next stroke works from these.
    PerStrand<float> previousFrontRotation{};
    PerStrand<float> previousBackRotation{};
    /// The direction in which each strand was last stroked.
    PerStrand<float> frontDragAngle{};
    PerStrand<float> backDragAngle{};
};

} // namespace velvetine
