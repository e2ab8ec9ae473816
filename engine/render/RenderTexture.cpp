/*
 * Paints nodes or quads into a texture that can itself be drawn as a picture, and keeps a copy of
 * its pixels in memory. A pass is gathered in a batcher, drawn into the framebuffer, and the block
 * it covered is read back into the copy, which supplies the texture's source and the saved images.
 * Both texture and copy hold the bottom row first, as GL does, so uv is not flipped here and
 * toImage() turns the rows over. The framebuffer belongs to one GL context and is made anew when
 * the context's generation changes.
 */
#include "engine/render/RenderTexture.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The block of pixels that a pass's quads cover, and a pixel more on each side for rounding.
PixelRect coveredBlock(const Batcher& pass, PixelSize pixels) {
    if (pass.vertices().empty()) {
        return {};
    }
    Vec2 low = pass.vertices().front().position;
    Vec2 high = low;
    for (const Batcher::Vertex& vertex : pass.vertices()) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    // From the view's units to pixels: a view 800 wide on 400 pixels halves them, so quads from x
    // = 101 to 201 cover 50.5 to 100.5 and give a block from 49 to 102.
    const Vec2 scale = pixels.toVec2() / pass.viewSize();
    // Quads may reach past the texture, and clamping before the cast keeps a far-off position
    // within what an int can hold.
    const auto within = [](float at, int limit) {
        return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(limit)));
    };
    const int left = within(std::floor(low.x * scale.x) - 1, pixels.width);
    const int bottom = within(std::floor(low.y * scale.y) - 1, pixels.height);
    const int right = within(std::ceil(high.x * scale.x) + 1, pixels.width);
    const int top = within(std::ceil(high.y * scale.y) + 1, pixels.height);
    return {left, bottom, {std::max(right - left, 0), std::max(top - bottom, 0)}};
}

/// The block in texture coordinates, with a texel more on each side, which smooth sampling of the
/// texture mixes into what is drawn.
Rect inTextureCoordinates(const PixelRect& block, PixelSize pixels) {
    // Without this, the extra texels would make a block of nothing two texels wide.
    if (block.size.width == 0 || block.size.height == 0) {
        return {};
    }
    const Vec2 texel = Vec2{1, 1} / pixels.toVec2();
    const Vec2 from = Vec2{static_cast<float>(block.x), static_cast<float>(block.y)} * texel;
    return {from - texel, block.size.toVec2() * texel + texel * 2};
}

} // namespace

std::shared_ptr<RenderTexture> RenderTexture::create() {
    const Vec2 window = director().windowSize();
    return std::make_shared<RenderTexture>(
        PixelSize{static_cast<int>(window.x), static_cast<int>(window.y)});
}

// Differs from create() in its count of pixels alone; the constructor gives both the window's size
// to be drawn at.
std::shared_ptr<RenderTexture> RenderTexture::createAtFrameSize() {
    return std::make_shared<RenderTexture>(frameSize());
}

RenderTexture::RenderTexture(PixelSize pixels) : content_(std::make_shared<Image>(pixels)) {
    setSize(director().windowSize());
    picture_.size = picture_.ink.size = size();
    picture_.uv.size = {1, 1};
    // The source holds a share of the pixels rather than `this`, so the texture can still be
    // filled if it outlives this object.
    picture_.texture = std::make_shared<Texture>(pixels, [content = content_] { return *content; });
    target_.viewport.size = pixels;
    target_.framebuffer = 0;
    contextGeneration_ = Texture::contextGeneration() - 1; // Made at first use.
    // Already asks for the target, so the framebuffer is made here and a GL context must be
    // current.
    clear();
}

RenderTexture::~RenderTexture() {
    // A framebuffer of a context that has gone went with it.
    if (contextGeneration_ == Texture::contextGeneration()) {
        glDeleteFramebuffers(1, &target_.framebuffer);
    }
}

// To be asked for at each use rather than kept, since a new context needs a new framebuffer. The
// old name is simply overwritten, as it went with its context.
const RenderTarget& RenderTexture::target() {
    if (contextGeneration_ != Texture::contextGeneration()) {
        contextGeneration_ = Texture::contextGeneration();
        glGenFramebuffers(1, &target_.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               picture_.texture->id(), 0);
    }
    return target_;
}

// Clears the texture and the copy together, so that they stay alike, and tells the texture that
// all of it changed.
void RenderTexture::clear() {
    Renderer::clear(target(), {});
    std::fill_n(content_->data(), content_->size().width * content_->size().height, Pixel{});
    picture_.texture->content().change();
    blank_ = true;
}

void RenderTexture::paint(const Node& node) {
    paint([&](Batcher& batcher) { node.visit(batcher); });
}

void RenderTexture::paint(const std::function<void(Batcher&)>& painter) {
    textures().finishLoading();
    Batcher batcher;
    // The view is in the window's units whatever the count of pixels, and coveredBlock() scales by
    // the same view.
    batcher.begin(size());
    painter(batcher);
    renderer().submit(batcher, target());
    // Only the block that the quads cover has changed, and a brush covers little of it.
    const PixelRect covered = coveredBlock(batcher, target_.viewport.size);
    // Must follow the drawing, whose result it fetches, and reads by the same block that is then
    // reported as changed.
    readBack(covered);
    picture_.texture->content().change(inTextureCoordinates(covered, target_.viewport.size));
    blank_ = false;
}

// Reading back makes the processor wait for the drawing to finish, so no call is made for an empty
// block.
void RenderTexture::readBack(const PixelRect& covered) {
    if (covered.size.width == 0 || covered.size.height == 0) {
        return;
    }
    Image block(covered.size);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glReadPixels(covered.x, covered.y, covered.size.width, covered.size.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, block.data());
    // Both images have their bottom row first, so the block goes in at its GL position without a
    // flip.
    content_->paste(block, {0, 0, block.size()}, covered.x, covered.y);
}

// Flips a copy, since content_ must keep the row order of the texture.
Image RenderTexture::toImage() const {
    Image upright = *content_;
    upright.flipVertically();
    return upright;
}

// False if either the encoding or the writing of the file fails.
bool RenderTexture::savePng(const std::filesystem::path& path, Alpha alpha) const {
    const auto png = toImage().encodePng(alpha);
    if (!png) {
        logWarning("cannot encode " + path.string());
    }
    return png && replaceFile(path, *png);
}

void RenderTexture::draw(Batcher& batcher, const Transform& transform) const {
    // Nothing painted since the last clear() means no quad to add.
    if (!blank_) {
        batcher.add(picture_, transform, {.tint = tint(), .opacity = opacity()});
    }
}

} // namespace engine
