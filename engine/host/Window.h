#pragma once

#include "engine/base/Geometry.h"
#include "engine/host/Application.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// A window with a current OpenGL ES 2 context, for the hosts that have no surface of their own.
class Window {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        Offscreen, ///< Needs no display.
    };

    using ResetStatusQuery = unsigned (*)();

    struct Options {
        std::string title;
        PixelSize size;
        Mode mode = Mode::Windowed;
        /// Shrinks `size`, keeping its shape, until it fits the display.
        bool fitToDisplay = false;
    };

    /// Throws FatalError if there is no display or no GL.
    Window(const Options& options, const SurfaceFormat& format);

    SDL_Window* handle() const { return window_.get(); }
    PixelSize drawableSize() const;
    /// Shows what has been drawn.
    void present() const;

    /// Whether the GL device has been lost or reset, which leaves the context of no use. It is
    /// always false where the driver cannot tell.
    bool contextWasLost() const;
    /// Makes a new context current in place of the old one, which goes with all that it held.
    /// Throws FatalError if there is none to be had.
    void renewContext();
    /// Makes the window again, of the size and at the place that it has, and a new context in it.
    void recreate();

private:
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void open(PixelSize size, int x, int y);
    void makeContext();

    Options options_;
    SurfaceFormat format_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    ResetStatusQuery resetStatus_ = nullptr;
};

} // namespace engine
