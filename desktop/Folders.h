#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Where things go unless an option says otherwise.

namespace velvetine {

/// "velvetine" in the user's data folder, as XDG defines it.
std::filesystem::path defaultDataFolder();

/// "Velvetine" in the user's pictures folder, as XDG defines it.
std::filesystem::path defaultGalleryFolder();

/// The pictures folder that the text of an XDG user-dirs.dirs file sets, from the first of its
/// lines for it that can be used: relative to the home folder, or absolute. It sets `unusable` if
/// it finds one that cannot be used.
std::optional<std::filesystem::path> picturesFolderIn(std::string_view text, bool& unusable);

/// Beside the program in a build folder, or else where `cmake --install` puts them.
std::filesystem::path defaultAssetFolder();

} // namespace velvetine
