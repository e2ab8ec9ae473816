#pragma once

#include "engine/base/Geometry.h"

#include <filesystem>
#include <string_view>

// The parts of the engine that is running. They are for the frame loop's thread only.

namespace engine {

class Assets;
class Audio;
class Director;
class HostPort;
class Input;
class Random;
class Renderer;
class Settings;
class TextureCache;

Assets& assets();
Audio& audio();
Director& director();
HostPort& host();
Input& input();
Random& randomSource();
Renderer& renderer();
Settings& settings();
TextureCache& textures();

/// The size in pixels of the frame over which the design space is stretched.
PixelSize frameSize();

/// Where a file of that name lies in the app's writable folder.
std::filesystem::path writablePath(std::string_view fileName);

} // namespace engine
