/*
 * Opens an SDL window with an OpenGL ES 2 context, and renews either one after the GL device is
 * lost. The constructor's members bring up SDL's video first, since the size may depend on the
 * display; open() then sets the GL attributes, makes the window and calls makeContext(). Because
 * of the order in which the members are declared, the context goes first, then the window, then
 * the video subsystem. What cannot be had ends in a FatalError.
 */
#include "engine/host/Window.h"

#include "engine/base/FatalError.h"
#include "engine/host/QuietStandardError.h"

#include <SDL.h>
#include <algorithm>

namespace engine {
namespace {

// SDL keeps only its latest error text, so this must come right after the call that failed, before
// another SDL call can replace it.
[[noreturn]] void fail(const std::string& what) {
    throw FatalError(what + " (" + SDL_GetError() + ")");
}

constexpr unsigned kNoError = 0; // GL_NO_ERROR

/// The current context's query for a reset of the device, or null if it has none.
Window::ResetStatusQuery resetStatusQuery() {
    // Needs a current context. The extension is checked first because a driver may return an
    // address even for a function that it does not support.
    for (const auto& [extension, function] :
         {std::pair{"GL_KHR_robustness", "glGetGraphicsResetStatusKHR"},
          std::pair{"GL_EXT_robustness", "glGetGraphicsResetStatusEXT"}}) {
        if (SDL_GL_ExtensionSupported(extension) == SDL_TRUE) {
            return reinterpret_cast<Window::ResetStatusQuery>(SDL_GL_GetProcAddress(function));
        }
    }
    return nullptr;
}

// Must run before the window is made, because SDL chooses the window's pixel format from these
// attributes.
void requestContext(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

PixelSize fittedToDisplay(PixelSize size) {
    constexpr float kShareOfDisplay = 0.92f; // Leaves room for the title bar.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return size;
    }
    // The tighter side sets the scale for both, and 1 keeps a small window from growing. For 1000
    // by 2000 on a usable 1920 by 1000, room is about 1.77 and 0.46, which gives about 460 by 920.
    const Vec2 room = PixelSize{usable.w, usable.h}.toVec2() * kShareOfDisplay / size.toVec2();
    const Vec2 fitted = size.toVec2() * std::min({room.x, room.y, 1.0f});
    return {static_cast<int>(fitted.x), static_cast<int>(fitted.y)};
}

PixelSize sizeFor(const Window::Options& options) {
    // Without a window manager nobody would enlarge a full-screen window.
    if (SDL_Rect all;
        options.mode == Window::Mode::Fullscreen && SDL_GetDisplayBounds(0, &all) == 0) {
        return {all.w, all.h};
    }
    return options.fitToDisplay ? fittedToDisplay(options.size) : options.size;
}

Uint32 flagsFor(Window::Mode mode) {
    constexpr Uint32 kOnScreen =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    switch (mode) {
    case Window::Mode::Windowed: return kOnScreen;
    case Window::Mode::Fullscreen: return kOnScreen | SDL_WINDOW_FULLSCREEN_DESKTOP;
    case Window::Mode::Offscreen: break;
    }
    return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
}

} // namespace

Window::Video::Video(Mode mode) {
    // SDL also takes this hint from the environment, so a silent driver that the user asked for by
    // name is accepted below.
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (mode == Mode::Offscreen) {
        // The override priority is needed to win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (const QuietStandardError quiet; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("cannot open the display");
    }
    // Without a display SDL falls back on a driver that shows nothing, and the game would seem
    // hung.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (mode != Mode::Offscreen && !driverChosen && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run for an object whose constructor throws, so the subsystem is
        // shut down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw FatalError("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options, const SurfaceFormat& format)
    : options_(options), format_(format), video_(options.mode), window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    open(sizeFor(options), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::open(PixelSize size, int x, int y) {
    requestContext(format_);
    window_.reset(SDL_CreateWindow(options_.title.c_str(), x, y, size.width, size.height,
                                   flagsFor(options_.mode)));
    if (!window_) {
        fail("cannot open an OpenGL ES 2 window");
    }
    makeContext();
}

void Window::makeContext() {
    // A context that hears of a lost device is to be preferred, where the driver offers one.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_ROBUST_ACCESS_FLAG);
    context_.reset(SDL_GL_CreateContext(window_.get()));
    // SDL keeps these attributes for later creations. Putting them back lets the second attempt
    // ask for a plain context when the driver refuses the first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
    if (!context_) {
        context_.reset(SDL_GL_CreateContext(window_.get()));
    }
    if (!context_) {
        fail("cannot start OpenGL ES 2");
    }
    // The interval belongs to the current context, so each new context needs it set again, just as
    // the reset query is looked up again.
    SDL_GL_SetSwapInterval(1);
    resetStatus_ = resetStatusQuery();
}

void Window::renewContext() {
    context_.reset();
    makeContext();
}

// Size and position are read while the old window still exists, in the units that SDL_CreateWindow
// takes, not in pixels. A pointer got earlier from handle() is dangling afterwards.
void Window::recreate() {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window_.get(), &x, &y);
    context_.reset();
    window_.reset();
    open(size, x, y);
}

bool Window::contextWasLost() const {
    return resetStatus_ != nullptr && resetStatus_() != kNoError;
}

// In pixels, which on a high-density display can be more than the window's size: 800 by 600 at
// double scale gives 1600 by 1200.
PixelSize Window::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

void Window::present() const {
    SDL_GL_SwapWindow(window_.get());
}

} // namespace engine
