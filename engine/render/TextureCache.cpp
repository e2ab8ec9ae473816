/*
 * Keeps pictures by name and fills in their pixels late. A name that is not held yet goes through
 * loadTogether(), which puts it on a new sheet and stores its picture at once; finishLoading()
 * later hands over all the waiting sheets together. loadFile() bypasses the map.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <set>
#include <utility>

namespace engine {

PicturePtr TextureCache::load(std::string_view name) {
    if (const auto found = pictures_.find(name); found != pictures_.end()) {
        return found->second;
    }
    loadTogether({std::string(name)});
    return pictures_.find(name)->second;
}

void TextureCache::loadTogether(const std::vector<std::string>& names) {
    const auto textureOf = [&](const std::string& name) {
        const auto found = pictures_.find(name);
        return found == pictures_.end() ? nullptr : found->second->texture.get();
    };
    const auto isWithTheFirst = [&](const std::string& name) {
        return textureOf(name) != nullptr && textureOf(name) == textureOf(names.front());
    };
    // Also true for an empty list, in which case names.front() is never reached. If only some
    // names are held, or they lie on different textures, all of them go onto a new sheet and new
    // pictures replace those in the map.
    if (std::ranges::all_of(names, isWithTheFirst)) {
        return;
    }
    Sheet& sheet = loading_.emplace_back();
    for (const std::string& name : names) {
        pictures_[name] = sheet.add(name);
    }
}

void TextureCache::finishLoading() {
    if (!loading_.empty()) {
        Sheet::finish(std::exchange(loading_, {}));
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
    if (std::max(size.width, size.height) > Sheet::kMaxSide) {
        image = image->shrunkToFit(Sheet::kMaxSide);
    }
    Picture picture = Picture::fromImage(path.filename().string(), std::move(*image));
    // A shrunk image keeps the size of the original file, so a sprite made from it is as large as
    // before.
    picture.size = picture.ink.size = size.toVec2();
    return std::make_shared<Picture>(std::move(picture));
}

void TextureCache::releaseUnused() {
    finishLoading();
    std::set<const Texture*> inUse;
    for (const auto& [name, picture] : pictures_) {
        // The map itself holds one reference, so only a count above 1 shows a user elsewhere.
        if (picture.use_count() > 1) {
            inUse.insert(picture->texture.get());
        }
    }
    // Goes by texture, not by picture: if A and B share one and a sprite holds A, B stays as well.
    std::erase_if(pictures_,
                  [&](const auto& entry) { return !inUse.contains(entry.second->texture.get()); });
}

} // namespace engine
