#pragma once

#include "app/Prelude.h"

#include <array>

namespace velvetine {

enum class FacePart { EyeWhite, LeftEyeball, RightEyeball, Body, Eyebrow, Lips, Eyelash, Eyelid };

struct FacePartRow {
    const char* layoutKey;
    const char* picture;
};

/// The salon girl at rest, back to front, in the order of FacePart.
inline constexpr std::array<FacePartRow, 8> kFaceParts{{
    {"Character_EyeWhitePart1", "HV_Whitepart.png"},
    {"Character_EyeLance1", "HV_Eyeball_L.png"},
    {"Character_EyeLance2", "HV_Eyeball_R.png"},
    {"Character_Body", "HV_Body.png"},
    {"Character_EyeBrow1", "HV_Normal_Eye_Brow.png"},
    {"Character_Lips", "HV_lips_Normal.png"},
    {"Character_EyeLash1", "HV_EyeLash.png"},
    {"Character_EyeAnimation1", "HV_Character_openEye.png"},
}};

/// Her eyes in the salon's layer, as wide as their outer corners and down to where they reach when
/// she blinks, and above them the narrower top of her lids and her brows, up to the brows' tops at
/// rest. No lock is ever drawn over either.
inline constexpr Rect kHerEyes{layout(236, 574), layout(296, 76)};
inline constexpr Rect kHerBrows{layout(254, 650), layout(260, 45)};
/// Where her hair parts, a little to her left, in the salon's layer.
inline constexpr float kHerParting = 421 * POSX;

} // namespace velvetine
