/*
 * Cuts PNG assets down to their ink and packs them onto one texture per sheet. add() hands out a
 * shared picture before anything is decoded, and finish() later fills in that same object.
 * Decoding and assembling run in parallel, each step needing the results of the one before, while
 * the uploads follow one by one on the calling thread, which must have the GL context.
 */
#include "engine/render/Sheet.h"

#include "engine/Services.h"
#include "engine/files/Assets.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace engine {
namespace {

/// Keeps neighbours from bleeding into each other.
constexpr int kGutter = 2;

/// Where a picture's ink lies on a sheet.
struct Placed {
    std::string name;
    // `ink` is measured in the decoded picture and `onSheet` on the sheet; both have the same
    // size.
    PixelRect ink;
    PixelRect onSheet;
};

/// Reads and decodes the pictures again, and lays them out as before.
Image reassembled(PixelSize size, const std::vector<Placed>& pieces) {
    Image sheet(size);
    // The stored places are used instead of a new layout, since the pictures already hold texture
    // coordinates for them. A piece that can no longer be read or decoded leaves its place
    // unfilled.
    for (const Placed& piece : pieces) {
        std::string fault;
        if (const auto image = Image::decodePng(assets().read(piece.name).value_or(""), fault)) {
            sheet.paste(*image, piece.ink, piece.onSheet.x, piece.onSheet.y);
        }
    }
    return sheet;
}

} // namespace

PicturePtr Sheet::add(const std::string& name) {
    // The reference holds until the next cutout is added, as the vector may move its elements. The
    // picture itself is shared, so the caller's pointer stays good.
    Cutout& cutout = cutouts_.emplace_back();
    cutout.png = assets().read(name).value_or("");
    cutout.picture =
        std::make_shared<Picture>(Picture{name, Image::sizeOfPng(cutout.png).toVec2()});
    return cutout.picture;
}

void Sheet::finish(std::vector<Sheet> sheets) {
    std::vector<Cutout*> cutouts;
    for (Sheet& sheet : sheets) {
        for (Cutout& cutout : sheet.cutouts_) {
            cutouts.push_back(&cutout);
        }
    }
    // The largest first, or everybody would end up waiting for it.
    std::ranges::sort(cutouts, std::greater(),
                      [](const Cutout* cutout) { return cutout->png.size(); });
    // Each task touches its own cutout, or below its own sheet, so no locks are needed. The
    // pointers lead into the sheets, which must not gain cutouts meanwhile.
    inParallel(cutouts.size(), [&](std::size_t index) { cutouts[index]->decode(); });
    inParallel(sheets.size(), [&](std::size_t index) { sheets[index].assemble(); });
    for (Sheet& sheet : sheets) {
        sheet.upload();
    }
}

void Sheet::Cutout::decode() {
    // On failure the image and the ink stay empty, and `fault` is kept for upload() to report from
    // the calling thread.
    if (auto decoded = Image::decodePng(png, fault)) {
        image = std::move(*decoded);
        ink = image.inkBounds();
    }
}

PixelSize Sheet::arrange() {
    PixelSize needed;
    int x = 0;
    int y = 0;
    for (Cutout& cutout : cutouts_) {
        const PixelSize size = cutout.ink.size;
        // Widths of 1000, 1000 and 500 put the first two at x 0 and 1002. The third would end at
        // 2004 + 500 = 2504, beyond 2048, so it opens a row two pixels below the lowest edge so
        // far. The test for x > 0 keeps a picture that is too wide from leaving an empty row
        // before it.
        if (x > 0 && x + size.width > kMaxSide) {
            x = 0;
            y = needed.height + kGutter;
        }
        cutout.onSheet = {x, y, size};
        needed = {std::max(needed.width, x + size.width), std::max(needed.height, y + size.height)};
        x += size.width + kGutter;
    }
    return needed;
}

void Sheet::assemble() {
    const PixelSize size = arrange();
    // A lone picture lies at the origin, so cropping it gives the same sheet without a second
    // image.
    if (cutouts_.size() == 1) {
        image_ = std::move(cutouts_[0].image);
        image_.crop(cutouts_[0].ink);
        return;
    }
    image_ = Image(size);
    for (Cutout& cutout : cutouts_) {
        image_.paste(cutout.image, cutout.ink, cutout.onSheet.x, cutout.onSheet.y);
        // Freed at once, so that the decoded pictures do not all stay in memory beside the sheet.
        cutout.image = {};
    }
}

void Sheet::upload() {
    // A new GL context gets the pixels from the assets again, so that no copy is kept.
    std::vector<Placed> pieces;
    for (const Cutout& cutout : cutouts_) {
        if (cutout.fault.empty()) {
            pieces.push_back({cutout.picture->name, cutout.ink, cutout.onSheet});
        }
    }
    // Taken before the image is moved out below. The function that restores the pixels owns its
    // size and pieces, because it outlives this sheet.
    const PixelSize size = image_.size();
    const Picture whole =
        Picture::fromImage({}, std::exchange(image_, {}), [size, pieces = std::move(pieces)] {
            return reassembled(size, pieces);
        });
    for (const Cutout& cutout : cutouts_) {
        Picture& picture = *cutout.picture;
        if (!cutout.fault.empty()) {
            assets().reportFault(picture.name, cutout.fault);
        }
        const Picture inked = whole.region(cutout.onSheet);
        // The ink's y counts down from the top, while the picture's counts up from the bottom: in
        // a picture 100 high, ink at y 10 with height 30 ends at 40, so its lower edge is at 60.
        const auto inkBottom = static_cast<float>(cutout.ink.y + cutout.ink.size.height);
        picture.texture = inked.texture;
        picture.ink = {{static_cast<float>(cutout.ink.x), picture.size.y - inkBottom}, inked.size};
        picture.uv = inked.uv;
        picture.opaque = inked.opaque;
    }
}

} // namespace engine
