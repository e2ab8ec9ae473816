/*
 * Runs a frame in a fixed order: input, actions, timers, scene change. A scene named as next waits
 * until the frame ends, and while a transition is running, until that is over.
 */
#include "engine/scene/Director.h"

#include "engine/Services.h"
#include "engine/audio/Audio.h"
#include "engine/base/Memory.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/TextureCache.h"

#include <utility>

namespace engine {

Scene* Director::interactiveScene() const {
    if (next_) {
        return nullptr;
    }
    const TransitionScene* fade = transition();
    return fade != nullptr ? &fade->incoming() : running_.get();
}

void Director::step() {
    // Without a running scene nothing happens here, so the first scene needs a direct call of
    // changeScene().
    if (paused_ || !running_) {
        return;
    }
    running_->forEachNode([](Node& node) {
        node.actions_.beginFrame();
        node.timers_.beginFrame();
    });

    input().dispatch();

    // Held for the frame, so that a callback can remove any node, its own included.
    std::vector<std::shared_ptr<Node>> active;
    // Gathered after input, so that what a touch has just started is included, and before the
    // callbacks, which may change the tree.
    running_->forEachNode([&](Node& node) {
        if (!node.actions_.empty() || !node.timers_.empty()) {
            active.push_back(node.shared_from_this());
        }
    });
    for (const auto& node : active) {
        node->actions_.advance(*node, kFrameSeconds);
    }
    for (const auto& node : active) {
        node->timers_.advance(kFrameSeconds);
    }
    // Lets go of removed nodes first, or their pictures would still count as used when
    // changeScene() releases textures.
    active.clear();

    changeScene();
}

void Director::changeScene() {
    if (TransitionScene* fade = transition()) {
        if (!fade->over_) {
            return;
        }
        // This assignment drops the transition, and its hold on the outgoing scene with it, so the
        // releases must come after.
        running_ = fade->end();
        textures().releaseUnused();
        audio().releaseUnused();
        returnFreeMemory();
    }
    // Also reached when a transition has just ended; its incoming scene may then be the outgoing
    // one of the next.
    if (next_) {
        auto outgoing = std::exchange(running_, std::move(next_));
        if (TransitionScene* fade = transition()) {
            fade->begin(std::move(outgoing));
        }
    }
}

TransitionScene* Director::transition() const {
    return dynamic_cast<TransitionScene*>(running_.get());
}

} // namespace engine
