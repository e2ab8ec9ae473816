#pragma once

#include "engine/render/Image.h"

#include <cstdint>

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

    /// Tells apart what textures have held: no two textures, and no two contents of one texture,
    /// ever have the same number. The frame compares it to see which sprites must be drawn anew.
    std::uint64_t contentVersion() const { return contentVersion_; }
    /// To be called when it has been drawn into. Its GL content is not the object's own state,
    /// so a shared, const texture may change it.
    void renewContentVersion() const;

private:
    unsigned id_ = 0;
    mutable std::uint64_t contentVersion_ = 0;
};

} // namespace engine
