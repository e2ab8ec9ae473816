#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// An action that plays a sound effect and cuts it off when its time is over. If the action itself
/// is cut off, the sound plays on.
class SoundAction final : public IntervalAction {
public:
    static ActionPtr create(std::string fileName, float seconds, bool loop) {
        return std::make_unique<SoundAction>(std::move(fileName), seconds, loop);
    }

    SoundAction(std::string fileName, float seconds, bool loop)
        : IntervalAction(seconds), fileName_(std::move(fileName)), loop_(loop) {}

    const std::string& getFileName() const { return fileName_; }
    /// The effect's id, or 0 before the action has started.
    EffectId getID() const { return id_; }
    /// Whether the sound loops.
    bool getIDD() const { return loop_; }

private:
    void start(Node& /*target*/) override {
        id_ = getIDD() ? audio().playLoop(getFileName()) : audio().playEffect(getFileName());
    }
    void stop(Node& /*target*/) override { audio().stopEffect(getID()); }

    std::string fileName_;
    EffectId id_ = 0;
    bool loop_;
};

} // namespace velvetine
