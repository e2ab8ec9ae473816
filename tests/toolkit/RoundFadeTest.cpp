/*
 * Checks the round fade between scenes: what it shows over time, and that repeated touches and
 * calls lead to just one change of screen. The first test compares frames with plain sheets of
 * colour; the other two use Door, which counts its touches and asks to leave at each one.
 */
#include "tests/support/StageTest.h"
#include "toolkit/Screen.h"
#include "toolkit/TransitionRoundFade.h"

namespace velvetine {
namespace {

/// A screen that leaves at every touch.
class Door : public Screen {
public:
    int touches = 0;

private:
    Claim touchBegan(const Touch& /*touch*/) override {
        ++touches;
        leave(route::kSpaHome);
        // Asks for a second way out in the same touch; the tests expect the first to win and lead
        // to Selection.
        leave(route::kSpaNext);
        return Claim::Shared;
    }
};

class RoundFadeTest : public StageTest {
protected:
    static std::shared_ptr<Scene> sceneOf(Pixel color) {
        const auto sheet = Sprite::create(blockOf(color, {768, 1024}));
        sheet->setPosition(kWindowCentre);
        return Scene::create(sheet);
    }

    double shareOf(Pixel color) {
        return 1 - changedShare(game->screenshot(), filledImage({768, 1024}, color));
    }
};

TEST_F(RoundFadeTest, ClosesOnTheOldSceneHidesTheSwapAndOpensOnTheNew) {
    director().replaceScene(sceneOf(kGreen));
    game->step();
    director().replaceScene(TransitionRoundFade::create(1, sceneOf(kBlue)));
    game->step();
    EXPECT_EQ(shareOf(kGreen), 1);
    EXPECT_FALSE(input().isEnabled());

    game->wait(0.3);
    EXPECT_EQ(drawnAt(kWindowCentre), kGreen);
    EXPECT_NE(drawnAt({5, 5}), kGreen);
    EXPECT_EQ(shareOf(kBlue), 0);

    // The fade of one second changes scenes halfway, so this stops a frame short of that. The
    // frames on either side of the swap must look alike, with no blue in sight.
    game->wait(0.2 - 1.0 / 60);
    const Image beforeSwap = game->screenshot();
    game->step();
    EXPECT_EQ(shareOf(kBlue), 0);
    game->step();
    EXPECT_EQ(changedShare(beforeSwap, game->screenshot(), {{}, kWindowSize}, 2), 0);

    game->wait(0.5 - 1.0 / 60);
    EXPECT_EQ(shareOf(kBlue), 1);
    game->step();
    EXPECT_FALSE(isFading());
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(RoundFadeTest, AScreenIsLeftOnceEvenIfItsLockEndsInMidFade) {
    const auto door = std::make_shared<Door>();
    director().replaceScene(Scene::create(door));
    door->after(0.3f, &Screen::Touch_Enable);
    game->step();
    // A loop for the change of screen to silence.
    audio().playLoop("Shower.mp3");

    game->tap({5, 5});
    game->wait(0.5);
    EXPECT_FALSE(input().isEnabled()) << "a screen that fades out cannot switch input on";
    input().setEnabled(true); // As the incoming screen may.
    game->tap({5, 5});
    game->wait(3);
    EXPECT_EQ(door->touches, 1);
    EXPECT_EQ(currentScreen(), ScreenId::Selection);
    EXPECT_EQ(timesRequested(*game, "sendScreen"), 1);
    EXPECT_THAT(audio().playingLoops(), testing::IsEmpty());
}

TEST_F(RoundFadeTest, AChangeAskedForDuringAFadeWaitsForItsEnd) {
    const auto door = std::make_shared<Door>();
    door->after(0.2f, &Screen::Touch_Enable);
    director().replaceScene(TransitionRoundFade::create(1, Scene::create(door)));
    game->wait(0.5);
    game->tap({5, 5});
    game->tap({5, 5});
    EXPECT_EQ(door->touches, 1);

    game->wait(0.4);
    EXPECT_EQ(&screenLayer(), door.get());
    // This passes the end of the first fade, one second in. The next fade has begun but is still
    // closing over Door, though currentScreen already names the screen to come.
    game->wait(0.2);
    EXPECT_EQ(currentScreen(), ScreenId::Selection);
    EXPECT_TRUE(door->isShowing());
    game->wait(1);
    EXPECT_FALSE(isFading());
}

} // namespace
} // namespace velvetine
