/*
 * Turns PNG bytes into pixels in memory and back, and edits the pixels in between. Decoding looks
 * at the size in the header before it allocates the pixels, then multiplies the colours by their
 * alpha; encoding divides the alpha out again in a scratch row, so that the image itself stays as
 * it was. Cropping, pasting, flipping and averaging work on the multiplied pixels through the
 * row-by-row index of at(), whose stride is the current width.
 */
#include "engine/render/Image.h"

#include "engine/base/Text.h"
#include "engine/files/Files.h"

#include <algorithm>
#include <cstring>
#include <png.h>
#include <zlib.h>

namespace engine {
namespace {

constexpr std::int64_t kMaxPixels = 64'000'000;

// Rounds to the nearest value: a channel of 200 at alpha 128 gives (25600 + 127) / 255 = 100.
std::uint8_t multiplied(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// Undoes multiplied() as nearly as eight bits allow: 100 at alpha 128 gives (25500 + 64) / 128 =
// 199, where 200 went in. A colour brighter than its alpha would pass 255, so it is capped there,
// and alpha 0 has no colour to bring back.
std::uint8_t divided(int channel, int alpha) {
    return static_cast<std::uint8_t>(
        alpha == 0 ? 0 : std::min(255, (channel * 255 + alpha / 2) / alpha));
}

// The block is cut off at the right and bottom edges, and the sum is divided by the pixels really
// met. At least one must lie in the image, or the count would be zero. As the colours are already
// multiplied by alpha, transparent pixels add no colour of their own to the mean.
Pixel averageOf(const Image& image, const PixelRect& block) {
    std::uint64_t r = 0, g = 0, b = 0, a = 0, count = 0;
    for (int y = block.y; y < std::min(block.y + block.size.height, image.size().height); ++y) {
        for (int x = block.x; x < std::min(block.x + block.size.width, image.size().width); ++x) {
            const Pixel& pixel = image.at(x, y);
            r += pixel.r;
            g += pixel.g;
            b += pixel.b;
            a += pixel.a;
            ++count;
        }
    }
    const auto mean = [&](std::uint64_t sum) { return static_cast<std::uint8_t>(sum / count); };
    return {mean(r), mean(g), mean(b), mean(a)};
}

int dividedRoundingUp(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

void appendBytes(png_structp png, png_bytep data, std::size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

/// The library reports a failure by jumping back here, so the caller owns all that needs freeing.
bool writePng(png_structp png, png_infop info, const Image& image, Alpha alpha,
              std::vector<Pixel>& row, std::string& bytes) {
    // The first pass goes on to write; after a jump back the same line is reached again with a
    // value other than 0.
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    // A string needs no flushing, so the flush step does nothing.
    png_set_write_fn(png, &bytes, appendBytes, [](png_structp) {});
    // The quickest settings that still pack a drawing well: a snapshot is saved within a frame.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_set_IHDR(png, info, image.size().width, image.size().height, 8,
                 alpha == Alpha::Keep ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The rows keep four bytes a pixel even for an RGB file; the library leaves out the fourth.
    // The colours go out still multiplied, as they would look over black.
    if (alpha == Alpha::Drop) {
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    for (int y = 0; y < image.size().height; ++y) {
        // Worked on in a copy, since the image is const and must keep its multiplied colours.
        std::copy_n(&image.at(0, y), row.size(), row.begin());
        if (alpha == Alpha::Keep) {
            for (Pixel& p : row) {
                p = {divided(p.r, p.a), divided(p.g, p.a), divided(p.b, p.a), p.a};
            }
        }
        png_write_row(png, reinterpret_cast<png_const_bytep>(row.data()));
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

// indexOf() reads size_.width, so size_ must be set first, which the order of the members ensures.
// The index of the row just past the last is the count of pixels.
Image::Image(PixelSize size) : size_(size), pixels_(indexOf(0, size.height)) {}

bool Image::isTooLarge(std::int64_t width, std::int64_t height, std::string& fault) {
    // 8000 x 8000 is just within the limit. The 64-bit parameters keep the product from
    // overflowing as an int would.
    if (width * height <= kMaxPixels) {
        return false;
    }
    fault =
        "the picture is too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
    return true;
}

std::optional<Image> Image::decodePng(std::string_view bytes, std::string& fault) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) != 0) {
        if (isTooLarge(png.width, png.height, fault)) {
            // The read is given up before png_image_finish_read(), which would otherwise have
            // freed the library's state.
            png_image_free(&png);
            return std::nullopt;
        }
        // Must be read before the format is overwritten with the one wanted. Without alpha every
        // pixel comes out at 255, and multiplying would change nothing.
        const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
        png.format = PNG_FORMAT_RGBA;
        png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB; // Or a 16-bit photo would come out pale.
        Image image({static_cast<int>(png.width), static_cast<int>(png.height)});
        if (png_image_finish_read(&png, nullptr, image.data(), 0, nullptr) != 0) {
            if (hasAlpha) {
                image.premultiply();
            }
            return image;
        }
    }
    // Reached when either the header or the pixels could not be read; the library leaves its
    // reason in the message.
    fault = formatted("it is not a readable picture (%s)", png.message);
    return std::nullopt;
}

PixelSize Image::sizeOfPng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&png, bytes.data(), bytes.size());
    png_image_free(&png);
    return {static_cast<int>(png.width), static_cast<int>(png.height)};
}

std::optional<std::string> Image::encodePng(Alpha alpha) const {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    std::vector<Pixel> row(static_cast<std::size_t>(size_.width));
    // A null `png` gives a null `info` too, so one test covers both. The row and the bytes live
    // here, outside the function that the library jumps back into.
    const bool written = info != nullptr && writePng(png, info, *this, alpha, row, bytes);
    png_destroy_write_struct(&png, &info);
    return written ? std::optional(std::move(bytes)) : std::nullopt;
}

void Image::premultiply() {
    for (Pixel& p : pixels_) {
        // Most pixels are wholly one or the other.
        if (p.a == 0) {
            // The same as multiplying gives, since 127 / 255 is 0, but without the work.
            p = {};
        } else if (p.a != 255) {
            p = {multiplied(p.r, p.a), multiplied(p.g, p.a), multiplied(p.b, p.a), p.a};
        }
    }
}

void Image::flipVertically() {
    // The middle row of an odd height stays: of 5 rows, 0 and 1 change places with 4 and 3.
    for (int y = 0; y < size_.height / 2; ++y) {
        std::swap_ranges(&at(0, y), &at(0, y) + size_.width, &at(0, size_.height - 1 - y));
    }
}

void Image::crop(const PixelRect& block) {
    const auto width = static_cast<std::size_t>(block.size.width);
    for (int row = 0; row < block.size.height; ++row) {
        // Packs the rows towards the front of the same buffer. A row lands at or before where it
        // came from, so no row still to be moved is overwritten, but the two places may overlap,
        // which memcpy would not allow.
        std::memmove(data() + row * width, &at(block.x, block.y + row), width * sizeof(Pixel));
    }
    // Not before the loop, as at() finds the old rows by the old width.
    size_ = block.size;
    pixels_.resize(indexOf(0, size_.height));
}

void Image::paste(const Image& source, const PixelRect& block, int x, int y) {
    for (int row = 0; row < block.size.height; ++row) {
        std::copy_n(&source.at(block.x, block.y + row), block.size.width, &at(x, y + row));
    }
}

Image Image::shrunkToFit(int maxSide) const {
    // A 1000 x 600 image with a limit of 300 gets the factor 4 and becomes 250 x 150. The least
    // factor of 1 is for an empty image, which would otherwise divide by zero below.
    const int factor = std::max(1, dividedRoundingUp(std::max(size_.width, size_.height), maxSide));
    Image result({dividedRoundingUp(size_.width, factor), dividedRoundingUp(size_.height, factor)});
    for (int y = 0; y < result.size_.height; ++y) {
        for (int x = 0; x < result.size_.width; ++x) {
            result.at(x, y) = averageOf(*this, {x * factor, y * factor, {factor, factor}});
        }
    }
    return result;
}

PixelRect Image::inkBounds() const {
    int left = size_.width, right = -1, top = size_.height, bottom = -1;
    for (int y = 0; y < size_.height; ++y) {
        int first = 0;
        while (first < size_.width && at(first, y).a == 0) {
            ++first;
        }
        if (first == size_.width) {
            continue;
        }
        int last = size_.width - 1;
        // Needs no check against the left edge, since the pixel at `first` stops it.
        while (at(last, y).a == 0) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (bottom < 0) {
        return {};
    }
    // `right` and `bottom` are the last inked pixels, so the 2 below is one to step past them and
    // one for the margin. Ink in columns 10 to 20 of a wide image gives left 9 and width 22 - 9 =
    // 13.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left,
            top,
            {std::min(right + 2, size_.width) - left, std::min(bottom + 2, size_.height) - top}};
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](const Pixel& pixel) { return pixel.a == 255; });
}

std::optional<std::string> readPictureFile(const std::filesystem::path& path, std::string& fault) {
    constexpr std::uintmax_t kMaxBytes = kMaxPixels * (sizeof(Pixel) + 1);
    std::error_code error;
    // On an error file_size() gives the greatest value there is, which must not pass for a large
    // file; the reading below then reports the failure.
    if (std::filesystem::file_size(path, error) > kMaxBytes && !error) {
        fault = "the file is too large";
        return std::nullopt;
    }
    // Set ahead of the reading, so it means something only when nothing is returned.
    fault = "the file is missing or unreadable";
    return readFile(path);
}

} // namespace engine
