/*
 * Checks what a launch tells the host, writes to the settings file and shows, and then what the
 * host's callbacks do to a running game. The tests look from three sides: the recorded events, a
 * second Settings opened on the file, and live state such as the running scene. A test that needs
 * a certain file or frame size prepares it and launches again. Banner sizes arrive as text, and
 * one test calls from a thread of its own.
 */
#include "app/AndroidJNI.h"
#include "app/HostContract.h"
#include "app/SharedState.h"
#include "engine/files/Files.h"
#include "tests/support/GameTest.h"

#include <thread>
#include <variant>

namespace velvetine {
namespace {

using testing::ElementsAre;
using LaunchTest = GameTest;

TEST_F(LaunchTest, TellsTheHostWritesTheKeysAndShowsASilentSplash) {
    game->wait(5);
    // ElementsAre compares the order as well, and allows no further request to the host.
    EXPECT_THAT(namesOf(*game, Event::Kind::Host),
                ElementsAre("call_multilang", "setTrackerWithTrackingId", "hideMore"));
    EXPECT_EQ(std::ranges::find(game->events(), "call_multilang", &Event::name)->text, "13");
    EXPECT_THAT(namesOf(*game, Event::Kind::Music), testing::IsEmpty());
    EXPECT_EQ(spriteOf(*game, "play_portrait.png").at, (Vec2{398, 177}));

    // A second store on the same file shows what has reached the disk, not what the game holds in
    // memory.
    const Settings onDisk(writablePath("settings.json"));
    EXPECT_EQ(onDisk.getInteger("SpineIndex"), 1);
    EXPECT_EQ(onDisk.getInteger("SpineResetData"), 1000);
    EXPECT_EQ(onDisk.getFloat("AdScaleRatio"), 1);
    EXPECT_EQ(onDisk.getFloat("Scale_Ratio"), 1);
    EXPECT_TRUE(onDisk.getBool("Ad_Gravity_Bottom"));
}

TEST_F(LaunchTest, ClearsTheFlagsOfTheNamesThatTheHostListed) {
    {
        Settings store(scratch.path() / "settings.json");
        // The number is the last key that the launch goes through, starting from 1000. With 1002
        // the names under 1000 to 1002 lose their flags, the one under 1003 keeps its flag, and
        // the number goes back to 1000.
        store.setInteger("SpineResetData", 1002);
        for (const std::string key : {"1000", "1001", "1002", "1003"}) {
            store.setString(key, "name" + key);
            store.setBool("SpineDataFlag_name" + key, true);
        }
    }
    relaunch({.data = scratch.path()});
    const Settings onDisk(scratch.path() / "settings.json"); // All written by the launch's end.
    EXPECT_FALSE(onDisk.getBool("SpineDataFlag_name1000"));
    EXPECT_FALSE(onDisk.getBool("SpineDataFlag_name1002"));
    EXPECT_TRUE(onDisk.getBool("SpineDataFlag_name1003"));
    EXPECT_EQ(onDisk.getInteger("SpineResetData"), 1000);

    // With the largest int as the last key, a counter that steps past the end would overflow, and
    // the launch must still finish. Key 1003 is now within the range, so its flag goes too.
    settings().setInteger("SpineResetData", std::numeric_limits<int>::max());
    relaunch({.data = scratch.path()});
    EXPECT_FALSE(settings().getBool("SpineDataFlag_name1003"));
}

TEST_F(LaunchTest, WritesTheStoreOnceHoweverManyNamesItClears) {
    constexpr int kNames = 2000;
    // 999 + 2000 is 2999, the last of the keys 1000 to 2999 written below. The closing brace is
    // added when the file is written.
    std::string text = R"({"SpineResetData": )" + std::to_string(999 + kNames);
    for (int key = 1000; key < 1000 + kNames; ++key) {
        text += formatted(R"(, "%d": "name%d", "SpineDataFlag_name%d": true)", key, key, key);
    }
    const std::filesystem::path file = scratch.path() / "settings.json";
    ASSERT_TRUE(replaceFile(file, text + "}"));

    // Counting starts only after the test's own write of the file, so the one replacement is the
    // launch's.
    Replacements replacements(file);
    relaunch({.data = scratch.path()});
    EXPECT_EQ(replacements.count(), 1);
    const Settings onDisk(file);
    // The flag of the last name shows that the clearing reached the end of the range, and the
    // scale that the launch's other values went into the same write.
    EXPECT_FALSE(onDisk.getBool(formatted("SpineDataFlag_name%d", 999 + kNames)));
    EXPECT_EQ(onDisk.getFloat("Scale_Ratio"), 1);
}

// One other frame differs only in height and the last has the same sides swapped, so neither part
// of the size may be compared alone.
TEST_F(LaunchTest, OnlyOneExactFrameSelectsTheOtherButtonScales) {
    for (const PixelSize frame :
         {PixelSize{800, 1216}, PixelSize{800, 1280}, PixelSize{1216, 800}}) {
        relaunch({.frame = frame});
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(IsAsus, (frame == PixelSize{800, 1216}));
        EXPECT_EQ(game->screenshot().size(), frame);
    }
}

TEST_F(LaunchTest, TheSplashStartsTheTitleWhenATouchEndsOnItsPlayPicture) {
    // Right after the launch the key does nothing. A second later the same key makes the one
    // request, and the earlier press is not made up for.
    game->back();
    EXPECT_EQ(timesRequested(*game, "getInstance"), 0) << "the key is not listened to yet";
    game->wait(1);
    game->back();
    EXPECT_EQ(timesRequested(*game, "getInstance"), 1);

    // Starting on the picture is not enough: the first touch ends off it and the second is
    // cancelled.
    game->drag({398, 177}, {398, 700});
    game->down({398, 177});
    game->cancel();
    EXPECT_EQ(currentScreen(), ScreenId::Splash);

    // This one starts elsewhere and ends on the picture, which is what counts. The single sound
    // below shows that the earlier touches made none.
    game->drag({398, 700}, {398, 177});
    EXPECT_EQ(currentScreen(), ScreenId::Title);
    EXPECT_FALSE(isFading());
    EXPECT_THAT(soundsPlayed(*game), ElementsAre("Other button.mp3"));
}

using HostCallbackTest = GameTest;

TEST_F(HostCallbackTest, ABannerSqueezesOnlyTheRunningSceneFromItsTopEdge) {
    // The scale is one percent more than the text says: "91" gives (91 + 1) / 100 = 0.92. The
    // picture's top stays at 1024 while its height shrinks to 942.08.
    game->callback("ScaleMyView", "91");
    game->wait(0.5);
    const Rect box = spriteOf(*game, "splash_orbrook_portarit.png").box;
    EXPECT_NEAR(box.top(), 1024, 0.01);
    EXPECT_NEAR(box.size.y, 1024 * 0.92, 0.01);
    EXPECT_EQ(settings().getFloat("Scale_Ratio"), 0.92f);
    EXPECT_TRUE(logged(*game, "Scale : 0.920000"));
    EXPECT_TRUE(logged(*game, "91 View Scale"));

    // Created after the first callback's write, so only the second callback is counted.
    Replacements replacements(writablePath("settings.json"));
    game->callback("ScaleMyView", "91");
    EXPECT_FALSE(director().runningScene()->isBusy());
    EXPECT_EQ(replacements.count(), 0) << "the same size again changes nothing on disk";

    tapOn(*game, "play_portrait.png");
    EXPECT_EQ(currentScreen(), ScreenId::Title);
    // The new scene has its full height, though the number of the banner is still kept.
    EXPECT_EQ(director().runningScene()->scale().y, 1);
    EXPECT_EQ(ScalePixels, 92);
}

TEST_F(HostCallbackTest, TheLastOfTwoBannerSizesHolds) {
    game->callback("ScaleMyView", "60");
    // Sent before any frame has run for the first. 60 alone would give 0.61, while 99 gives
    // exactly 1.
    game->callback("ScaleMyView", "99");
    game->wait(1);
    EXPECT_EQ(director().runningScene()->scale().y, 1);
}

// 50 and 100 are the ends of the accepted range. "050" is read as decimal 50 and gives 51, not as
// octal 40.
TEST_F(HostCallbackTest, OnlyAPlainNumberThatLeavesRoomToPlayIsABannerSize) {
    for (const auto& [text, percent] :
         {std::pair{"50", 50}, {"050", 50}, {"91", 91}, {"100", 100}}) {
        // A fresh launch for each text, so that no scale is left over from the one before.
        relaunch({});
        game->callback("ScaleMyView", text);
        game->wait(0.5);
        EXPECT_NEAR(director().runningScene()->scale().y, (percent + 1) / 100.0, 1e-4) << text;
        EXPECT_EQ(ScalePixels, percent + 1) << text;
    }
}

TEST_F(HostCallbackTest, ABannerSizeThatMakesNoSenseChangesNothing) {
    // 49 and 101 lie just outside the range, and the row of nines fits no 64-bit integer. The
    // split literal keeps the last 0 from being read as part of the hex escape before it.
    for (const char* text : {"", "banner", "-5", "101", "99999999999999999999", "0", "49", "0x20",
                             "91abc", " 50", "50 ", "+50",
                             "5\xd9\xa0"
                             "0",
                             "1e2"}) {
        // Without this, the log line of an earlier text would satisfy the check for this one.
        game->events().clear();
        game->callback("ScaleMyView", text);
        game->wait(1);
        EXPECT_EQ(director().runningScene()->scale().y, 1) << text;
        EXPECT_EQ(ScalePixels, 100) << text;
        EXPECT_TRUE(logged(*game, "ScaleMyView ignores")) << text;
    }
}

using Value = std::variant<bool, int, float>;

void store(Settings& store, const char* key, const Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        store.setBool(key, *flag);
    } else if (const int* number = std::get_if<int>(&value)) {
        store.setInteger(key, *number);
    } else {
        store.setFloat(key, std::get<float>(value));
    }
}

/// What the store holds under `key`, of the type of `like`.
Value stored(const Settings& store, const char* key, const Value& like) {
    // The cases follow the order of the types in Value: bool is 0, int is 1 and float is the rest.
    // Reordering Value means changing them.
    switch (like.index()) {
    case 0: return store.getBool(key);
    case 1: return store.getInteger(key);
    default: return store.getFloat(key);
    }
}

TEST_F(HostCallbackTest, WhatTheHostWritesAfterACallbackHasTheLastWord) {
    struct Case {
        void (*callback)();
        const char* key;
        Value hostValue;
    };
    // The host's value has to differ from what the callback itself writes. AdColonyVideoShown
    // leaves false behind, for example, so the host writes true.
    for (const auto& [callback, key, hostValue] :
         {Case{AndroidJNI::CamaraCallback, setting::kPhotoTake, setting::kButtonsBack},
          Case{AndroidJNI::isAdColonyAdAvailable, setting::kVideoAdAvailable, false},
          Case{AndroidJNI::AdColonyVideoShown, setting::kVideoAdAvailable, true},
          Case{[] { AndroidJNI::ScaleMyView("91"); }, setting::kScaleRatio, 0.5f}}) {
        std::thread([&] { // A thread of the host's own, as a real host's would be.
            callback();
            store(settings(), key, hostValue);
        })
            .join();
        // The thread has ended, so the host's write is already done. A callback that left its own
        // write to a later frame would overwrite it during this wait.
        game->wait(0.5);
        EXPECT_EQ(stored(Settings(writablePath("settings.json")), key, hostValue), hostValue)
            << key;
    }
    // The host changed only the stored number to 0.5. The scene keeps the scale that the callback
    // gave it.
    EXPECT_NEAR(director().runningScene()->scale().y, 0.92, 1e-4) << "the banner still squeezes";
}

TEST_F(HostCallbackTest, TheOtherCallbacksTakeEffectEvenInTheBackground) {
    // No wait follows in this test, so the callbacks may not depend on a later frame to take
    // effect.
    game->engine().enterBackground();
    game->callback("CamaraCallback");
    EXPECT_EQ(settings().getInteger("Photo_Take"), 1);

    game->callback("isAdColonyAdAvailable");
    EXPECT_TRUE(settings().getBool("isAdColonyAdAvailable"));
    game->callback("AdColonyVideoShown");
    EXPECT_FALSE(settings().getBool("isAdColonyAdAvailable"));
    EXPECT_THAT(namesOf(*game, Event::Kind::Alert),
                ElementsAre("AdColony ad Available", "AdColony Video Compelte"));
}

} // namespace
} // namespace velvetine
