#include "engine/host/FramePacer.h"

#include "engine/base/Time.h"

namespace engine {

int FramePacer::stepsDue(Clock::time_point now) {
    constexpr auto kStep = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;
    constexpr int kMostSteps = 6;
    // A frame that comes a little early still gets its step, or a 60 Hz display would stutter.
    constexpr auto kSlack = kStep / 4;

    int steps = 0;
    for (; nextStep_ <= now + kSlack; nextStep_ += kStep) {
        if (++steps == kMostSteps) {
            nextStep_ = now;
        }
    }
    return steps;
}

} // namespace engine
