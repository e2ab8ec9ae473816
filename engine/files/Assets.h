#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// The read-only files that come with the game, found by name without regard to case.
class Assets {
public:
    /// Throws FatalError if the folder cannot be read or holds no picture.
    explicit Assets(const std::filesystem::path& folder);

    /// Where the asset is. A missing one is reported.
    std::optional<std::filesystem::path> find(std::string_view name);

    /// The asset's bytes. A missing or unreadable one is reported.
    std::optional<std::string> read(std::string_view name);

    /// Logs what is wrong with an asset, once for each name. Like find() and read(), any thread may
    /// call it.
    void reportFault(std::string_view name, std::string_view fault);

    bool hadFault() const { return !faulty_.empty(); }

private:
    std::unordered_map<std::string, std::filesystem::path> paths_;
    std::set<std::string> faulty_;
};

} // namespace engine
