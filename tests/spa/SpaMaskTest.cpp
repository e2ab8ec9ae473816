#include "engine/render/Renderer.h"
#include "tests/spa/SpaTest.h"

namespace velvetine {
namespace {

using namespace spa_tool;
using enum SpaGoal;

constexpr auto kDrop = "phase4_Water_Drop_animation.png";
constexpr Vec2 kLeftCheek{290, 550};
constexpr Vec2 kRightCheek{470, 550};
constexpr Vec2 kForehead{380, 700};

class SpaMask : public SpaTest {
protected:
    bool isBlueAt(Vec2 point) const {
        const Pixel pixel = pixelAt(game->screenshot(), screenLayer().toWorld(point));
        return pixel.b > pixel.r + 20;
    }
};

TEST_F(SpaMask, ShowsOnlyAlongTheStrokeAndTheSnapshotShiftsNothingUnderABanner) {
    game->callback("ScaleMyView", "91");
    game->wait(1);
    const Image before = game->screenshot();
    play.grab(kRedBrush);
    EXPECT_LT(changedShare(before, game->screenshot(), {{0, 460}, {768, 140}}, 40), 0.001);
    EXPECT_LT(changedShare(before, game->screenshot(), {{0, 700}, {768, 200}}, 40), 0.001);

    play.aim(kLeftCheek);
    play.lift();
    EXPECT_TRUE(isBlueAt(kLeftCheek));
    EXPECT_FALSE(isBlueAt(kRightCheek));

    play.place(kRedBrush, kForehead);
    EXPECT_TRUE(isBlueAt(kForehead));
    EXPECT_TRUE(isBlueAt(kLeftCheek)) << "the second stroke adds to the first";
    EXPECT_FALSE(reached(mask1Painted));
}

TEST_F(SpaMask, ALongStrokeIsOneDrawCallAndTheWholeFrameStaysUnderForty) {
    play.grab(kRedBrush);
    long calls = renderer().drawCalls();
    game->move({500, 600});
    EXPECT_EQ(renderer().drawCalls() - calls, 1);

    calls = renderer().drawCalls();
    game->screenshot();
    EXPECT_LE(renderer().drawCalls() - calls, 40);
}

TEST_F(SpaMask, WashingOffAHalfPaintedMaskEarnsNothingAndLeavesTheDirt) {
    play.place(kRedBrush, kLeftCheek);
    play.rinse();
    play.touchEach(kTowel, {kDrop});

    EXPECT_FALSE(shows("SV_bluemask.png"));
    EXPECT_FALSE(shows(kDrop));
    EXPECT_EQ(spriteOf(*game, "SV_dirty-mask.png").opacity, kOpaque);
    EXPECT_FALSE(reached(mask1Washed) || reached(mask1Dried));
}

TEST_F(SpaMask, ARepeatIsNotRewardedAgain) {
    play.finishPage(1);
    play.finishPage(1);
    EXPECT_EQ(played("particle 1.mp3"), 3);
    EXPECT_EQ(played("COOL SHOWER .mp3"), 1);
    EXPECT_TRUE(shows("SV_face_dot.png")) << "those go with the other mask";
}

TEST_F(SpaMask, APageTurnGivesUpThePainting) {
    play.paint(kRedBrush);
    play.turnTo(2);
    play.turnTo(1);
    EXPECT_FALSE(isBlueAt(kForehead));

    play.place(kRedBrush, kLeftCheek);
    EXPECT_TRUE(isBlueAt(kLeftCheek));
    EXPECT_FALSE(isBlueAt(kForehead));
}

TEST_F(SpaMask, DropsHiddenWhileTheyFadeInStayAway) {
    for (const auto* interruption : {"SV_redbrush.png", "SV_next.png"}) {
        play.paint(kRedBrush);
        play.grab(kShower);
        play.aim(SpaPlay::kShowerSpot);
        for (int frame = 0; frame < 120 && !shows(kDrop); ++frame) {
            game->step();
        }
        play.lift();
        ASSERT_LT(spriteOf(*game, kDrop).opacity, kOpaque);

        tapOn(*game, interruption);
        game->wait(4);
        EXPECT_FALSE(shows(kDrop)) << interruption;
    }
}

} // namespace
} // namespace velvetine
