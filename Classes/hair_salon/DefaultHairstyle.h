#pragma once

#include <array>

namespace velvetine {

/// An untouched strand looks like a straight one, but does not flutter in the dryer's wind.
enum class HairStyle { Untouched, Straight, Curl, SoftCurl };

struct StrandPose {
    float rotation; ///< Degrees clockwise from straight up.
    float length;   ///< A share of the picture's height.
    HairStyle style;
};

inline constexpr int kDefaultFrontStrands = 139;
inline constexpr int kDefaultBackStrands = 85;

/// The hair that the girl arrives with, one row a strand of the layout file.
extern const std::array<StrandPose, kDefaultFrontStrands> kDefaultFrontHair;
extern const std::array<StrandPose, kDefaultBackStrands> kDefaultBackHair;

} // namespace velvetine
