#pragma once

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

} // namespace velvetine
