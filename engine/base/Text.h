#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The text that printf would print.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

/// The text with A to Z turned into a to z.
std::string lowerCased(std::string_view text);

/// Reads a size like "768x1280". Gives nothing unless each side is from 16 to 8192.
std::optional<PixelSize> parsePixelSize(std::string_view text);

} // namespace engine
