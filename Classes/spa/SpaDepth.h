#pragma once

/// The z orders of the spa layer's children, back to front.
namespace velvetine::spa_depth {

// Behind the background: only their boxes matter.
inline constexpr int kHitAreas = -500;
inline constexpr int kProbes = -100;

inline constexpr int kSpentWater = -30;
inline constexpr int kBackground = 0;
inline constexpr int kCharacter = 10;
inline constexpr int kMasks = 12;
inline constexpr int kSnapshot = 15;
inline constexpr int kDropsAndHairTowel = 16;
inline constexpr int kPatchOnFace = 20;
inline constexpr int kOpenEyes = 24;
inline constexpr int kClosedEyes = 25;
inline constexpr int kStripOnFace = 25;
inline constexpr int kPanel = 25;
inline constexpr int kRings = 26;
inline constexpr int kHintHand = 27;
inline constexpr int kSparkles = 27;
inline constexpr int kCucumberOnFace = 27;
inline constexpr int kToolUnderWater = 28;
inline constexpr int kWater = 29;
inline constexpr int kTool = 30;
inline constexpr int kButtons = 50;
inline constexpr int kBursts = 100;
inline constexpr int kSteam = 500;

} // namespace velvetine::spa_depth
