// A child with three fingers and no patience. VELVETINE_RANDOM_EVENTS sets how many events each of
// the runs gets, for a long soak under the sanitizers.

#include "app/AndroidJNI.h"
#include "tests/support/GameTest.h"

#include <set>
#include <thread>

namespace velvetine {
namespace {

constexpr int kFingers = 3;

class RandomPlayer {
public:
    RandomPlayer(Session& game, std::uint32_t seed) : game_(game), random_(seed) {}

    void act() {
        const int roll = random_.below(1000);
        if (game_.engine().isInBackground() && roll < 300) {
            game_.engine().enterForeground();
        } else if (roll < 2) {
            game_.back();
        } else if (roll < 4) {
            game_.engine().enterBackground();
            fingers_.clear();
        } else if (roll < 10) {
            callBack();
        } else if (roll < 50) {
            game_.wait(random_.between(0, 1.2f));
        } else {
            useFinger(random_.below(4) == 0 ? random_.below(kFingers) : 0);
        }
    }

    bool isTouching() const { return !fingers_.empty(); }

    /// Lets go, and then does only what a parent would to get back to the activity selection.
    bool findsTheSelection() {
        while (isTouching()) {
            lift(fingers_.begin()->first, TouchPhase::Ended);
        }
        game_.engine().enterForeground();
        for (int attempt = 0; attempt < 12; ++attempt) {
            game_.wait(1.6);
            if (isFading()) {
                continue;
            }
            switch (currentScreen()) {
            case ScreenId::Selection: return input().isEnabled();
            case ScreenId::Splash: tapOn(game_, "play_portrait.png"); break;
            case ScreenId::Title:
                if (shows(game_, "play_button.png")) {
                    tapOn(game_, "play_button.png");
                }
                break;
            default: game_.back();
            }
        }
        return false;
    }

private:
    struct Finger {
        Vec2 at;
        Vec2 goal;
    };

    /// Mostly on something that is drawn, with each picture as likely as any other.
    Vec2 somewhere() {
        std::map<std::string, Rect> boxes;
        for (const SpriteView& view : game_.sprites()) {
            if (boxes.try_emplace(view.picture, view.box).second || random_.below(2) == 0) {
                boxes[view.picture] = view.box;
            }
        }
        const Vec2 share{random_.fraction(), random_.fraction()};
        if (boxes.empty() || random_.below(8) == 0) {
            return kWindowSize * share;
        }
        const Rect box =
            std::next(boxes.begin(), random_.below(static_cast<int>(boxes.size())))->second;
        return lerp(box.centre(), box.origin + box.size * share, 0.6f);
    }

    void useFinger(int id) {
        const auto found = fingers_.find(id);
        if (found == fingers_.end()) {
            const Vec2 point = somewhere();
            if (!game_.engine().isInBackground()) {
                fingers_[id] = {point, point};
            }
            return report(TouchPhase::Began, id, point);
        }
        Finger& finger = found->second;
        const bool arrived = distance(finger.at, finger.goal) < 10;
        if (random_.below(arrived ? 2 : 60) == 0) {
            return lift(id, random_.below(10) == 0 ? TouchPhase::Cancelled : TouchPhase::Ended);
        }
        finger.goal = arrived ? somewhere() : finger.goal;
        finger.at = lerp(finger.at, finger.goal, random_.between(0.1f, 0.5f));
        report(TouchPhase::Moved, id, finger.at);
    }

    void lift(int id, TouchPhase phase) {
        game_.engine().touch(phase, {id, fingers_.extract(id).mapped().at});
        game_.step();
    }

    /// Now and then several events fall into one frame.
    void report(TouchPhase phase, int id, Vec2 point) {
        game_.engine().touch(phase, {id, point});
        if (random_.below(10) != 0) {
            game_.step();
        }
    }

    void callBack() {
        const char* const banners[] = {"99", "99", "99", "91", "75", "100", "none"};
        switch (random_.below(8)) {
        case 0: game_.callback("CamaraCallback"); break;
        case 1: game_.callback("isAdColonyAdAvailable"); break;
        case 2: game_.callback("AdColonyVideoShown"); break;
        case 3: game_.callback("saveShareCallback"); break;
        case 4: settings().setInteger("BackToPicView", 1); break;
        case 5: settings().setInteger("Photo_Take", 3); break;
        default: game_.callback("ScaleMyView", banners[random_.below(std::size(banners))]);
        }
    }

    Session& game_;
    Random random_;
    std::map<int, Finger> fingers_;
};

class RandomPlayerTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(RandomPlayerTest, CannotBreakTheGame) {
    constexpr int kEventsAVisit = 700;
    const char* wanted = std::getenv("VELVETINE_RANDOM_EVENTS");
    const int events = wanted != nullptr ? std::stoi(wanted) : 6000;
    const auto seed = static_cast<std::uint32_t>(GetParam());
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
        if (event % kEventsAVisit == 0) {
            game->engine().draw();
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
    std::atomic<bool> done = false;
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
    game->wait(1);
    EXPECT_EQ(countOf(*game, Event::Kind::Log, "Sharing Done"), kRounds);
    EXPECT_FLOAT_EQ(director().runningScene()->scale().y, 0.9f);
}

} // namespace
} // namespace velvetine
