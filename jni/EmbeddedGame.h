#pragma once

#include "engine/Engine.h"
#include "engine/host/FramePacer.h"

#include <atomic>
#include <optional>
#include <shared_mutex>
#include <stdexcept>
#include <thread>

namespace velvetine {

/// The game inside a host that owns the surface, the clock and the thread. NativeGame.java
/// describes each operation. They throw std::logic_error when the host calls them out of turn, and
/// FatalError when the game cannot start.
class EmbeddedGame {
public:
    /// The arguments must outlive it.
    EmbeddedGame(engine::Application& application, engine::HostPort& host)
        : application_(application), host_(host) {}

    engine::SurfaceFormat surfaceFormat() const { return application_.surfaceFormat(); }

    void surfaceCreated(const std::string& assetFolder, const std::string& writableFolder);
    void surfaceChanged(engine::PixelSize size);
    void frame(std::chrono::nanoseconds hostClock);
    /// `pixel` is measured from the top left corner of the surface.
    void touch(engine::TouchPhase phase, int finger, engine::Vec2 pixel);
    void backKey();
    void pause();
    void resume();
    void shutdown();

    /// Gives what `use` makes of the settings store. Any thread may call it.
    template <class Use> auto withSettings(Use use) {
        const std::shared_lock lock(engineLifetime_);
        if (!engine_) {
            throw std::logic_error("the settings store opens with the surface");
        }
        return use(engine_->settings());
    }

private:
    /// The host has made a new context current, maybe on a new thread, for the running game.
    void contextReplaced();
    /// Runs one of the host's calls, if there is a game and it is the caller's turn.
    void drive(const std::function<void()>& operation);

    engine::Application& application_;
    engine::HostPort& host_;

    /// Held alone to make or end the engine, so that other threads never find half of one.
    std::shared_mutex engineLifetime_;
    std::unique_ptr<engine::AudioDevice> audioDevice_;
    std::optional<engine::Engine> engine_;
    /// No thread while there is no engine.
    std::atomic<std::thread::id> drawingThread_;
    /// Read by a thread that brings a new context.
    std::atomic<bool> driving_ = false;
    bool launched_ = false;
    /// Empty until the first frame after the launch or a pause.
    std::optional<engine::FramePacer> pacer_;
};

} // namespace velvetine
