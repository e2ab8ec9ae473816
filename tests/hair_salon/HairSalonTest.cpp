/*
 * Drives the salon through its public input (presses, drags, holds, waits) and judges it by the
 * sprites on show, the sounds logged or looping, and the screen it ends on. The tests cover tool
 * sounds, the timing of praise, page turning, the hint hand, and leaving by home, next or the back
 * key. Time moves on only as the test steps or waits, so pauses are checked in frames or seconds
 * of game time.
 */
#include "tests/hair_salon/SalonTest.h"

namespace velvetine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using HairSalonScreen = SalonTest;

constexpr const char* kHome = "Setting_2_11.png";
constexpr const char* kNext = "Setting_next.png";
constexpr const char* kHint = "Common_Indication_Hand.png";

TEST_F(HairSalonScreen, EachToolSpeaksOnceAndSoundsOnlyWhileDragged) {
    const std::array<const char*, 3> tools[] = {
        {"HV_Panel_ShampooBottle.png", "SHAMPOO TIME .mp3", "shampoo rub.mp3"},
        {"HV_Panel_Towel.png", "WIPE IT PROPERLY .mp3", "towel RUB.mp3"},
        {"HV_Panel_Shower.png", "COOL SHOWER .mp3", "Shower.mp3"},
        {"HV_Panel_Dryer.png", "WOW HAIR DRYER .mp3", "hair dryer.mp3"},
        {"HV_Panel_Hairoil.png", "this will grow my hair.mp3", "hair restoration.mp3"},
        {"HV_Panel_Comb.png", "COMB IT PROPERLY .mp3", "comb.mp3"},
        {"HV_Panel_Scissor.png", "it's time to cut the hair.mp3", "scissor cut.mp3"},
        {"HV_Panel_Trimmer.png", "TRIM IT CAREFULLY .mp3", "hair trimmer.mp3"},
        {"HV_ToolRazor.png", "use the razor.mp3", "laser.mp3"},
        {"HV_Panel_Curlytool.png", "I LOVE CURLS .mp3", "hair curly machine sound.mp3"},
        {"HV_Panel_Straightner.png", "STRAIGHT HAIR LOOKS SO COOL .mp3", "hair straightener.mp3"},
        {"HV_Panel_SoftCurly.png", "I LOVE THIS .mp3", "hair design machine sound.mp3"},
        {"HV_Color_Bottle_Part2.png", "TIME TO APPLY THE COLOR .mp3", "spray.mp3"},
    };
    // The drag lifts its finger, so the loop must have stopped by the check; the hold leaves it
    // down, so the loop must still run and the home button stay hidden until the cancel. The
    // spoken line is counted after both strokes: one play shows that the second did not repeat it.
    for (const auto& [icon, line, loop] : tools) {
        SCOPED_TRACE(icon);
        pick(icon);
        drag({300, 600}, {350, 600});
        EXPECT_THAT(loops(), IsEmpty());
        hold({300, 600}, {350, 600});
        EXPECT_THAT(loops(), ElementsAre(loop));
        EXPECT_FALSE(shows(*game, kHome));
        game->cancel();
        EXPECT_THAT(loops(), IsEmpty());
        EXPECT_TRUE(shows(*game, kHome));
        EXPECT_EQ(timesPlayed(*game, line), 1);
    }
}

TEST_F(HairSalonScreen, PraiseWaitsForTheFirstLineAndThenComesEverySevenSeconds) {
    // High above her head, where the shampoo makes no sound of its own.
    game->down(onScreen({300, 950}));
    std::vector<long> frames;
    for (int i = 0; i < 1000; ++i) {
        // Emptied before each move, so that a sound counts only for the frame it starts in.
        game->events().clear();
        game->move(onScreen({i % 2 == 0 ? 320.0f : 300.0f, 950}));
        if (!soundsPlayed(*game).empty()) {
            frames.push_back(i);
        }
    }
    ASSERT_EQ(frames.size(), 3u);
    // At 60 frames a second the gaps are about 510 and 420 frames, give or take 3. All three
    // sounds fit in the 1000 moves, and a fourth, 420 frames later, would not.
    EXPECT_NEAR(static_cast<double>(frames[1] - frames[0]) / 60, 8.5, 0.06);
    EXPECT_NEAR(static_cast<double>(frames[2] - frames[1]) / 60, 7.0, 0.06);

    // The finger is still down from the start: the loop follows where it is, starting over her
    // hair and stopping below it, with no new press.
    game->move(onScreen({300, 800}));
    EXPECT_THAT(loops(), ElementsAre("shampoo rub.mp3"));
    game->move(onScreen({300, 360}));
    EXPECT_THAT(loops(), IsEmpty());
}

TEST_F(HairSalonScreen, OnlyATapTurnsThePageWhichWashesTheFoamAway) {
    const Vec2 arrow = spriteOf(*game, "HV_next.png").at;
    // A stroke that merely ends on the arrow, and a press on it that is cancelled, must both leave
    // the page alone. The stroke also lays the foam that the page turn later removes.
    game->drag(onScreen({384, 780}), arrow);
    game->down(arrow);
    game->cancel();
    EXPECT_FALSE(shows(*game, "HV_Previous.png"));
    EXPECT_TRUE(shows(*game, "HV_ShampooBubble.png"));

    game->down(arrow);
    // A finger that strays 9 units and returns still makes a tap.
    game->move(arrow + Vec2{9, 0});
    game->up(arrow);
    game->tap(arrow); // Too soon: the arrow is still bouncing.
    EXPECT_TRUE(shows(*game, "HV_Panel_Dryer.png"));
    EXPECT_FALSE(shows(*game, "HV_Panel_Towel.png"));
    EXPECT_FALSE(shows(*game, "HV_ShampooBubble.png"));
    EXPECT_EQ(spritesOf(*game, "Common_shadow.png").size(), 2u);
}

TEST_F(HairSalonScreen, TheHintRestsFromAToolsUseUntilAnotherIsArmed) {
    const auto hintAppears = [&] {
        bool seen = false;
        // Looks every half second for 6.5 seconds and remembers any sighting, since the hint comes
        // and goes.
        for (int i = 0; i < 13; ++i) {
            game->wait(0.5);
            seen = seen || shows(*game, kHint);
        }
        return seen;
    };
    EXPECT_TRUE(hintAppears());
    drag({300, 600}, {350, 600});
    EXPECT_FALSE(hintAppears());
    pick("HV_Panel_Towel.png");
    EXPECT_TRUE(hintAppears());
}

TEST_F(HairSalonScreen, AHintCutShortInMidBlinkComesBackWhole) {
    const auto waitUntilShown = [&](bool shown) {
        // Gives up after 400 frames without failing, so the test's last check has to catch a hint
        // that never came.
        for (int frame = 0; frame < 400 && shows(*game, kHint) != shown; ++frame) {
            game->step();
        }
    };
    game->wait(2);
    waitUntilShown(true);
    // Stops at the moment the hint has gone from sight, so that the change of tool interrupts it
    // there.
    waitUntilShown(false);
    pick("HV_Panel_Towel.png");
    waitUntilShown(true);
    game->wait(1.2);
    EXPECT_TRUE(shows(*game, kHint)) << "on its way across the hair";
}

TEST_F(HairSalonScreen, HomeOverrulesNextAndTheBackKeyOverrulesBoth) {
    const auto destination = [&](const std::function<void()>& presses) {
        // Each case enters the salon afresh, and both presses land before the wait, while the
        // first one's exit is still under way.
        enter();
        presses();
        game->wait(2.2);
        return currentScreen();
    };
    EXPECT_EQ(destination([&] { tapOn(*game, kNext); }), ScreenId::Spa);
    EXPECT_EQ(destination([&] { tapOn(*game, kNext), tapOn(*game, kHome); }), ScreenId::Selection);
    EXPECT_EQ(destination([&] { tapOn(*game, kHome), tapOn(*game, kNext); }), ScreenId::Selection);
    EXPECT_EQ(destination([&] { tapOn(*game, kNext), game->back(); }), ScreenId::Selection);
}

TEST_F(HairSalonScreen, NoLoopOutlivesTheScreen) {
    // The opening line's input unlock falls due in the middle of this fade.
    game->wait(1.6);
    tapOn(*game, kHome);
    // Eight presses 0.2 seconds apart span 1.6 seconds. Each uses a new finger number because the
    // earlier ones are never lifted.
    for (int finger = 0; finger < 8; ++finger) {
        game->down({300, 600}, finger);
        game->move({330, 600}, finger);
        game->wait(0.2);
        EXPECT_TRUE(!isFading() || loops().empty());
    }
    game->wait(1);
    EXPECT_EQ(currentScreen(), ScreenId::Selection);
    EXPECT_THAT(loops(), IsEmpty());
}

} // namespace
} // namespace velvetine
