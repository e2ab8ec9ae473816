#pragma once

#include <filesystem>

// Where things go unless an option says otherwise.

namespace velvetine {

/// "velvetine" in the user's data folder, as XDG defines it.
std::filesystem::path defaultDataFolder();

/// "Velvetine" in the user's pictures folder, as XDG defines it.
std::filesystem::path defaultGalleryFolder();

/// Beside the program in a build folder, or else where `cmake --install` puts them.
std::filesystem::path defaultAssetFolder();

} // namespace velvetine
