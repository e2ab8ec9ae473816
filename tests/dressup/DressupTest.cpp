/*
 * Plays the dress-up screen the way a player would and checks what comes of it: sprites and hues,
 * sounds, host requests and log lines. The fixture opens the screen in its constructor; tests then
 * act through `play` or single taps, let game time pass with `wait`, and read the results from the
 * sprites, the recorded events or the shared `look`. Events pile up from the moment the screen
 * opens, so a test that cares only about a later stretch clears them first. The parameterised
 * suite repeats one test for the categories in `kAll`.
 */
#include "app/HostContract.h"
#include "app/SharedState.h"
#include "tests/support/LookPlay.h"
#include "toolkit/DressedGirl.h"

namespace velvetine {
namespace {

using namespace dressup_category;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kOpeningLine = "It's time to dress up.mp3";
// The sound names are compared as whole strings, so the space before the extension has to stay.
constexpr auto kClosingLine = "OH WOW I AM LOOKING SO BEAUTIFUL THANK YOU SO MUCH .mp3";
constexpr auto kHome = "Setting_2_11.png";
constexpr auto kNext = "Setting_next.png";
constexpr auto kDone = "Setting_done.png";
constexpr auto kShare = "Setting_4_1.png";

class Dressup : public GameTest {
protected:
    Dressup() { game->open(ScreenId::DressUp); }

    bool shows(std::string_view picture) const { return velvetine::shows(*game, picture); }
    SpriteView sprite(std::string_view picture) const { return spriteOf(*game, picture); }

    /// The girl's pieces on screen, back to front, each with its hue.
    std::vector<std::pair<std::string, float>> girl() const {
        // Only direct children of a DressedGirl count, so thumbnails and buttons that show similar
        // pictures stay out. The order is that of the sprite list, which lets two results be
        // compared for layering as well as for content and tint.
        std::vector<std::pair<std::string, float>> pieces;
        for (const SpriteView& view : game->sprites()) {
            if (dynamic_cast<const DressedGirl*>(view.sprite->parent()) != nullptr) {
                pieces.emplace_back(view.picture, view.hue);
            }
        }
        return pieces;
    }

    void finish() {
        play.tap(kDone);
        game->wait(0.6);
    }

    // Members are initialised before the constructor body runs, so this is bound to the game
    // before the dress-up screen opens. It must therefore hold for whichever screen is open later.
    LookPlay play{*game};
};

class Wardrobe : public Dressup, public testing::WithParamInterface<LookCategory> {};

TEST_P(Wardrobe, EveryItemGoesOnUntintedAndComesOffAgain) {
    const LookCategory& category = GetParam();
    const auto bare = girl();
    play.open(category);
    // Whether the slider shows at this point depends on the category, so the state is recorded
    // here and compared at the end rather than assumed.
    const bool sliderWhileBare = shows(LookPlay::kSliderTrack);

    for (int item = 1; item <= category.itemCount; ++item) {
        SCOPED_TRACE(category.thumbs.of(item));
        play.turnTo(category, item);
        EXPECT_THAT(awkwardTargets(*game), IsEmpty());
        play.tap(category.thumbs.of(item));
        EXPECT_EQ(sprite(category.dressed.of(item)).hue, 0);
        // The tint is applied after the hue check, so the next round also proves that a new item
        // does not inherit the hue of the one before it.
        play.tint(0.5f);
        EXPECT_TRUE(wobbles(*game, category.thumbs.of(item)));
    }

    // The loop leaves the last item on, and choosing a worn item again takes it off. Pieces, hues
    // and `look` must then be back where they started.
    play.choose(category, category.itemCount);
    EXPECT_EQ(girl(), bare);
    EXPECT_EQ(look, LookState{});
    EXPECT_EQ(shows(LookPlay::kSliderTrack), sliderWhileBare);
}

INSTANTIATE_TEST_SUITE_P(, Wardrobe, testing::ValuesIn(kAll));

TEST_F(Dressup, AFreshGirlIsDecentlyDressed) {
    const auto untinted = [](const char* picture) { return testing::Pair(picture, 0.0f); };
    // ElementsAre checks the order too: the shadow is furthest back and the hair is in front of
    // everything else.
    EXPECT_THAT(girl(), ElementsAre(untinted("Char_shadow.png"), untinted("DressUp_Whit.png"),
                                    untinted("Eye_Ball_0.png"), untinted("Character_Body.png"),
                                    untinted("DressUp_Face.png"), untinted("DressUpEyebro0.png"),
                                    untinted("DresLashUse0.png"), untinted("DPLipsUse0.png"),
                                    untinted("DressShoesUse0.png"), untinted("DressDressUse_0.png"),
                                    untinted("DresHairUse0.png")));
}

TEST_F(Dressup, SevenTintedPiecesEarnOneClosingLineAndReachThePhotoShoot) {
    // The share grows before it is used, so the first category gets 0.2, the second 0.3 and so on.
    // Different hues expose a tint that lands on the wrong piece.
    float share = 0.1f;
    for (const LookCategory& category : kAll) {
        // Checked at the start of each round, so the closing line may not come before the last
        // category has its piece.
        EXPECT_EQ(timesPlayed(*game, kClosingLine), 0);
        EXPECT_FALSE(sprite(kDone).sprite->isBusy());
        play.choose(category, 3);
        play.tint(share += 0.1f);
    }
    share = 0.1f;
    for (const LookCategory& category : kAll) {
        // The hue is 6.8 times the slider's share: 0.2 gives 1.36 and 0.3 gives 2.04. Restarting
        // from 0.1 repeats the same sums as the first loop.
        EXPECT_NEAR(sprite(category.dressed.of(3)).hue, 6.8f * (share += 0.1f), 0.01f);
    }
    EXPECT_TRUE(sprite(kDone).sprite->isBusy());

    // Swapping the shoes is one more putting on after the look is complete, and must not play the
    // line a second time.
    play.choose(kShoes, 4);
    EXPECT_EQ(timesPlayed(*game, kClosingLine), 1);

    const auto dressed = girl();
    play.tap(kNext);
    ASSERT_EQ(currentScreen(), ScreenId::PhotoShoot);
    EXPECT_EQ(girl(), dressed);
}

TEST_F(Dressup, OnlyPuttingOnCountsAndTheClosingLineDisplacesThePraise) {
    play.choose(kEarrings, 4);
    game->open(ScreenId::DressUp);
    play.open(kEarrings);
    play.turnTo(kEarrings, 4);
    // The earrings chosen before the screen was reopened are still on, and the wobbling thumbnail
    // shows it.
    EXPECT_TRUE(wobbles(*game, kEarrings.thumbs.of(4))) << "it was worn on arrival";
    // This takes the earrings off, which must not count towards the closing line.
    play.choose(kEarrings, 4);
    for (const LookCategory& category : std::span(kAll).first(6)) {
        // The first choice puts the item on and counts; the second takes it off. Earrings are then
        // the one category still to count.
        play.choose(category, 2);
        play.choose(category, 2);
    }
    // The panel is opened before the events are cleared, so that its sounds stay out of the list
    // checked below.
    play.open(kEarrings);
    EXPECT_EQ(timesPlayed(*game, kClosingLine), 0);

    game->events().clear();
    // Item 1 is odd and would earn praise, but it also completes the set, so the closing line
    // stands where the praise would be.
    play.choose(kEarrings, 1);
    EXPECT_THAT(soundsPlayed(*game), ElementsAre("Sparkle 1.mp3", kClosingLine, "particle 1.mp3"));
}

TEST_F(Dressup, OddItemsEarnPraiseAndNoPromptTalksOverAnother) {
    EXPECT_EQ(timesPlayed(*game, kOpeningLine), 1);
    game->events().clear();
    // Dress 1 brings praise between its two effects and dress 2 brings none. No panel sound comes
    // first, because the dresses are already open.
    play.choose(kDress, 1);
    play.choose(kDress, 2);
    play.open(kHandBag);
    play.open(kShoes);

    EXPECT_THAT(soundsPlayed(*game),
                ElementsAre("Sparkle 1.mp3",
                            AnyOf("AMAZING .mp3", "BEAUTIFUL .mp3", "WONDERFUL .mp3", "WOW .mp3"),
                            "particle 1.mp3", "Sparkle 1.mp3", "particle 1.mp3", "Panel Entry.mp3",
                            "Tap Button.mp3", "SELECT THE HAND BAG .mp3", "Panel Entry.mp3",
                            "Tap Button.mp3", "It's time to select the shoes.mp3"));
    // Opening the shoes cuts off the hand bag prompt. The praise is not in the list, so it was
    // left to play out.
    EXPECT_THAT(namesOf(*game, Event::Kind::SoundStopped),
                ElementsAre(kOpeningLine, "SELECT THE HAND BAG .mp3"));
}

TEST_F(Dressup, TheHostAndTheLogHearOfEachStepInItsOrder) {
    EXPECT_THAT(transcriptOfPress(*game, kHandBag.button),
                ElementsAre("Panel Entry.mp3", "Tap Button.mp3",
                            "SelectedPannelSelectedPannelSelectedPannel no === 1",
                            "SELECT THE HAND BAG .mp3"))
        << "with no bag to tint, the slider is left alone";
    // Shoes are worn from the start, so the slider is set to their hue, which is 0 while they are
    // untinted.
    EXPECT_THAT(transcriptOfPress(*game, kShoes.button),
                ElementsAre("Panel Entry.mp3", "Tap Button.mp3",
                            "SelectedPannelSelectedPannelSelectedPannel no === 2",
                            "Slide Method Value St =====  0.000000",
                            "It's time to select the shoes.mp3"));
    EXPECT_THAT(transcriptOf(*game, [] { createScene(ScreenId::DressUp); }),
                ElementsAre("called", "sendScreen", "mainScreenFalse", "hideMore", "hideMore",
                            "HairFlag == 0"));
}

TEST_F(Dressup, DoneClearsTheWardrobeAwayForGood) {
    // Taken before Done is tapped, since these places are tapped again once the wardrobe has gone.
    const auto wardrobe = game->sprites();
    const Vec2 donePlace = sprite(kDone).at;
    const Vec2 slider = play.onSlider(0.5f);
    // A finger rests on the slider while Done is tapped. Its later move and release must not reach
    // the look.
    game->down(slider, 1);
    // Copied after the press, because touching the slider may itself change the tint.
    const LookState before = look;

    finish();
    game->move(slider + Vec2{0, 80}, 1);
    game->up(slider, 1);
    EXPECT_EQ(timesPlayed(*game, "particle.mp3"), 1);
    EXPECT_EQ(sprite(kShare).at, donePlace);
    EXPECT_TRUE(sprite(kNext).sprite->isBusy());
    EXPECT_EQ(game->sprites().size(), girl().size() + 4) << "the room and three buttons";
    EXPECT_THAT(awkwardTargets(*game), IsEmpty());

    game->events().clear();
    for (const SpriteView& view : wardrobe) {
        // Y grows downwards, so this keeps to places above the button row. Tapping a button there
        // would make sounds of its own.
        if (view.at.y < donePlace.y) {
            game->tap(view.at);
        }
    }
    EXPECT_THAT(soundsPlayed(*game), IsEmpty());
    EXPECT_EQ(look, before);
}

TEST_F(Dressup, ShareOffersTheWholeScreenWithoutButtonsAtMostEveryTwoSeconds) {
    finish();
    game->wait(8);
    const Image onScreen = game->screenshot();
    // The boxes are taken before the view is squeezed, so they match the unsqueezed picture that
    // is shared.
    const std::vector<SpriteView> buttons{sprite(kHome), sprite(kNext), sprite(kShare)};
    game->callback("ScaleMyView", "80");
    game->wait(0.6);
    const Rect squeezedHome = sprite(kHome).box;

    tapOn(*game, kShare);
    // The second tap comes 1.8 seconds after the first and is ignored. With the 0.3 seconds
    // further down, the third comes after 2.1 and is accepted.
    game->wait(1.8);
    tapOn(*game, kShare);
    EXPECT_EQ(timesRequested(*game, host_method::kShare), 1);
    // The capture covers the whole screen, yet the squeeze must be in force again afterwards.
    EXPECT_EQ(sprite(kHome).box.size, squeezedHome.size);

    const Image shared = loadPng(writablePath(picture_file::kShared));
    EXPECT_EQ(shared.size(), (PixelSize{768, 1024}));
    // Above the buttons the two pictures must agree almost everywhere. Inside each button's box
    // over 40 percent must differ, since the button is missing from the shared one.
    EXPECT_LT(changedShare(shared, onScreen, {{0, 0}, {768, 900}}, 48), 0.02);
    for (const SpriteView& button : buttons) {
        EXPECT_GT(changedShare(shared, onScreen, button.box, 48), 0.4) << button.picture;
    }

    game->wait(0.3);
    tapOn(*game, kShare);
    EXPECT_EQ(timesRequested(*game, host_method::kShare), 2);
}

TEST_F(Dressup, AScreenshotThatCannotBeSavedIsNotShared) {
    blockWritesTo(picture_file::kShared);
    finish();
    tapOn(*game, kShare);
    EXPECT_EQ(timesRequested(*game, host_method::kShare), 0);
    EXPECT_TRUE(logged(*game, picture_file::kShared));
    // Whatever blocks the path may stand there under that very name until it is removed below, so
    // the test asks for a regular file and not for mere existence.
    EXPECT_FALSE(std::filesystem::is_regular_file(writablePath(picture_file::kShared)));
    for (const char* button : {kHome, kNext, kShare}) {
        EXPECT_TRUE(shows(button)) << button << " was left out of the capture for good";
    }

    // Once the folder takes files again, the next share goes through.
    std::filesystem::remove(writablePath(picture_file::kShared));
    play.waitForInput();
    game->wait(0.1);
    tapOn(*game, kShare);
    EXPECT_EQ(timesRequested(*game, host_method::kShare), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(writablePath(picture_file::kShared)));
}

TEST_F(Dressup, TheButtonsStandLowerThanTheMakeupsOnATallScreen) {
    // In the layer they stand at y 1078, which its squeeze brings to 964.8 in the window.
    for (const char* button : {kHome, kNext, kDone}) {
        EXPECT_NEAR(sprite(button).at.y, 964.8f, 0.05f) << button;
    }
}

TEST_F(Dressup, ACategoryLocksTheWardrobeForOneAndAHalfSeconds) {
    constexpr auto kDressPrompt = "choose the beautiful dress.mp3";
    tapOn(*game, kHandBag.button);
    // The waits add up: 1.4 seconds is too soon, and 0.15 more makes 1.55, just past the lock.
    for (const auto& [wait, opens] : {std::pair{1.4, false}, {0.15, true}}) {
        game->wait(wait);
        game->events().clear();
        tapOn(*game, kDress.button);
        EXPECT_EQ(timesPlayed(*game, kDressPrompt), opens ? 1 : 0) << wait;
    }
}

TEST_F(Dressup, TheBackKeySilencesTheScreenAndEndsItsTimers) {
    play.choose(kDress, 2);
    game->events().clear();
    game->back();
    EXPECT_EQ(countOf(*game, Event::Kind::SoundStopped, ""), 1);
    // Cleared again after the key press, so that whatever is heard or requested during the fade
    // comes from something still running.
    game->events().clear();
    while (isFading()) {
        game->step();
    }
    EXPECT_EQ(currentScreen(), ScreenId::Selection);
    EXPECT_EQ(timesRequested(*game, "hideMore"), 0) << "the old screen still hid the button";
    EXPECT_THAT(soundsPlayed(*game), IsEmpty());
}

TEST_F(Dressup, TheWholeLookCanBeFinishedAfterTheMakeup) {
    game->open(ScreenId::Makeup);
    play.finishMakeup();
    play.tap(kNext);
    play.finishDressUp();
    EXPECT_EQ(timesPlayed(*game, kClosingLine), 1);
}

} // namespace
} // namespace velvetine
