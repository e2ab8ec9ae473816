/*
 * Queues the girl's animations on her skeleton and keeps them going with timers. The constructor
 * starts the routine and a repeating timer that restarts it. A tap swaps that timer for a longer
 * one, plays a random reaction with its sound and books the return to the routine. The track is
 * cleared before the routine is queued, so no leftovers play first.
 */
#include "screens/TitleGirl.h"

#include <array>

namespace velvetine {
namespace {

constexpr const char* kSkeletonFile = "main.json";
constexpr const char* kAtlasFile = "main.atlas";

constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kBlink = "Idle_EB";
constexpr std::string_view kBrush = "Brush";
constexpr std::string_view kHappy = "Happy";
constexpr std::string_view kNailPolish = "nailpolish";

constexpr std::array IdleAnimationChain{kIdle, kBlink, kBrush,      kBrush,      kHappy,
                                        kIdle, kBlink, kNailPolish, kNailPolish, kHappy};
constexpr float kRoutineSeconds = 19;
// Counted from the tap. After the nail polish she resumes at 4 seconds, which leaves the usual 19
// before the restart at 23.
constexpr float kRoutineSecondsOnceTapped = 23;
constexpr float kTapLockSeconds = 5;

/// Every reaction ends in a cheer.
struct Reaction {
    std::string_view animation;
    const char* sound;
    float seconds; ///< Until she takes up her routine again.
};

constexpr std::array<Reaction, 3> kReactions{{
    {kNailPolish, "nail polish.mp3", 4},
    {kBrush, "brush.mp3", 5},
    {kHappy, "happy.mp3", 5},
}};

} // namespace

TitleGirl::TitleGirl()
    : Skeleton(kSkeletonFile, SkeletonDefinition::load(kSkeletonFile, kAtlasFile)) {
    AllAnimationCall();
    every(kRoutineSeconds, &TitleGirl::idleAnimation);
}

void TitleGirl::react() {
    // The wait that is run below keeps her busy for 5 seconds, no shorter than the longest
    // reaction.
    if (isBusy()) {
        return;
    }
    audio().playEffect("CharacterExpression.mp3");
    run(wait(kTapLockSeconds));
    setSlotsToSetupPose();
    cancel(&TitleGirl::idleAnimation);
    every(kRoutineSecondsOnceTapped, &TitleGirl::idleAnimation);

    const Reaction& reaction = kReactions[randomSource().next() % kReactions.size()];
    setAnimation(reaction.animation);
    // The happy reaction is itself the cheer, so it is not queued twice.
    if (reaction.animation != kHappy) {
        queueAnimation(kHappy);
    }
    queueAnimation(kBlink, Play::Looped);
    audio().playEffect(reaction.sound);
    after(reaction.seconds, &TitleGirl::AllAnimationCall);
}

void TitleGirl::idleAnimation() {
    AllAnimationCall();
    queueAnimation(kBlink, Play::Looped);
}

void TitleGirl::AllAnimationCall() {
    clearTrack();
    for (const std::string_view name : IdleAnimationChain) {
        queueAnimation(name);
    }
}

} // namespace velvetine
