/*
 * Plays the makeup screen in a running game and checks what can be seen, heard and read from the
 * shared look. The fixture opens the screen, while a LookPlay helper reaches panels, pages and
 * thumbnails, so that tests can speak of a category and an item. Results come from the sprites,
 * from the look, which outlives a visit, and from the game's event log. Reading the sounds through
 * the fixture empties that log, so other events must be counted first. Two parameterised suites
 * repeat their checks for each category, and the other tests follow single behaviours.
 */
#include "app/SharedState.h"
#include "engine/input/Input.h"
#include "tests/support/LookPlay.h"

#include <span>

namespace velvetine {
namespace {

using namespace makeup_category;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kOpeningLine = "i need some good makeup for the  party can you help me.mp3";
constexpr auto kThanks = "WOW I LOOK SO BEAUTIFUL THANK YOU FOR THE HELP .mp3";
constexpr auto kHand = "Common_Indication_Hand.png";
constexpr auto kNext = "Setting_next.png";

// A matcher and not a string, because the tests accept any one of these sounds as an element of a
// list.
auto isPraise() {
    return AnyOf("AMAZING .mp3", "BEAUTIFUL .mp3", "WONDERFUL .mp3", "WOW .mp3");
}

class Makeup : public GameTest {
protected:
    void enter() { game->open(ScreenId::Makeup); }
    bool shows(std::string_view picture) const { return velvetine::shows(*game, picture); }
    SpriteView sprite(std::string_view picture) const { return spriteOf(*game, picture); }
    /// The sounds since the last call.
    std::vector<std::string> heard() {
        // The whole event log goes, not just the sounds, so timesPlayed and countOf afterwards see
        // only what is new. Calls that ignore the result are there to drop old events.
        auto sounds = soundsPlayed(*game);
        game->events().clear();
        return sounds;
    }

    LookPlay play{*game};
};

class MakeupItems : public Makeup, public testing::WithParamInterface<LookCategory> {};

TEST_P(MakeupItems, EachIsWithinReachAndIsStillWornInTheDressUp) {
    const LookCategory& category = GetParam();
    // Items count from one. Each round ends in the dress-up, so the screen is entered again at the
    // top, with the item of the round before still in the look.
    for (int item = 1; item <= category.itemCount; ++item) {
        SCOPED_TRACE(category.thumbs.of(item));
        enter();
        play.open(category);
        play.turnTo(category, item);
        EXPECT_THAT(awkwardTargets(*game), IsEmpty());
        play.tap(category.thumbs.of(item));
        EXPECT_TRUE(shows(category.closeUp.of(item)));

        play.tap(kNext);
        ASSERT_EQ(currentScreen(), ScreenId::DressUp);
        EXPECT_TRUE(shows(category.dressed.of(item)));
    }
}

TEST_P(MakeupItems, TheWobbleFollowsWhatIsWornAndASecondTapBaresHerAgain) {
    const LookCategory& category = GetParam();
    const auto pictures = [&] {
        std::vector<std::string> names;
        for (const SpriteView& view : game->sprites()) {
            names.push_back(view.picture);
        }
        // The hint hand comes and goes with time, and would make two equal looks differ.
        std::erase(names, kHand);
        return names;
    };
    enter();
    play.open(category);
    const auto bare = pictures();

    play.choose(category, 1);
    play.choose(category, 2);
    EXPECT_TRUE(wobbles(*game, category.button));
    EXPECT_FALSE(wobbles(*game, category.thumbs.of(1)));
    EXPECT_TRUE(wobbles(*game, category.thumbs.of(2)));

    heard();
    // Choosing the worn item takes it off. Only the plain tap sounds, with no burst, and both the
    // pictures and the look must match those from before the first choice.
    play.choose(category, 2);
    EXPECT_FALSE(wobbles(*game, category.thumbs.of(2)));
    EXPECT_THAT(heard(), ElementsAre("Tap Button.mp3"));
    EXPECT_EQ(pictures(), bare);
    EXPECT_EQ(look, LookState{});
}

INSTANTIATE_TEST_SUITE_P(, MakeupItems, testing::ValuesIn(kAll));

TEST_F(Makeup, SheThanksOnceAVisitWhenTheNinthCategoryIsUsed) {
    enter();
    // Eight categories are used and the ninth is only opened, which must neither bring the thanks
    // nor set the next button moving.
    for (const LookCategory& category : std::span(kAll).first(8)) {
        play.choose(category, 2);
    }
    play.open(kEyebrows);
    EXPECT_EQ(timesPlayed(*game, kThanks), 0);
    EXPECT_FALSE(sprite(kNext).sprite->isBusy());

    heard();
    play.choose(kEyebrows, 2);
    EXPECT_THAT(heard(), ElementsAre(kThanks, "particle.mp3"))
        << "the big burst replaces the small";
    play.finishMakeup();
    // heard() has just emptied the log, so zero here means that finishing the makeup did not bring
    // a second thanks.
    EXPECT_EQ(timesPlayed(*game, kThanks), 0);
    EXPECT_TRUE(sprite(kNext).sprite->isBusy());

    // The next visit counts afresh, and taking off counts as using.
    enter();
    // The zero is checked before each choice, so only the ninth can bring the thanks. The look can
    // end at its default only if the first items were already worn, so these choices take them
    // off.
    for (const LookCategory& category : kAll) {
        EXPECT_EQ(timesPlayed(*game, kThanks), 0);
        play.choose(category, 1);
    }
    EXPECT_EQ(look, LookState{});
    EXPECT_EQ(timesPlayed(*game, kThanks), 1);
}

TEST_F(Makeup, TheSlidersThumbStaysUnderTheFingerAndOnlyTheHairChangesColour) {
    constexpr Rect kCrown{{320, 765}, {120, 30}};
    constexpr Rect kFace{{340, 520}, {80, 80}};
    enter();
    game->callback("ScaleMyView", "91");
    game->wait(0.6);
    const Image before = game->screenshot();

    game->down(sprite(LookPlay::kSliderThumb).at);
    // The colour is 6.8 times the share of the track: 0.1 gives 0.68, 0.9 gives 6.12 and 0.5 gives
    // 3.4. The last share is the tint seen in the screenshot after the loop.
    for (const float share : {0.1f, 0.9f, 0.5f}) {
        game->move(play.onSlider(share));
        EXPECT_THAT(sprite(LookPlay::kSliderThumb).at, IsNear(play.onSlider(share), 0.5f));
        EXPECT_NEAR(look.HairFlagcolor, 6.8f * share, 0.01f);
    }
    const Image after = game->screenshot();
    EXPECT_GT(changedShare(before, after, kCrown), 0.9);
    EXPECT_EQ(changedShare(before, after, kFace), 0);

    // Past either end the colour stops at 0.2 or 6.5, a little inside the 0 and 6.8 that shares of
    // 0 and 1 would give.
    game->move(play.onSlider(-1));
    EXPECT_FLOAT_EQ(look.HairFlagcolor, 0.2f);
    game->move(play.onSlider(2));
    EXPECT_FLOAT_EQ(look.HairFlagcolor, 6.5f);

    game->up(sprite(kHair.thumbs.of(1)).at);
    EXPECT_EQ(look.HairFlag, 0) << "the slider keeps its touch to itself";
}

TEST_F(Makeup, EachTintBelongsToItsPieceAndLastsUntilTheItemChanges) {
    enter();
    const Vec2 track = play.onSlider(0.75f);
    play.tint(0.25f);
    play.open(kNecklace);
    EXPECT_FALSE(shows(LookPlay::kSliderTrack)) << "there is no necklace to tint";
    game->tap(track);
    EXPECT_EQ(look.NecklessFlagColor, 0);

    play.choose(kNecklace, 1);
    // A tint goes to the piece whose panel is open: 0.5 of 6.8 makes 3.4 for the necklace, and
    // 0.75 makes 5.1 for the earrings.
    play.tint(0.5f);
    play.choose(kEarrings, 1);
    play.tint(0.75f);
    play.choose(kLipstick, 1);
    EXPECT_FALSE(shows(LookPlay::kSliderTrack));
    play.open(kNecklace);
    EXPECT_THAT(sprite(LookPlay::kSliderThumb).at, IsNear(play.onSlider(0.5f), 0.5f));

    // A new visit has to take the thumb's place and all three hues from the shared look. The hair
    // opens first, and its share of 0.25 comes back as 1.7 although no hair style was chosen.
    enter();
    EXPECT_THAT(sprite(LookPlay::kSliderThumb).at, IsNear(play.onSlider(0.25f), 0.5f));
    EXPECT_NEAR(sprite("MkHairUse0.png").hue, 1.7f, 0.01f);
    EXPECT_NEAR(sprite(kNecklace.closeUp.of(1)).hue, 3.4f, 0.01f);
    EXPECT_NEAR(sprite(kEarrings.closeUp.of(1)).hue, 5.1f, 0.01f);

    play.choose(kHair, 2);
    EXPECT_EQ(sprite(kHair.closeUp.of(2)).hue, 0);
    // The first earring is still worn, so this takes it off, and its colour and slider go with it.
    play.choose(kEarrings, 1);
    EXPECT_EQ(look.EaringFlagColor, 0);
    EXPECT_FALSE(shows(LookPlay::kSliderTrack));
}

TEST_F(Makeup, TheDressUpsTenthEarringIsWornWithNoThumbnailToMark) {
    game->open(ScreenId::DressUp);
    // Picture names count from zero, so the tenth earring is number 9 here and the ninth is number
    // 8 below.
    play.choose(dressup_category::kEarrings, 10);
    enter();
    EXPECT_TRUE(shows("MUpEaringUse9.png"));

    play.open(kEarrings);
    for (int item = 1; item <= kEarrings.itemCount; ++item) {
        play.turnTo(kEarrings, item);
        EXPECT_FALSE(wobbles(*game, kEarrings.thumbs.of(item))) << item;
    }
    play.choose(kEarrings, 9);
    EXPECT_TRUE(shows("MUpEaringUse8.png"));
    EXPECT_TRUE(wobbles(*game, kEarrings.thumbs.of(9)));
}

TEST_F(Makeup, HerEyesFollowAFingerAndComeBackHoweverTheTouchEnds) {
    constexpr Vec2 kStraightAhead{312, 718.4f};
    enter();
    const auto eyes = [&] { return sprite("MUpBallUse0.png").sprite->position(); };
    const Vec2 home = eyes();
    // Leaves the finger down with the eyes turned, so each use below must end the touch in its own
    // way. A move of 200 across shifts the eyes by 1.5, and 320 down shifts them by 3.
    const auto glance = [&] {
        game->down(kStraightAhead);
        game->move(kStraightAhead + Vec2{200, -320});
        EXPECT_THAT(eyes(), IsNear(home + Vec2{1.5f, -3}, 0.01f));
    };

    glance();
    game->up(kStraightAhead);
    EXPECT_EQ(eyes(), home);

    glance();
    game->move(sprite(kHair.thumbs.of(1)).at);
    game->cancel();
    EXPECT_EQ(eyes(), home);

    glance();
    // The second finger presses the paging button and so locks input; the first is then lifted
    // over a hair style, which must not be put on.
    game->down(sprite("nextBtn.png").at, 1);
    game->up(sprite(kHair.thumbs.of(1)).at);
    EXPECT_EQ(eyes(), home) << "lifted while a second finger had input locked";
    EXPECT_EQ(look, LookState{});

    play.waitForInput();
    game->drag(kStraightAhead, sprite(kHair.thumbs.of(2)).at);
    EXPECT_EQ(look.HairFlag, 2) << "a touch counts where it ends";
}

TEST_F(Makeup, PagingStopsAtBothEndsAndAPanelComesBackOnItsFirstPage) {
    // Old sounds are dropped first. A working button makes a sound and locks input, so silence
    // with input still on straight after the tap means that nothing was set off.
    const auto doesNothing = [&](std::string_view picture) {
        heard();
        tapOn(*game, picture);
        return heard().empty() && input().isEnabled();
    };
    enter();
    EXPECT_TRUE(doesNothing("PrevBtn.png"));
    EXPECT_TRUE(doesNothing("RightUp.png"));
    EXPECT_TRUE(doesNothing(kHair.button));

    play.turnTo(kHair, 9);
    EXPECT_FALSE(shows(kHair.thumbs.of(8)));
    EXPECT_TRUE(doesNothing("RightDown.png"));
    play.open(kEyebrows);
    EXPECT_TRUE(doesNothing("nextBtn.png"));
    EXPECT_TRUE(doesNothing("DownPnlThum9.png"));

    play.open(kHair);
    EXPECT_EQ(spritesOf(*game, "Side_Panel.png").size(), 1u);
    EXPECT_TRUE(shows(kHair.thumbs.of(1)));
    EXPECT_FALSE(shows(kHair.thumbs.of(9)));
    EXPECT_TRUE(doesNothing("RightUp.png"));
}

TEST_F(Makeup, SheSpeaksOnOpeningOnANewCategoryAndAfterEveryThirdItem) {
    enter();
    EXPECT_THAT(heard(), testing::Contains(kOpeningLine));

    play.open(kLenses);
    // Counted before heard(), which would empty the log.
    EXPECT_EQ(countOf(*game, Event::Kind::SoundStopped, ""), 1);
    EXPECT_THAT(heard(), ElementsAre("Panel Entry.mp3", "Tap Button.mp3", "makeup_vocal1.mp3",
                                     "select the eye lenses.mp3"));

    play.choose(kLenses, 3);
    game->wait(1);
    EXPECT_THAT(heard(), ElementsAre("particle 1.mp3"));

    play.choose(kLenses, 1);
    game->wait(1);
    EXPECT_EQ(countOf(*game, Event::Kind::SoundStopped, "select the eye lenses.mp3"), 1);
    EXPECT_THAT(heard(), ElementsAre("particle 1.mp3", isPraise()));
}

TEST_F(Makeup, TheHostAndTheLogHearOfEachStepInItsOrder) {
    // Set before the scene is created, so that the 2.000000 in the log can be seen to come from
    // the shared look.
    look.HairFlagcolor = 2;
    EXPECT_THAT(transcriptOf(*game, [] { createScene(ScreenId::Makeup); }),
                ElementsAre("called", "sendScreen", "mainScreenFalse", "hideMore", "hideMore",
                            "hideMore", "Slide Method Value St =====  2.000000",
                            "EyeLashFlagEyeLashFlagEyeLashFlag   0"));

    enter();
    // The spellings are compared exactly as the screen logs them, so correcting one here breaks
    // the test. Sounds and log lines share one transcript, which pins their order too.
    std::vector<std::string> turn{"CountValue && BottomCounter == 1 , 2", "Panel Entry.mp3",
                                  "Other button.mp3", "BottomCounter is 55552== 4"};
    turn.insert(turn.end(), 9, "Selevted Panel == 1");
    EXPECT_EQ(transcriptOfPress(*game, "nextBtn.png"), turn);

    play.open(kBlush);
    play.tap("nextBtn.png");
    // Blush logs as panel 6 and the necklace as panel 7. Six lines name the old panel before the
    // change and three name the new one after it; the slider logs zero because the necklace has no
    // tint.
    std::vector<std::string> change(6, "Selevted Panel == 6");
    change.insert(change.end(),
                  {"Panel Entry.mp3", "Tap Button.mp3", "makeup_vocal6.mp3",
                   "Slide Method Value St =====  0.000000", "select beautiful neckless.mp3"});
    change.insert(change.end(), 3, "Selevted Panel == 7");
    EXPECT_EQ(transcriptOfPress(*game, kNecklace.button), change);
}

TEST_F(Makeup, AFirstEyeShadowAppearsWithItsBurstAndASecondAtOnce) {
    enter();
    play.open(kShadow);
    // The first shadow is held back until input returns, so it is looked for before and after the
    // wait. The second replaces one already worn and must show without any wait.
    tapOn(*game, kShadow.thumbs.of(2));
    EXPECT_FALSE(shows(kShadow.closeUp.of(2)));
    play.waitForInput();
    EXPECT_TRUE(shows(kShadow.closeUp.of(2)));
    tapOn(*game, kShadow.thumbs.of(3));
    EXPECT_TRUE(shows(kShadow.closeUp.of(3)));
}

TEST_F(Makeup, TheHintHandSweepsOnceAndNeverBesideAHiddenSlider) {
    enter();
    EXPECT_FALSE(shows(kHand));
    game->wait(2);
    EXPECT_TRUE(shows(kHand));
    game->wait(6);
    EXPECT_FALSE(shows(kHand));

    enter();
    play.open(kLenses);
    game->wait(1);
    EXPECT_FALSE(shows(kHand));
}

/// What opening a category brings, while the opening hint hand still sweeps beside the slider.
struct Opening {
    const LookCategory* category;
    const char* prompt;
    int jingle;
    bool slider;
    // Not the same as having a slider: the earrings show a slider, but the hand does not stay for
    // them.
    bool hand;
};

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.category->button;
}

// The necklace and the earrings are worn, so that they can be tinted.
constexpr Opening kOpenings[] = {
    {&kHair, "CHOOSE A NICE HAIR STYLE.mp3", 0, true, true},
    {&kLenses, "select the eye lenses.mp3", 1, false, false},
    {&kLashes, "pick the eye lashes.mp3", 2, false, false},
    {&kShadow, "select a beautiful eye shadow.mp3", 3, false, false},
    {&kLipstick, "pick a nice lip stick shade.mp3", 4, false, false},
    {&kBlush, "select a nice shade of blusher.mp3", 5, false, false},
    {&kNecklace, "select beautiful neckless.mp3", 6, true, true},
    {&kEarrings, "SELECT THE EAR RINGS .mp3", 7, true, false},
    {&kEyebrows, "choose a good eye brows.mp3", 8, false, false},
};

class MakeupOpenings : public Makeup, public testing::WithParamInterface<Opening> {};

TEST_P(MakeupOpenings, EachCategoryHasItsJinglePromptSliderAndHand) {
    const Opening& opening = GetParam();
    enter();
    play.choose(kNecklace, 1);
    play.choose(kEarrings, 1);
    enter();
    if (opening.category == &kHair) {
        play.open(kNecklace); // The hair's panel is open already.
    }
    play.showButton(*opening.category);
    // Stops at the first frame that shows the hand, so that the tap below comes while it still
    // sweeps. The limit of 240 frames makes a hand that stays away fail the assertion instead of
    // looping on.
    for (int frame = 0; frame < 4 * 60 && !shows(kHand); ++frame) {
        game->step();
    }
    ASSERT_TRUE(shows(kHand));

    heard();
    tapOn(*game, opening.category->button);
    EXPECT_THAT(heard(),
                ElementsAre("Panel Entry.mp3", "Tap Button.mp3",
                            formatted("makeup_vocal%d.mp3", opening.jingle), opening.prompt));
    EXPECT_EQ(shows(LookPlay::kSliderTrack), opening.slider);
    EXPECT_EQ(shows(kHand), opening.hand);
}

INSTANTIATE_TEST_SUITE_P(, MakeupOpenings, testing::ValuesIn(kOpenings));

TEST_F(Makeup, HomeAndTheBackKeyLeadToTheSelection) {
    enter();
    play.tap("Setting_2_11.png");
    EXPECT_EQ(currentScreen(), ScreenId::Selection);

    enter();
    play.choose(kHair, 1);
    // Drops the sounds of the choice, so that any praise found below could only come from leaving.
    heard();
    game->back();
    play.waitForInput();
    EXPECT_EQ(currentScreen(), ScreenId::Selection);
    EXPECT_THAT(heard(), testing::Not(testing::Contains(isPraise())));
}

} // namespace
} // namespace velvetine
