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
    /// Holds what was drawn on it until it is drawn on again, as an offscreen surface does. The
    /// frame is kept on the surface itself.
    KeepsItsPixels,
    /// Shows the frame presented last until another is, but each frame is drawn on pixels of no
    /// known content, as in a double-buffered window. A copy of the frame is kept in a texture,
    /// from which the surface is restored when something changed.
    ShowsTheLastFrame,
    /// Must get a whole frame at every call, as one that presents itself after each call does.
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

    /// The program of that name, built from `fragmentSource` and `cornerSource` (see
    /// ShaderProgram) the first time it is asked for.
    const ShaderProgram& program(const std::string& name, std::string_view fragmentSource,
                                 std::string_view cornerSource = {});

    /// Fills the target's whole framebuffer.
    static void clear(const RenderTarget& target, Pixel color);
    void submit(const Batcher& batcher, const RenderTarget& target);
    static Image read(const RenderTarget& target);

    /// Brings the frame at `surface` up to date with the pass, over black, drawing anew only where
    /// the pass differs from the last one. Gives whether the surface was drawn on, and so must be
    /// presented: never if nothing changed, unless the surface needs every frame. The rest of the
    /// surface's framebuffer is left black.
    bool drawFrame(const Batcher& pass, const RenderTarget& surface, Surface kind);
    /// The surface lost what it showed, say because it was uncovered or moved within its window:
    /// the next frame copies the whole kept frame to it, even if nothing changed.
    void refreshSurface() { surfaceIsStale_ = true; }
    /// The GL context that held the kept frame is gone. Its texture is forgotten, not deleted, and
    /// the next frame makes it anew and is drawn whole.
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
    /// The GL state that every pass relies on.
    static void setUpContext();

    /// A copy of the last frame, for a surface that forgets it.
    struct KeptFrame {
        unsigned texture = 0;
        PixelSize size;
    };

    /// Makes the kept frame of that size, unless it is there. Gives false for an empty size.
    bool keepFrame(PixelSize size);
    void deleteKeptFrame();
    /// Draws the batches that may touch the block, as the last comparison of `pass` tells, or all
    /// of them if there is no block.
    void submitWithin(const Batcher& pass, const RenderTarget& target, const PixelRect* block);
    void restoreKeptFrame(const RenderTarget& surface);

    std::map<std::string, ShaderProgram> programs_;
    ShaderProgram standardProgram_;
    std::vector<std::uint16_t> quadIndices_;
    std::vector<std::uint16_t> someIndices_; ///< Of the quads of a batch that meet a block.
    FrameDamage damage_;
    KeptFrame kept_;
    bool surfaceIsStale_ = true;
    bool tracksDamage_ = true;
    long drawCalls_ = 0;
    long long pixelsDrawn_ = 0;
    long framesShown_ = 0;
};

} // namespace engine
