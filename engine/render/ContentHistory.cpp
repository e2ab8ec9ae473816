/*
 * Hands out content versions from one counter shared by all histories, and unites the areas of
 * remembered changes to tell what differs since a given version.
 */
#include "engine/render/ContentHistory.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

constexpr std::size_t kChangesRemembered = 8;

std::atomic<std::uint64_t> lastVersion = 0;

Rect unitedRect(const Rect& a, const Rect& b) {
    if (a.size.x <= 0 || a.size.y <= 0) {
        return b;
    }
    const Vec2 low{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
    const Vec2 high{std::max(a.right(), b.right()), std::max(a.top(), b.top())};
    return {low, high - low};
}

} // namespace

ContentHistory::ContentHistory() : version_(++lastVersion), oldest_(version_) {}

void ContentHistory::change(const Rect& area) {
    version_ = ++lastVersion;
    // With changes 2 to 9 held after version 1, the next one drops 2, and 2 becomes the oldest
    // version that can still be asked about.
    if (changes_.size() == kChangesRemembered) {
        oldest_ = changes_.front().version;
        changes_.erase(changes_.begin());
    }
    changes_.push_back({version_, area});
}

std::optional<Rect> ContentHistory::changedSince(std::uint64_t version) const {
    const auto since = std::ranges::find(changes_, version, &Change::version);
    // oldest_ is not in the list, yet every remembered change came after it.
    if (since == changes_.end() && version != oldest_) {
        return std::nullopt;
    }
    Rect changed;
    for (auto change = since == changes_.end() ? changes_.begin() : std::next(since);
         change != changes_.end(); ++change) {
        changed = unitedRect(changed, change->area);
    }
    return changed;
}

} // namespace engine
