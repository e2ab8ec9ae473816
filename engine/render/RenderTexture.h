#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <filesystem>

namespace engine {

/// A window-sized picture that can be drawn into, and shown as a node. It starts transparent and
/// keeps its content.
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

    Picture picture_;
    RenderTarget target_;
    bool blank_ = true;
};

} // namespace engine
