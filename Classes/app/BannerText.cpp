/*
 * Turns a banner's text into a percentage, or into nothing when the text is not a plain number
 * within range.
 */
#include "app/BannerText.h"

#include <algorithm>

namespace velvetine {

std::optional<int> bannerPercentOf(std::string_view text) {
    constexpr std::size_t kMostDigits = 3; // Also keeps a long text from overflowing.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty() || !std::ranges::all_of(text, isDigit)) {
        return std::nullopt;
    }
    // Leading zeros do not count as digits: "0075" gives 75. For "000" the search finds no other
    // digit, so min clears the whole text.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    if (text.size() > kMostDigits) {
        return std::nullopt;
    }
    int value = 0;
    for (const char digit : text) {
        value = value * 10 + (digit - '0');
    }
    if (value < kFewestBannerPercent || value > 100) {
        return std::nullopt;
    }
    return value;
}

} // namespace velvetine
