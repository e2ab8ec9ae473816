#pragma once

#include "engine/render/Image.h"

#include <filesystem>

namespace velvetine {

/// Reads a player's PNG or JPEG photo, turned upright and shrunk to a size that any GL can hold.
/// If it cannot, it says why in `complaint`, in words for the player.
std::optional<engine::Image> loadPhoto(const std::filesystem::path& path, std::string& complaint);

} // namespace velvetine
