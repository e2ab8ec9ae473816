/*
 * Checks when the spa's tools speak on being picked up. A table gives each tool its page, sound
 * and odds, and one parameterized test plays every row in a visit of its own. Two more tests cover
 * the first use that a pair of tools shares and a prompt that stops repeating. The answers come
 * from the game's event list, which is why it is cleared before the pick-ups whose sounds are
 * counted.
 */
#include "tests/spa/SpaTest.h"

namespace velvetine {
namespace {

using namespace spa_tool;

using SpaPrompts = SpaTest;

/// A tool's prompt: always on its first pick-up in a visit, then one time in `odds`.
struct Prompt {
    int page;
    const SpaTool* tool;
    const char* line;
    int odds;
};

// googletest finds this through the parameter's namespace, and so names a failing row by its
// tool's picture.
void PrintTo(const Prompt& prompt, std::ostream* out) {
    *out << prompt.tool->onPanel;
}

// The slices share one first use, and so do the patches.
constexpr Prompt kLeftSlicePrompt{4, &kLeftSlice, "WOW EYE MASK .mp3", 5};
constexpr Prompt kRightSlicePrompt{4, &kRightSlice, "WOW EYE MASK .mp3", 2};
constexpr Prompt kLeftPatchPrompt{6, &kLeftPatch, "remove the dark circles.mp3", 3};
constexpr Prompt kRightPatchPrompt{6, &kRightPatch, "REMOVE THE DARK CIRCLES.mp3", 3};

constexpr Prompt kPrompts[] = {
    {1, &kRedBrush, "APPLY SOME MASK .mp3", 2},
    {2, &kShower, "SHOWER AGAIN .mp3", 2},
    kLeftSlicePrompt,
    kRightSlicePrompt,
    {5, &kPin, "REMOVE THE PIMPLES .mp3", 2},
    {5, &kTweezers, "SHAPE UP THE EYE BROWS .mp3", 2},
    kLeftPatchPrompt,
    kRightPatchPrompt,
    {7, &kSpray, "I LOVE THIS .mp3", 2},
};

class SpaPromptOdds : public SpaPrompts, public testing::WithParamInterface<Prompt> {};

TEST_P(SpaPromptOdds, ComeOnTheFirstPickUpAndThenByChance) {
    const Prompt& prompt = GetParam();
    // The first pick-up is certain and left out, which leaves 480 for the odds: a number that 2, 3
    // and 5 all divide.
    constexpr int kPickUps = 481;
    play.turnTo(prompt.page);
    int heard = 0;
    for (int pickUp = 0; pickUp < kPickUps; ++pickUp) {
        game->events().clear();
        play.grab(*prompt.tool);
        const bool said = timesPlayed(*game, prompt.line) == 1;
        play.lift();
        if (pickUp == 0) {
            ASSERT_TRUE(said) << "the first pick-up";
        } else {
            heard += said ? 1 : 0;
        }
    }
    const double expected = 1.0 / prompt.odds;
    // With odds of 5 the share must lie between 0.16 and 0.24, which is 77 to 115 prompts in 480.
    EXPECT_NEAR(static_cast<double>(heard) / (kPickUps - 1), expected, expected / 5);
}

INSTANTIATE_TEST_SUITE_P(, SpaPromptOdds, testing::ValuesIn(kPrompts));

TEST_F(SpaPrompts, TheTwoSlicesShareAFirstUseAndSoDoTheTwoPatches) {
    constexpr int kVisits = 12;
    int secondSliceSpoke = 0;
    int secondPatchSpoke = 0;
    const auto secondSpeaks = [&](SpaPlay& visit, const Prompt& first, const Prompt& second) {
        game->events().clear();
        visit.grab(*first.tool);
        EXPECT_EQ(timesPlayed(*game, first.line), 1) << "the first use";
        visit.lift();
        game->events().clear();
        visit.grab(*second.tool);
        const bool spoke = timesPlayed(*game, second.line) == 1;
        visit.lift();
        return spoke;
    };
    for (int visit = 0; visit < kVisits; ++visit) {
        // Opening the spa again starts a new visit, in which both first uses are unspent.
        game->open(ScreenId::Spa);
        game->wait(1.5);
        SpaPlay fresh(*game);
        fresh.turnTo(4);
        secondSliceSpoke += secondSpeaks(fresh, kRightSlicePrompt, kLeftSlicePrompt);
        fresh.turnTo(6);
        secondPatchSpoke += secondSpeaks(fresh, kLeftPatchPrompt, kRightPatchPrompt);
    }
    // Each is left to the odds of its own tool: one in five and one in three.
    EXPECT_LT(secondSliceSpoke, kVisits / 2);
    // 12 * 2 / 3 is 8, so at most 7 may speak; a patch with a first use of its own would speak on
    // all 12.
    EXPECT_LT(secondPatchSpoke, kVisits * 2 / 3);
}

TEST_F(SpaPrompts, TheMarksPromptIsRepeatedOnceAtMost) {
    play.turnTo(5);
    play.touchEach(kPin, {"SV_pimple.png"});
    game->events().clear();
    for (int pickUp = 0; pickUp < 40; ++pickUp) {
        play.grab(kDotRemover);
        play.lift();
    }
    // The first pick-up and one repeat; the other 38 stay silent.
    EXPECT_EQ(timesPlayed(*game, "REMOVE THE MARKS .mp3"), 2);
}

} // namespace
} // namespace velvetine
