#pragma once

#include "app/Prelude.h"

#include <string_view>

namespace velvetine {

/// Where the salon girl's face parts and the roots of her hair go, from "HairSalonConfig.plist".
/// Points are in the salon's layer. Whatever the file does not give lies at the origin.
class HairSalonViewConfig {
public:
    static constexpr int kMaxStrands = 300;

    HairSalonViewConfig() = delete;

    /// Reads the file. A fault in it is reported by name, and the salon makes do with the rest.
    static void Initialize();

    static Vec2 PositionOfObject(std::string_view key);
    static Vec2 PositionOfFrontHair(int index);
    static Vec2 PositionOfBackHair(int index);

    /// From 0 to kMaxStrands.
    static int totalFrontHair();
    static int totalBackHair();
};

} // namespace velvetine
