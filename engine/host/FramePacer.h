#pragma once

#include <chrono>

namespace engine {

/// Turns real time into the game's fixed steps, whatever the display's rate. It trusts only the
/// time between two calls, and not too far: a host clock that steps back or jumps ahead costs the
/// game one step at most, at any value the clock may have.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Forgets the time that has passed, as after a stay in the background. A step is due at once.
    void restart(Clock::time_point now);

    /// How many steps to run now. After a long stall the lost time is dropped, not raced through.
    int stepsDue(Clock::time_point now);

    /// When the next step falls due.
    Clock::time_point nextStep() const;

private:
    Clock::time_point last_;
    /// The game time that is due and not yet stepped; a little below 0 after an early frame.
    Clock::duration owed_{};
};

} // namespace engine
