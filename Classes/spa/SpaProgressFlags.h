#pragma once

#include <bitset>
#include <cstddef>

namespace velvetine {

/// The sixteen results that complete the spa.
enum class SpaGoal {
    mask1Painted,
    mask1Washed,
    mask1Dried,
    mask2Painted,
    mask2Washed,
    mask2Dried,
    cucumbersRemoved,
    marksRemoved,
    eyebrowsPlucked,
    leftCircleRemoved,
    darkCirclesRemoved,
    blackheadsRemoved,
    sprayDone,
    steamDone,
    glowDone,
    shineDone,
    Count,
};

/// Which goals have been reached on this visit. Nothing is ever taken back.
class SpaProgressFlags {
public:
    /// Returns whether this was the first time.
    bool reach(SpaGoal goal) {
        const bool first = !has(goal);
        reached_.set(static_cast<std::size_t>(goal));
        return first;
    }
    bool has(SpaGoal goal) const { return reached_.test(static_cast<std::size_t>(goal)); }
    bool isComplete() const { return reached_.all(); }

private:
    std::bitset<static_cast<std::size_t>(SpaGoal::Count)> reached_;
};

} // namespace velvetine
