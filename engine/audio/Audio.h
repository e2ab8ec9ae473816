#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// Sound effects and one track of background music. A sound that is missing or cannot be decoded is
/// reported and stays silent. Volumes run from 0 to 1 and apply to what already plays.
class Audio {
public:
    explicit Audio(AudioDevice& device) : device_(device) {}

    EffectId playEffect(std::string_view name) { return play(name, false); }
    /// Plays the effect over and over until it is stopped.
    EffectId playLoop(std::string_view name) { return play(name, true); }
    /// Stopping 0 or an effect that has ended does nothing.
    void stopEffect(EffectId id);
    void stopAllEffects();
    void stopAllLoops();
    void pauseAllEffects() { device_.setEffectsPaused(true); }
    void resumeAllEffects() { device_.setEffectsPaused(false); }
    /// The names of the looped effects now playing, oldest first.
    std::vector<std::string> playingLoops() const;

    /// Loops the track from its start, in place of any other.
    void playMusic(std::string_view name);
    void stopMusic() { device_.stopMusic(); }

    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    void releaseUnused() { device_.releaseUnused(); }

private:
    EffectId play(std::string_view name, bool loop);

    AudioDevice& device_;
    EffectId lastId_ = 0;
    std::map<EffectId, std::string> loops_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

} // namespace engine
