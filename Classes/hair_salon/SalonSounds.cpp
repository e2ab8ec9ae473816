/*
 * Chooses what is heard during a drag. remarkOn() can be called at every step: a tool's first use
 * plays its own line, and later steps play random praise whenever praiseLock is open. startLoop()
 * and stopLoop() work apart from that, with a flag that lets one loop start per stop.
 */
#include "hair_salon/SalonSounds.h"

#include <utility>

namespace velvetine {
namespace {

struct ToolSounds {
    const char* line;
    float lineSeconds;
    const char* loop;
};

/// In the order of HairTool.
constexpr std::array<ToolSounds, kHairToolCount> kToolSounds{{
    {"SHAMPOO TIME .mp3", 1.5f, "shampoo rub.mp3"},
    {"WIPE IT PROPERLY .mp3", 2.0f, "towel RUB.mp3"},
    {"COOL SHOWER .mp3", 2.0f, "Shower.mp3"},
    {"WOW HAIR DRYER .mp3", 2.0f, "hair dryer.mp3"},
    {"this will grow my hair.mp3", 2.0f, "hair restoration.mp3"},
    {"COMB IT PROPERLY .mp3", 1.5f, "comb.mp3"},
    {"it's time to cut the hair.mp3", 2.0f, "scissor cut.mp3"},
    {"TRIM IT CAREFULLY .mp3", 1.5f, "hair trimmer.mp3"},
    {"use the razor.mp3", 2.0f, "laser.mp3"},
    {"STRAIGHT HAIR LOOKS SO COOL .mp3", 2.4f, "hair straightener.mp3"},
    {"I LOVE CURLS .mp3", 1.7f, "hair curly machine sound.mp3"},
    {"I LOVE THIS .mp3", 1.7f, "hair design machine sound.mp3"},
    {"TIME TO APPLY THE COLOR .mp3", 2.1f, "spray.mp3"},
}};

constexpr std::array kPraise{"AMAZING .mp3", "BEAUTIFUL .mp3", "WOW .mp3", "NICE 1.mp3",
                             "PERFECT.mp3"};
constexpr float kSecondsBetweenPraise = 7;

// The enum's value is the row index. A table short of a row would still compile, with null names
// at its end.
const ToolSounds& soundsOf(HairTool tool) {
    return kToolSounds[static_cast<std::size_t>(tool)];
}

} // namespace

void SalonSounds::sayOpeningLine() {
    introVoiceId = audio().playEffect("I NEED TO VISIT THE SALON FOR MY LONG HAIR .mp3");
}

void SalonSounds::stopOpeningLine() {
    audio().stopEffect(std::exchange(introVoiceId, 0));
}

void SalonSounds::remarkOn(HairTool tool) {
    if (firstUseDone.insert(tool).second) {
        audio().playEffect(soundsOf(tool).line);
        // The pause before any praise starts afresh when the line is over.
        praiseLock = true;
        timers_.cancel({this, &SalonSounds::RandomEnable});
        // For shampoo the line takes 1.5 seconds and the pause 7, so a player who keeps to it can
        // first be praised 8.5 seconds after the line starts.
        timers_.after(soundsOf(tool).lineSeconds, {this, &SalonSounds::PhaseComplete});
    } else if (!praiseLock) {
        praiseLock = true;
        RandomAppriciation();
        // Called directly, so the pause runs from the start of the praise and not from its end.
        PhaseComplete();
    }
}

void SalonSounds::RandomAppriciation() {
    audio().stopEffect(praiseVoiceId);
    praiseVoiceId = audio().playEffect(kPraise[randomSource().next() % kPraise.size()]);
}

void SalonSounds::PhaseComplete() {
    timers_.after(kSecondsBetweenPraise, {this, &SalonSounds::RandomEnable});
}

void SalonSounds::startLoop(HairTool tool) {
    // Later calls find the flag cleared and do nothing, even for another tool, until stopLoop()
    // sets it again.
    if (std::exchange(loopSoundArmed, false)) {
        loopSoundId = audio().playLoop(soundsOf(tool).loop);
    }
}

void SalonSounds::stopLoop() {
    loopSoundArmed = true;
    audio().stopEffect(std::exchange(loopSoundId, 0));
}

} // namespace velvetine
