// Only what changed is drawn anew; the result must be exactly the frame drawn whole from nothing.

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "tests/support/RandomPlayer.h"

#include <GLES2/gl2.h>

namespace velvetine {
namespace {

/// Draws the running scene whole, from nothing, as every frame was drawn before frames were kept.
class WholeFrame {
public:
    explicit WholeFrame(PixelSize size) : texture_(size, nullptr), target_{0, {0, 0, size}} {
        glGenFramebuffers(1, &target_.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(),
                               0);
    }
    WholeFrame(const WholeFrame&) = delete;
    WholeFrame& operator=(const WholeFrame&) = delete;
    ~WholeFrame() { glDeleteFramebuffers(1, &target_.framebuffer); }

    Image draw() {
        Batcher pass;
        pass.begin(director().windowSize());
        director().runningScene()->visit(pass);
        Renderer::clear(target_, {0, 0, 0, 255});
        renderer().submit(pass, target_);
        return Renderer::read(target_);
    }

private:
    Texture texture_;
    RenderTarget target_;
};

/// Compares the surface after each frame with the frame drawn whole, and keeps the first fault.
class FrameCheck {
public:
    explicit FrameCheck(Session& game) : game_(game), whole_(frameSize()) {}

    void operator()() {
        if (!fault_.empty()) {
            return;
        }
        ++frames_;
        const Image kept = game_.screenshot();
        const Image drawnWhole = whole_.draw();
        const PixelSize size = kept.size();
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                if (kept.at(x, y) != drawnWhole.at(x, y)) {
                    fault_ = formatted("frame %d of %ld differs at (%d, %d) from the top left",
                                       frames_, game_.frame(), x, y);
                    return;
                }
            }
        }
    }

    const std::string& fault() const { return fault_; }
    int frames() const { return frames_; }

private:
    Session& game_;
    WholeFrame whole_;
    std::string fault_;
    int frames_ = 0;
};

struct Scenario {
    const char* name;
    PixelSize frame;
    std::function<void(Session&, FrameCheck&)> play;
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

void stepAndCheck(Session& game, FrameCheck& check, int frames) {
    for (int i = 0; i < frames; ++i) {
        game.step();
        check();
    }
}

/// The random player on one screen, from its opening on.
Scenario randomPlayOn(const char* name, ScreenId screen, PixelSize frame) {
    return {name, frame, [screen](Session& game, FrameCheck& check) {
                constexpr int kEvents = 150;
                game.open(screen);
                RandomPlayer player(game, static_cast<std::uint32_t>(screen) + 1);
                for (int event = 0; event < kEvents; ++event) {
                    player.act();
                    check();
                }
            }};
}

/// Two blocks that change places in the stack, and pictures swapped for new ones of the same
/// size in the same place, whose textures may well get the memory and the GL names of the old.
void restackAndSwap(Session& game, FrameCheck& check) {
    const auto stage = Layer::create();
    director().replaceScene(Scene::create(stage));
    const auto block = [](Pixel color) {
        return std::make_shared<Picture>(Picture::fromImage("block", filledImage({90, 90}, color)));
    };
    Sprite* under = stage->add(Sprite::create(block({200, 30, 30, 255})));
    Sprite* over = stage->add(Sprite::create(block({30, 30, 200, 255})));
    under->setPosition({300, 500});
    over->setPosition({340, 520});
    for (int round = 0; round < 60; ++round) {
        game.step();
        check();
        if (round % 2 == 0) {
            std::swap(under, over);
            over->setZ(1);
            under->setZ(0);
        } else {
            const auto shade = static_cast<std::uint8_t>(40 + round * 3);
            over->setPicture(block({shade, shade, 60, 255}));
            textures().releaseUnused();
        }
    }
}

const Scenario kScenarios[] = {
    randomPlayOn("RandomPlayOnTheSplash", ScreenId::Splash, {384, 640}),
    randomPlayOn("RandomPlayOnTheTitle", ScreenId::Title, {768, 1280}),
    randomPlayOn("RandomPlayOnTheSelection", ScreenId::Selection, {450, 700}),
    randomPlayOn("RandomPlayOnTheSalon", ScreenId::HairSalon, {384, 640}),
    randomPlayOn("RandomPlayOnTheSpa", ScreenId::Spa, {450, 700}),
    randomPlayOn("RandomPlayOnTheMakeup", ScreenId::Makeup, {384, 640}),
    randomPlayOn("RandomPlayOnTheDressUp", ScreenId::DressUp, {450, 700}),
    randomPlayOn("RandomPlayOnThePhotoShoot", ScreenId::PhotoShoot, {384, 640}),
    {"ARoundFadeBetweenScreens",
     {450, 700},
     [](Session& game, FrameCheck& check) {
         game.open(ScreenId::Selection);
         follow(route::kTitlePlay);
         stepAndCheck(game, check, 100);
     }},
    {"TheHueSliderAndTheBigBurst",
     {384, 640},
     [](Session& game, FrameCheck& check) {
         game.open(ScreenId::DressUp);
         const Vec2 slider = spriteOf(game, "hue_slider.png").box.centre();
         game.down(slider);
         for (int i = 1; i <= 30; ++i) {
             game.move(slider + Vec2{0, static_cast<float>(i * 4)});
             check();
         }
         game.up(slider);
         tapOn(game, "Setting_done.png");
         stepAndCheck(game, check, 90);
     }},
    {"TheBannerSqueeze",
     {768, 1280},
     [](Session& game, FrameCheck& check) {
         game.open(ScreenId::Makeup);
         game.callback("ScaleMyView", "75");
         stepAndCheck(game, check, 40);
         game.callback("ScaleMyView", "100");
         stepAndCheck(game, check, 40);
     }},
    {"PaintingTheSpaMask",
     {450, 700},
     [](Session& game, FrameCheck& check) {
         game.open(ScreenId::Spa);
         game.wait(2);
         const Vec2 brush = spriteOf(game, "SV_redbrush.png").box.centre();
         game.down(brush);
         for (int i = 0; i < 60; ++i) {
             const auto time = static_cast<float>(i);
             game.move(Vec2{440, 570} + Vec2{std::sin(time * 0.3f) * 200, time});
             check();
         }
         game.up({440, 600});
         stepAndCheck(game, check, 30);
     }},
    {"APhotoCapturedAndFramed",
     {384, 640},
     [](Session& game, FrameCheck& check) {
         game.open(ScreenId::PhotoShoot);
         tapOn(game, "photo_view_camrea.png");
         stepAndCheck(game, check, 120);
     }},
    {"PicturesRestackedAndSwapped", {450, 700}, restackAndSwap},
};

class KeptFrameTest : public GameTest, public testing::WithParamInterface<Scenario> {};

TEST_P(KeptFrameTest, LooksExactlyLikeTheFrameDrawnWhole) {
    relaunch({.frame = GetParam().frame});
    FrameCheck check(*game);
    check();
    GetParam().play(*game, check);
    EXPECT_EQ(check.fault(), "");
    EXPECT_GT(check.frames(), 40);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, KeptFrameTest, testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

class StillScreenTest : public GameTest, public testing::WithParamInterface<ScreenId> {};

TEST_P(StillScreenTest, IsNeitherDrawnNorPresented) {
    game->open(GetParam());
    game->wait(8);
    game->engine().draw();
    const long long pixels = renderer().pixelsDrawn();
    for (int frame = 0; frame < 60; ++frame) {
        game->step();
        EXPECT_FALSE(game->engine().draw()) << "frame " << frame;
    }
    EXPECT_EQ(renderer().pixelsDrawn(), pixels);

    // Something new on it is drawn, and not much more.
    const auto block = Sprite::create(
        std::make_shared<Picture>(Picture::fromImage("block", filledImage({100, 100}, {}))));
    screenLayer().add(block)->setPosition(kWindowCentre);
    game->step();
    EXPECT_TRUE(game->engine().draw());
    const Vec2 blockPixels = block->worldTransform().bounds({{}, block->size()}).size *
                             frameSize().toVec2() / kWindowSize;
    const auto blockArea = static_cast<long long>(blockPixels.x * blockPixels.y);
    EXPECT_GE(renderer().pixelsDrawn() - pixels, blockArea);
    EXPECT_LT(renderer().pixelsDrawn() - pixels, blockArea * 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, StillScreenTest,
                         testing::Values(ScreenId::Splash, ScreenId::Spa, ScreenId::PhotoShoot),
                         [](const auto& info) {
                             return std::string(kScreenNames[static_cast<int>(info.param)].first);
                         });

} // namespace
} // namespace velvetine
