#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/ShaderProgram.h"

#include <map>
#include <string>

namespace engine {

/// Where a pass is drawn: a block of a framebuffer, measured from its lower left corner.
struct RenderTarget {
    unsigned framebuffer = 0; ///< 0 is the host's surface.
    PixelRect viewport;
};

/// Turns batches into GL calls, and keeps the shader programs. It needs a current GL ES 2 context.
class Renderer {
public:
    Renderer();

    /// Makes its programs and sets its GL state again in the current context, which has replaced
    /// the one that it drew in. Call it once the textures have been made again.
    void remakeForNewContext();

    /// The program of that name, built from `fragmentSource` the first time it is asked for.
    const ShaderProgram& program(const std::string& name, std::string_view fragmentSource);

    /// Fills the target's whole framebuffer.
    static void clear(const RenderTarget& target, Pixel color);
    void submit(const Batcher& batcher, const RenderTarget& target);
    static Image read(const RenderTarget& target);

    /// Draw calls made since the launch.
    long drawCalls() const { return drawCalls_; }

private:
    /// The GL state that every pass relies on.
    static void setUpContext();

    std::map<std::string, ShaderProgram> programs_;
    ShaderProgram standardProgram_;
    std::vector<std::uint16_t> quadIndices_;
    long drawCalls_ = 0;
};

} // namespace engine
