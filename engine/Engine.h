#pragma once

#include "engine/Services.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/files/Assets.h"
#include "engine/files/Settings.h"
#include "engine/host/Application.h"
#include "engine/host/HostPort.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

/// What a host drives. The host hands in all that touches the outside world (files, sound,
/// randomness, and time by calling step), so a run can be replayed exactly.
///
/// There is one at a time. It is made, used and destroyed on one thread, on which a GL ES 2 context
/// is current all the while. The host may replace that context between two frames, and then calls
/// contextReplaced().
class Engine {
public:
    struct Setup {
        std::filesystem::path assetFolder;
        std::filesystem::path writableFolder; ///< Created if need be.
        PixelSize frameSize;
        std::uint32_t seed = 0;
        Surface surface = Surface::ShowsTheLastFrame;
    };

    /// Throws FatalError if the asset folder cannot be read. The arguments must outlive the engine.
    Engine(const Setup& setup, Application& application, HostPort& host, AudioDevice& audioDevice);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Launches the application; its first scene is running afterwards. Throws FatalError if it
    /// fails.
    void launch();

    /// Advances the game by one frame. In the background only the posted tasks run. What it
    /// changes in the settings store is on disk when it returns, as after the launch.
    void step();

    /// Brings the host's surface up to date with the running scene, and the host's own `overlay`
    /// over it. Only what changed since the last frame is drawn. Gives whether the surface was
    /// drawn on and must be presented, which is never when nothing changed, unless the surface
    /// needs every frame.
    bool draw(const Node* overlay = nullptr);
    /// The two halves of draw(), for timing them apart: the first makes no GL call.
    void batch(const Node* overlay = nullptr);
    bool submit();
    /// What is on the surface.
    Image readFrame() const { return Renderer::read({0, viewport_}); }

    /// A new GL context has been made current in place of the one the engine drew with, which went
    /// with all that it held. Makes every texture, program and framebuffer again, so that the next
    /// draw gives the frame that the last one gave. Nothing else changes.
    void contextReplaced();

    /// The block of the surface that is the frame, measured from the lower left corner.
    void setViewport(const PixelRect& viewport);
    /// From pixels of the surface, measured from the lower left corner, to the design space.
    Vec2 toDesignSpace(Vec2 surfacePoint) const;

    // What the player does. It reaches the game at the next step, unless the app is in the
    // background.
    void touch(TouchPhase phase, const Touch& touch);
    void releaseBackKey();

    /// Cancels every touch and tells the application.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    /// Unlike the other services, any thread may use this one.
    Settings& settings() { return settings_; }

private:
    friend Assets& assets();
    friend Audio& audio();
    friend Director& director();
    friend HostPort& host();
    friend Input& input();
    friend Random& randomSource();
    friend Renderer& renderer();
    friend TextureCache& textures();
    friend PixelSize frameSize();
    friend std::filesystem::path writablePath(std::string_view fileName);

    Application& application_;
    HostPort& host_;
    Assets assets_;
    std::filesystem::path writableFolder_;
    Settings settings_;
    Random random_;
    Audio audio_;
    Renderer renderer_;
    TextureCache textures_;
    Batcher batcher_;
    Input input_;
    Director director_;
    PixelRect viewport_;
    Surface surface_;
    bool inBackground_ = false;
};

} // namespace engine
