// Only what changed is drawn anew; the result must be exactly the frame drawn whole from nothing.

#include "engine/render/RenderTexture.h"
#include "hair_salon/HairSalon.h"
#include "tests/support/RandomPlayer.h"
#include "tests/support/SpaPlay.h"

namespace velvetine {
namespace {

/// Draws the running scene whole on the surface, from nothing, as every frame was drawn before
/// frames were kept.
Image drawnWhole() {
    Batcher pass;
    pass.begin(director().windowSize());
    director().runningScene()->visit(pass);
    const RenderTarget surface{0, {0, 0, frameSize()}};
    Renderer::clear(surface, {0, 0, 0, 255});
    renderer().submit(pass, surface);
    return Renderer::read(surface);
}

/// Compares what the surface shows after each frame with the frame drawn whole, and keeps the
/// first fault. Unless the surface keeps its pixels, it gets scribbled on after each frame, as a
/// swap of buffers would leave it.
class FrameCheck {
public:
    FrameCheck(Session& game, Surface surface) : game_(game), surface_(surface) {}

    void operator()() {
        if (!fault_.empty()) {
            return;
        }
        ++frames_;
        const bool presented = game_.engine().draw();
        if (presented || frames_ == 1) {
            shown_ = game_.engine().readFrame();
        }
        if (!presented && surface_ == Surface::NeedsEveryFrame) {
            fault_ = formatted("frame %d of %ld was not drawn", frames_, game_.frame());
            return;
        }
        // This leaves the surface as the frame should be, if the check passes.
        const Image whole = drawnWhole();
        if (surface_ != Surface::KeepsItsPixels) {
            Renderer::clear({0, {0, 0, frameSize()}}, {255, 0, 255, 255});
        }
        const PixelSize size = shown_.size();
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                if (shown_.at(x, y) != whole.at(x, y)) {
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
    Surface surface_;
    Image shown_;
    std::string fault_;
    int frames_ = 0;
};

struct Scenario {
    const char* name;
    PixelSize frame;
    Surface surface;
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

/// The salon opened and settled, its tray turned to the page of the dryer, the oil and the comb.
void openTheSalonsSecondPage(Session& game, FrameCheck& check) {
    game.open(ScreenId::HairSalon);
    stepAndCheck(game, check, 30);
    tapOn(game, "HV_next.png");
    stepAndCheck(game, check, 30);
}

/// The random player on one screen, from its opening on.
Scenario randomPlayOn(const char* name, ScreenId screen, PixelSize frame, Surface surface) {
    return {name, frame, surface, [screen](Session& game, FrameCheck& check) {
                constexpr int kEvents = 150;
                game.open(screen);
                RandomPlayer player(game, static_cast<std::uint32_t>(screen) + 1);
                for (int event = 0; event < kEvents; ++event) {
                    player.act();
                    check();
                }
            }};
}

constexpr Pixel kOpaqueWhite{255, 255, 255, 255};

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

/// Dots painted one by one on a render texture that is drawn smaller and turned, with nothing else
/// moving, so only the mapping of what was painted to where it shows covers the change.
void paintDotByDot(Session& game, FrameCheck& check) {
    const auto stage = Layer::create();
    director().replaceScene(Scene::create(stage));
    RenderTexture* canvas = stage->add(RenderTexture::createAtFrameSize());
    canvas->setPosition(kWindowCentre);
    canvas->setScale(0.8f);
    canvas->setRotation(10);
    const auto dot = Sprite::create(
        std::make_shared<Picture>(Picture::fromImage("dot", filledImage({30, 30}, kOpaqueWhite))));
    for (int i = 0; i < 50; ++i) {
        dot->setPosition({100 + static_cast<float>(i) * 11, 200 + static_cast<float>(i) * 13});
        dot->setTint({static_cast<std::uint8_t>(i * 5), 120, 200});
        canvas->paint(*dot);
        game.step();
        check();
    }
}

const Scenario kScenarios[] = {
    randomPlayOn("RandomPlayOnTheSplash", ScreenId::Splash, {384, 640}, Surface::KeepsItsPixels),
    randomPlayOn("RandomPlayOnTheTitle", ScreenId::Title, {768, 1280}, Surface::ShowsTheLastFrame),
    randomPlayOn("RandomPlayOnTheSelection", ScreenId::Selection, {450, 700},
                 Surface::NeedsEveryFrame),
    randomPlayOn("RandomPlayOnTheSalon", ScreenId::HairSalon, {384, 640}, Surface::KeepsItsPixels),
    randomPlayOn("RandomPlayOnTheSpa", ScreenId::Spa, {450, 700}, Surface::ShowsTheLastFrame),
    randomPlayOn("RandomPlayOnTheMakeup", ScreenId::Makeup, {384, 640}, Surface::KeepsItsPixels),
    randomPlayOn("RandomPlayOnTheDressUp", ScreenId::DressUp, {450, 700}, Surface::NeedsEveryFrame),
    randomPlayOn("RandomPlayOnThePhotoShoot", ScreenId::PhotoShoot, {384, 640},
                 Surface::ShowsTheLastFrame),
    {"ARoundFadeBetweenScreens",
     {450, 700},
     Surface::KeepsItsPixels,
     [](Session& game, FrameCheck& check) {
         game.open(ScreenId::Selection);
         follow(route::kTitlePlay);
         stepAndCheck(game, check, 100);
     }},
    {"TheHueSliderAndTheBigBurst",
     {384, 640},
     Surface::ShowsTheLastFrame,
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
     Surface::KeepsItsPixels,
     [](Session& game, FrameCheck& check) {
         game.open(ScreenId::Makeup);
         game.callback("ScaleMyView", "75");
         stepAndCheck(game, check, 40);
         game.callback("ScaleMyView", "100");
         stepAndCheck(game, check, 40);
     }},
    {"PaintingTheSpaMask",
     {450, 700},
     Surface::ShowsTheLastFrame,
     [](Session& game, FrameCheck& check) {
         // The brush wears away a render texture that hides the mask.
         game.open(ScreenId::Spa);
         game.wait(2);
         SpaPlay play(game);
         play.grab(spa_tool::kRedBrush);
         for (float y = 480; y <= 720; y += 60) {
             for (float x = 260; x <= 500; x += 20) {
                 play.aim({y == 540 || y == 660 ? 760 - x : x, y});
                 check();
             }
         }
         play.lift();
         stepAndCheck(game, check, 30);
     }},
    {"APhotoCapturedAndFramed",
     {384, 640},
     Surface::NeedsEveryFrame,
     [](Session& game, FrameCheck& check) {
         game.open(ScreenId::PhotoShoot);
         tapOn(game, "photo_view_camrea.png");
         stepAndCheck(game, check, 120);
     }},
    {"TheOilSweepingHerFringeAsideUnderTheCrown",
     {384, 640},
     Surface::KeepsItsPixels,
     [](Session& game, FrameCheck& check) {
         // Grown long, her fringe is drawn bent round her eyes, out of its straight box, and the
         // crown over its roots changes with it.
         openTheSalonsSecondPage(game, check);
         const auto stroke = [&](const char* tool, Vec2 from, Vec2 step, int steps) {
             tapOn(game, tool);
             game.down(screenLayer().toWorld(from));
             for (int i = 1; i <= steps; ++i) {
                 game.move(screenLayer().toWorld(from + step * static_cast<float>(i)));
                 check();
             }
             game.up(screenLayer().toWorld(from + step * static_cast<float>(steps)));
             stepAndCheck(game, check, 5);
         };
         for (int pass = 0; pass < 4; ++pass) {
             for (float y = 900; y >= 600; y -= 60) {
                 stroke("HV_Panel_Hairoil.png", {150, y}, {24, 0}, 20);
             }
         }
         const auto& hair = screenAs<HairSalon>().hair();
         EXPECT_GT(std::ranges::count_if(hair.FrontHair(),
                                         [](const HairStrand* s) { return s->length() >= POSY; }),
                   100)
             << "most of her locks grow to full length";
         for (float x = 200; x <= 580; x += 60) {
             stroke("HV_Panel_Comb.png", {x, 880}, {0, -24}, 20);
         }
         stepAndCheck(game, check, 30);
     }},
    {"TheDryerBlowingHerHairEveryWay",
     {768, 1280},
     Surface::ShowsTheLastFrame,
     [](Session& game, FrameCheck& check) {
         // Every lock moves, each drawn in many slanting pieces, and only the blocks round where
         // they were and are are drawn anew.
         openTheSalonsSecondPage(game, check);
         tapOn(game, "HV_Panel_Dryer.png");
         Vec2 finger{140, 850};
         game.down(screenLayer().toWorld(finger));
         for (int row = 0; row < 4; ++row) {
             const float across = row % 2 == 0 ? 620.0f : 140.0f;
             for (int i = 1; i <= 12; ++i) {
                 finger.x += (across - finger.x) / static_cast<float>(13 - i);
                 game.move(screenLayer().toWorld(finger));
                 check();
             }
             finger.y -= 90;
             game.move(screenLayer().toWorld(finger));
             check();
         }
         game.up(screenLayer().toWorld(finger));
         stepAndCheck(game, check, 30);
     }},
    {"PicturesRestackedAndSwapped", {450, 700}, Surface::ShowsTheLastFrame, restackAndSwap},
    {"ARenderTexturePaintedDotByDot", {450, 700}, Surface::KeepsItsPixels, paintDotByDot},
};

class KeptFrameTest : public GameTest, public testing::WithParamInterface<Scenario> {};

TEST_P(KeptFrameTest, LooksExactlyLikeTheFrameDrawnWhole) {
    relaunch({.frame = GetParam().frame, .surface = GetParam().surface});
    FrameCheck check(*game, GetParam().surface);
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
