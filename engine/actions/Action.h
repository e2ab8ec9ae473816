#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

/// What a running action acts on.
struct ActionContext {
    Node& target;
    /// Turns true when a callback stops the target's actions; no later step may run then.
    const bool& stopped;
};

/// Something that a node does over time. See Actions.h for the ready-made ones.
class Action {
public:
    virtual ~Action() = default;

    /// Advances by `seconds`. When the action ends it gives the time that it did not use, and is
    /// ready to run again from its start.
    virtual std::optional<double> advance(const ActionContext& context, double seconds) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// An action of a fixed duration, which may be 0.
class IntervalAction : public Action {
public:
    std::optional<double> advance(const ActionContext& context, double seconds) final;

protected:
    explicit IntervalAction(float duration) : duration_(duration) {}

    float duration() const { return duration_; }

    virtual void start(Node& /*target*/) {}
    /// `progress` runs from 0 to exactly 1.
    virtual void update(Node& /*target*/, float /*progress*/) {}
    /// Runs when the time is over, but not when the action is cut off.
    virtual void stop(Node& /*target*/) {}

private:
    float duration_;
    double elapsed_ = 0;
    bool started_ = false;
};

} // namespace engine
