/*
 * Appends to one list, in order of arrival, what the game asks of its host and sound device and
 * what it logs, each entry stamped with the current frame. The owner advances the frame and may
 * empty the list.
 */
#include "tools/session/Recorder.h"

#include "app/HostContract.h"
#include "engine/Services.h"
#include "engine/files/Files.h"

namespace velvetine {

using namespace engine;

Recorder::Recorder(std::filesystem::path galleryFolder) : galleryFolder_(std::move(galleryFolder)) {
    setLogSink([this](const LogLine& line) {
        events.push_back({frame, Event::Kind::Log, std::string(line.text)});
        // Debug lines are recorded like the others, but not printed.
        if (line.level != LogLevel::Debug) {
            printLogLine(line);
        }
    });
}

Recorder::~Recorder() {
    // The sink holds a pointer to this object, so it must not outlive it.
    setLogSink({});
}

bool Recorder::call(const HostRequest& request) {
    events.push_back({frame, Event::Kind::Host, std::string(request.method), request.argument});
    // The follow-up call becomes a second Host event, without text.
    if (!request.thenCall.empty()) {
        events.push_back({frame, Event::Kind::Host, std::string(request.thenCall)});
    }
    if (request.method == host_method::kSaveToGallery && request.argument) {
        copyToNewFile(writablePath(*request.argument), galleryFolder_ / "Velvetine.png");
    }
    return true;
}

void Recorder::showAlert(const std::string& title, const std::string& message) {
    events.push_back({frame, Event::Kind::Alert, title, message});
}

bool Recorder::playEffect(EffectId id, const SoundFile& file, bool loop) {
    events.push_back({frame, Event::Kind::Sound, std::string(file.name), std::nullopt, loop});
    // A later stop brings only the id, so the file's name is kept here for its event.
    unstopped_.emplace(id, file.name);
    return true;
}

void Recorder::stopEffect(EffectId id) {
    // extract also removes the entry, so stopping the same id twice records one event.
    if (const auto entry = unstopped_.extract(id)) {
        events.push_back({frame, Event::Kind::SoundStopped, entry.mapped()});
    }
}

void Recorder::stopAllEffects() {
    unstopped_.clear();
    events.push_back({frame, Event::Kind::SoundStopped, {}});
}

bool Recorder::playMusic(const SoundFile& file) {
    events.push_back({frame, Event::Kind::Music, std::string(file.name)});
    return true;
}

} // namespace velvetine
