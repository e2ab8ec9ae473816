#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine {

/// Opens the system's sound device at 44.1 kHz, 16-bit stereo. If there is none it logs a warning
/// and gives a silent one.
std::unique_ptr<AudioDevice> openMixer();

} // namespace engine
