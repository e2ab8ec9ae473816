#pragma once

#include <optional>
#include <string_view>

namespace velvetine {

/// Below this share of the screen's height the girl and the tool panels would be too flat to play
/// with. The tallest usual banner, 250 units on a phone 480 units high, leaves about half.
inline constexpr int kFewestBannerPercent = 50;

/// The percentage that a host's banner text gives: plain decimal digits, from
/// kFewestBannerPercent to 100. No blank, sign or other character is allowed.
std::optional<int> bannerPercentOf(std::string_view text);

} // namespace velvetine
