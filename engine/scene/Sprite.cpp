/*
 * Ties a node to a picture, found by name in the texture cache or given directly. A change of
 * picture also changes the node's size, and with it the pivot that its transform uses.
 */
#include "engine/scene/Sprite.h"

#include "engine/Services.h"
#include "engine/render/Batcher.h"
#include "engine/render/TextureCache.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::string_view pictureName) {
    return create(textures().load(pictureName));
}

std::shared_ptr<Sprite> Sprite::create(PicturePtr picture) {
    return std::make_shared<Sprite>(std::move(picture));
}

void Sprite::setPicture(std::string_view pictureName) {
    if (pictureName != picture_->name) {
        setPicture(textures().load(pictureName));
    }
}

void Sprite::setPicture(PicturePtr picture) {
    picture_ = std::move(picture);
    setSize(picture_->size);
}

void Sprite::draw(Batcher& batcher, const Transform& transform) const {
    const QuadStyle style{
        .tint = tint(), .opacity = opacity(), .blend = blend_, .material = material_};
    if (flippedX_) {
        // Maps x to width - x, which keeps the mirrored picture in the same box: at width 100, 0
        // goes to 100 and 30 to 70.
        batcher.add(*picture_, transform * Transform::placing({size().x, 0}, 0, {-1, 1}), style);
    } else {
        batcher.add(*picture_, transform, style);
    }
}

} // namespace engine
