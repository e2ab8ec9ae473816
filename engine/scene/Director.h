#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// Owns the running scene, advances it, and changes scenes.
class Director {
public:
    /// The size of the design space, which is stretched over the whole frame.
    Vec2 windowSize() const { return windowSize_; }
    void setDesignResolution(Vec2 size) { windowSize_ = size; }

    /// What is on screen: during a transition, the transition. Null until the launch has ended.
    Scene* runningScene() const { return running_.get(); }

    /// The scene that gets touches and keys: during a transition the incoming one, and none once
    /// its successor has been named.
    Scene* interactiveScene() const;

    /// Makes `scene` the running scene at the end of this frame, or of the transition under way.
    void replaceScene(std::shared_ptr<Scene> scene) { next_ = std::move(scene); }

    /// While paused, frames pass without any effect.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// Runs one frame: input, actions, timers, and then the scene change.
    void step();

    /// Carries out a scene change that is due.
    void changeScene();

private:
    TransitionScene* transition() const;

    Vec2 windowSize_;
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> next_;
    bool paused_ = false;
};

} // namespace engine
