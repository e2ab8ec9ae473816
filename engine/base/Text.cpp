/*
 * Formats, lowers and parses short texts without regard to the locale in the letter and number
 * handling.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace engine {

std::string formatted(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // This first pass only measures. It uses up the argument list, which is why the list is
    // started again below.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // A formatting error gives a negative length, which becomes an empty text.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string lowerCased(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return result;
}

std::optional<PixelSize> parsePixelSize(std::string_view text) {
    const auto readSide = [](std::string_view digits, int& side) {
        const char* end = digits.data() + digits.size();
        // The whole side must be digits, so "12a" fails. An empty or overflowing number leaves the
        // side at its initial 0, which the range then rejects.
        return std::from_chars(digits.data(), end, side).ptr == end && side >= 16 && side <= 8192;
    };
    const std::size_t cross = text.find('x');
    PixelSize size;
    if (cross == std::string_view::npos || !readSide(text.substr(0, cross), size.width) ||
        !readSide(text.substr(cross + 1), size.height)) {
        return std::nullopt;
    }
    return size;
}

} // namespace engine
