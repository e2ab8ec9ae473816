#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/ShaderProgram.h"

#include <map>
#include <string>

namespace engine {

/// Where a pass is drawn: a block of a framebuffer, measured from its lower left corner.
struct RenderTarget {
    unsigned framebuffer = 0; ///< 0 is the host's surface.
    PixelRect viewport;
};

/// What a host's surface does with a frame between two calls.
enum class Surface {
    /// Shows the frame that was presented last until another is; it may lose what it does not
    /// show. A frame in which nothing changed is neither drawn nor presented.
    KeepsTheFrameShown,
    /// Must get a whole frame at every call, as one that presents itself after each does.
    NeedsEveryFrame,
};

/// Turns batches into GL calls, and keeps the shader programs and the last frame. It needs a
/// current GL ES 2 context.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Makes its programs and sets its GL state again in the current context, which has replaced
    /// the one that it drew in. Call it once the textures have been made again.
    void remakeForNewContext();

    /// The program of that name, built from `fragmentSource` the first time it is asked for.
    const ShaderProgram& program(const std::string& name, std::string_view fragmentSource);

    /// Fills the target's whole framebuffer.
    static void clear(const RenderTarget& target, Pixel color);
    void submit(const Batcher& batcher, const RenderTarget& target);
    static Image read(const RenderTarget& target);

    /// Brings the frame at `surface` up to date with the pass, over black. The frame is kept
    /// offscreen and drawn anew only where the pass differs from the last one; the surface gets a
    /// copy of it when something changed, and at every call if it needs every frame. Gives
    /// whether the surface was drawn on, and so must be presented. The rest of the surface's
    /// framebuffer is left black.
    bool drawFrame(const Batcher& pass, const RenderTarget& surface, Surface kind);
    /// The surface lost what it showed, say because it was uncovered or moved within its window:
    /// the next frame copies the whole kept frame to it, even if nothing changed.
    void refreshSurface() { surfaceIsStale_ = true; }
    /// The GL context that held the kept frame is gone. Its objects are forgotten, not deleted,
    /// and the next frame makes it anew and draws it whole.
    void loseKeptFrame();
    /// On by default. Off, every frame is drawn whole, as for a comparison; the rest is the same.
    void setTracksDamage(bool tracks) { tracksDamage_ = tracks; }

    /// Draw calls made since the launch.
    long drawCalls() const { return drawCalls_; }
    /// Pixels of kept frames drawn since the launch, counting each block of a frame once.
    long long pixelsDrawn() const { return pixelsDrawn_; }
    /// Frames that went to the surface since the launch.
    long framesShown() const { return framesShown_; }

private:
    struct KeptFrame {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        PixelSize size;
    };

    /// Makes the kept frame of that size, unless it is there. Gives false if GL cannot.
    bool keepFrame(PixelSize size);
    void deleteKeptFrame();
    /// Draws the batches that may touch the block, as the last comparison of `pass` tells, or all
    /// of them if there is no block.
    void submitWithin(const Batcher& pass, const RenderTarget& target, const PixelRect* block);
    void copyKeptFrame(const RenderTarget& surface);
    /// The GL state that every pass relies on.
    static void setUpContext();

    std::map<std::string, ShaderProgram> programs_;
    ShaderProgram standardProgram_;
    std::vector<std::uint16_t> quadIndices_;
    FrameDamage damage_;
    KeptFrame kept_;
    PixelSize unkeepableSize_;
    bool surfaceIsStale_ = true;
    bool tracksDamage_ = true;
    long drawCalls_ = 0;
    long long pixelsDrawn_ = 0;
    long framesShown_ = 0;
};

} // namespace engine
