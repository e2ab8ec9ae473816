#pragma once

#include "app/Prelude.h"
#include "hair_salon/HairTool.h"

#include <set>

namespace velvetine {

/// What the girl says about the tools, and the noise that they make.
class SalonSounds {
public:
    explicit SalonSounds(Timers& timers) : timers_(timers) {}

    void sayOpeningLine();
    void stopOpeningLine();

    /// Answers one step of a drag: with the tool's own line the first time, and with praise, at
    /// intervals, after that.
    void remarkOn(HairTool tool);

    /// Starts the tool's loop, unless one is playing.
    void startLoop(HairTool tool);
    void stopLoop();

private:
    void RandomAppriciation();
    /// Starts the pause at whose end she may praise again.
    void PhaseComplete();
    void RandomEnable() { praiseLock = false; }

    Timers& timers_;
    std::set<HairTool> firstUseDone;
    bool praiseLock = false;
    bool loopSoundArmed = true;
    EffectId introVoiceId = 0;
    EffectId praiseVoiceId = 0;
    EffectId loopSoundId = 0;
};

} // namespace velvetine
