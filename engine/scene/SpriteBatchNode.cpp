/*
 * Looks the picture up once in the texture cache, for all sprites added later to share.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/Services.h"
#include "engine/render/TextureCache.h"

namespace engine {

std::shared_ptr<SpriteBatchNode> SpriteBatchNode::create(std::string_view pictureName) {
    return std::make_shared<SpriteBatchNode>(textures().load(pictureName));
}

} // namespace engine
