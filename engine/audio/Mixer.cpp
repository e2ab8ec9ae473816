/*
 * Plays sound through SDL_mixer. openMixer() opens the device first and builds a Mixer only if
 * that worked, so the destructor closes what openDevice() opened. Effects are decoded once per
 * path and shared between a cache and the channels that play them, while music has a single slot
 * of its own.
 */
#include "engine/audio/Mixer.h"

#include "engine/base/Log.h"
#include "engine/host/QuietStandardError.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <map>
#include <optional>
#include <string>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kForEver = -1;

int mixerVolume(float volume) {
    // The mixer counts volume in whole steps up to MIX_MAX_VOLUME, which is 128, so 0.5 becomes
    // 64.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

class Mixer final : public AudioDevice {
public:
    Mixer() { Mix_AllocateChannels(kChannels); }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The order matters: channels halt before their sounds are freed, and sounds and music are
    // freed before the library closes. Left to the members' own destructors, they would be freed
    // only after that.
    ~Mixer() override {
        Mix_HaltChannel(kAllChannels);
        music_.reset();
        channels_.fill({});
        decoded_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playEffect(EffectId id, const SoundFile& file, bool loop) override {
        // A file that fails to decode leaves an empty entry here, so the next play tries to load
        // it again.
        std::shared_ptr<Mix_Chunk>& chunk = decoded_[file.path];
        if (!chunk) {
            chunk.reset(Mix_LoadWAV(file.path.c_str()), Mix_FreeChunk);
        }
        if (!chunk) {
            return false;
        }
        // With every channel busy one more sound would not be missed.
        const int channel = Mix_PlayChannel(kAllChannels, chunk.get(), loop ? kForEver : 0);
        // Without a free channel the result is -1. That still counts as success, since false would
        // mean that the file cannot be decoded.
        if (channel >= 0) {
            channels_.at(channel) = {id, chunk};
        }
        return true;
    }

    void stopEffect(EffectId id) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            // A channel keeps its id after its sound has ended, and halting it then does nothing.
            // Once another sound takes the channel the id differs, so a stale id cannot stop the
            // newcomer.
            if (channels_.at(channel).id == id) {
                Mix_HaltChannel(channel);
            }
        }
    }

    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }

    void setEffectsPaused(bool paused) override {
        if (paused) {
            Mix_Pause(kAllChannels);
        } else {
            Mix_Resume(kAllChannels);
        }
    }

    void setEffectsVolume(float volume) override { Mix_Volume(kAllChannels, mixerVolume(volume)); }

    bool playMusic(const SoundFile& file) override {
        // The new track is loaded before the old one is freed, and freeing a track that plays also
        // halts it.
        music_.reset(Mix_LoadMUS(file.path.c_str()));
        return music_ && Mix_PlayMusic(music_.get(), kForEver) == 0;
    }

    void stopMusic() override { music_.reset(); }

    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    // Only the cache lets go. A sound that a channel still refers to lives on until that channel
    // plays another, but playing the file again decodes it afresh.
    void releaseUnused() override { decoded_.clear(); }

private:
    /// What a channel played last. It keeps its sound alive when the cache lets go.
    struct Channel {
        EffectId id = 0;
        std::shared_ptr<Mix_Chunk> chunk;
    };

    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> decoded_;
    std::array<Channel, kChannels> channels_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
};

/// Gives what went wrong, if anything.
std::optional<std::string> openDevice() {
    const QuietStandardError quiet;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Signals are the host's business.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return SDL_GetError();
    }
    // No device name means the default one, and allowing no changes makes SDL convert to this
    // format instead of handing back another.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        // Copied before the clean-up below, which could replace SDL's message.
        std::string fault = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fault;
    }
    return std::nullopt;
}

} // namespace

std::unique_ptr<AudioDevice> openMixer() {
    if (const auto fault = openDevice()) {
        logWarning("no sound device, so the game is silent (" + *fault + ")");
        // The base class accepts each call and plays nothing, so callers need not ask whether
        // there is a device.
        return std::make_unique<AudioDevice>();
    }
    return std::make_unique<Mixer>();
}

} // namespace engine
