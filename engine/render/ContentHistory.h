#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// What a texture has held, told apart by numbers that no content of any texture ever shares, and
/// where its last few changes were. The frame compares them to see what must be drawn anew.
class ContentHistory {
public:
    /// All of a texture, in texture coordinates.
    static constexpr Rect kEverywhere{{0, 0}, {1, 1}};

    ContentHistory();

    std::uint64_t version() const { return version_; }
    /// Gives the content a new version, which differs from the last within `area`, in texture
    /// coordinates.
    void change(const Rect& area = kEverywhere);
    /// The least area that holds all changes since `version`: empty if that is the current one,
    /// and nothing if it is not a version of this content, or too old to be remembered.
    std::optional<Rect> changedSince(std::uint64_t version) const;

private:
    struct Change {
        std::uint64_t version; ///< The version that it led to.
        Rect area;
    };

    std::uint64_t version_;
    std::uint64_t oldest_; ///< The version before the first change remembered.
    std::vector<Change> changes_;
};

} // namespace engine
