#include "hair_salon/Hair.h"

#include "hair_salon/HairSalonViewConfig.h"
#include "hair_salon/SalonDepth.h"

#include <algorithm>

namespace velvetine {
namespace {

/// One puff from here stacks the front strands so that the higher ones lie over the lower.
constexpr Vec2 kAboveHerHead = layout(283, 1003);

/// A layout may hold more strands than the hairstyle has rows, and a faulty one fewer.
void dress(std::span<HairStrand* const> strands, std::span<const StrandPose> poses) {
    for (std::size_t i = 0; i < std::min(strands.size(), poses.size()); ++i) {
        strands[i]->setRotation(poses[i].rotation);
        strands[i]->setLength(poses[i].length * POSY);
        strands[i]->setStyle(poses[i].style);
    }
}

} // namespace

Hair::Hair(Node& salon) {
    const auto grow = [&](HairStrand::Side side, Vec2 root, int z) {
        strands_.push_back(salon.add(std::make_shared<HairStrand>(side, root), z));
    };
    for (int i = 0; i < HairSalonViewConfig::totalFrontHair(); ++i) {
        grow(HairStrand::Side::Front, HairSalonViewConfig::PositionOfFrontHair(i),
             SalonDepth::kFrontHair);
    }
    frontHairCount = strands_.size();
    for (int i = 0; i < HairSalonViewConfig::totalBackHair(); ++i) {
        grow(HairStrand::Side::Back, HairSalonViewConfig::PositionOfBackHair(i),
             SalonDepth::kBackHair);
    }

    BlowerMethod(kAboveHerHead);
    SetDefaultHait();
}

void Hair::SetDefaultHait() {
    dress(FrontHair(), kDefaultFrontHair);
    dress(BackHair(), kDefaultBackHair);
    SetPreviousRotation();
}

void Hair::BlowerMethod(Vec2 dryer) {
    for (HairStrand* strand : strands_) {
        if (strand->isPresent()) {
            strand->pointAwayFrom(dryer);
        }
        const float depth = SalonDepth::kNearestHair - distance(strand->position(), dryer);
        if (strand->isFront() && depth >= 1) {
            strand->setZ(static_cast<int>(depth));
        }
    }
}

void Hair::CombMethod(Vec2 start, Vec2 point) {
    const Vec2 drag = point - start;
    const float direction = std::atan2(drag.x, drag.y) * kDegreesPerRadian;
    for (HairStrand* strand : strands_) {
        if (strand->isPresent() && strand->isHitBy(point)) {
            strand->setRotation(strand->rotation() + direction - strand->settledRotation());
            SetPreviousRotation();
        }
    }
}

void Hair::SetPreviousRotation() {
    std::ranges::for_each(strands_, &HairStrand::settle);
}

void Hair::flutter() {
    for (HairStrand* strand : strands_) {
        if (!strand->isStubble()) {
            strand->flutter();
        }
    }
}

void Hair::swayIfWet() {
    for (HairStrand* strand : strands_) {
        if (strand->rotation() == HairStrand::kHangingDown) {
            strand->run(rotateTo(5.0f, strand->isFront() ? 181 : 179));
        }
    }
}

void Hair::holdStill() {
    std::ranges::for_each(strands_, &HairStrand::stopAllActions);
}

} // namespace velvetine
