/*
 * Turns the bytes of a picture file into an upright image of bounded size. The first bytes, not
 * the file's name, choose the decoder. A JPEG is shrunk while it is decoded and then turned as its
 * EXIF data says; both kinds go through a last shrink. The stages share one string for the reason
 * of a failure, which is wrapped into a sentence for the player at the end.
 */
#include "desktop/PhotoFile.h"

#include <libexif/exif-data.h>
#include <memory>
#include <turbojpeg.h>

namespace velvetine {

using namespace engine;

namespace {

constexpr int kMaxSide = 2048;
constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";
constexpr std::string_view kJpegScan = "\xff\xda";
constexpr std::string_view kJpegEnd = "\xff\xd9";

const unsigned char* unsignedBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

/// How the camera was held: the EXIF orientation, from 1 (upright) to 8.
int orientationOf(std::string_view jpeg) {
    const std::unique_ptr<ExifData, void (*)(ExifData*)> exif(
        exif_data_new_from_data(unsignedBytes(jpeg), static_cast<unsigned>(jpeg.size())),
        exif_data_unref);
    const ExifEntry* entry =
        exif ? exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION) : nullptr;
    // The data is read below as a 16-bit number, so its format and length must fit; a picture
    // without such an entry counts as upright.
    if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->size < sizeof(ExifShort)) {
        return 1;
    }
    return exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
}

// Mirrors the stored picture and, for 5 to 8, also swaps its axes. With orientation 6 a stored 4
// by 3 picture becomes 3 by 4, and its lower left pixel (0, 2) lands at (0, 0). A value outside 1
// to 8 gives a plain copy.
Image turnedUpright(const Image& stored, int orientation) {
    const bool transposed = orientation >= 5 && orientation <= 8;
    const bool mirrorX =
        orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
    const bool mirrorY =
        orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
    const auto [width, height] = stored.size();
    Image upright(transposed ? PixelSize{height, width} : stored.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            (transposed ? upright.at(y, x) : upright.at(x, y)) =
                stored.at(mirrorX ? width - 1 - x : x, mirrorY ? height - 1 - y : y);
        }
    }
    return upright;
}

std::optional<Image> decodeJpeg(std::string_view bytes, std::string& fault) {
    const std::unique_ptr<void, int (*)(void*)> decoder(tjInitDecompress(), tjDestroy);
    PixelSize size;
    int subsampling = 0;
    int colorSpace = 0;
    // Cameras leave stray bytes of which the decoder only warns; so it does of a missing end.
    const std::size_t end = bytes.rfind(kJpegEnd);
    // An end mark before the last scan, such as that of an embedded thumbnail, does not count.
    // Without any scan, rfind gives npos, the largest value, and the test is false.
    const bool whole = end != std::string_view::npos && end > bytes.rfind(kJpegScan);
    const auto failed = [&](int result) {
        return result != 0 && (!whole || tjGetErrorCode(decoder.get()) == TJERR_FATAL);
    };
    fault = "it is a damaged or unusual JPEG picture";
    if (failed(tjDecompressHeader3(decoder.get(), unsignedBytes(bytes), bytes.size(), &size.width,
                                   &size.height, &subsampling, &colorSpace)) ||
        size.width <= 0 || size.height <= 0) {
        return std::nullopt;
    }
    // Judged by the header alone, before memory for the pixels is taken.
    if (Image::isTooLarge(size.width, size.height, fault)) {
        return std::nullopt;
    }
    // The decoder can halve a picture up to three times, which saves most of the work.
    for (int halvings = 0; halvings < 3 && std::max(size.width, size.height) > kMaxSide;
         ++halvings) {
        // Rounds up as the decoder's own scales do: 5001 gives 2501, then 1251. With a side
        // rounded down, the decoder would pick a smaller scale and not fill the buffer.
        size = {(size.width + 1) / 2, (size.height + 1) / 2};
    }
    Image image(size);
    if (failed(tjDecompress2(decoder.get(), unsignedBytes(bytes), bytes.size(),
                             reinterpret_cast<unsigned char*>(image.data()), size.width, 0,
                             size.height, TJPF_RGBA, TJFLAG_LIMITSCANS))) {
        return std::nullopt;
    }
    return turnedUpright(image, orientationOf(bytes));
}

} // namespace

std::optional<Image> loadPhoto(const std::filesystem::path& path, std::string& complaint) {
    std::string fault;
    std::optional<Image> image;
    if (const auto bytes = readPictureFile(path, fault)) {
        fault = "it is not a PNG or JPEG picture";
        if (bytes->starts_with(kJpegSignature)) {
            image = decodeJpeg(*bytes, fault);
        } else if (bytes->starts_with(kPngSignature)) {
            image = Image::decodePng(*bytes, fault);
        }
    }
    if (!image) {
        complaint = "Cannot use " + path.filename().string() + ": " + fault + ".";
        return std::nullopt;
    }
    // Three halvings may not be enough, since a side of 20000 would still be 2500, and a PNG has
    // not been shrunk at all.
    return image->shrunkToFit(kMaxSide);
}

} // namespace velvetine
