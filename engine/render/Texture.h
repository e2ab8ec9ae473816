#pragma once

#include "engine/render/Image.h"

namespace engine {

/// A GL texture, smoothly filtered.
class Texture {
public:
    /// `pixels` may be null for a texture that will be drawn into.
    Texture(PixelSize size, const Pixel* pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    unsigned id() const { return id_; }

private:
    unsigned id_ = 0;
};

} // namespace engine
