/*
 * Drives an interval action through its hooks: start once, an update for each advance, and at the
 * end an update with exactly 1 before stop.
 */
#include "engine/actions/Action.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace engine {

std::optional<double> IntervalAction::advance(const ActionContext& context, double seconds) {
    if (!started_) {
        started_ = true;
        elapsed_ = 0;
        start(context.target);
    }
    elapsed_ += seconds;
    if (!hasElapsed(elapsed_, duration_)) {
        update(context.target, static_cast<float>(elapsed_ / duration_));
        return std::nullopt;
    }
    update(context.target, 1);
    stop(context.target);
    started_ = false;
    // A 1 second action at 0.9 that is given 0.25 hands back 0.15, for whatever follows it.
    return std::clamp(elapsed_ - duration_, 0.0, seconds);
}

} // namespace engine
