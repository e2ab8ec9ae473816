#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Holds any number of sprites of one picture, which therefore take one draw call together.
class SpriteBatchNode : public Node {
public:
    static std::shared_ptr<SpriteBatchNode> create(std::string_view pictureName);

    explicit SpriteBatchNode(PicturePtr picture) : picture_(std::move(picture)) {}

    Sprite* addSprite() { return add(Sprite::create(picture_)); }

private:
    PicturePtr picture_;
};

} // namespace engine
