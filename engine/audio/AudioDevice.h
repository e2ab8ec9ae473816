#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Names one playing of a sound effect. Ids are never reused, and 0 is no effect.
using EffectId = unsigned;

struct SoundFile {
    std::string_view name; ///< As the game asked for it.
    std::filesystem::path path;
};

/// What makes the sound. This base class makes none, and serves where there is no sound device.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Returns false if the file cannot be decoded.
    virtual bool playEffect(EffectId /*id*/, const SoundFile& /*file*/, bool /*loop*/) {
        return true;
    }
    /// The effect may have ended already.
    virtual void stopEffect(EffectId /*id*/) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsPaused(bool /*paused*/) {}
    virtual void setEffectsVolume(float /*volume*/) {}

    /// Loops the track in place of any other. Returns false if the file cannot be decoded.
    virtual bool playMusic(const SoundFile& /*file*/) { return true; }
    virtual void stopMusic() {}
    virtual void setMusicVolume(float /*volume*/) {}

    /// Forgets the decoded effects that are not playing.
    virtual void releaseUnused() {}
};

} // namespace engine
