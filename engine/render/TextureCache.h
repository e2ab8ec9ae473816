#pragma once

#include "engine/render/Sheet.h"

#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

namespace engine {

/// Loads pictures and keeps them, so that each asset is decoded once. A new picture knows its size
/// at once; its pixels are decoded with all the others that the frame has asked for.
class TextureCache {
public:
    /// Never null: a missing or unreadable asset is reported and gives an empty picture.
    PicturePtr load(std::string_view name);

    /// Loads small pictures onto one texture, so that sprites which mix them still take one draw
    /// call together. Call it before making the sprites.
    void loadTogether(const std::vector<std::string>& names);

    /// Gives the new pictures their pixels. The engine does this at the end of each frame and
    /// before it draws.
    void finishLoading();

    /// Reads a PNG that is not an asset, anew every time. One that is missing, corrupt or absurdly
    /// large is logged and gives null.
    static PicturePtr loadFile(const std::filesystem::path& path);

    /// Drops every texture of which no picture is in use.
    void releaseUnused();

private:
    std::map<std::string, PicturePtr, std::less<>> pictures_;
    std::vector<Sheet> loading_;
};

} // namespace engine
