// The random player cannot break the game. VELVETINE_RANDOM_EVENTS sets how many events each of
// the runs gets, for a long soak under the sanitizers.

#include "tests/support/RandomPlayer.h"
#include "app/AndroidJNI.h"

#include <set>
#include <thread>

namespace velvetine {
namespace {

class RandomPlayerTest : public GameTest, public testing::WithParamInterface<int> {};

// Each seed gives a repeatable run of random events. Every event is followed by batching, but
// drawing happens only once in 700 events, which keeps long runs quick.
TEST_P(RandomPlayerTest, CannotBreakTheGame) {
    constexpr int kEventsAVisit = 700;
    const char* wanted = std::getenv("VELVETINE_RANDOM_EVENTS");
    const int events = wanted != nullptr ? std::stoi(wanted) : 6000;
    const auto seed = static_cast<std::uint32_t>(GetParam());
    // Seeds run from 1 to 8, so four runs use the small frame and four the large one.
    relaunch({.seed = seed, .frame = seed % 2 == 0 ? PixelSize{200, 320} : PixelSize{800, 1216}});
    savePng(writablePath("Camera_Screen_Full_main.png"),
            filledImage({30, 40}, {90, 160, 220, 255}));

    RandomPlayer player(*game, seed);
    std::set<ScreenId> visited;
    for (int event = 1; event <= events; ++event) {
        player.act();
        visited.insert(currentScreen());
        game->engine().batch();
        if (!player.isTouching()) {
            ASSERT_THAT(audio().playingLoops(), testing::IsEmpty()) << "after event " << event;
        }
        // The visit number picks the next screen from indexes 1 to 7: event 700 gives 1 + 1 % 7 =
        // 2, event 4200 gives 7 and event 4900 wraps to 1. The default 6000 events therefore reach
        // all seven.
        if (event % kEventsAVisit == 0) {
            game->engine().draw();
            // Kept for the failure message, as the search for the selection may itself change the
            // screen.
            const ScreenId from = currentScreen();
            ASSERT_TRUE(player.findsTheSelection())
                << "stuck in " << kScreenNames[static_cast<int>(from)].first << " after event "
                << event;
            game->events().clear();
            // Left to itself the player would spend most of its time in the menus.
            follow({kScreenNames[1 + event / kEventsAVisit % 7].second, 1.5f});
        }
    }
    EXPECT_EQ(visited.size(), std::size(kScreenNames));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerTest, testing::Range(1, 9));

using HostThreadTest = GameTest;

// This one is for the thread sanitizer.
TEST_F(HostThreadTest, CallbacksFromAnotherThreadAllArriveWhileTheGameRuns) {
    constexpr int kRounds = 50;
    game->open(ScreenId::PhotoShoot);
    // Declared before the thread so that it outlives it: the jthread joins in its destructor,
    // which runs first.
    std::atomic<bool> done = false;
    // The store reference is bound here on the test's thread, before the new thread starts, so the
    // new thread never goes through game.
    const std::jthread hostThread([&, &store = game->engine().settings()] {
        for (int round = 0; round < kRounds; ++round) {
            AndroidJNI::ScaleMyView(std::to_string(40 + round));
            AndroidJNI::CamaraCallback();
            AndroidJNI::isAdColonyAdAvailable();
            AndroidJNI::AdColonyVideoShown();
            AndroidJNI::saveShareCallback();
            store.setInteger("BackToPicView", round);
        }
        done = true;
    });
    while (!done) {
        game->step();
    }
    // Callbacks from the last round may still be waiting when done is set, so the game runs a
    // little longer before they are counted.
    game->wait(1);
    EXPECT_EQ(countOf(*game, Event::Kind::Log, "Sharing Done"), kRounds);
    EXPECT_FLOAT_EQ(director().runningScene()->scale().y, 0.9f);
}

} // namespace
} // namespace velvetine
