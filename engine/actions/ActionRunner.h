#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace engine {

/// The actions that one node is running. Their callbacks may add to them or stop them.
class ActionRunner {
public:
    void add(ActionPtr action);
    void stopAll();
    bool isBusy() const;
    bool empty() const { return entries_.empty(); }

    /// Marks the start of a frame. An action added after it may start in that frame, but its time
    /// counts from the next.
    void beginFrame();

    /// Advances the actions in the order in which they were added.
    void advance(Node& target, double seconds);

private:
    struct Entry {
        ActionPtr action;
        bool fresh = true;
        bool over = false;
    };

    std::vector<std::unique_ptr<Entry>> entries_;
};

} // namespace engine
