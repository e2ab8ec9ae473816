// The actions that are made of other actions.

#include "engine/actions/Actions.h"

#include <algorithm>

namespace engine {
namespace {

// Remembers the step in progress, so each frame resumes there. A step that ends hands its spare
// time on within the same frame: given 0.5 s, a step that needs 0.2 leaves 0.3 for the next.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

    std::optional<double> advance(const ActionContext& context, double seconds) override {
        for (; current_ < steps_.size(); ++current_) {
            const auto leftover = steps_[current_]->advance(context, seconds);
            // Once the run is stopped no further step may start, even if this one ended with time
            // to spare.
            if (!leftover || context.stopped) {
                return std::nullopt;
            }
            seconds = *leftover;
        }
        // Back to the first step, so that an enclosing repeat can run the sequence again.
        current_ = 0;
        return seconds;
    }

private:
    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
};

// Advances each unfinished action by the same time and marks those that end, so they are not
// started again while the longer ones go on.
class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> actions)
        : actions_(std::move(actions)), ended_(actions_.size()) {}

    std::optional<double> advance(const ActionContext& context, double seconds) override {
        double leastLeftover = seconds;
        for (std::size_t i = 0; i < actions_.size() && !context.stopped; ++i) {
            if (!ended_[i]) {
                const auto leftover = actions_[i]->advance(context, seconds);
                ended_[i] = leftover.has_value();
                // The action that ends last leaves the least: of 0.5 s, actions that need 0.1 and
                // 0.3 leave 0.4 and 0.2, so 0.2 is passed on.
                leastLeftover = std::min(leastLeftover, leftover.value_or(0));
            }
        }
        if (std::find(ended_.begin(), ended_.end(), false) != ended_.end()) {
            return std::nullopt;
        }
        ended_.assign(actions_.size(), false);
        return leastLeftover;
    }

private:
    std::vector<ActionPtr> actions_;
    std::vector<bool> ended_;
};

// Runs one body round after round, and relies on the body to reset itself when it ends. With a
// count of 0 or less it ends at once and passes on all its time.
class Repeat final : public Action {
public:
    /// No `times` means for ever.
    Repeat(std::optional<int> times, ActionPtr body) : times_(times), body_(std::move(body)) {}

    std::optional<double> advance(const ActionContext& context, double seconds) override {
        while (!times_ || rounds_ < *times_) {
            const auto leftover = body_->advance(context, seconds);
            // An endless round that takes no time runs once a frame instead of hanging it.
            if (!leftover || context.stopped || (!times_ && *leftover >= seconds)) {
                return std::nullopt;
            }
            seconds = *leftover;
            // Endless rounds are not counted, so the counter cannot overflow.
            rounds_ += times_ ? 1 : 0;
        }
        rounds_ = 0;
        return seconds;
    }

private:
    std::optional<int> times_;
    ActionPtr body_;
    int rounds_ = 0;
};

} // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

ActionPtr repeat(int times, ActionPtr body) {
    return std::make_unique<Repeat>(times, std::move(body));
}

ActionPtr forever(ActionPtr body) {
    return std::make_unique<Repeat>(std::nullopt, std::move(body));
}

} // namespace engine
