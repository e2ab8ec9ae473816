#pragma once

#include <chrono>

namespace engine {

/// Turns real time into the game's fixed steps, whatever the display's rate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Forgets the time that has passed, as after a stay in the background. A step is due at once.
    void restart(Clock::time_point now) { nextStep_ = now; }

    /// How many steps to run now. After a long stall the lost time is dropped, not raced through.
    int stepsDue(Clock::time_point now);

    Clock::time_point nextStep() const { return nextStep_; }

private:
    Clock::time_point nextStep_;
};

} // namespace engine
