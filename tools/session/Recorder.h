#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/host/HostPort.h"

#include <map>
#include <vector>

namespace velvetine {

/// Something that the game did to the outside world.
struct Event {
    enum class Kind {
        Sound,        ///< `name` is the file.
        SoundStopped, ///< `name` is the file, or empty when all effects were stopped.
        Music,        ///< `name` is the file.
        Host,         ///< `name` is the method and `text` its argument.
        Alert,        ///< `name` is the title and `text` the message.
        Log,          ///< `name` is the line.
    };

    long frame = 0;
    Kind kind = Kind::Log;
    std::string name;
    std::optional<std::string> text = std::nullopt;
    bool loop = false;
};

/// Stands in for the host app, the sound device and the log, and writes down all that reaches them.
/// It copies pictures to the gallery when asked to; warnings and errors also go to standard error.
class Recorder final : public engine::HostPort, public engine::AudioDevice {
public:
    explicit Recorder(std::filesystem::path galleryFolder);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() override;

    /// The frame with which events are stamped.
    long frame = 0;
    std::vector<Event> events;

private:
    bool call(const engine::HostRequest& request) override;
    void showAlert(const std::string& title, const std::string& message) override;
    bool playEffect(engine::EffectId id, const engine::SoundFile& file, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    bool playMusic(const engine::SoundFile& file) override;

    std::filesystem::path galleryFolder_;
    std::map<engine::EffectId, std::string> unstopped_;
};

} // namespace velvetine
