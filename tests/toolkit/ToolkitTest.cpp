/*
 * Tests the toolkit's effects by what can be told from outside: pixels, the pictures shown, the
 * sounds played and whether a sprite is busy. The tests are independent of each other. Apart from
 * the one on hue, they start an effect, move game time to a moment that matters and look there.
 */
#include "tests/support/StageTest.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ImageChange.h"
#include "toolkit/MyEffect.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SpriteWithHue.h"

namespace velvetine {
namespace {

using testing::ElementsAre;
using ToolkitTest = StageTest;

TEST_F(ToolkitTest, TheHueShaderTurnsColoursAboutTheGreyAxis) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    constexpr Pixel kGrey{120, 120, 120, 255};
    // Half a turn mirrors a colour in its grey: red has a mean of 85, so each channel c becomes
    // 170 - c, which gives -85, cut to 0, and 170 twice. Grey lies on the axis and stays put. At
    // opacity 128 the green is half blended into the black stage.
    const struct {
        Pixel picture;
        float hue;
        int opacity;
        Pixel drawn;
    } cases[] = {
        {kRed, 0, 255, kRed},
        {kRed, kTurn / 3, 255, kGreen},
        {kGreen, kTurn / 3, 255, kBlue},
        {kRed, kTurn / 2, 255, {0, 170, 170, 255}},
        {kRed, kTurn, 255, kRed},
        {kGrey, 1.7f, 255, kGrey},
        {kRed, kTurn / 3, 128, {0, 128, 0, 255}},
    };
    // All at once, so that each sprite must get uniforms of its own.
    Vec2 place{0, 500};
    for (const auto& example : cases) {
        SpriteWithHue* sprite = stage->add(SpriteWithHue::create("Setting_done.png"));
        sprite->setPosition(place += {100, 0});
        sprite->setOpacity(example.opacity);
        sprite->setHue(example.hue);
        // Neither a black tint nor a picture set after the hue may change the result.
        sprite->setTint({0, 0, 0});
        sprite->setPicture(blockOf(example.picture));
    }
    const Image frame = game->screenshot();
    place.x = 0;
    for (const auto& example : cases) {
        EXPECT_THAT(pixelAt(frame, place += {100, 0}), LooksLike(example.drawn))
            << "hue " << example.hue;
    }
}

TEST_F(ToolkitTest, APendingBurstKeepsItsTimeAndTakesTheLatestKind) {
    ParticleSetup* bursts = stage->add(ParticleSetup::create());
    bursts->ResetParticle(false, {10, 10}, 0.3f);
    game->wait(0.1);
    bursts->ResetParticle(true, {20, 20}, 0.3f);
    // Now 0.3 seconds have passed since the first call; had the second begun the delay anew,
    // nothing would sound yet. The burst sits at the top middle of the stage, at neither of the
    // points given.
    game->wait(0.2);
    EXPECT_THAT(soundsPlayed(*game), ElementsAre("particle.mp3"));
    EXPECT_EQ(bursts->children().at(0)->position(), (Vec2{384, 1024}));

    game->wait(10);
    const Image empty = game->screenshot();
    bursts->ResetParticle(false, {300, 400}, 0);
    game->wait(0.3);
    EXPECT_THAT(soundsPlayed(*game), ElementsAre("particle.mp3", "particle 1.mp3"));
    EXPECT_GT(changedShare(empty, game->screenshot(), {{200, 300}, {200, 200}}), 0.02);
}

TEST_F(ToolkitTest, AFinishedBurstLeavesNothingBehind) {
    ParticleSetup* bursts = stage->add(ParticleSetup::create());
    for (int round = 0; round < 20; ++round) {
        bursts->ResetParticle(round % 4 == 0, {300, 400}, 0);
        game->wait(0.5);
    }
    EXPECT_FALSE(bursts->children().empty());
    game->wait(10);
    EXPECT_TRUE(bursts->children().empty());
}

TEST_F(ToolkitTest, HintsShowAfterTheirDelayAndHideAtOnce) {
    HintAnimation* hint = stage->add(HintAnimation::create());
    hint->BlinkHint({300, 300}, -1);
    hint->RoundHint_small({500, 500}, 0.5f);
    // The looks at 0.45 and 0.55 seconds lie on either side of the round hint's delay of 0.5; the
    // blinking one, with its negative delay, shows by the first.
    game->wait(0.45);
    EXPECT_TRUE(shows(*game, "Common_Indication_Hand.png"));
    EXPECT_FALSE(shows(*game, "Indication2.png"));
    game->wait(0.1);
    EXPECT_EQ(spriteOf(*game, "Indication2.png").opacity, 255);

    hint->HideHint();
    hint->HideRoundHint();
    game->wait(0.5);
    EXPECT_THAT(game->sprites(), testing::IsEmpty());
}

TEST_F(ToolkitTest, AJellyShakeEndsAtFullSizeUnlessTheWobblesEndCutsItOff) {
    HintAnimation* hint = stage->add(HintAnimation::create());
    Sprite* block = addBlock(kRed, {});
    // Starting from 0.8 tells an end at full size from a return to the old scale.
    block->setScale(0.8f);
    hint->setRotateEffect(block);
    MyEffect::ShakingJelly(block, 0.1f, 0.1f);
    game->wait(0.4);
    EXPECT_EQ(block->rotation(), 5);
    EXPECT_THAT(block->scale(), IsNear(Vec2{1.2f, 1}, 0.001));
    game->wait(0.2);
    EXPECT_EQ(block->scale(), (Vec2{1, 1}));

    MyEffect::ShakingJelly(block, 0.1f, 0.1f);
    hint->stopRotateEffect(block);
    EXPECT_EQ(block->rotation(), 0);
    EXPECT_FALSE(block->isBusy());
}

TEST_F(ToolkitTest, ImageChangesSwapWhenTheirTimeIsOverAndKeepTheSpriteBusyALittleLonger) {
    Sprite* block = addBlock(kRed, {});
    // The swaps come at 0.2 and 0.3 seconds, each at the end of its change, so the looks at 0.1,
    // 0.2, 0.3 and 0.4 find the block, on, off and off.
    block->run(sequence(wait(0.1f), ImageChange::create("sound_on.png", 0.1f),
                        ImageChange::create("sound_off.png", 0.1f)));
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(block->isBusy());
        game->wait(0.1);
        seen.push_back(block->pictureName());
    }
    EXPECT_THAT(seen, ElementsAre("block", "sound_on.png", "sound_off.png", "sound_off.png"));
    EXPECT_FALSE(block->isBusy());
}

TEST_F(ToolkitTest, ASoundActionCutsItsSoundOffUnlessItIsCutOffItself) {
    Sprite* block = addBlock(kRed, {});
    stage->run(SoundAction::create("Shower.mp3", 0.5f, true));
    block->run(SoundAction::create("comb.mp3", 0.5f, true));
    game->wait(0.4);
    // Cut off at 0.4 seconds, this action never gets to stop comb.mp3, which plays on. The stage's
    // action runs to 0.5 and stops only its own sound.
    block->stopAllActions();
    EXPECT_THAT(audio().playingLoops(), ElementsAre("Shower.mp3", "comb.mp3"));
    game->wait(0.1);
    EXPECT_THAT(audio().playingLoops(), ElementsAre("comb.mp3"));
}

} // namespace
} // namespace velvetine
