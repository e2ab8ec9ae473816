/*
 * Plays the spa's screen as a whole: its opening, the way from page to page, the two ways out, and
 * what a second finger may do while a tool is held. SpaOpening builds on GameTest directly,
 * because SpaTest has already passed the opening and cleared its events. Results are read from the
 * sprites shown, the events recorded and the loops still playing. The last test plays nothing and
 * compares the tools' tip points with their pictures.
 */
#include "app/SharedState.h"
#include "engine/input/Input.h"
#include "tests/spa/SpaTest.h"

namespace velvetine {
namespace {

using namespace spa_tool;
using testing::ElementsAre;
using testing::IsEmpty;

using SpaOpening = GameTest;
using SpaScreen = SpaTest;

constexpr auto kFinalLine = "WOW MY FACE IS GLOWING .mp3";
constexpr Vec2 kHome{68, 960};
constexpr Vec2 kNext{704, 960};

TEST_F(SpaOpening, ClearsTheLookAndTakesInputFromTheEndOfTheFade) {
    look.HairFlag = 3;
    game->open(ScreenId::Spa);

    // No wait comes before these checks, so they must hold as soon as open() returns.
    EXPECT_EQ(look, LookState{});
    EXPECT_TRUE(input().isEnabled());
    EXPECT_EQ(timesPlayed(*game, "Tool Entry & Exit 1.mp3"), 4);
    EXPECT_EQ(timesPlayed(*game, "IT'S TIME FOR THE SPA TREATMENT.mp3"), 1);
    EXPECT_THAT(namesOf(*game, Event::Kind::Music), ElementsAre("level screen.mp3"));
}

TEST_F(SpaScreen, AllSixteenTreatmentsClearHerFaceAndEndWithOneCelebration) {
    play.finishAll(std::span(kSpaPages).first(6));
    play.turnTo(8);
    play.rub(kGlowSponge, SpaPlay::kNose);
    EXPECT_EQ(played(kFinalLine), 0);

    play.rub(kShineSponge, SpaPlay::kNose);
    // The repeat must not set off a second celebration.
    play.rub(kShineSponge, SpaPlay::kNose);
    EXPECT_EQ(played(kFinalLine), 1);
    EXPECT_EQ(played("particle.mp3"), 1);
    // The big burst takes the place of the shine's own, and keeps its time: 0.1 s on.
    const auto finalLine = std::ranges::find(game->events(), kFinalLine, &Event::name);
    const auto burst =
        std::ranges::find(finalLine, game->events().end(), "particle.mp3", &Event::name);
    // If the final line was never played, the search above began at the end and found nothing, so
    // this stops the test before either iterator is read.
    ASSERT_NE(burst, game->events().end());
    // At 60 frames a second, 0.1 s is 6 frames.
    EXPECT_EQ(burst->frame - finalLine->frame, 6);
    EXPECT_EQ(std::ranges::count(finalLine, game->events().end(), "particle 1.mp3", &Event::name),
              0);
    EXPECT_TRUE(spriteOf(*game, "Setting_next.png").sprite->isBusy());
    for (const auto* blemish :
         {"SV_dirty-mask.png", "SV_face_dot.png", "SV_pimple.png", "SV_pimple_dot.png",
          "SV_eye_blackag.png", "nose-dot.png", "SV_LetftEyebrow1.png", "SV_RightEyebrow4.png"}) {
        EXPECT_FALSE(shows(blemish)) << blemish;
    }

    game->tap(kNext);
    game->wait(2);
    EXPECT_EQ(currentScreen(), ScreenId::Makeup);
}

TEST_F(SpaScreen, CanBeFinishedInAnyOrderOfPagesAndUnderABanner) {
    game->callback("ScaleMyView", "91");
    game->wait(1);
    // Page 8 comes first here and page 1 last, so the final line cannot hang on which page is
    // finished last.
    play.finishAll(std::array{8, 5, 2, 7, 4, 6, 1});
    EXPECT_EQ(played(kFinalLine), 1);
}

TEST_F(SpaScreen, TheArrowsSkipTheEmptyPageAndStopAtBothEnds) {
    tapOn(*game, "SV_Previous.png");
    game->wait(0.8);
    EXPECT_TRUE(shows("SV_redcream.png"));

    for (const auto* picture :
         {"SV_yellowcream.png", "SV_CucumberPlate.png", "dot_removebottle.png", "SV_noseMask.png",
          "SV_PanelStemer.png", "SV_shiner1.png", "SV_shiner1.png"}) {
        tapOn(*game, "SV_next.png");
        game->wait(0.8);
        EXPECT_TRUE(shows(picture)) << picture;
    }
    // Eight taps, but the first and the last find no page to turn to and make no sound.
    EXPECT_EQ(played("Other button.mp3"), 6);
    EXPECT_FALSE(shows("SV_PanelStemer.png"));
}

TEST_F(SpaScreen, BowlsAndDimmedToolsStayOnThePanel) {
    for (const Vec2 point : {Vec2{100, 150}, spriteOf(*game, "SV_towel.png").at}) {
        game->tap(point);
        game->wait(0.8);
    }
    EXPECT_THAT(soundsPlayed(*game), IsEmpty());
}

TEST_F(SpaScreen, AnotherFingerLeavesTheHeldToolAlone) {
    play.grab(kShower);
    const Vec2 held = spriteOf(*game, kShower.inHand).at;
    for (const Vec2 point :
         {spriteOf(*game, "SV_redbrush.png").at, spriteOf(*game, "SV_next.png").at, kNext}) {
        game->down(point, 1);
        game->move(kWindowCentre, 1);
        game->up(kWindowCentre, 1);
    }
    game->wait(1);
    EXPECT_EQ(played("Tap Button.mp3"), 1);
    EXPECT_EQ(played("Other button.mp3"), 0);
    EXPECT_EQ(spriteOf(*game, kShower.inHand).at, held);
    EXPECT_THAT(audio().playingLoops(), ElementsAre("Shower.mp3"));

    game->cancel();
    game->wait(0.8);
    EXPECT_THAT(audio().playingLoops(), IsEmpty());
    EXPECT_TRUE(shows(kShower.onPanel));
    EXPECT_FALSE(shows(kShower.inHand));
}

TEST_F(SpaScreen, HomeAnswersAnotherFingerAndSilencesTheHeldTool) {
    play.grab(kShower);
    // The finger stays down: the button acts on the press, not on the release.
    game->down(kHome, 1);
    game->wait(2);
    EXPECT_EQ(currentScreen(), ScreenId::Selection);
    EXPECT_THAT(audio().playingLoops(), IsEmpty());
}

TEST_F(SpaScreen, InputStaysOffThroughoutTheExit) {
    game->tap(kNext);
    game->wait(0.55);
    ASSERT_TRUE(isFading());
    // Steps one frame at a time, for about 0.8 s, because a longer wait could pass over a single
    // frame with input on.
    for (int frame = 0; frame < 50; ++frame) {
        game->step();
        ASSERT_FALSE(input().isEnabled()) << frame;
    }
}

TEST_F(SpaScreen, TheLastButtonPressedChoosesTheWayOut) {
    game->down(kHome);
    // Neither finger lifts and no treatment is done: the later press alone decides.
    game->down(kNext, 1);
    game->wait(2);
    EXPECT_EQ(currentScreen(), ScreenId::Makeup);
}

TEST_F(SpaScreen, EveryToolIsDrawnAtItsTip) {
    for (const SpaTool& tool : {kRedBrush, kYellowBrush, kShower, kTowel, kPin, kDotRemover,
                                kTweezers, kSpray, kSteamer, kGlowSponge, kShineSponge}) {
        const Image picture = loadPng(Session::Options{}.assets / tool.inHand);
        const auto [width, height] = picture.size();
        const auto x = static_cast<int>(tool.tip.x);
        const auto y = static_cast<int>(tool.tip.y);
        // The game mirrors the spray and turns the pin over.
        const int column = tool.tip == kSpray.tip ? width - x : x;
        // Tips count up from the picture's bottom and rows count down from its top: in a picture
        // 200 high, y = 30 is row 170, or row 30 once turned over.
        const int row = tool.tip == kPin.tip ? y : height - y;

        int ink = 0;
        // Looks along a cross that reaches 8 pixels each way, so a tip may lie that far from the
        // nearest ink.
        for (int step = -8; step <= 8; ++step) {
            ink = std::max<int>(
                {ink, picture.at(column + step, row).a, picture.at(column, row + step).a});
        }
        EXPECT_GT(ink, 200) << tool.inHand;
    }
}

} // namespace
} // namespace velvetine
