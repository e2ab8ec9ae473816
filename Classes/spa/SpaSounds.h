#pragma once

#include "app/Prelude.h"
#include "spa/SpaToolSlot.h"

#include <set>
#include <string_view>

namespace velvetine {

/// The spa's two channels: one voice line at a time, and the sound of the tool in the hand.
class SpaSounds {
public:
    explicit SpaSounds(Timers& timers) : timers_(timers) {}

    /// Cuts the current line short and speaks this one.
    void say(std::string_view line);
    /// Speaks without cutting the current line short.
    void chimeIn(std::string_view line);
    void hush();
    void RandomVocal();

    /// True the first time that it is asked about a tool, and after that one time in `odds`.
    bool isPromptDue(SpaToolSlot tool, int odds = 2);
    bool hasPrompted(SpaToolSlot tool) const { return promptPlayed.contains(tool); }
    /// Says the line if the tool's prompt is due.
    void prompt(SpaToolSlot tool, std::string_view line, int odds = 2);

    void startToolLoop(std::string_view sound);
    void startSteamLoop();
    /// Plays a stroke's sound, unless the pause after the last one is still running.
    void playStroke(std::string_view sound, float pause);
    void stopTool();

private:
    void endPause() { pausing_ = false; }

    Timers& timers_;
    EffectId voiceId = 0;
    EffectId effectSoundId = 0;
    EffectId steamSoundId = 0;
    std::set<SpaToolSlot> promptPlayed;
    bool pausing_ = false;
};

} // namespace velvetine
