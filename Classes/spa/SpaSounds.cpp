/*
 * Plays the spa's voice lines and tool sounds, and remembers the latest id of each kind so that it
 * can be stopped. say() cuts off the line before it, while chimeIn() speaks over it.
 */
#include "spa/SpaSounds.h"

#include <array>

namespace velvetine {

void SpaSounds::say(std::string_view line) {
    hush();
    chimeIn(line);
}

void SpaSounds::chimeIn(std::string_view line) {
    voiceId = audio().playEffect(line);
}

void SpaSounds::hush() {
    audio().stopEffect(voiceId);
}

void SpaSounds::RandomVocal() {
    static constexpr std::array kLines{"AMAZING .mp3", "BEAUTIFUL .mp3", "NICE 1.mp3", "WOW .mp3"};
    say(kLines[randomSource().next() % kLines.size()]);
}

bool SpaSounds::isPromptDue(SpaToolSlot tool, int odds) {
    // The first call for a tool is due whatever the odds; later ones are due about once in that
    // many, so one in three for odds of 3.
    return promptPlayed.insert(tool).second || randomSource().below(odds) == 0;
}

void SpaSounds::prompt(SpaToolSlot tool, std::string_view line, int odds) {
    if (isPromptDue(tool, odds)) {
        say(line);
    }
}

void SpaSounds::startToolLoop(std::string_view sound) {
    effectSoundId = audio().playLoop(sound);
}

void SpaSounds::startSteamLoop() {
    steamSoundId = audio().playLoop("steam machine.mp3");
}

void SpaSounds::playStroke(std::string_view sound, float pause) {
    // Calls during the pause are dropped, so quick strokes do not pile up sounds.
    if (!pausing_) {
        pausing_ = true;
        effectSoundId = audio().playEffect(sound);
        timers_.after(pause, {this, &SpaSounds::endPause});
    }
}

void SpaSounds::stopTool() {
    audio().stopEffect(effectSoundId);
    audio().stopEffect(steamSoundId);
}

} // namespace velvetine
