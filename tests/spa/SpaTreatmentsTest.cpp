/*
 * Plays single treatments up to the point at which they succeed, and a step short of it. The tests
 * drive a tool through the fixture's play, then ask whether its goal is reached, which pictures
 * are left and which sounds ran. Some turn the page halfway, since a treatment under way must
 * neither finish nor leave its pictures on another page.
 */
#include "tests/spa/SpaTest.h"

namespace velvetine {
namespace {

using namespace spa_tool;
using enum SpaGoal;

using SpaTreatments = SpaTest;

constexpr auto kClosedEyes = "SV_Eye_EB.png";
constexpr auto kRing = "Indication2.png";

TEST_F(SpaTreatments, OneCucumberIsRinsedOffButCompletesNothing) {
    play.turnTo(4);
    play.place(kLeftSlice, SpaPlay::kLeftEye);
    EXPECT_TRUE(shows(kClosedEyes));
    // Aimed at the covered left eye on purpose: the second slice must not lie on top of the first.
    play.place(kRightSlice, SpaPlay::kLeftEye);
    EXPECT_EQ(count(kLeftSlice.inHand), 1) << "that eye is taken";
    EXPECT_TRUE(shows(kClosedEyes));

    play.rinse();
    EXPECT_FALSE(reached(cucumbersRemoved));
    EXPECT_FALSE(shows(kLeftSlice.inHand) || shows(kShower.inHand) || shows(kClosedEyes));
    EXPECT_TRUE(shows(kLeftSlice.onPanel) && shows(kShower.onPanel) && shows("Setting_next.png"));
}

TEST_F(SpaTreatments, APageTurnCallsOffTheRinse) {
    play.turnTo(4);
    play.place(kLeftSlice, SpaPlay::kLeftEye);
    play.place(kRightSlice, SpaPlay::kRightEye);
    // The shower is moved by hand here, because the page must turn 0.72 s after the release,
    // before the rinse is over.
    game->down(spriteOf(*game, kShower.onPanel).at);
    game->move({560, 670});
    game->up({560, 670});
    game->wait(0.72);
    play.turnTo(5);
    // Time in which a rinse still running would have met its goal and brought page 4's tools back.
    game->wait(1);

    EXPECT_TRUE(shows(kPin.onPanel));
    EXPECT_FALSE(shows(kLeftSlice.onPanel) || shows(kLeftSlice.inHand) || shows(kShower.onPanel));
    EXPECT_FALSE(reached(cucumbersRemoved));
}

/// The particle systems that the spa's screen holds itself.
std::size_t emitters() {
    return std::ranges::count_if(screenLayer().children(), [](const auto& child) {
        return dynamic_cast<const ParticleSystem*>(child.get()) != nullptr;
    });
}

TEST_F(SpaTreatments, RingsMarkThePimplesLeftAndTheDotRemoverWaitsForTheLast) {
    const std::size_t kept = emitters();
    play.turnTo(5);
    play.place(kPin, {264, 585});
    const std::size_t left = count("SV_pimple.png");
    // One touch may clear several pimples, so the number left is measured; it must be 1 to 7 for
    // the rings to have something to mark.
    ASSERT_THAT(left, testing::AllOf(testing::Gt(0), testing::Lt(8)));
    EXPECT_EQ(count("SV_pimple_dot.png"), 8);
    EXPECT_LT(spriteOf(*game, kDotRemover.onPanel).opacity, kOpaque);
    EXPECT_EQ(count(kRing), 0);

    play.grab(kPin);
    EXPECT_EQ(count(kRing), left);
    play.lift();

    play.touchEach(kPin, {"SV_pimple.png"});
    // A touch where the pimples are already gone: neither the pops nor the line may be counted
    // again.
    play.place(kPin, {264, 585});
    EXPECT_EQ(played("pimple remove.mp3"), 8);
    EXPECT_EQ(played("ALL THE PIMPLES ARE GONE NOW .mp3"), 1);
    EXPECT_EQ(spriteOf(*game, kDotRemover.onPanel).opacity, kOpaque);
    game->wait(3);
    EXPECT_EQ(emitters(), kept) << "each pimple's twinkle is gone";
}

TEST_F(SpaTreatments, APageTurnTakesALonePatchAndAnUnpeeledStripOffTheFace) {
    play.turnTo(6);
    play.place(kLeftPatch, SpaPlay::kLeftEye);
    play.place(kNoseStrip, SpaPlay::kNose);
    EXPECT_TRUE(shows("Common_Indication_Hand.png"));
    play.turnTo(7);
    EXPECT_FALSE(shows(kLeftPatch.inHand) || shows(kNoseStrip.inHand) ||
                 shows("Common_Indication_Hand.png"));

    play.turnTo(6);
    play.place(kRightPatch, SpaPlay::kRightEye);
    // The left patch of the earlier visit no longer counts, so one patch leaves the dark circles.
    EXPECT_TRUE(shows("SV_eye_blackag.png"));

    play.turnTo(7);
    play.finishPage(6);
    play.turnTo(7);
    play.turnTo(6);
    EXPECT_TRUE(reached(darkCirclesRemoved) && reached(blackheadsRemoved));
    EXPECT_LT(spriteOf(*game, "SV_noseBox.png").opacity, kOpaque) << "the box is used up";
}

TEST_F(SpaTreatments, SprayTakesAtOnceAfterAPageTurnAndDriesIfNotFinished) {
    play.turnTo(7);
    play.grab(kSpray);
    play.aim(SpaPlay::kLeftEye);
    play.scribble(SpaPlay::kLeftEye, 60);
    EXPECT_GT(spriteOf(*game, "SV_spray_Mask.png").opacity, 120);
    play.lift();
    game->wait(3);
    EXPECT_FALSE(shows("SV_spray_Mask.png") || reached(sprayDone));
}

TEST_F(SpaTreatments, SteamNeedsItsMovesInOneGoAndThenASecondsHold) {
    // The rows share one game: if moves added up over pick-ups, the 121 of the first row would let
    // the 120 of the second succeed.
    play.turnTo(7);
    for (const auto& [moves, hold, done] :
         {std::tuple{121, 0.8, false}, {120, 2.0, false}, {121, 1.1, true}}) {
        play.grab(kSteamer);
        play.scribble(SpaPlay::kNose, moves);
        game->wait(hold);
        play.lift();
        game->wait(1);
        EXPECT_EQ(reached(steamDone), done) << moves << " moves, held " << hold;
    }
}

TEST_F(SpaTreatments, ASpongeStartsAgainWhenItLeavesTheFace) {
    play.turnTo(8);
    play.grab(kGlowSponge);
    play.scribble(SpaPlay::kNose, 59);
    play.scribble({100, 300}, 1);
    play.scribble(SpaPlay::kNose, 59);
    // That is 118 moves on the face, but the one outside it started the count afresh; one more
    // makes 60 in a row.
    EXPECT_FALSE(reached(glowDone));
    play.scribble(SpaPlay::kNose, 1);
    EXPECT_TRUE(reached(glowDone));
    // The sponge is still held, so its loop ends with the goal and not with the lift.
    EXPECT_THAT(audio().playingLoops(), testing::IsEmpty());
}

} // namespace
} // namespace velvetine
