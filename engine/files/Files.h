#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a regular file, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Both writers fill a temporary file and then give it its name, so whenever the process dies there
// is a whole file under that name or none. A failure is logged and leaves nothing behind.

enum class OnFailure { Log, KeepQuiet };

/// Writes the file, in place of any older one.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view bytes,
                               OnFailure onFailure = OnFailure::Log);

/// Removes what the writers above leave behind when their process is killed in mid-write: the
/// hidden drafts in `folder` whose process has gone. Nothing else is touched.
void removeStaleDrafts(const std::filesystem::path& folder);

/// Copies a file to the first free name of "a.png", "a (2).png", "a (3).png"..., making the folder
/// if need be, and says which name it took. It never replaces a file.
std::optional<std::filesystem::path> copyToNewFile(const std::filesystem::path& source,
                                                   const std::filesystem::path& wanted);

} // namespace engine
