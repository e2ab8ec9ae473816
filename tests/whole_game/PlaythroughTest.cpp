/*
 * Plays the whole game once for each of three frame sizes, going from screen to screen by tapping
 * the pictures a player would tap. The order matters: each activity is finished before its next
 * button is tapped, and the choices left in the shared look are what the photo shoot is checked
 * against. The end compares the saved photo with the screen it was taken from.
 */
#include "app/SharedState.h"
#include "tests/support/LookPlay.h"
#include "tests/support/SpaPlay.h"

namespace velvetine {
namespace {

class PlaythroughTest : public GameTest, public testing::WithParamInterface<PixelSize> {
protected:
    // The tapped picture must already be on screen; the wait outlasts the change of screen before
    // the current one is compared.
    void goOnBy(std::string_view button, ScreenId next) {
        tapOn(*game, button);
        game->wait(5.5);
        ASSERT_EQ(currentScreen(), next);
    }
};

TEST_P(PlaythroughTest, FromTheSplashThroughEveryActivityToAPhotoInTheGallery) {
    relaunch({.frame = GetParam()});
    goOnBy("play_portrait.png", ScreenId::Title);
    goOnBy("play_button.png", ScreenId::Selection);
    goOnBy("LevelImage_1.png", ScreenId::HairSalon);

    game->drag({200, 600}, {560, 760});
    EXPECT_TRUE(shows(*game, "HV_ShampooBubble.png"));
    goOnBy("Setting_next.png", ScreenId::Spa);

    SpaPlay(*game).finishAll();
    goOnBy("Setting_next.png", ScreenId::Makeup);

    LookPlay(*game).finishMakeup();
    game->wait(3);
    goOnBy("Setting_next.png", ScreenId::DressUp);

    LookPlay(*game).finishDressUp();
    game->wait(3);
    tapOn(*game, "Setting_done.png");
    goOnBy("Setting_next.png", ScreenId::PhotoShoot);

    for (const char* closingLine :
         {"WOW MY FACE IS GLOWING .mp3", "WOW I LOOK SO BEAUTIFUL THANK YOU FOR THE HELP .mp3",
          "OH WOW I AM LOOKING SO BEAUTIFUL THANK YOU SO MUCH .mp3"}) {
        EXPECT_EQ(timesPlayed(*game, closingLine), 1) << closingLine;
    }
    EXPECT_EQ(timesPlayed(*game, "particle.mp3"), 3) << "a big burst for each";
    // The flags choose the pictures looked up below. Zero must be ruled out first, since item 0 of
    // the dresses is the base picture and not a chosen dress.
    ASSERT_NE(look.DressFlag, 0);
    ASSERT_NE(look.LipFlag, 0);
    EXPECT_TRUE(shows(*game, dressup_category::kDress.dressed.of(look.DressFlag)));
    EXPECT_TRUE(shows(*game, makeup_category::kLipstick.dressed.of(look.LipFlag)));

    // Taken before the tap, because the tap changes what is on screen.
    const Image posing = game->screenshot();
    tapOn(*game, "photo_view_camrea.png");
    game->wait(1);
    const std::vector<std::filesystem::path> gallery(
        std::filesystem::directory_iterator(game->galleryFolder()), {});
    // This must stop the test when the folder is empty, because gallery[0] is read next.
    ASSERT_EQ(gallery.size(), 1U);
    EXPECT_LT(changedShare(posing, loadPng(gallery[0]), {{200, 100}, {360, 880}}, 60), 0.03);
}

INSTANTIATE_TEST_SUITE_P(Frames, PlaythroughTest,
                         testing::Values(PixelSize{768, 1280}, PixelSize{768, 1024},
                                         PixelSize{800, 1216}));

} // namespace
} // namespace velvetine
