#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is on screen. It is window-sized and placed like a Layer.
class Scene : public Node {
public:
    /// A scene whose only child is `content`.
    static std::shared_ptr<Scene> create(std::shared_ptr<Node> content);

    Scene();
};

/// A scene that holds the outgoing and the incoming scene for a while, with both of them running
/// and input switched off. What it adds itself at z 2 or more is drawn over both.
class TransitionScene : public Scene {
public:
    Scene& incoming() const { return *incoming_; }

protected:
    TransitionScene(float seconds, std::shared_ptr<Scene> incoming);

    float duration() const { return duration_; }

    /// Runs when the transition becomes the running scene. An override calls this first.
    virtual void onEnter();
    /// Runs when the incoming scene takes over. An override calls this first.
    virtual void onExit();

    void hideOutgoingShowIncoming();
    /// Puts both scenes straight; the incoming one takes over on the next frame.
    void finish();

private:
    friend class Director;

    void begin(std::shared_ptr<Scene> outgoing);
    void markOver() { over_ = true; }
    /// Gives the incoming scene back.
    std::shared_ptr<Scene> end();

    float duration_;
    std::shared_ptr<Scene> incoming_;
    std::shared_ptr<Scene> outgoing_;
    bool over_ = false;
};

} // namespace engine
