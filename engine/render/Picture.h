#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>

namespace engine {

class Image;
class Texture;

/// Something that can be drawn: a part of a texture. Only the inked part of a picture is stored and
/// drawn, since a piece of the girl is mostly margin.
struct Picture {
    std::string name;
    Vec2 size;                              ///< Margin included.
    std::shared_ptr<const Texture> texture; ///< Null if there is nothing to draw.
    Rect ink;                               ///< What is drawn, measured from the lower left corner.
    Rect uv;                                ///< Where the ink is in the texture.
    bool opaque = false;

    /// A picture of the whole image, on a texture of its own.
    static Picture fromImage(std::string name, const Image& image);

    /// A picture of a block of this one, measured from the top left corner as image files do.
    /// This one must have finished loading.
    Picture region(const PixelRect& block) const;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace engine
