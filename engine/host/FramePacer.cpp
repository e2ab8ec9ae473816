#include "engine/host/FramePacer.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace engine {
namespace {

using Clock = FramePacer::Clock;

constexpr auto kStep = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;
/// A slow display gets up to this many steps a frame, and loses the rest of its time.
constexpr int kMostSteps = 6;
/// A gap longer than this is a stall, or a clock that jumped, and not a frame of a slow display.
constexpr auto kLongestFrame = Clock::duration(std::chrono::milliseconds(250));
// A frame that comes a little early still gets its step, or a 60 Hz display would stutter.
constexpr auto kSlack = kStep / 4;

/// `to - from`, or nothing if the clock went back or the difference does not fit.
bool elapsedBetween(Clock::time_point from, Clock::time_point to, Clock::duration& elapsed) {
    Clock::rep ticks = 0;
    if (to < from || __builtin_sub_overflow(to.time_since_epoch().count(),
                                            from.time_since_epoch().count(), &ticks)) {
        return false;
    }
    elapsed = Clock::duration(ticks);
    return true;
}

} // namespace

void FramePacer::restart(Clock::time_point now) {
    last_ = now;
    owed_ = kStep;
}

int FramePacer::stepsDue(Clock::time_point now) {
    Clock::duration elapsed{};
    const bool forward = elapsedBetween(last_, now, elapsed);
    last_ = now;
    if (!forward) {
        elapsed = Clock::duration::zero(); // The clock was set back: go on from its new time.
    }
    if (elapsed > kLongestFrame) {
        owed_ = kStep; // Dropped but for one step, which keeps the game from seeming stuck.
    } else {
        owed_ = std::min(owed_ + elapsed, Clock::duration(kMostSteps * kStep));
    }
    const auto steps = static_cast<int>((owed_ + kSlack) / kStep);
    owed_ -= steps * kStep;
    return steps;
}

Clock::time_point FramePacer::nextStep() const {
    const Clock::duration wait = kStep - owed_;
    return last_ > Clock::time_point::max() - wait ? Clock::time_point::max() : last_ + wait;
}

} // namespace engine
