/*
 * Looks sounds up by name among the assets and hands the paths found to the device. Loops that the
 * device accepts are also remembered by id, so that they can be listed, or stopped apart from the
 * other effects.
 */
#include "engine/audio/Audio.h"

#include "engine/Services.h"
#include "engine/files/Assets.h"

namespace engine {
namespace {

constexpr std::string_view kUndecodable = "the sound cannot be decoded";

} // namespace

EffectId Audio::play(std::string_view name, bool loop) {
    // The id is used up even if nothing plays, so a caller can hand it to stopEffect() without
    // checking.
    const EffectId id = ++lastId_;
    if (const auto path = assets().find(name)) {
        if (!device_.playEffect(id, {name, *path}, loop)) {
            assets().reportFault(name, kUndecodable);
        } else if (loop) {
            loops_.emplace(id, name);
        }
    }
    return id;
}

void Audio::stopEffect(EffectId id) {
    if (id != 0) {
        loops_.erase(id);
        device_.stopEffect(id);
    }
}

void Audio::stopAllEffects() {
    loops_.clear();
    device_.stopAllEffects();
}

void Audio::stopAllLoops() {
    // stopEffect() erases the entry it is given, so each turn starts again from the new first one.
    while (!loops_.empty()) {
        stopEffect(loops_.begin()->first);
    }
}

std::vector<std::string> Audio::playingLoops() const {
    std::vector<std::string> names;
    names.reserve(loops_.size());
    // The map is sorted by id and ids count upwards, which puts the oldest loop first.
    for (const auto& [id, name] : loops_) {
        names.push_back(name);
    }
    return names;
}

void Audio::playMusic(std::string_view name) {
    if (const auto path = assets().find(name); path && !device_.playMusic({name, *path})) {
        assets().reportFault(name, kUndecodable);
    }
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    device_.setEffectsVolume(volume);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    device_.setMusicVolume(volume);
}

} // namespace engine
