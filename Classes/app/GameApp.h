#pragma once

#include "engine/host/Application.h"

#include <memory>

namespace velvetine {

/// The application object: the launch, and going to the background and coming back.
class GameApp final : private engine::Application {
public:
    GameApp();

    static GameApp& instance() { return static_cast<GameApp&>(current()); }

    /// What a host hands to the engine.
    engine::Application& application() { return *this; }

    void ShowFullScreenAd();

private:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    engine::SurfaceFormat surfaceFormat() const override;
};

/// The start hook, which a host calls once before it starts the engine.
std::unique_ptr<GameApp> startGame();

} // namespace velvetine
