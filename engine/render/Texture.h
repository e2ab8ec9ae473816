#pragma once

#include "engine/render/ContentHistory.h"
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

    /// What it holds. Its GL content is not the object's own state, so a shared, const texture
    /// may be drawn into, and say so here.
    ContentHistory& content() const { return content_; }

private:
    unsigned id_ = 0;
    mutable ContentHistory content_;
};

} // namespace engine
