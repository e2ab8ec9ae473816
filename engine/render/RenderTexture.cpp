#include "engine/render/RenderTexture.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::create() {
    const Vec2 window = director().windowSize();
    return std::make_shared<RenderTexture>(
        PixelSize{static_cast<int>(window.x), static_cast<int>(window.y)});
}

std::shared_ptr<RenderTexture> RenderTexture::createAtFrameSize() {
    return std::make_shared<RenderTexture>(frameSize());
}

RenderTexture::RenderTexture(PixelSize pixels) {
    setSize(director().windowSize());
    picture_.size = picture_.ink.size = size();
    picture_.uv.size = {1, 1};
    picture_.texture = std::make_shared<Texture>(pixels, nullptr);

    target_.viewport.size = pixels;
    glGenFramebuffers(1, &target_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           picture_.texture->id(), 0);
    clear();
}

RenderTexture::~RenderTexture() {
    glDeleteFramebuffers(1, &target_.framebuffer);
}

void RenderTexture::clear() {
    Renderer::clear(target_, {});
    picture_.texture->renewContentVersion();
    blank_ = true;
}

void RenderTexture::paint(const Node& node) {
    paint([&](Batcher& batcher) { node.visit(batcher); });
}

void RenderTexture::paint(const std::function<void(Batcher&)>& painter) {
    textures().finishLoading();
    Batcher batcher;
    batcher.begin(size());
    painter(batcher);
    renderer().submit(batcher, target_);
    picture_.texture->renewContentVersion();
    blank_ = false;
}

Image RenderTexture::toImage() const {
    return Renderer::read(target_);
}

bool RenderTexture::savePng(const std::filesystem::path& path, Alpha alpha) const {
    const auto png = toImage().encodePng(alpha);
    if (!png) {
        logWarning("cannot encode " + path.string());
    }
    return png && replaceFile(path, *png);
}

void RenderTexture::draw(Batcher& batcher, const Transform& transform) const {
    if (!blank_) {
        batcher.add(picture_, transform, {.tint = tint(), .opacity = opacity()});
    }
}

} // namespace engine
