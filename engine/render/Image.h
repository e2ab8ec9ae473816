#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

enum class Alpha { Drop, Keep };

/// Pixels in memory, top row first, with their colours multiplied by their alpha.
class Image {
public:
    /// Whether a picture is too large to decode, so that a bad header cannot exhaust the memory.
    /// If it is, `fault` says so.
    static bool isTooLarge(std::int64_t width, std::int64_t height, std::string& fault);

    Image() = default;
    /// A transparent image.
    explicit Image(PixelSize size);

    /// Gives nothing, and says why in `fault`, unless the bytes are a whole PNG of a sane size.
    static std::optional<Image> decodePng(std::string_view bytes, std::string& fault);
    /// The size that the header gives, or 0 x 0 if there is no header.
    static PixelSize sizeOfPng(std::string_view bytes);
    /// The PNG has straight alpha, as PNGs do, or none. Gives nothing if memory runs out.
    std::optional<std::string> encodePng(Alpha alpha) const;

    PixelSize size() const { return size_; }
    Pixel& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

    /// To be called after filling the image with straight-alpha pixels.
    void premultiply();
    void flipVertically();
    /// Keeps only that block.
    void crop(const PixelRect& block);
    /// Copies a block of `source` so that its top left corner lands on (x, y).
    void paste(const Image& source, const PixelRect& block, int x, int y);

    /// The image averaged down by the least whole factor that brings both sides within `maxSide`.
    Image shrunkToFit(int maxSide) const;
    /// The smallest block that holds all that is not transparent, and a pixel round it.
    PixelRect inkBounds() const;
    bool isOpaque() const;

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width) +
               static_cast<std::size_t>(x);
    }

    PixelSize size_;
    std::vector<Pixel> pixels_;
};

/// The bytes of a picture file from outside the game. Gives nothing, and says why in `fault`, if
/// the file cannot be read or is larger than any picture that would be decoded.
std::optional<std::string> readPictureFile(const std::filesystem::path& path, std::string& fault);

} // namespace engine
