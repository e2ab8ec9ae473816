/*
 * Checks actions and timers on a bare stage whose clock advances in frames of a sixtieth of a
 * second. Blocks are given actions and then compared with hand-worked positions, scales and
 * rotations at chosen moments, often one frame before an end and again at it. Timers are checked
 * through a node that counts its calls. Since time moves only through `wait` and `step`, the
 * results do not depend on the speed of the machine.
 */
#include "tests/support/StageTest.h"

namespace velvetine {
namespace {

using ActionsTest = StageTest;

TEST_F(ActionsTest, StepsHandOnLeftoverTimeAndStartFromWhereTheNodeIs) {
    Sprite* block = addBlock(kRed, {0, 0});
    // No step lasts a whole number of frames, but together they last one second.
    block->run(sequence(moveBy(0.305f, {10, 0}), wait(0.0f), scaleTo(0.19f, 2.0f),
                        moveBy(0.505f, {0, 101})));
    game->wait(0.4);
    // This falls during the scaling, after the first move. The last move must start from here and
    // not from where the block stood when the sequence began.
    block->setPosition({50, 50});

    game->wait(0.35);
    // At 0.75 seconds the last move has run 0.255 of its 0.505 seconds, so it has covered 51 of
    // 101 and y is 50 + 51.
    EXPECT_THAT(block->position(), IsNear(Vec2{50, 101}, 0.01));
    game->wait(0.25 - 1.0 / 60);
    EXPECT_TRUE(block->isBusy());
    game->step();
    EXPECT_FALSE(block->isBusy());
    EXPECT_EQ(block->position(), (Vec2{50, 151}));
    EXPECT_EQ(block->scale(), (Vec2{2, 2}));
}

TEST_F(ActionsTest, MovesAddUpWhileTheLaterOfOtherActionsWins) {
    Sprite* block = addBlock(kRed, {100, 100});
    block->run(moveTo(1, {200, 100}));
    block->run(moveBy(1, {0, 40}));
    block->run(jump(1, 10, 1));
    block->run(scaleTo(1, 5.0f));
    block->run(scaleTo(1, 3.0f));

    game->wait(0.5);
    // Halfway, x has gained 50 from the first move, and y has gained 20 from the second plus 10
    // from the top of the jump. At the end the jump adds nothing, which leaves y at 140.
    EXPECT_THAT(block->position(), IsNear(Vec2{150, 130}, 0.01));
    game->wait(0.5);
    EXPECT_THAT(block->position(), IsNear(Vec2{200, 140}, 0.01));
    EXPECT_EQ(block->scale().x, 3);
}

TEST_F(ActionsTest, RotateToTakesTheShortWayAndEndsExactly) {
    Sprite* block = addBlock(kRed, {});
    block->setRotation(350);
    block->run(rotateTo(1, 10));
    game->wait(0.25);
    // The short way from 350 to 10 is 20 degrees up through 360. A quarter of it gives 355, which
    // the remainder turns into -5, whichever full turn the node counts in.
    EXPECT_NEAR(std::remainder(block->rotation(), 360.0f), -5, 0.01);
    game->wait(0.75);
    EXPECT_EQ(block->rotation(), 10);
}

TEST_F(ActionsTest, RepeatsRestartTheirStepsAndSpawnsWaitForTheLongest) {
    Sprite* block = addBlock(kRed, {});
    int ended = 0;
    int instantRounds = 0;
    block->run(
        sequence(repeat(3, spawn(moveBy(0.1f, {1, 0}), wait(0.2f))), call([&] { ++ended; })));
    stage->run(forever(call([&] { ++instantRounds; })));

    // Each round lasts 0.2 seconds although its move ends after 0.1, so three rounds take 0.6 and
    // nothing has ended at 0.55. The callback must then run once.
    game->wait(0.55);
    EXPECT_EQ(ended, 0);
    game->wait(0.05);
    EXPECT_EQ(ended, 1);
    EXPECT_THAT(block->position(), IsNear(Vec2{3, 0}, 0.001));
    EXPECT_EQ(instantRounds, 36) << "an endless round of no time runs once a frame";
}

TEST_F(ActionsTest, ACallbackMayStopOrRemoveItsOwnNode) {
    bool ranOn = false;
    Sprite* stopped = addBlock(kRed, {});
    stopped->run(sequence(call([=] { stopped->stopAllActions(); }), call([&] { ranOn = true; })));
    Sprite* removed = addBlock(kRed, {});
    Sprite* child = removed->add(Sprite::create(blockOf(kBlue)));
    const std::weak_ptr<Node> watcher = child->weak_from_this();
    // The node leaves in the middle of its own sequence. Neither its next step nor the action of
    // its child may run afterwards.
    removed->run(sequence(removeSelf(), call([&] { ranOn = true; })));
    child->run(call([&] { ranOn = true; }));

    game->step();
    EXPECT_FALSE(ranOn);
    // An action that kept the node alive would show here. The raw pointers to the removed nodes
    // must not be used from this point.
    EXPECT_TRUE(watcher.expired());
}

TEST(Ease, CurvesRunFromZeroToOneWithoutAJump) {
    for (const Ease ease : {easeElasticOut, easeBounceOut}) {
        EXPECT_NEAR(ease(0), 0, 1e-6);
        EXPECT_EQ(ease(1), 1);
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring samples lie a thousandth apart, so a badly joined piece of a curve
            // shows up as a larger difference.
            ASSERT_NEAR(ease(i / 1000.0f), ease((i + 1) / 1000.0f), 0.03) << i;
        }
    }
    EXPECT_GT(easeElasticOut(0.15f), 1.3f);
    // This is the low point between the first two bounces, where the curve has fallen back to
    // three quarters.
    EXPECT_NEAR(easeBounceOut(1.5f / 2.75f), 0.75, 1e-4);
}

class Ticker : public Node {
public:
    void tick() { ++ticks; }
    void tickAndRearm() {
        ++ticks;
        // Arming again from inside the call works only if the timer no longer counts as pending
        // while it runs.
        after(0.5f, &Ticker::tickAndRearm);
    }
    int ticks = 0;
};

using TimersTest = StageTest;

TEST_F(TimersTest, APendingOneShotIsNeitherMovedNorDoubled) {
    Ticker* ticker = stage->add(std::make_shared<Ticker>());
    ticker->after(0.1f, &Ticker::tick);
    game->wait(0.05);
    // The timer is already pending, so this neither moves it to 2 seconds nor adds another.
    // Stopping the actions leaves timers alone too, and the tick still comes at 0.1.
    ticker->after(2, &Ticker::tick);
    ticker->stopAllActions();
    game->wait(0.05);
    EXPECT_EQ(ticker->ticks, 1);
    game->wait(3);
    EXPECT_EQ(ticker->ticks, 1);

    ticker->after(0.5f, &Ticker::tickAndRearm);
    game->wait(1.5);
    EXPECT_EQ(ticker->ticks, 4);
}

TEST_F(TimersTest, SchedulingARunningRepeatOnlySetsItsInterval) {
    Ticker* ticker = stage->add(std::make_shared<Ticker>());
    ticker->every(1, &Ticker::tick);
    game->wait(0.5);
    // The half second already waited is kept, so the first tick comes at 0.75 seconds and the next
    // ones at 1.5 and 2.25.
    ticker->every(0.75f, &Ticker::tick);
    game->wait(0.25);
    EXPECT_EQ(ticker->ticks, 1);
    game->wait(1.5);
    EXPECT_EQ(ticker->ticks, 3);

    ticker->cancel(&Ticker::tick);
    game->wait(2);
    EXPECT_EQ(ticker->ticks, 3);
}

TEST_F(TimersTest, NothingTicksOutsideTheRunningSceneOrInTheBackground) {
    const auto ticker = std::make_shared<Ticker>();
    ticker->everyFrame(&Ticker::tick);
    game->wait(1);
    stage->add(ticker);
    game->engine().enterBackground();
    game->wait(1);
    game->engine().enterForeground();
    game->wait(1);
    // Three seconds pass, but only the last is spent on the stage and in the foreground, which
    // gives 60 frames.
    EXPECT_EQ(ticker->ticks, 60);
}

} // namespace
} // namespace velvetine
