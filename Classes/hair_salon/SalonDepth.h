#pragma once

/// The drawing order within the salon's layer.
namespace velvetine::SalonDepth {
inline constexpr int kHitCursor = -1000;
inline constexpr int kBackground = 0;
inline constexpr int kBackHair = 0;
inline constexpr int kFace = 1;
inline constexpr int kFrontHair = 2;
inline constexpr int kBursts = 500;
inline constexpr int kButtons = 1000;
/// A front strand lies at this depth less its distance from the dryer.
inline constexpr int kNearestHair = 1800;
inline constexpr int kCrown = kNearestHair + 1;
inline constexpr int kDrops = 6002;
inline constexpr int kBubbles = 6003;
inline constexpr int kPanel = 6009;
inline constexpr int kPanelTools = 6010;
inline constexpr int kAirAndMagic = 6010;
inline constexpr int kArrows = 6011;
inline constexpr int kHintTaps = 6011;
inline constexpr int kWater = 6012;
inline constexpr int kInHand = 6013;
inline constexpr int kRaisedButtons = 10000;
} // namespace velvetine::SalonDepth
