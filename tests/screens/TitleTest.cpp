/*
 * Drives the title screen by taps, the back key and host callbacks, and judges it by the events it
 * sends, the sprites it shows and the pixels of its screenshots. The fixture leaves the splash and
 * empties the event list, so a test's time starts with the title. settle() then passes the locked
 * opening and empties the list again. The girl is looked up afresh in the current screen whenever
 * she is needed, and the helpers turn her into a list of animations or a face in a picture. A test
 * that relaunches the game must leave the splash itself.
 */
#include "app/HostContract.h"
#include "app/SharedState.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "screens/TitleGirl.h"
#include "tests/support/GameTest.h"

#include <map>
#include <set>

namespace velvetine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kOnTheGirl{470, 400};
constexpr Vec2 kOnTheLogo{400, 860};

class TitleTest : public GameTest {
protected:
    TitleTest() { leaveSplash(); }

    // Besides serving the constructor, this must follow a relaunch, which starts at the splash
    // again. It does not wait, so the title's clock is still at its start on return.
    void leaveSplash() {
        tapOn(*game, "play_portrait.png");
        game->events().clear();
    }

    /// Waits until the buttons have arrived.
    void settle() {
        game->wait(5.5);
        game->events().clear();
    }

    // Looks only at the direct children of the current screen's layer. The reference belongs to
    // that screen, so fetch it again after the title is reopened or the game relaunched.
    static TitleGirl& girl() {
        for (const auto& child : screenLayer().children()) {
            if (auto* found = dynamic_cast<TitleGirl*>(child.get())) {
                return *found;
            }
        }
        throw std::runtime_error("there is no girl");
    }

    /// Her face in a screenshot, in pixels from the top left, from her brows to her mouth: her
    /// lashes are the darkest ink on the screen, and her eyes' height gives the face's.
    static PixelRect herFace(const Image& frame) {
        // The window's middle is the frame's, and its width the frame's width.
        const float scale = frame.size().width / kWindowSize.x;
        // World heights grow upwards and pixel rows downwards, so the height is flipped about the
        // middle. At scale 1 in a frame 1024 high, a point 100 above the window's centre lands in
        // row 512 - 100 = 412.
        const auto pixel = [&](Vec2 at) {
            return Vec2{at.x * scale, frame.size().height / 2.f - (at.y - kWindowCentre.y) * scale};
        };
        const Rect box = girl().boundingBox();
        const Vec2 corner = pixel(screenLayer().toWorld({box.left(), box.top()}));
        // Only the upper 40 percent of her box is searched, which keeps dark ink lower on her out
        // of the count.
        const Vec2 far = pixel(screenLayer().toWorld({box.right(), box.top() - 0.4f * box.size.y}));
        std::map<int, std::vector<int>> darkInRow;
        std::size_t mostInARow = 0;
        for (int y = std::max(0, static_cast<int>(corner.y));
             y < std::min(frame.size().height, static_cast<int>(far.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(corner.x));
                 x < std::min(frame.size().width, static_cast<int>(far.x)); ++x) {
                const Pixel& ink = frame.at(x, y);
                // The weights give the pixel's brightness from 0 to 255, and below 60 counts as
                // dark.
                if (0.3 * ink.r + 0.59 * ink.g + 0.11 * ink.b < 60) {
                    darkInRow[y].push_back(x);
                }
            }
            mostInARow = std::max(mostInARow, darkInRow[y].size());
        }
        // The rows of her lashes, and between them her eyes; a lock of hair may cross those rows.
        std::vector<int> across;
        int top = frame.size().height, bottom = 0;
        for (const auto& [y, xs] : darkInRow) {
            // A row belongs to the lashes if it has at least a third as many dark pixels as the
            // darkest row. With 60 in that one, a row needs 20, so thin strands of hair drop out.
            if (!xs.empty() && xs.size() * 3 >= mostInARow) {
                across.insert(across.end(), xs.begin(), xs.end());
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // With no dark ink there is no face, and the empty rectangle has width 0, which the caller
        // must check for.
        if (across.empty()) {
            return {};
        }
        std::ranges::sort(across);
        // Cutting off a twentieth at either end keeps a few stray dark pixels from widening the
        // face. Of 200 sorted columns, it takes those at index 10 and 190.
        const int left = across[across.size() / 20], right = across[across.size() * 19 / 20];
        const int eyes = bottom - top;
        // The box starts one eye height above the lashes and is five high. Lashes from row 300 to
        // 340 give a height of 40, so the face runs from row 260 to 460.
        return {left, top - eyes, {right - left, 5 * eyes}};
    }

    /// The animations that she goes through in that time, a repeat counting once.
    std::vector<std::string> watchGirl(double seconds) {
        std::vector<std::string> seen;
        // The name is read before the step, so the list starts with the animation already playing
        // at the call. The game has moved on by the given time when this returns.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (seen.empty() || seen.back() != girl().animation()) {
                seen.emplace_back(girl().animation());
            }
            game->step();
        }
        return seen;
    }
};

TEST_F(TitleTest, OpensWithMusicAndItsNameAndTakesInputAfterFourSeconds) {
    game->wait(1.4);
    EXPECT_THAT(game->events(), IsEmpty());
    game->wait(2.4);
    EXPECT_THAT(namesOf(*game, Event::Kind::Music), ElementsAre("main screen.mp3"));
    EXPECT_FALSE(shows(*game, "sound_on.png")) << "it peeps in before its drop";
    // This is 3.8 seconds in, just before input opens, so the tap must add no sound to the one of
    // the title's name. The back key below comes at 4.1 seconds.
    game->tap(kOnTheGirl);
    game->back();
    EXPECT_THAT(soundsPlayed(*game), ElementsAre("velvetine.mp3"));

    game->wait(0.3);
    game->back();
    EXPECT_THAT(namesOf(*game, Event::Kind::Host),
                ElementsAre("mainScreenTrue", "showMore", "getInstance"));
    EXPECT_EQ(currentScreen(), ScreenId::Title);
}

TEST_F(TitleTest, HerMusicHerNameAndInputComeInTurnAtTheirSeconds) {
    const long built = game->frame();
    long inputFrom = 0;
    // The limit of five seconds ends the loop if input stays off. The frame then stays 0 and the
    // last check fails.
    while (inputFrom == 0 && game->frame() - built < 5 * 60) {
        game->step();
        inputFrom = input().isEnabled() ? game->frame() : 0;
    }
    const auto secondsOf = [&](Event::Kind kind, std::string_view name) {
        for (const Event& event : game->events()) {
            if (event.kind == kind && event.name == name) {
                return static_cast<double>(event.frame - built) / 60;
            }
        }
        // An event that did not come gives a time that no check here accepts, instead of stopping
        // the test.
        return -1.0;
    };
    constexpr double kFrame = 1.0 / 60;
    EXPECT_NEAR(secondsOf(Event::Kind::Music, "main screen.mp3"), 1.5, kFrame);
    EXPECT_NEAR(secondsOf(Event::Kind::Sound, "velvetine.mp3"), 2.5, kFrame);
    EXPECT_NEAR(static_cast<double>(inputFrom - built) / 60, 4.0, kFrame);
}

TEST_F(TitleTest, PlayLeadsToTheSelectionAndComingBackStartsAFreshLook) {
    settle();
    tapOn(*game, "play_button.png");
    game->wait(1.6);
    EXPECT_EQ(currentScreen(), ScreenId::Selection);
    EXPECT_THAT(soundsPlayed(*game), ElementsAre("particle 1.mp3"));
    // A value other than the default has to be there, or the comparison below would pass even if
    // coming back reset nothing.
    look.DressFlag = 3;
    game->back();
    EXPECT_EQ(currentScreen(), ScreenId::Title);
    EXPECT_EQ(look, LookState{});
}

TEST_F(TitleTest, HerRoutineFillsItsTimeAndSheKeepsClearOfThePlayButton) {
    const auto seen = watchGirl(18.9);
    EXPECT_THAT(seen, ElementsAre("Idle", "Idle_EB", "Brush", "Happy", "Idle", "Idle_EB",
                                  "nailpolish", "Happy"));

    const float buttonEdge = spriteOf(*game, "play_button.png").box.right();
    int framesStill = 0;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        // After one whole routine, taps break in on every part of it.
        if (frame > 20 * 60 && frame % 431 == 0) {
            game->tap(kOnTheGirl);
        }
        game->step();
        // An empty name means that no animation plays. One or two such frames in a row are let
        // through between animations, and a third fails.
        framesStill = girl().animation().empty() ? framesStill + 1 : 0;
        ASSERT_LT(framesStill, 3) << "frozen on frame " << frame;
        ASSERT_GT(girl().boundingBox().left(), buttonEdge) << girl().animation() << ", " << frame;
    }
}

TEST_F(TitleTest, SheAnswersATapWithOneOfThreeTricksAndIgnoresTheNext) {
    const std::map<std::string, std::vector<std::string>> kTricks = {
        {"nail polish.mp3", {"nailpolish", "Happy", "Idle_EB", "Idle"}},
        {"brush.mp3", {"Brush", "Happy", "Idle_EB", "Idle"}},
        {"happy.mp3", {"Happy", "Idle_EB", "Idle"}},
    };
    settle();
    std::set<std::string> heard;
    for (int tap = 0; tap < 20; ++tap) {
        game->events().clear();
        game->tap(kOnTheGirl);
        // The second tap comes at once and must add nothing: the list below has to hold exactly
        // the tap's sound and one trick's sound.
        game->tap(kOnTheGirl);
        const auto sounds = soundsPlayed(*game);
        ASSERT_THAT(sounds, ElementsAre("CharacterExpression.mp3", testing::_));
        // The sound tells which trick to expect, and an unknown one throws in at(). Watching for
        // 5.2 seconds also outlasts the time in which she ignores taps, so the next round's first
        // tap is heard.
        EXPECT_EQ(watchGirl(5.2), kTricks.at(sounds[1])) << "the timer must not cut in";
        heard.insert(sounds[1]);
    }
    EXPECT_EQ(heard.size(), kTricks.size());
}

TEST_F(TitleTest, SheIgnoresTapsForFiveSecondsAfterOne) {
    settle();
    game->tap(kOnTheGirl);
    // The taps come 4.9 and 5.05 seconds after the first. The refused one must not start the five
    // seconds again, or the next would be refused too.
    for (const auto& [wait, answers] : {std::pair{4.9, false}, {0.15, true}}) {
        game->wait(wait);
        game->events().clear();
        game->tap(kOnTheGirl);
        EXPECT_EQ(timesPlayed(*game, "CharacterExpression.mp3"), answers ? 1 : 0) << wait;
    }
}

TEST_F(TitleTest, ATapPutsOffHerRoutineUntilTwentyThreeSecondsLater) {
    // Late enough that the routine of the build would come round in the meantime.
    game->wait(12);
    game->tap(kOnTheGirl);
    const long tapped = game->frame();
    // Her routine restarts from the top wherever it has got to, so each start is a step to "Idle"
    // from something else, or a fresh "Idle" after the tracks are cleared.
    std::vector<double> starts;
    std::string before(girl().animation());
    while (game->frame() - tapped < 24 * 60) {
        game->step();
        const std::string now(girl().animation());
        if (now == "Idle" && before != "Idle") {
            starts.push_back(static_cast<double>(game->frame() - tapped) / 60);
        }
        before = now;
    }
    // The end of the trick brings her back to "Idle" and so counts as a start as well, which is
    // why only the last start is held to 23 seconds, give or take two frames.
    ASSERT_EQ(starts.size(), 3U) << testing::PrintToString(starts);
    EXPECT_NEAR(starts.back(), 23, 1.0 / 30);
}

TEST_F(TitleTest, TheLogoSpeaksWhenTappedFromTenSecondsOnAndOnceInThree) {
    settle();
    // The taps fall at 5.5, 10.2, 13.0 and 13.3 seconds. The first is too early, the second is
    // answered, the third comes 2.8 seconds after it and does not repeat the name, and the fourth,
    // 3.1 seconds after it, does.
    game->tap(kOnTheLogo);
    EXPECT_THAT(soundsPlayed(*game), IsEmpty());
    game->wait(4.7);
    game->tap(kOnTheLogo);
    game->wait(2.8);
    game->tap(kOnTheLogo);
    EXPECT_THAT(soundsPlayed(*game), ElementsAre("velvetine.mp3", "Other button.mp3"));
    game->wait(0.3);
    game->tap(kOnTheLogo);
    EXPECT_EQ(timesPlayed(*game, "velvetine.mp3"), 2);
}

TEST_F(TitleTest, TheTogglesHoldThroughTheBackgroundAndOverVisits) {
    const auto volumes = [] { return Vec2{audio().effectsVolume(), audio().musicVolume()}; };
    // The wait lets the toggle take another press, as one that follows too soon is ignored. The
    // trip to the background and back must leave the volumes as the press set them.
    const auto press = [this](const char* picture) {
        tapOn(*game, picture);
        game->wait(1.1);
        game->engine().enterBackground();
        game->engine().enterForeground();
    };
    settle();
    // A toggle's picture shows the state before the press: Setting_3_1.png and sound_on.png lead
    // to volume 0, Setting_3_2.png and sound_off.png back to 1. In the pair of volumes, effects
    // come first and music second.
    press("Setting_3_1.png");
    EXPECT_EQ(volumes(), (Vec2{0, 1}));
    EXPECT_THAT(soundsPlayed(*game), IsEmpty());
    press("sound_on.png");
    EXPECT_EQ(volumes(), (Vec2{0, 0}));

    game->open(ScreenId::Selection);
    game->wait(0.5);
    EXPECT_EQ(volumes(), (Vec2{0, 0}));
    game->open(ScreenId::Title);
    settle();
    EXPECT_EQ(volumes(), (Vec2{0, 0}));
    press("sound_off.png");
    EXPECT_EQ(volumes(), (Vec2{0, 1}));

    tapOn(*game, "Setting_3_2.png");
    tapOn(*game, "Setting_3_1.png"); // Too soon after the first.
    EXPECT_EQ(volumes(), (Vec2{1, 1}));
    // Three presses have followed the last settle(), and the refused one must not click.
    EXPECT_EQ(timesPlayed(*game, "Other button.mp3"), 2);
}

TEST_F(TitleTest, TheSharedPictureIsTheUnsqueezedScreenWithoutItsButtons) {
    settle();
    // Taken before the squeeze, this is what the shared picture has to look like, apart from the
    // buttons.
    const Image before = game->screenshot();
    std::vector<SpriteView> buttons;
    for (const char* name :
         {"play_button.png", "Setting_3_1.png", "sound_on.png", "Setting_4_1.png"}) {
        buttons.push_back(spriteOf(*game, name));
    }
    game->callback("ScaleMyView", "80");
    game->wait(0.6);
    tapOn(*game, "Setting_4_1.png");
    EXPECT_EQ(timesRequested(*game, host_method::kShare), 1);
    // The picture is taken unsqueezed, but the running scene must be back at 0.8 once the share
    // has been asked for.
    EXPECT_NEAR(director().runningScene()->scale().y, 0.8, 0.02);

    const auto path = writablePath(picture_file::kShared);
    // In a PNG the signature, the header chunk's length and type, the width and height and the bit
    // depth fill bytes 0 to 24, so the colour type is byte 25. Its value 2 means colour without
    // alpha.
    constexpr std::size_t kColourTypeOffset = 25;
    constexpr char kRgb = 2;
    EXPECT_EQ(readFile(path).value().at(kColourTypeOffset), kRgb);
    const Image shared = loadPng(path);
    EXPECT_EQ(shared.size(), (PixelSize{768, 1024}));
    EXPECT_LT(changedShare(before, shared, {{0, 0}, {250, 500}}, 40), 0.01) << "the terrace";
    // She moves on between the two pictures, so her skirt gets wider limits than the still
    // terrace.
    EXPECT_LT(changedShare(before, shared, {{420, 120}, {100, 50}}, 70), 0.2) << "her skirt";
    for (const SpriteView& button : buttons) {
        // A button missing from the shared picture leaves other pixels in its box, while on the
        // screen it must be showing again.
        EXPECT_GT(changedShare(before, shared, button.box, 40), 0.3) << button.picture;
        EXPECT_TRUE(shows(*game, button.picture));
    }
}

TEST_F(TitleTest, AShareLeavesATitleThatNoBannerSqueezedWhole) {
    relaunch({});
    // The callback arrives during the splash, so the title opens at full height. A share there
    // must restore that height and not apply the 91 to it.
    game->callback("ScaleMyView", "91");
    game->wait(0.6);
    leaveSplash();
    settle();
    tapOn(*game, "Setting_4_1.png");
    EXPECT_EQ(timesRequested(*game, host_method::kShare), 1);
    EXPECT_EQ(director().runningScene()->scale().y, 1);
    const Image frame = game->screenshot();
    for (const Vec2 edge : {Vec2{384, 2}, Vec2{384, 1021}}) {
        EXPECT_GT(difference(pixelAt(frame, edge), {0, 0, 0, 255}), 30) << "a gap at " << edge.y;
    }
}

TEST_F(TitleTest, AShareLocksTouchesForThreeSecondsButNeverTheNextTitle) {
    settle();
    tapOn(*game, "Setting_4_1.png");
    // At 2.8 seconds the lock still holds, so Play does nothing. After another 0.3 it is over, and
    // the second share can be pressed.
    game->wait(2.8);
    EXPECT_EQ(timesRequested(*game, "showMore"), 1);
    tapOn(*game, "play_button.png");
    game->wait(0.3);
    EXPECT_EQ(currentScreen(), ScreenId::Title);

    tapOn(*game, "Setting_4_1.png");
    EXPECT_EQ(timesRequested(*game, host_method::kShare), 2);
    // The title is replaced while the second share's lock has just begun. Play must work on the
    // new one, so the old lock must not carry over.
    game->open(ScreenId::Title);
    settle();
    tapOn(*game, "play_button.png");
    game->wait(0.1);
    EXPECT_EQ(currentScreen(), ScreenId::Selection);
}

TEST_F(TitleTest, APictureThatCannotBeSavedIsNotShared) {
    settle();
    blockWritesTo(picture_file::kShared);
    tapOn(*game, "Setting_4_1.png");
    // The buttons were hidden for the picture, so a failed save must also bring them back, as the
    // last check makes sure.
    EXPECT_EQ(timesRequested(*game, host_method::kShare), 0);
    EXPECT_TRUE(logged(*game, picture_file::kShared));
    EXPECT_TRUE(shows(*game, "play_button.png"));
}

// The title opens large in the middle of the screen and then rises to the top, so her face must lie
// below where it opens, or the rise sweeps across it. A plaque that comes first and its letters
// later shows a blank purple board. The moments run through the opening, the rise, the rest and a
// hop.
TEST_F(TitleTest, TheNameComesWithItsPlaqueAndNeitherHidesHerFace) {
    constexpr double kMoments[] = {0.6, 0.9, 1.3, 1.8, 2.4, 2.9, 3.02, 3.1, 3.2, 3.3, 3.4, 6, 8.8};
    std::vector<Image> withTitle;
    double now = 0;
    for (const double moment : kMoments) {
        // The moments count from the title's start, so each wait covers only the gap since the
        // last one. Both runs must step through the same moments, because their frames are
        // compared pixel by pixel.
        game->wait(moment - now);
        now = moment;
        withTitle.push_back(game->screenshot());
    }

    Session::Options options;
    const auto copy = scratch.path() / "assets";
    // Without options, copy() takes the files directly in the folder and not those in its
    // subfolders.
    std::filesystem::copy(std::filesystem::canonical(options.assets), copy);
    const std::string clear = Image({8, 8}).encodePng(Alpha::Keep).value();
    for (int piece = 1; piece <= 4; ++piece) {
        ASSERT_TRUE(replaceFile(copy / formatted("EngTitle%d.png", piece), clear));
    }
    options.assets = copy;
    relaunch(options);
    leaveSplash();
    now = 0;
    for (std::size_t i = 0; i < std::size(kMoments); ++i) {
        game->wait(kMoments[i] - now);
        now = kMoments[i];
        const Image without = game->screenshot();
        // Her face is looked for in the run without the title, where no title ink can cover it or
        // be taken for lashes.
        const PixelRect face = herFace(without);
        ASSERT_GT(face.size.width, 100) << "no eyes at " << kMoments[i] << " s";
        int hidden = 0;
        for (int y = face.y; y < face.y + face.size.height; ++y) {
            for (int x = face.x; x < face.x + face.size.width; ++x) {
                hidden += difference(withTitle[i].at(x, y), without.at(x, y)) > 24 ? 1 : 0;
            }
        }
        // At most a fiftieth may differ: in a face of 200 by 150 pixels, fewer than 600 of 30000.
        EXPECT_LT(hidden, face.size.width * face.size.height / 50) << "at " << kMoments[i] << " s";

        // The name's letters are the palest ink of the title.
        int title = 0, letters = 0;
        for (int y = 0; y < without.size().height; ++y) {
            for (int x = 0; x < without.size().width; ++x) {
                const Pixel& ink = withTitle[i].at(x, y);
                if (difference(ink, without.at(x, y)) > 24) {
                    ++title;
                    letters += std::min({ink.r, ink.g, ink.b}) > 200 ? 1 : 0;
                }
            }
        }
        // More than a twentieth of the title's pixels must be pale, which a bare plaque fails. A
        // title that does not show at all fails too, since 0 is not greater than 0.
        EXPECT_GT(letters, title / 20) << "at " << kMoments[i] << " s";
    }
}

TEST_F(TitleTest, TheGameCanBePlayedWithoutItsSkeleton) {
    // Set before the relaunch, since the missing file is already a fault while the game loads.
    assetFaultsExpected = true;
    relaunchWithAsset("main.json", std::nullopt);
    leaveSplash();
    settle();
    // With no skeleton, this is just the spot where she would stand. girl() is not used here, as
    // it throws if she is absent.
    game->tap(kOnTheGirl);
    EXPECT_THAT(soundsPlayed(*game), IsEmpty());
    tapOn(*game, "play_button.png");
    game->wait(0.1);
    EXPECT_EQ(currentScreen(), ScreenId::Selection);
}

} // namespace
} // namespace velvetine
