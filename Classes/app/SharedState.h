#pragma once

// What outlives a screen. None of it is stored: every launch starts afresh.

#include <atomic>

namespace velvetine {

/// What the girl wears. An item number is 0 for nothing, or k for the k-th item of its category.
/// A hue is 0 for untinted, or an angle in radians.
struct LookState {
    int EyeBallFlag = 0;
    int EyeBrowFlag = 0;
    int EyeShadowFlag = 0;
    int EyeLashFlag = 0;
    int LipFlag = 0;
    int BlushFlag = 0;
    int HairFlag = 0;
    int EaringFlag = 0;
    int CoatFlag = 0;
    int ShoesFlag = 0;
    int NecklessFlag = 0;
    int ButtomFlag = 0;
    int TopFlag = 0;
    int DressFlag = 0;
    int BracletFlag = 0;
    int HeadObjFlag = 0;
    int eyeLinerFlag = 0;
    int wingsFlag = 0;
    int ShokesFlag = 0;
    int muflerFlag = 0;
    int GlowsLagFlag = 0;
    int HandObjFlag = 0; ///< The hand bag.
    int TiaraFlag = 0;
    int HatFlag = 0;
    int DrawMAskFlag = 0;
    int TiaraOtherFlag = 0;

    float HairFlagcolor = 0;
    float DressFlagcolor = 0;
    float EaringFlagColor = 0;
    float NecklessFlagColor = 0;
    float hatFlagColor = 0;
    float TiaraFlagColor = 0;
    float DrawmaskGlagColor = 0;
    float bracelateColorFlag = 0;
    float ShoesColorFlag = 0;
    float LagShokesColorFlag = 0;
    float MuflurColorFlag = 0;
    float CoatColorFlag = 0;
    float GlovesColorFlag = 0;
    float PantColorFlag = 0;
    float TopColorFlag = 0;
    float HandObjColorFlag = 0;

    bool operator==(const LookState&) const = default;
};

/// The makeup and the dress-up fill it; the title, the hair salon and the spa clear it.
inline LookState look;

// The title's two toggles, 1 for on. Sounds always play, and are muted by their volume.
inline int music = 1;
inline int effects = 1;

/// The percentage of the screen's height that the host's banner leaves to the game.
inline float ScalePixels = 100;

/// The title ignores touches while this is set, for a moment after a share.
inline bool isShare = false;

/// The tall-screen layout, which the launch selects on every device.
inline bool isIphone5 = false;
/// An 800 x 1216 frame, on which some buttons take other scales.
inline bool IsAsus = false;
/// The tall layout's vertical offset. Each screen that uses it sets it first.
inline int I5_Height = 0;

/// Whether the launch has stored its keys, after which a host's callback may write over them at
/// once. Any thread may read it.
inline std::atomic<bool> launchedKeys = false;

/// Puts all of the above back as they are when the game has just been loaded.
void resetSharedState();

} // namespace velvetine
