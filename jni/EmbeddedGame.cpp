#include "jni/EmbeddedGame.h"

#include "app/Prelude.h"
#include "app/SharedState.h"
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace velvetine {

void EmbeddedGame::surfaceCreated(const std::string& assetFolder,
                                  const std::string& writableFolder) {
    const std::scoped_lock lock(engineLifetime_);
    if (engine_) {
        contextReplaced();
        return;
    }
    if (!audioDevice_) {
        audioDevice_ = openMixer();
    }
    // The host's view presents itself after every frame, and leaves a buffer of no known content.
    engine_.emplace(
        Engine::Setup{
            assetFolder, writableFolder, {}, std::random_device()(), Surface::NeedsEveryFrame},
        application_, host_, *audioDevice_);
    drawingThread_ = std::this_thread::get_id();
}

void EmbeddedGame::contextReplaced() {
    // A new context may come with a new drawing thread, but never from within a frame.
    if (driving_) {
        throw std::logic_error("the game cannot be driven from within one of its requests");
    }
    drawingThread_ = std::this_thread::get_id();
    drive([&] { engine_->contextReplaced(); });
}

void EmbeddedGame::surfaceChanged(PixelSize size) {
    drive([&] {
        if (size.width <= 0 || size.height <= 0) {
            return; // A surface that has not been laid out yet.
        }
        engine_->setViewport({0, 0, size});
        if (!launched_) {
            engine_->launch();
            launched_ = true;
        }
    });
}

void EmbeddedGame::frame(std::chrono::nanoseconds hostClock) {
    drive([&] {
        if (!launched_) {
            return;
        }
        const FramePacer::Clock::time_point now(hostClock);
        if (!pacer_) {
            pacer_.emplace().restart(now);
        }
        for (int steps = pacer_->stepsDue(now); steps > 0; --steps) {
            engine_->step();
        }
        engine_->draw();
    });
}

void EmbeddedGame::touch(TouchPhase phase, int finger, Vec2 pixel) {
    drive([&] {
        if (launched_) {
            // A drag may stray off the surface, onto a banner say.
            const Vec2 surface = frameSize().toVec2();
            const Vec2 inside{std::clamp(pixel.x, 0.0f, surface.x),
                              std::clamp(surface.y - pixel.y, 0.0f, surface.y)};
            engine_->touch(phase, {finger, engine_->toDesignSpace(inside)});
        }
    });
}

void EmbeddedGame::backKey() {
    drive([&] { engine_->releaseBackKey(); });
}

void EmbeddedGame::pause() {
    drive([&] { engine_->enterBackground(); });
}

void EmbeddedGame::resume() {
    drive([&] {
        engine_->enterForeground();
        pacer_.reset();
    });
}

void EmbeddedGame::shutdown() {
    drive([&] {
        const std::scoped_lock lock(engineLifetime_);
        engine_.reset();
        audioDevice_.reset();
        pacer_.reset();
        launched_ = false;
        resetSharedState();
        drawingThread_ = std::thread::id();
    });
}

void EmbeddedGame::drive(const std::function<void()>& operation) {
    const std::thread::id drawingThread = drawingThread_;
    if (drawingThread == std::thread::id()) {
        return;
    }
    if (drawingThread != std::this_thread::get_id()) {
        throw std::logic_error("the game must be driven from its drawing thread");
    }
    // A host that shut the game down from within a request would pull the screen from under it.
    if (driving_) {
        throw std::logic_error("the game cannot be driven from within one of its requests");
    }
    struct Turn {
        std::atomic<bool>& driving;
        ~Turn() { driving = false; }
    } const turn{driving_};
    driving_ = true;
    operation();
}

} // namespace velvetine
