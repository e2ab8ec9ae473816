/*
 * Indexes a folder once, by lower-cased file name, and answers lookups and whole-file reads from
 * that index. The index does not change after construction, so lookups take no lock; reporting a
 * fault does, since it adds to the set of names already reported.
 */
#include "engine/files/Assets.h"

#include "engine/base/FatalError.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

/// Pictures are read again on every core when a GL context is replaced.
std::mutex faultsLock;

} // namespace

Assets::Assets(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // Of two names that differ only in case, emplace() keeps the one listed first.
        paths_.emplace(lowerCased(entry.path().filename().string()), entry.path());
    }
    // A folder that cannot be opened gives an empty listing, so it ends here too, with the reason
    // in `error`.
    if (std::ranges::none_of(paths_,
                             [](const auto& asset) { return asset.first.ends_with(".png"); })) {
        throw FatalError("no assets in " + folder.string() + (error ? ": " + error.message() : ""));
    }
}

std::optional<std::filesystem::path> Assets::find(std::string_view name) {
    const auto found = paths_.find(lowerCased(name));
    if (found == paths_.end()) {
        reportFault(name, "the file is missing");
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::string> Assets::read(std::string_view name) {
    const auto path = find(name);
    auto bytes = path ? readFile(*path) : std::nullopt;
    if (!bytes) {
        // After a failed find() this adds nothing to the log, since the name is already in the
        // set.
        reportFault(name, "the file cannot be read");
    }
    return bytes;
}

void Assets::reportFault(std::string_view name, std::string_view fault) {
    const std::scoped_lock lock(faultsLock);
    if (faulty_.insert(lowerCased(name)).second) {
        logError("asset \"" + std::string(name) + "\": " + std::string(fault));
    }
}

} // namespace engine
