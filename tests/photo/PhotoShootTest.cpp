/*
 * Tests the photo screen's own controls: changing the set, dragging the girl and leaving. Touches
 * are sent through the game, and results are read from her node, the visible pictures and the
 * recorded events. Her place is kept in the screen's layer, so layer points are converted to
 * window points before a finger is moved there.
 */
#include "tests/photo/PhotoTest.h"

namespace velvetine {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class PhotoShoot : public PhotoTest {
protected:
    // Touches her only where she first stands; once she has been moved, a touch has to look up her
    // body sprite.
    static constexpr Vec2 kOnGirl{384, 500};

    const Node& girl() const { return *spriteOf(*game, kBody).sprite->parent(); }
    /// Where a point of the screen's layer lies in the window.
    static Vec2 onScreen(Vec2 point) { return screenLayer().toWorld(point); }
};

TEST_F(PhotoShoot, TheSetsGoRoundWithPraiseAtMostEveryTwoSeconds) {
    const auto praise =
        AnyOf("Good One.mp3", "GREAT PICTURE .mp3", "Perfect.mp3", "Superb.mp3", "Nice One.mp3");
    EXPECT_TRUE(shows(*game, "Background_1.png"));
    press(kBackgroundButton);
    EXPECT_FALSE(buttonsWork()) << "the button still bounces";
    EXPECT_TRUE(shows(*game, "Background_2.png"));
    EXPECT_THAT(namesOf(*game, Event::Kind::SoundStopped),
                ElementsAre("IT'S TIME TO CLICK SOME WONDERFUL PHOTOS .mp3"));
    game->wait(0.5);
    // Half a second after the first change no praise is due. Waiting another 1.5 seconds completes
    // the two, so the third change is praised again.
    press(kBackgroundButton, 1.5);
    EXPECT_TRUE(shows(*game, "Background_3.png"));
    press(kBackgroundButton);
    EXPECT_TRUE(shows(*game, "Background_1.png"));
    EXPECT_THAT(soundsPlayed(*game),
                ElementsAre("Tap Button.mp3", praise, "Tap Button.mp3", "Tap Button.mp3", praise));
}

TEST_F(PhotoShoot, ATouchOnTheGirlMirrorsHerAndDragsHerWithinHerBox) {
    game->drag({60, 500}, kOnGirl);
    EXPECT_EQ(girl().position(), Vec2{});

    game->down(kOnGirl);
    EXPECT_EQ(girl().scale().x, -1);
    // At 599.9 she reaches 200, but a finger at 601 puts her back at 150, so the right limit is a
    // jump and not a plain clamp. The other limits are -200 to the left, -30 below and 80 above.
    const std::pair<Vec2, Vec2> kPlaces[] = {{{700, 300}, {150, -30}},
                                             {{599.9f, 480}, {200, 80}},
                                             {{601, 481}, {150, 80}},
                                             {{100, 500}, {-200, 80}}};
    for (const auto& [finger, place] : kPlaces) {
        game->move(onScreen(finger));
        EXPECT_THAT(girl().position(), IsNear(place, 0.2f));
    }
    EXPECT_FALSE(shows(*game, kHome) || shows(*game, kSnapshotButton));
    game->up({700, 900});
    EXPECT_TRUE(shows(*game, kHome) && shows(*game, kSnapshotButton));

    game->tap(kOnGirl);
    EXPECT_EQ(girl().scale().x, -1) << "she no longer stands there";
    press(kBody);
    EXPECT_EQ(girl().scale().x, 1);
}

TEST_F(PhotoShoot, ADragEndsWhenItsTouchIsCancelledOrItsEndIsDropped) {
    for (const bool cancelled : {true, false}) {
        game->down(spriteOf(*game, kBody).at);
        game->move({400, 450});
        const Vec2 place = girl().position();
        // One round cancels the touch with input on; the other lifts it with input off, so that
        // the end is dropped. A drag still alive would follow the next touch, which starts away
        // from her.
        input().setEnabled(cancelled);
        cancelled ? game->cancel() : game->up({400, 450});
        input().setEnabled(true);

        EXPECT_TRUE(shows(*game, kHome));
        game->drag({30, 300}, {60, 300});
        EXPECT_EQ(girl().position(), place);
    }
}

TEST_F(PhotoShoot, IsLeftOnceAndThenPollsNoMore) {
    for (const bool byKey : {true, false}) {
        game->open(ScreenId::PhotoShoot);
        press(kCameraButton, 0.1);
        game->events().clear();
        // Read before leaving, because the button is needed again as a plain point afterwards.
        const Vec2 home = spriteOf(*game, kHome).at;
        byKey ? game->back() : game->tap(home);
        game->callback("CamaraCallback");
        game->tap(home);
        game->back();
        EXPECT_FALSE(input().isEnabled());
        game->wait(2);

        EXPECT_EQ(currentScreen(), ScreenId::Selection);
        EXPECT_EQ(timesRequested(*game, "sendScreen"), 1);
        // The signal raised after leaving is still unhandled two seconds later, which shows that
        // no poll has picked it up.
        EXPECT_EQ(settings().getInteger(setting::kPhotoTake), setting::kSignalled);
    }
}

} // namespace
} // namespace velvetine
