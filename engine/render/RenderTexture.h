#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <filesystem>

namespace engine {

/// A window-sized picture that can be drawn into, and shown as a node. It starts transparent and
/// keeps its content, also over a change of GL context: each paint is read back into memory, so
/// that a context that is lost without warning loses nothing.
class RenderTexture : public Node {
public:
    /// With a pixel for each design unit.
    static std::shared_ptr<RenderTexture> create();
    /// With the device's own pixels, so that what it holds looks exactly like the live scene.
    static std::shared_ptr<RenderTexture> createAtFrameSize();

    explicit RenderTexture(PixelSize pixels);
    ~RenderTexture() override;

    void clear();

    /// Draws the node and its children at once, with its own transform but not its parents'.
    void paint(const Node& node);
    /// Draws at once, in one pass, all that `painter` adds with Node::visit.
    void paint(const std::function<void(Batcher&)>& painter);

    Image toImage() const;
    /// Writes an upright PNG. A failure is logged, and leaves any older file as it was.
    [[nodiscard]] bool savePng(const std::filesystem::path& path, Alpha alpha) const;

private:
    void draw(Batcher& batcher, const Transform& transform) const override;
    /// The framebuffer, made again if the GL context has been replaced since.
    const RenderTarget& target();
    /// Copies the block that a pass has drawn on into `content_`.
    void readBack(const PixelRect& covered);

    Picture picture_;
    RenderTarget target_;
    unsigned contextGeneration_ = 0;
    /// What the texture holds, bottom row first as GL has it.
    std::shared_ptr<Image> content_;
    bool blank_ = true;
};

} // namespace engine
