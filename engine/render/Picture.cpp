/*
 * Builds pictures over whole images and cuts smaller ones out of them without copying pixels.
 * Picture space runs upwards and image rows run downwards, so a whole image gets a negative height
 * in v, and region() carries that sign through to its parts.
 */
#include "engine/render/Picture.h"

#include <algorithm>

namespace engine {

Picture Picture::fromImage(std::string name, Image image, Texture::Source source) {
    // The size and opacity are taken before the image is moved into the texture.
    const Vec2 size = image.size().toVec2();
    const bool opaque = image.isOpaque();
    // An image's first row is its top, so v runs downwards.
    return {.name = std::move(name),
            .size = size,
            .texture = std::make_shared<Texture>(std::move(image), std::move(source)),
            .ink = {{}, size},
            .uv = {{0, 1}, {1, -1}},
            .opaque = opaque};
}

// Turns the block to measure from the lower left, clips it to the ink and maps what is left into
// the texture. For a fully inked 100 x 80 picture, a 30 x 40 block at (10, 20) has its bottom at
// 80 - 20 - 40 = 20, so its uv starts at (0.1, 0.75) with size (0.3, -0.5).
Picture Picture::region(const PixelRect& block) const {
    const Vec2 blockSize = block.size.toVec2();
    const Rect area{
        {static_cast<float>(block.x), size.y - static_cast<float>(block.y) - blockSize.y},
        blockSize};
    const Vec2 low{std::max(area.left(), ink.left()), std::max(area.bottom(), ink.bottom())};
    const Vec2 high{std::min(area.right(), ink.right()), std::min(area.top(), ink.top())};

    Picture part = *this;
    part.size = blockSize;
    // Nothing inked falls in the block; the part keeps its size but has nothing to draw.
    if (high.x <= low.x || high.y <= low.y) {
        part.texture = nullptr;
        return part;
    }
    const Vec2 uvPerUnit = uv.size / ink.size;
    part.ink = {low - area.origin, high - low};
    part.uv = {uv.origin + (low - ink.origin) * uvPerUnit, part.ink.size * uvPerUnit};
    return part;
}

} // namespace engine
