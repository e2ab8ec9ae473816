/*
 * Drives the game from the window's events and a clock. Each round of run() takes the steps that
 * are due, draws, sleeps until the next step and then handles the events that have gathered.
 * Touches and mouse moves are turned into design coordinates and go to the camera page while it is
 * open, otherwise to the engine. Both step() and handle() end in updateBackground(), which settles
 * whether the game is in front.
 */
#include "desktop/DesktopApp.h"

#include "engine/audio/Mixer.h"
#include "engine/host/FramePacer.h"

#include <SDL.h>
#include <algorithm>
#include <thread>

namespace velvetine {
namespace {

/// No touch screen gives a finger this number.
constexpr int kMouseFinger = -1;

} // namespace

// The members are built in the order in which the class declares them, and that order matters:
// viewport() is already called for the engine's options and reads the shape and the window, and
// the engine is handed the host and the audio device.
DesktopApp::DesktopApp(const Options& options)
    : shape_(options.window.size), game_(startGame()),
      window_(options.window, game_->application().surfaceFormat()), audioDevice_(openMixer()),
      host_(options.gallery, options.cameraPhoto),
      engine_({options.assets, options.data, viewport().size, options.seed}, game_->application(),
              host_, *audioDevice_) {
    engine_.setViewport(viewport());
    setIcon();
    engine_.launch();
}

void DesktopApp::run() {
    FramePacer pacer;
    pacer.restart(FramePacer::Clock::now());
    for (SDL_Event event; !closed_;) {
        // A minimised window takes no steps and draws nothing; the loop blocks until an event
        // comes. The pacer starts afresh after each one, so that the time spent waiting does not
        // turn into a burst of steps.
        if (minimised_) {
            if (SDL_WaitEvent(&event) != 0) {
                handle(event);
            }
            pacer.restart(FramePacer::Clock::now());
            continue;
        }
        for (int steps = pacer.stepsDue(FramePacer::Clock::now()); steps > 0; --steps) {
            step();
        }
        if (window_.contextWasLost()) {
            replaceContext(false);
        }
        // A still screen is neither drawn nor presented, and the loop sleeps until the next step.
        if (draw()) {
            window_.present();
        }
        std::this_thread::sleep_until(pacer.nextStep());
        // Handling events after the sleep lets input that came in meanwhile reach the very next
        // steps.
        while (SDL_PollEvent(&event) != 0) {
            handle(event);
        }
    }
}

void DesktopApp::step() {
    // The host goes first: it may take its photo and close the camera page here, and the update
    // below then brings the game back within the same step.
    host_.step();
    engine_.step();
    updateBackground();
}

void DesktopApp::replaceContext(bool newWindow) {
    if (newWindow) {
        window_.recreate();
        // The icon belongs to the window, so a new window needs it again.
        setIcon();
    } else {
        window_.renewContext();
    }
    engine_.setViewport(viewport());
    engine_.contextReplaced();
}

void DesktopApp::handle(const SDL_Event& event) {
    const auto pointWithFinger = [&](TouchPhase phase) {
        // The mask keeps the low 31 bits, so the number is never negative and cannot equal
        // kMouseFinger. An id of -1 would become 2147483647.
        point(phase, static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32),
              {event.tfinger.x, event.tfinger.y});
    };
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    case SDL_FINGERDOWN: pointWithFinger(TouchPhase::Began); break;
    case SDL_FINGERMOTION: pointWithFinger(TouchPhase::Moved); break;
    case SDL_FINGERUP: pointWithFinger(TouchPhase::Ended); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A finger also comes disguised as the mouse.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            pointWithMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began
                                                             : TouchPhase::Ended,
                           event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            pointWithMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        }
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE) {
            // While the camera page is open Escape closes it, and the game does not hear of the
            // key.
            host_.camera() != nullptr ? host_.leaveCamera() : engine_.releaseBackKey();
        }
        break;
    case SDL_DROPFILE:
        if (host_.camera() != nullptr) {
            host_.takePhoto(event.drop.file);
        }
        [[fallthrough]];
    // SDL leaves the dropped string to the receiver, so it is freed here even if no camera page
    // wanted the file.
    case SDL_DROPTEXT: SDL_free(event.drop.file); break;
    default: break;
    }
    // Any of these events may have minimised the window or opened or closed the camera page.
    updateBackground();
}

void DesktopApp::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    // This only notes the state: handle() then tells the engine, and run() stops stepping.
    case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: engine_.setViewport(viewport()); break;
    case SDL_WINDOWEVENT_EXPOSED: renderer().refreshSurface(); break;
    default: break;
    }
}

void DesktopApp::pointWithMouse(TouchPhase phase, int x, int y) {
    PixelSize size;
    SDL_GetWindowSize(window_.handle(), &size.width, &size.height);
    // Mouse positions come in window units, which can differ from pixels on a dense display. A
    // share avoids the difference: 192 in a window 768 wide is 0.25.
    point(phase, kMouseFinger, PixelSize{x, y}.toVec2() / size.toVec2());
}

void DesktopApp::point(TouchPhase phase, int finger, Vec2 place) {
    // Shares count down from the top and the engine's space counts up from the bottom, so a
    // quarter of the way down becomes 0.75 of the height.
    const Vec2 location =
        engine_.toDesignSpace(Vec2{place.x, 1 - place.y} * window_.drawableSize().toVec2());
    if (host_.camera() != nullptr) {
        if (phase == TouchPhase::Ended && host_.camera()->isOnCloseButton(location)) {
            host_.leaveCamera();
        }
    } else if (phase != TouchPhase::Began || Rect{{}, kWindowSize}.contains(location)) {
        // A drag may leave the frame, but the game gets the nearest point inside, as from a phone.
        engine_.touch(phase, {finger,
                              {std::clamp(location.x, 0.0f, kWindowSize.x),
                               std::clamp(location.y, 0.0f, kWindowSize.y)}});
    }
}

void DesktopApp::updateBackground() {
    // Either cause is enough, so closing the camera page in a minimised window does not wake the
    // game.
    if (minimised_ || host_.camera() != nullptr) {
        engine_.enterBackground();
    } else {
        engine_.enterForeground();
    }
}

PixelRect DesktopApp::viewport() const {
    const PixelSize surface = window_.drawableSize();
    // The smaller ratio keeps the whole shape visible. A shape of 768 by 1280 on a surface of 1000
    // by 1280 has ratios of about 1.3 and 1, so it keeps its size and gets bars of 116 pixels left
    // and right.
    const Vec2 room = surface.toVec2() / shape_.toVec2();
    const Vec2 fitted = shape_.toVec2() * std::min(room.x, room.y);
    // At least one pixel, so that a tiny surface never gives an empty frame.
    const auto whole = [](float side) { return std::max(1, static_cast<int>(std::lround(side))); };
    const PixelSize frame{whole(fitted.x), whole(fitted.y)};
    return {(surface.width - frame.width) / 2, (surface.height - frame.height) / 2, frame};
}

void DesktopApp::setIcon() {
    std::string fault;
    if (auto icon = Image::decodePng(assets().read("window_icon.png").value_or(""), fault)) {
        const auto [width, height] = icon->size();
        // The surface borrows the pixels of `icon`, which must therefore live until the surface is
        // freed.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            icon->data(), width, height, 32, width * static_cast<int>(sizeof(Pixel)),
            SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(window_.handle(), surface);
        SDL_FreeSurface(surface);
    }
}

} // namespace velvetine
