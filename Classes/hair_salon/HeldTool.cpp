#include "hair_salon/HeldTool.h"

#include "hair_salon/SalonDepth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velvetine {

using enum HairTool;

namespace {

/// Where a tool bites. Most test the strands at the finger. The comb tests them with the finger's
/// point in the layer as though it were a point of the window, so it bites a little further from
/// the screen's middle than the finger is. The oil pours at the finger, where its magic sparkles.
enum class Bite { AtFinger, AtLayerPoint };

/// How a tool is held: a bottle upright, and the rest with their handle away from her face, so
/// that a child working at her fringe or beside her eyes still sees them.
enum class Held { Upright, FromOutside };

struct View {
    HairTool tool;
    const char* picture;
    /// Its working end, in pixels from the picture's lower left corner.
    Vec2 tip;
    Bite bite;
    Held held = Held::FromOutside;
};

constexpr std::array<View, 10> kViews{{
    {Dryer, "HV_Hand_Dryer.png", {144, 102}, Bite::AtFinger},
    {HairOil, "HV_Hand_Hairoil.png", {61.8f, 46.6f}, Bite::AtFinger, Held::Upright},
    {Comb, "HV_Hand_Comb.png", {138.9f, 37.4f}, Bite::AtLayerPoint},
    {Scissors, "HV_Hand_Scissor.png", {84.1f, 81.9f}, Bite::AtFinger},
    {Trimmer, "HV_Hand_Trimmer.png", {42, 141.7f}, Bite::AtFinger},
    {Razor, "HV_Hand_Razor.png", {49, 124.8f}, Bite::AtFinger},
    {Straightener, "HV_Hand_Straightner.png", {52.7f, 135.9f}, Bite::AtFinger},
    {Curler, "HV_Hand_Curlytool.png", {40.3f, 131.6f}, Bite::AtFinger},
    {SoftCurler, "HV_Hand_SoftCurly.png", {40, 131.9f}, Bite::AtFinger},
    {Colour, "HV_Hand_Color_Bottle_Part1.png", {48, 138.5f}, Bite::AtFinger, Held::Upright},
}};
constexpr const char* kDye = "HV_Hand_Color_Bottle_Part2.png";

/// The dryer blows at the middle of her head.
constexpr Vec2 kHeadMiddle{384, 690};
/// The middle of her face, from which a tool held from outside points its handle away.
constexpr Vec2 kFaceMiddle{384, 600};
/// Nearer than this to the middle, the way to it is too unsteady to follow.
constexpr float kSteadyAim = 40;
/// How far the dryer may tip before its handle would rise.
constexpr float kSteepestAim = 50;

const View* viewOf(HairTool tool) {
    const auto found = std::ranges::find(kViews, tool, &View::tool);
    return found == kViews.end() ? nullptr : &*found;
}

} // namespace

std::vector<std::string> HeldTool::pictures() {
    std::vector<std::string> names{kDye};
    for (const View& view : kViews) {
        names.emplace_back(view.picture);
    }
    return names;
}

HeldTool::HeldTool(Node& salon)
    : salon_(salon), tool_(salon.add(Sprite::create(kViews.front().picture), SalonDepth::kInHand)),
      dye_(tool_->add(Sprite::create(kDye))) {
    tool_->setPosition(kParked);
    tool_->setScale(layout(1, 1));
    dye_->setAnchor({0, 0});
}

void HeldTool::hold(HairTool tool, Vec2 point, Color dye) {
    const View* view = viewOf(tool);
    if (view == nullptr) {
        return;
    }
    tool_->setPicture(view->picture);
    tool_->setAnchor(view->tip / tool_->size());
    tool_->setFlippedX(false);
    tool_->setRotation(0);
    tool_->setPosition(view->bite == Bite::AtFinger ? point : salon_.toLocal(point));
    dye_->setVisible(tool == Colour);
    dye_->setTint(dye);
    if (tool == Dryer) {
        aimDryer(point);
    } else if (view->held == Held::FromOutside) {
        holdFromOutside(view->tip);
    }
}

void HeldTool::holdFromOutside(Vec2 tip) {
    const Vec2 outwards = tool_->position() - kFaceMiddle;
    const Vec2 handle = tool_->size() / 2 - tip;
    if (std::abs(handle.x) >= std::abs(handle.y)) {
        // A tool held across, as the comb and the scissors are, stays level, its handle on the
        // side of her face that it works on: turned, its blades or teeth pointed into her face.
        if (handle.x * outwards.x < 0) {
            tool_->setFlippedX(true);
            tool_->setAnchor({1 - tool_->anchor().x, tool_->anchor().y});
        }
        return;
    }
    if (std::hypot(outwards.x, outwards.y) < kSteadyAim) {
        return;
    }
    // Rotations run clockwise: the handle, from the tip to the middle of the picture, is turned
    // until it runs the way out from her face.
    const float degrees =
        (std::atan2(handle.y, handle.x) - std::atan2(outwards.y, outwards.x)) * kDegreesPerRadian;
    tool_->setRotation(degrees);
}

void HeldTool::aimDryer(Vec2 point) {
    const Vec2 way = kHeadMiddle - point;
    if (std::hypot(way.x, way.y) < kSteadyAim) {
        return;
    }
    // Rotations run clockwise. Facing left, the picture is mirrored and so is its tip.
    const bool facesLeft = way.x < 0;
    const float bearing = std::atan2(way.y, facesLeft ? -way.x : way.x) * kDegreesPerRadian;
    const float tilt = std::clamp(bearing, -kSteepestAim, kSteepestAim);
    tool_->setFlippedX(facesLeft);
    tool_->setRotation(facesLeft ? tilt : -tilt);
    if (facesLeft) {
        tool_->setAnchor({1 - tool_->anchor().x, tool_->anchor().y});
    }
}

void HeldTool::putAway() {
    tool_->setPosition(kParked);
}

} // namespace velvetine
