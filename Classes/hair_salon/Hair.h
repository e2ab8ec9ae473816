#pragma once

#include "hair_salon/HairStrand.h"

#include <span>
#include <vector>

namespace velvetine {

/// The girl's strands, added to the salon's layer in the default hairstyle.
class Hair {
public:
    explicit Hair(Node& salon);

    /// The front strands, then the back ones.
    std::span<HairStrand* const> all() const { return strands_; }
    std::span<HairStrand* const> FrontHair() const { return all().first(frontHairCount); }
    std::span<HairStrand* const> BackHair() const { return all().subspan(frontHairCount); }

    /// Points the hair away from the dryer, and brings the front strands nearest to it to the top.
    void BlowerMethod(Vec2 dryer);
    /// Lays the strands under `point` along the drag that began at `start`.
    void CombMethod(Vec2 start, Vec2 point);
    /// Records every strand's rotation for the next stroke.
    void SetPreviousRotation();

    void flutter();
    /// Lets wet strands swing slowly off the vertical, so that the shower can wet them again.
    void swayIfWet();
    /// Ends the flutter and the sway where they are.
    void holdStill();

private:
    void SetDefaultHait();

    std::vector<HairStrand*> strands_;
    std::size_t frontHairCount = 0;
};

} // namespace velvetine
