/*
 * Holds the host's touches and back keys until dispatch(), then hands them to the interactive
 * scene's nodes. A new touch is offered from front to back, and the nodes that claim it are
 * remembered under its finger; its later events go to them alone. They are held weakly, so a claim
 * does not keep a removed node alive. Before each delivery reaches() checks that input is on and
 * the node is still in the interactive scene, as an earlier handler may have changed either.
 */
#include "engine/input/Input.h"

#include "engine/Services.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::vector<std::shared_ptr<InteractiveNode>> listenersFrontToBack() {
    std::vector<std::shared_ptr<InteractiveNode>> listeners;
    if (Scene* scene = director().interactiveScene()) {
        scene->forEachNode([&](Node& node) {
            if (auto* listener = dynamic_cast<InteractiveNode*>(&node)) {
                // The pointer shares ownership of the whole node, so a listener outlives the loop
                // over this list even if a handler removes it from the scene.
                listeners.emplace_back(node.shared_from_this(), listener);
            }
        });
    }
    std::ranges::reverse(listeners);
    return listeners;
}

} // namespace

void Input::queueTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Moved) {
        // Only the finger's latest event may be overwritten, so a move is not merged across a
        // began or an ended. Moves of finger 1, finger 2 and finger 1 again leave two events, the
        // first with finger 1's newest place.
        const auto latest = std::find_if(queue_.rbegin(), queue_.rend(), [&](const Event& event) {
            return !event.isBackKey && event.touch.finger == touch.finger;
        });
        if (latest != queue_.rend() && latest->phase == TouchPhase::Moved) {
            latest->touch = touch;
            return;
        }
    }
    queue_.push_back({.phase = phase, .touch = touch});
}

void Input::queueBackKey() {
    queue_.emplace_back().isBackKey = true;
}

void Input::dispatch() {
    // The queue is emptied before delivery, so what a handler queues waits for the next dispatch.
    for (const Event& event : std::exchange(queue_, {})) {
        if (event.isBackKey) {
            pressBackKey();
            continue;
        }
        switch (event.phase) {
        case TouchPhase::Began: begin(event.touch); break;
        case TouchPhase::Moved: move(event.touch); break;
        case TouchPhase::Ended: end(event.touch); break;
        case TouchPhase::Cancelled: cancel(event.touch.finger); break;
        }
    }
}

void Input::cancelAllTouches() {
    queue_.clear();
    while (!fingers_.empty()) {
        cancel(fingers_.begin()->first);
    }
}

void Input::begin(const Touch& touch) {
    cancel(touch.finger); // In case the host never reported the end of this finger's last touch.
    Finger finger{touch.location, {}};
    for (const auto& listener : listenersFrontToBack()) {
        const auto claim =
            reaches(*listener) ? listener->touchBegan(touch) : InteractiveNode::Claim::None;
        if (claim != InteractiveNode::Claim::None) {
            finger.claimants.push_back(listener);
        }
        if (claim == InteractiveNode::Claim::Exclusive) {
            break;
        }
    }
    fingers_[touch.finger] = std::move(finger);
}

void Input::move(const Touch& touch) {
    const auto found = fingers_.find(touch.finger);
    if (found == fingers_.end()) {
        return;
    }
    // Kept up to date even if no claimant can be reached, because cancel() reports this place.
    found->second.location = touch.location;
    for (const auto& claimant : found->second.claimants) {
        if (const auto node = claimant.lock(); node && reaches(*node)) {
            node->touchMoved(touch);
        }
    }
}

void Input::end(const Touch& touch) {
    release(touch, &InteractiveNode::touchEnded);
}

void Input::cancel(int finger) {
    if (const auto found = fingers_.find(finger); found != fingers_.end()) {
        release({finger, found->second.location}, &InteractiveNode::touchCancelled);
    }
}

void Input::release(const Touch& touch, void (InteractiveNode::*handler)(const Touch&)) {
    // The finger is taken out before any handler runs, so a handler that cancels touches cannot
    // end this one twice.
    const auto entry = fingers_.extract(touch.finger);
    if (!entry) {
        return;
    }
    for (const auto& claimant : entry.mapped().claimants) {
        if (const auto node = claimant.lock()) {
            std::invoke(reaches(*node) ? handler : &InteractiveNode::touchLost, *node, touch);
        }
    }
}

void Input::pressBackKey() {
    for (const auto& listener : listenersFrontToBack()) {
        if (listener->listensToBackKey() && reaches(*listener)) {
            listener->backKeyReleased();
        }
    }
}

// Climbs from the node towards the root until it meets the scene. With input off or no interactive
// scene, the climb runs past the root and the answer is false.
bool Input::reaches(const Node& node) const {
    const Scene* scene = enabled_ ? director().interactiveScene() : nullptr;
    const Node* ancestor = &node;
    while (ancestor != nullptr && ancestor != scene) {
        ancestor = ancestor->parent();
    }
    return ancestor != nullptr;
}

} // namespace engine
