#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

/// Something that can be drawn: a part of a texture. Only the inked part of a picture is stored and
/// drawn, since a piece of the girl is mostly margin.
struct Picture {
    std::string name;
    Vec2 size;                              ///< Margin included.
    std::shared_ptr<const Texture> texture; ///< Null if there is nothing to draw.
    Rect ink;                               ///< What is drawn, measured from the lower left corner.
    Rect uv;                                ///< Where the ink is in the texture.
    bool opaque = false;

    /// A picture of the whole image, on a texture of its own. The texture keeps the image for a new
    /// GL context, unless `source` can give it again.
    static Picture fromImage(std::string name, Image image, Texture::Source source = {});

    /// A picture of a block of this one, measured from the top left corner as image files do.
    /// This one must have finished loading.
    Picture region(const PixelRect& block) const;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace engine
