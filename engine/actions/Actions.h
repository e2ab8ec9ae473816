#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <vector>

// The vocabulary of the game's choreography:
//
//     button->run(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1.0f), wait(3.0f)));
//
// A step takes its start values when it starts, and hands the time it does not need to the next.
// Of two actions on one property the later one writes last, but moves and jumps add up.

namespace engine {

/// Does nothing for a while, and keeps its node busy meanwhile.
ActionPtr wait(float seconds);

ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset, Ease ease = easeNone);
/// Hops on the spot.
ActionPtr jump(float seconds, float height, int jumps);

ActionPtr scaleTo(float seconds, Vec2 scale, Ease ease = easeNone);
ActionPtr scaleTo(float seconds, float scale, Ease ease = easeNone);

/// Turns the short way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);

ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);

/// Hides and shows the node `times` times, and leaves it as it found it.
ActionPtr blink(float seconds, int times);

/// Shows the pictures on a sprite in turn. The last one stays.
ActionPtr animate(std::vector<std::string> pictures, float secondsEach);

// These take no time.
ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();
ActionPtr call(std::function<void()> callback);

ActionPtr sequence(std::vector<ActionPtr> steps);
/// Runs the actions side by side until the longest has ended.
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(int times, ActionPtr body);
ActionPtr forever(ActionPtr body);

namespace detail {
template <class... Steps> std::vector<ActionPtr> listOf(Steps... steps) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(steps)), ...);
    return list;
}
} // namespace detail

template <class... More> ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(detail::listOf(std::move(first), std::move(more)...));
}

template <class... More> ActionPtr spawn(ActionPtr first, More... more) {
    return spawn(detail::listOf(std::move(first), std::move(more)...));
}

/// Runs the steps in turn, over and over.
template <class... More> ActionPtr forever(ActionPtr first, ActionPtr second, More... more) {
    return forever(sequence(std::move(first), std::move(second), std::move(more)...));
}

} // namespace engine
