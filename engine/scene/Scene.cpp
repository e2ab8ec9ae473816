/*
 * Builds window-sized scenes and carries a transition through its life. begin() takes in both
 * scenes and switches input off; finish() straightens them and sets a timer that marks the
 * transition over. The director then calls end(), which switches input on again and hands back the
 * incoming scene.
 */
#include "engine/scene/Scene.h"

#include "engine/Services.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace engine {

std::shared_ptr<Scene> Scene::create(std::shared_ptr<Node> content) {
    auto scene = std::make_shared<Scene>();
    scene->add(std::move(content));
    return scene;
}

Scene::Scene() : Node(PositionOf::Corner) {
    setSize(director().windowSize());
}

TransitionScene::TransitionScene(float seconds, std::shared_ptr<Scene> incoming)
    : duration_(seconds), incoming_(std::move(incoming)) {}

void TransitionScene::begin(std::shared_ptr<Scene> outgoing) {
    outgoing_ = std::move(outgoing);
    // attach() requires that neither scene has a parent; one that came out of an earlier
    // transition was detached by end().
    add(outgoing_, 0);
    add(incoming_, 1);
    onEnter();
}

void TransitionScene::onEnter() {
    input().setEnabled(false);
}

void TransitionScene::hideOutgoingShowIncoming() {
    outgoing_->setVisible(false);
    incoming_->setVisible(true);
}

void TransitionScene::finish() {
    for (Scene* scene : {outgoing_.get(), incoming_.get()}) {
        scene->setPosition({});
        scene->setScale(1);
        scene->setRotation(0);
    }
    hideOutgoingShowIncoming();
    after(0, &TransitionScene::markOver);
}

std::shared_ptr<Scene> TransitionScene::end() {
    onExit();
    // Unlike removeFromParent(), this leaves the scene's actions and timers running.
    incoming_->detach();
    return incoming_;
}

void TransitionScene::onExit() {
    input().setEnabled(true);
}

} // namespace engine
