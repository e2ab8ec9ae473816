#include "engine/input/Input.h"
#include "tests/support/GameTest.h"

namespace velvetine {
namespace {

constexpr Vec2 kSpaHome{68, 960};
constexpr Vec2 kSpaNext{704, 960};

/// One way out of a screen: a button, or the back key when `button` is empty.
struct Exit {
    ScreenId from;
    const char* button;
    ScreenId to;
    double fadeSeconds;
};

void PrintTo(const Exit& exit, std::ostream* out) {
    *out << static_cast<int>(exit.from) << " by " << (exit.button ? exit.button : "the back key");
}

// The spa's next button leads on before it shows, so the spa's buttons are pressed where they
// stand.
constexpr Exit kExits[] = {
    {ScreenId::Title, "play_button.png", ScreenId::Selection, 1.5},
    {ScreenId::Selection, "Setting_previous.png", ScreenId::Title, 1.5},
    {ScreenId::Selection, nullptr, ScreenId::Title, 1.5},
    {ScreenId::Selection, "LevelImage_2.png", ScreenId::Spa, 1.5},
    {ScreenId::HairSalon, "Setting_2_11.png", ScreenId::Selection, 1.5},
    {ScreenId::HairSalon, "Setting_next.png", ScreenId::Spa, 1.5},
    {ScreenId::HairSalon, nullptr, ScreenId::Selection, 1.5},
    {ScreenId::Spa, "home", ScreenId::Selection, 1.0},
    {ScreenId::Spa, "next", ScreenId::Makeup, 1.0},
    {ScreenId::Spa, nullptr, ScreenId::Selection, 1.5},
    {ScreenId::Makeup, "Setting_2_11.png", ScreenId::Selection, 1.0},
    {ScreenId::Makeup, "Setting_next.png", ScreenId::DressUp, 1.0},
    {ScreenId::Makeup, nullptr, ScreenId::Selection, 1.5},
    {ScreenId::DressUp, "Setting_2_11.png", ScreenId::Selection, 1.0},
    {ScreenId::DressUp, "Setting_next.png", ScreenId::PhotoShoot, 1.5},
    {ScreenId::DressUp, nullptr, ScreenId::Selection, 1.5},
    {ScreenId::PhotoShoot, "Setting_2_11.png", ScreenId::Selection, 1.5},
    {ScreenId::PhotoShoot, nullptr, ScreenId::Selection, 1.5},
};

class Routes : public GameTest, public testing::WithParamInterface<Exit> {
protected:
    /// The frames from the start of the fade that the exit brings about to its end.
    int fadeFrames() {
        constexpr int kPatienceFrames = 180;
        for (int frame = 0; !isFading(); ++frame) {
            if (frame == kPatienceFrames) {
                return 0;
            }
            game->step();
        }
        int frames = 0;
        for (; isFading() && frames < kPatienceFrames; ++frames) {
            game->step();
        }
        return frames;
    }
};

TEST_P(Routes, EachExitFadesForItsOwnTimeToItsScreen) {
    const Exit& exit = GetParam();
    game->open(exit.from);
    // Long enough for every screen's opening lock and for its back key to be heard.
    game->wait(5.5);
    ASSERT_TRUE(input().isEnabled());

    const std::string_view button = exit.button ? exit.button : "";
    if (button.empty()) {
        game->back();
    } else if (button == "home" || button == "next") {
        game->tap(button == "home" ? kSpaHome : kSpaNext);
    } else {
        tapOn(*game, button);
    }
    const int frames = fadeFrames();
    EXPECT_EQ(currentScreen(), exit.to);
    EXPECT_NEAR(frames, exit.fadeSeconds * 60, 1);
}

INSTANTIATE_TEST_SUITE_P(, Routes, testing::ValuesIn(kExits));

} // namespace
} // namespace velvetine
