/*
 * Builds the ready-made actions from a few private kinds. Tweens and movements take their start
 * value from the node when they first run, then write to it on each update; an instant has its
 * effect at once and uses no time. The public functions supply the formula or the effect, so the
 * timing stays in the shared base class. An animation is a sequence made of instants and waits.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// An action that reads a start value from its node, and then writes the node on every frame.
template <class Read, class Write> class Tween final : public IntervalAction {
public:
    Tween(float seconds, Read read, Write write)
        : IntervalAction(seconds), read_(std::move(read)), write_(std::move(write)) {}

private:
    // Read when the action starts, not when it is made, so an action later in a sequence goes on
    // from where the earlier ones left the node. A second run reads it afresh.
    void start(Node& target) override { from_ = std::invoke(read_, target); }
    void update(Node& target, float progress) override { write_(target, from_, progress); }

    Read read_;
    Write write_;
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Write> ActionPtr tween(float seconds, Read read, Write write) {
    return std::make_unique<Tween<Read, Write>>(seconds, std::move(read), std::move(write));
}

/// Follows `path(start, progress)`, shifted by whatever else moves the node meanwhile.
template <class Path> class Movement final : public IntervalAction {
public:
    Movement(float seconds, Path path) : IntervalAction(seconds), path_(path) {}

private:
    void start(Node& target) override {
        from_ = lastWritten_ = target.position();
        shift_ = {};
    }

    // Whatever moved the node since the last write is added to the shift and kept. If a movement
    // has written (50, 0) and something else makes that (50, 10), the shift becomes (0, 10) and
    // the path goes on 10 higher. So two movements can run on one node and add up.
    void update(Node& target, float progress) override {
        shift_ += target.position() - lastWritten_;
        lastWritten_ = path_(from_, progress) + shift_;
        target.setPosition(lastWritten_);
    }

    Path path_;
    Vec2 from_;
    Vec2 lastWritten_;
    Vec2 shift_;
};

template <class Path> ActionPtr movement(float seconds, Path path) {
    return std::make_unique<Movement<Path>>(seconds, path);
}

// Leaves all the hooks empty, so that only the base class's clock runs.
class Wait final : public IntervalAction {
public:
    explicit Wait(float seconds) : IntervalAction(seconds) {}
};

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    // Gives back all the time it was given, even 0, so it always ends on its first advance and
    // whatever follows loses no time.
    std::optional<double> advance(const ActionContext& context, double seconds) override {
        effect_(context.target);
        return seconds;
    }

private:
    std::function<void(Node&)> effect_;
};

ActionPtr instant(std::function<void(Node&)> effect) {
    return std::make_unique<Instant>(std::move(effect));
}

float fractionalPart(float value) {
    return value - std::floor(value);
}

} // namespace

ActionPtr wait(float seconds) {
    return std::make_unique<Wait>(seconds);
}

// Ends exactly at the position only if nothing else moves the node meanwhile; any such shift is
// added to it.
ActionPtr moveTo(float seconds, Vec2 position) {
    return movement(seconds, [=](Vec2 from, float t) { return lerp(from, position, t); });
}

ActionPtr moveBy(float seconds, Vec2 offset, Ease ease) {
    return movement(seconds, [=](Vec2 from, float t) { return from + offset * ease(t); });
}

ActionPtr jump(float seconds, float height, int jumps) {
    return movement(seconds, [=](Vec2 from, float t) {
        // Each jump is a parabola over a phase from 0 to 1. With height 40 and 2 jumps, t = 0.25
        // gives phase 0.5 and 40 * 4 * 0.5 * 0.5 = 40, the top. At t = 1 the phase is 0, so the
        // node is back at its starting height.
        const float phase = fractionalPart(t * static_cast<float>(jumps));
        return from + Vec2{0, height * 4 * phase * (1 - phase)};
    });
}

ActionPtr scaleTo(float seconds, Vec2 scale, Ease ease) {
    return tween(seconds, &Node::scale, [=](Node& node, Vec2 from, float t) {
        node.setScale(lerp(from, scale, ease(t)));
    });
}

ActionPtr scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::rotation, [=](Node& node, float from, float t) {
        // The remainder lies between -180 and 180, so the node turns the shorter way. From 350 to
        // 10 it is 20: the rotation starts at -10, which looks the same as 350, and rises to 10.
        // At t = 1 the term vanishes and the angle is exactly the one asked for.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - t));
    });
}

// Unlike rotateTo it keeps whole turns: 720 degrees goes round twice.
ActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, &Node::rotation,
                 [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return tween(seconds, &Node::opacity, [=](Node& node, int from, float t) {
        node.setOpacity(
            static_cast<int>(std::lerp(static_cast<float>(from), static_cast<float>(opacity), t)));
    });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr blink(float seconds, int times) {
    return tween(seconds, &Node::isVisible, [=](Node& node, bool wasVisible, float t) {
        // Each blink is hidden for its first half and visible for its second. The last update puts
        // back the visibility found at the start, so a node that was hidden ends hidden.
        node.setVisible(t < 1 ? fractionalPart(t * static_cast<float>(times)) > 0.5f : wasVisible);
    });
}

// The node must be a Sprite, or the cast throws std::bad_cast when the first picture is due. Each
// picture is followed by a wait, the last one too, so 4 pictures at 0.25 seconds take 1 second.
// The last picture then stays on the sprite.
ActionPtr animate(std::vector<std::string> pictures, float secondsEach) {
    std::vector<ActionPtr> steps;
    for (std::string& picture : pictures) {
        steps.push_back(instant([picture = std::move(picture)](Node& node) {
            dynamic_cast<Sprite&>(node).setPicture(picture);
        }));
        steps.push_back(wait(secondsEach));
    }
    return sequence(std::move(steps));
}

// A movement running on the same node takes this jump as a shift and carries on from there.
ActionPtr place(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return instant(&Node::removeFromParent);
}

// The callback is kept for as long as the action, so whatever it refers to must still exist
// whenever the action runs.
ActionPtr call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

} // namespace engine
