/*
 * Turns each step of a drag into changes to the strands, the lather and the sprites that follow
 * the finger. apply works out the finger's window point, shows the held tool and passes control to
 * one method per kind of tool. The shower, the oil and the razor share the hit cursor, whose
 * scaled bounding box serves as their area of effect. putToolsAway parks every helper and undoes
 * the cursor's scaling.
 */
#include "hair_salon/Hairdresser.h"

#include "engine/render/TextureCache.h"
#include "hair_salon/HairCutting.h"
#include "hair_salon/SalonDepth.h"
#include "hair_salon/Scattered.h"
#include "toolkit/Factories.h"

#include <algorithm>

namespace velvetine {
namespace {

/// The hand and the towel are held above the finger, which would hide them.
constexpr Vec2 kAboveFinger{0, 40};
constexpr float kRightmostLather = 600 * POSX;

// Both offsets run from the finger. The splash lies lower and further left than the rose, where
// the falling water lands.
constexpr Vec2 kShowerRose = Vec2{-64, 100} * POSY;
constexpr Vec2 kShowerSplash = Vec2{-120, 11} * POSY;
constexpr float kShowerReach = 4;
/// The shower leaves no drops over her eyes.
constexpr Rect faceDropZone{{230, 574}, {308, 80}};

constexpr float kRazorReach = 3;
constexpr float kGrowthPerStep = 0.1f * POSAVG;
constexpr float kSparkleSeconds = 0.15f;

} // namespace

Hairdresser::Hairdresser(Node& salon, Hair& hair, Lather& lather)
    : salon_(salon), hair_(hair), lather_(lather),
      hitCursor(createSprite(&salon, "HV_Black_Dot.png", layout(650, 100), SalonDepth::kHitCursor)),
      shampooHand(createSprite(&salon, "HV_ShampooHand.png", kParked, SalonDepth::kInHand)),
      towelSprite(createSprite(&salon, "HV_Towel_On_Face.png", kParked, SalonDepth::kInHand)),
      showerHead(createSprite(&salon, "HV_Panel_Shower_Use.png", kParked, SalonDepth::kInHand)),
      showerParticle(AddParticle(&salon, "shower_view1_particle.plist", kParked, false, false,
                                 SalonDepth::kWater)),
      dryerParticle(
          AddParticle(&salon, "drier.plist", kParked, false, false, SalonDepth::kAirAndMagic)),
      oilParticle(
          AddParticle(&salon, "magic.plist", kParked, false, false, SalonDepth::kAirAndMagic)),
      heldTool_(salon) {
    // The finger holds the right edge of the picture, so the head reaches out to the left, as the
    // negative offsets of rose and splash expect.
    showerHead->setAnchor({1, 0.3f});
}

void Hairdresser::putToolsAway() {
    for (Node* node : {hitCursor, shampooHand, towelSprite, showerHead, showerParticle,
                       dryerParticle, oilParticle}) {
        node->setPosition(kParked);
    }
    // reachAt leaves the cursor at the scale of its last use, four times this after the shower.
    hitCursor->setScale(POSAVG);
    heldTool_.putAway();
}

void Hairdresser::apply(HairTool tool, const Drag& drag, Color dye) {
    const Vec2 worldPoint = salon_.toWorld(drag.point);
    heldTool_.hold(tool, drag.point, dye);
    // Each tool gets the point in the space that it works in. There is no default case, so a
    // compiler can warn when a new tool is not handled.
    switch (tool) {
    case HairTool::Shampoo: return Shampoo_Method(worldPoint);
    case HairTool::Towel: return Towel_Method(drag);
    case HairTool::Shower: return Shower_Method(drag.point);
    case HairTool::Dryer: return blowDry(drag.point);
    case HairTool::HairOil: return HairOilMethod(drag.point);
    case HairTool::Comb: return CombMethod(drag);
    case HairTool::Scissors: return cutEach(worldPoint, SccisorMethod);
    case HairTool::Trimmer: return cutEach(worldPoint, TrimmerMethod);
    case HairTool::Razor: return shave(worldPoint);
    case HairTool::Straightener: return StraightMethod(worldPoint);
    case HairTool::Curler: return CurlMethod(worldPoint);
    case HairTool::SoftCurler: return SoftCurlMethod(worldPoint);
    case HairTool::Colour: return ColorMethod(worldPoint, dye);
    }
}

// The box is read only after the move and the scaling, because it depends on both. The cursor
// keeps that scale afterwards.
Rect Hairdresser::reachAt(Vec2 point, float scale) {
    aimAt(point);
    hitCursor->setScale(scale * POSAVG);
    return hitCursor->boundingBox();
}

void Hairdresser::Shampoo_Method(Vec2 worldPoint) {
    shampooHand->setPosition(worldPoint + kAboveFinger);
    // Shaved strands count too, so a bald head lathers.
    const auto isUnderHand = [&](const HairStrand* strand) {
        return strand->isHitBy(worldPoint, kAboveFinger.y);
    };
    // One strand under the hand is enough, so a step adds at most one bubble however many strands
    // overlap there.
    if (worldPoint.x < kRightmostLather && std::ranges::any_of(hair_.FrontHair(), isUnderHand)) {
        lather_.addBubble(shampooHand->position());
    }
}

void Hairdresser::Towel_Method(const Drag& drag) {
    towelSprite->setPosition(drag.point + kAboveFinger);
    hair_.stroke(drag.start, drag.point);
    // Uses the towel's box at its new place, so the sprite has to be moved first.
    lather_.RemoveChildBubble(towelSprite->boundingBox());
    lather_.RemoveChildDrop(towelSprite->boundingBox());
}

void Hairdresser::Shower_Method(Vec2 point) {
    showerHead->setPosition(point);
    showerParticle->setPosition(point + kShowerRose);
    const Rect splash = reachAt(point + kShowerSplash, kShowerReach);
    lather_.RemoveChildBubble(splash);
    for (HairStrand* strand : hair_.all()) {
        // Hanging straight down is the mark of wet hair, so a strand already at 180 is skipped and
        // gets no new chance of a drop at every step. Once something turns it, it can be wetted
        // again. The exact comparison works because the same constant is assigned below.
        if (strand->isPresent() && strand->rotation() != HairStrand::kHangingDown &&
            strand->boundingBox().intersects(splash)) {
            strand->setRotation(HairStrand::kHangingDown);
            strand->rinse();
            lather_.splash(*strand);
        }
    }
    // Follows the loop, because splash may just have added drops over her eyes.
    lather_.RemoveChildDrop(faceDropZone);
    hair_.SetPreviousRotation();
}

void Hairdresser::blowDry(Vec2 point) {
    dryerParticle->setPosition(point);
    // The air takes its direction from a strand, so it follows the hair one step behind.
    if (hair_.FrontHair().size() > 1) {
        dryerParticle->setRotation(hair_.FrontHair()[1]->rotation());
    }
    hair_.BlowerMethod(point);
}

void Hairdresser::HairOilMethod(Vec2 point) {
    oilParticle->setPosition(point);
    const Rect reach = reachAt(point, 1);
    for (HairStrand* strand : hair_.all()) {
        // A strand is reached through its picture or through its root. Neither test asks whether
        // it is present, so the oil can bring back shaved and hidden hair.
        if (!strand->isHitBy(point) && !reach.contains(strand->position())) {
            continue;
        }
        strand->oil();
        // Growth stops once the length reaches POSAVG, and the last step may overshoot. In units
        // of POSAVG, stubble goes from 0.04 to 0.14 and so on to 0.94, then ends at 1.04 after ten
        // steps.
        if (strand->length() < POSAVG) {
            // The width jumps to full at once and only the length grows by steps, so stubble
            // counts as present hair from the first step.
            strand->setScale({POSX, strand->length() + kGrowthPerStep});
            strand->growOut();
            strand->setVisible(true);
        }
    }
}

void Hairdresser::CombMethod(const Drag& drag) {
    aimAt(drag.point);
    hair_.stroke(drag.start, drag.point);
}

void Hairdresser::cutEach(Vec2 worldPoint, void (*cut)(HairStrand&, Vec2)) {
    aimAt(worldPoint);
    // Every strand is passed on without a hit test here; the cut function receives the point along
    // with it.
    for (HairStrand* strand : hair_.all()) {
        cut(*strand, worldPoint);
    }
}

void Hairdresser::shave(Vec2 worldPoint) {
    const Rect stubbleReach = reachAt(worldPoint, kRazorReach);
    // The wide box was copied above, so restoring the cursor's scale does not shrink the razor's
    // reach.
    hitCursor->setScale(POSAVG);
    for (HairStrand* strand : hair_.all()) {
        RazorMethod(*strand, worldPoint, stubbleReach);
    }
}

void Hairdresser::restyle(Vec2 worldPoint, HairStyle style) {
    aimAt(worldPoint);
    hair_.restyle(worldPoint, style);
}

void Hairdresser::ColorMethod(Vec2 worldPoint, Color dye) {
    const PicturePtr picture = textures().load(kColourSparkle);
    // Counts steps of spraying, not strands: all sparkles of one step share a number, and a step
    // that hits nothing still uses one up.
    ++puffsSprayed_;
    for (HairStrand* strand : hair_.all()) {
        // Stubble and hidden strands take no dye from the spray.
        if (strand->isPresentAt(worldPoint)) {
            strand->setTint(dye);
            // Each strand hit gets a sparkle of its own, one level above that strand.
            Sprite* colourSparkle = salon_.add(
                std::make_shared<Scattered<GlossySprite>>(picture, puffsSprayed_), strand->z() + 1);
            colourSparkle->setPosition(worldPoint);
            colourSparkle->setScale(POSAVG);
            colourSparkle->setTint(dye);
            colourSparkle->run(RemoveChildSeq(kSparkleSeconds));
        }
    }
    // Runs once after the loop, when every strand has its new tint, and also when none was hit.
    hair_.dyeCropLikeTheLocks();
}

} // namespace velvetine
