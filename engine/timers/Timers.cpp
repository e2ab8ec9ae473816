/*
 * Keeps callbacks with their elapsed time and fires those that fall due. Each frame, beginFrame
 * drops finished timers and lets new ones count, then advance adds the time. Cancelling just sets
 * a mark, so callbacks may do it while advance walks the list.
 */
#include "engine/timers/Timers.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace engine {

void Timers::after(float seconds, const Callback& callback) {
    if (find(callback) == nullptr) {
        timers_.push_back({callback, seconds, false});
    }
}

void Timers::every(float seconds, const Callback& callback) {
    if (Timer* running = find(callback)) {
        running->interval = seconds;
    } else {
        timers_.push_back({callback, seconds, true});
    }
}

void Timers::cancel(const Callback& callback) {
    if (Timer* timer = find(callback)) {
        timer->over = true;
    }
}

void Timers::cancelAll() {
    for (Timer& timer : timers_) {
        timer.over = true;
    }
}

void Timers::beginFrame() {
    std::erase_if(timers_, [](const Timer& timer) { return timer.over; });
    for (Timer& timer : timers_) {
        timer.fresh = false;
    }
}

void Timers::advance(double seconds) {
    // The count is fixed beforehand, so timers added by callbacks wait.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = timers_[i];
        if (timer.over || timer.fresh) {
            continue;
        }
        timer.elapsed += seconds;
        if (hasElapsed(timer.elapsed, timer.interval)) {
            // Lateness carries over, up to one step: at interval 0.1 and steps of 0.25, 0.15
            // remains, then 0.25 instead of 0.3.
            timer.elapsed = std::min(timer.elapsed - timer.interval, seconds);
            // Set before the call, so that a one-shot callback can schedule itself again: find
            // skips timers that are over.
            timer.over = !timer.repeats;
            // A copy, because the callback may schedule another timer and so move this one.
            const Callback callback = timer.callback;
            callback();
        }
    }
}

Timers::Timer* Timers::find(const Callback& callback) {
    const auto found = std::ranges::find_if(
        timers_, [&](const Timer& timer) { return !timer.over && timer.callback == callback; });
    return found == timers_.end() ? nullptr : &*found;
}

} // namespace engine
