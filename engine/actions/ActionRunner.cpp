/*
 * Runs a node's actions while their callbacks may add or stop some: ended entries are only marked,
 * and erased when the next frame begins.
 */
#include "engine/actions/ActionRunner.h"

#include <algorithm>

namespace engine {

void ActionRunner::add(ActionPtr action) {
    // Each entry has its own allocation, so references to it and its flag hold when a callback
    // makes the vector grow.
    entries_.push_back(std::make_unique<Entry>(Entry{std::move(action)}));
}

void ActionRunner::stopAll() {
    // Only marked: the caller may be a step of one of them.
    for (const auto& entry : entries_) {
        entry->over = true;
    }
}

bool ActionRunner::isBusy() const {
    return std::ranges::any_of(entries_, [](const auto& entry) { return !entry->over; });
}

void ActionRunner::beginFrame() {
    std::erase_if(entries_, [](const auto& entry) { return entry->over; });
    for (const auto& entry : entries_) {
        entry->fresh = false;
    }
}

void ActionRunner::advance(Node& target, double seconds) {
    // The count is taken beforehand, so actions added by a callback wait for the next pass.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.over && entry.action->advance({target, entry.over}, entry.fresh ? 0 : seconds)) {
            entry.over = true;
        }
    }
}

} // namespace engine
