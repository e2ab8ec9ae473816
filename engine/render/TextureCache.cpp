#include "engine/render/TextureCache.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/files/Assets.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

/// A texture size that every device supports.
constexpr int kMaxTextureSide = 2048;
/// Keeps neighbours on a sheet from bleeding into each other.
constexpr int kGutter = 2;

/// One picture on its way onto a sheet.
struct Cutout {
    std::string name;
    Image image;
    PixelRect ink;
    PixelRect onSheet;
};

Cutout cutOut(const std::string& name) {
    Cutout cutout{name, {}, {}, {}};
    if (const auto bytes = assets().read(name)) {
        std::string fault;
        if (auto image = Image::decodePng(*bytes, fault)) {
            cutout.image = std::move(*image);
            cutout.ink = cutout.image.inkBounds();
        } else {
            assets().reportFault(name, fault);
        }
    }
    return cutout;
}

/// Lays the cutouts out in rows, and gives the size of the sheet that they need.
PixelSize arrange(std::vector<Cutout>& cutouts) {
    PixelSize sheet;
    int x = 0;
    int y = 0;
    for (Cutout& cutout : cutouts) {
        const PixelSize size = cutout.ink.size;
        if (x > 0 && x + size.width > kMaxTextureSide) {
            x = 0;
            y = sheet.height + kGutter;
        }
        cutout.onSheet = {x, y, size};
        sheet = {std::max(sheet.width, x + size.width), std::max(sheet.height, y + size.height)};
        x += size.width + kGutter;
    }
    return sheet;
}

} // namespace

PicturePtr TextureCache::load(std::string_view name) {
    if (const auto found = pictures_.find(name); found != pictures_.end()) {
        return found->second;
    }
    loadTogether({std::string(name)});
    return pictures_.find(name)->second;
}

void TextureCache::loadTogether(const std::vector<std::string>& names) {
    const auto first = names.empty() ? pictures_.end() : pictures_.find(names.front());
    const auto sharesFirstTexture = [&](const std::string& name) {
        const auto found = pictures_.find(name);
        return found != pictures_.end() && found->second->texture == first->second->texture;
    };
    if (std::ranges::all_of(names, sharesFirstTexture)) {
        return;
    }

    std::vector<Cutout> cutouts;
    std::ranges::transform(names, std::back_inserter(cutouts), cutOut);
    Image sheet(arrange(cutouts));
    for (const Cutout& cutout : cutouts) {
        sheet.paste(cutout.image, cutout.ink, cutout.onSheet.x, cutout.onSheet.y);
    }
    const Picture whole = Picture::fromImage({}, sheet);

    for (const Cutout& cutout : cutouts) {
        Picture picture = whole.region(cutout.onSheet);
        picture.name = cutout.name;
        picture.size = cutout.image.size().toVec2();
        picture.ink.origin = {static_cast<float>(cutout.ink.x),
                              picture.size.y -
                                  static_cast<float>(cutout.ink.y + cutout.ink.size.height)};
        pictures_[cutout.name] = std::make_shared<Picture>(std::move(picture));
    }
}

PicturePtr TextureCache::loadFile(const std::filesystem::path& path) {
    std::string fault;
    const auto bytes = readPictureFile(path, fault);
    auto image = bytes ? Image::decodePng(*bytes, fault) : std::nullopt;
    if (!image) {
        logWarning("cannot show " + path.string() + ": " + fault);
        return nullptr;
    }

    const PixelSize size = image->size();
    if (std::max(size.width, size.height) > kMaxTextureSide) {
        image = image->shrunkToFit(kMaxTextureSide);
    }
    Picture picture = Picture::fromImage(path.filename().string(), *image);
    picture.size = picture.ink.size = size.toVec2();
    return std::make_shared<Picture>(std::move(picture));
}

void TextureCache::releaseUnused() {
    std::set<const Texture*> inUse;
    for (const auto& [name, picture] : pictures_) {
        if (picture.use_count() > 1) {
            inUse.insert(picture->texture.get());
        }
    }
    std::erase_if(pictures_,
                  [&](const auto& entry) { return !inUse.contains(entry.second->texture.get()); });
}

} // namespace engine
