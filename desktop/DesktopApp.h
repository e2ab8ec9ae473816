#pragma once

#include "app/GameApp.h"
#include "desktop/DesktopHost.h"
#include "engine/Engine.h"
#include "engine/host/Window.h"

union SDL_Event;

namespace velvetine {

/// The game in a window. The mouse is a finger, Escape is the back key, and minimising is going to
/// the background. A window of another shape than it began with gets black bars.
class DesktopApp {
public:
    struct Options {
        Window::Options window{.title = "Velvetine", .size = {768, 1280}, .fitToDisplay = true};
        std::filesystem::path data;
        std::filesystem::path gallery;
        std::filesystem::path assets;
        std::filesystem::path cameraPhoto;
        std::uint32_t seed = 0;
    };

    /// Launches the game. Throws FatalError if it cannot.
    explicit DesktopApp(const Options& options);

    /// Plays until the window is closed.
    void run();

    // What run() is made of.
    void handle(const SDL_Event& event);
    void step();
    /// Gives whether there is a new frame to present.
    bool draw() { return engine_.draw(&host_.overlay()); }

    /// Gives the game a new GL context, and a new window too if asked, in which it plays on as it
    /// was. run() does this by itself when the GL device is lost or reset.
    void replaceContext(bool newWindow);

    const DesktopHost& host() const { return host_; }
    Engine& engine() { return engine_; }

private:
    PixelRect viewport() const;
    void setIcon();
    void handleWindowEvent(int kind);
    /// `place` is a share of the window's size, from its top left corner.
    void point(TouchPhase phase, int finger, Vec2 place);
    void pointWithMouse(TouchPhase phase, int x, int y);
    void updateBackground();

    PixelSize shape_;
    std::unique_ptr<GameApp> game_;
    Window window_;
    std::unique_ptr<AudioDevice> audioDevice_;
    DesktopHost host_;
    Engine engine_;
    bool minimised_ = false;
    bool closed_ = false;
};

} // namespace velvetine
