/*
 * Takes the GL context away while the desktop game is on its screens, in a fade, in the middle of
 * a brush stroke and under a popup, and demands the same picture afterwards, pixel for pixel. The
 * test walks through the game with SDL events, and each stop calls loseContext, which draws,
 * replaces the context and draws again. At the last stop the loss is repeated a hundred times,
 * with heap and textures counted on the way, to show that nothing piles up.
 */
#include "app/Navigation.h"
#include "desktop/DesktopApp.h"
#include "engine/render/Texture.h"
#include "tests/support/GameTest.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <malloc.h>
#include <span>

namespace velvetine {
namespace {

/// Bytes that the C heap has handed out and not had back, the GL driver's included.
std::size_t heapInUse() {
    // Large blocks are mapped on their own and counted only in hblkhd, so the arenas' figure alone
    // would miss big pixel buffers.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

std::size_t pixelCount(const Image& image) {
    return static_cast<std::size_t>(image.size().width) * image.size().height;
}

/// How many pixels of two images of one size differ at all.
std::size_t pixelsUnlike(const Image& a, const Image& b) {
    // Both images must have the same size, since the count of the first also bounds the reads from
    // the second. loseContext asserts that beforehand.
    std::size_t count = 0;
    for (std::size_t at = 0; at < pixelCount(a); ++at) {
        count += a.data()[at] == b.data()[at] ? 0 : 1;
    }
    return count;
}

/// The textures that the current context holds. The driver hands out small names, and a new
/// context starts afresh.
int texturesInContext() {
    int count = 0;
    // Goes through the names 1 to 65536. A name that was generated but never bound is not yet a
    // texture and is not counted.
    for (GLuint name = 1; name <= (1 << 16); ++name) {
        count += glIsTexture(name) == GL_TRUE ? 1 : 0;
    }
    return count;
}

/// The desktop game in an offscreen window, whose GL context is taken away at the worst moments.
class ContextLoss : public testing::Test {
protected:
    ContextLoss() {
        // The override makes the hint win over the environment's SDL_AUDIODRIVER. It has to be set
        // before the app opens its sound.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        app = std::make_unique<DesktopApp>(
            DesktopApp::Options{.window = {.size = {768, 1280}, .mode = Window::Mode::Offscreen},
                                .data = folder.path() / "data",
                                .gallery = folder.path() / "gallery",
                                .assets = Session::Options().assets});
    }

    void wait(double seconds) {
        // Sixty steps stand for one second, so wait(3) runs 180 of them, however long they really
        // take.
        for (int i = 0; i < seconds * 60; ++i) {
            app->step();
        }
    }

    void touch(Uint32 type, Vec2 point) {
        // Points are in the game's 768 by 1024 space with y going up, while SDL wants fractions
        // with y going down. {398, 177} becomes about 0.518 and 0.827.
        app->handle(
            {.tfinger = {
                 .type = type, .fingerId = 7, .x = point.x / 768, .y = 1 - point.y / 1024}});
        app->step();
    }

    void tap(Vec2 point, double seconds) {
        touch(SDL_FINGERDOWN, point);
        touch(SDL_FINGERUP, point);
        wait(seconds);
    }

    void back() {
        // The release of the key is what is sent, without a press before it.
        app->handle({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
        wait(3);
    }

    /// Replaces the context between two frames, alternately as a lost device and as a new window,
    /// and draws again with the clock where it was.
    void loseContext(const std::string& moment) {
        SCOPED_TRACE("a loss on " + moment);
        // Drawing without a step keeps every animation where it is, so the two frames can be
        // compared exactly.
        app->draw();
        const Image before = app->engine().readFrame();
        app->replaceContext(++losses % 2 == 0);
        app->draw();
        const Image after = app->engine().readFrame();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(pixelsUnlike(before, after), 0U);
        // A frame in the colour of its first pixel. More than a tenth of the real frame must
        // differ from it, or else two blank frames would pass as equal.
        const Image plain = filledImage(before.size(), before.at(0, 0));
        EXPECT_GT(pixelsUnlike(before, plain), pixelCount(before) / 10)
            << "there was something to lose";
    }

    TemporaryFolder folder;
    std::unique_ptr<DesktopApp> app;
    int losses = 0;
};

TEST_F(ContextLoss, EveryScreenFadeMaskAndPopupComesBackAsItWasAndMemoryStaysFlat) {
    wait(1);
    loseContext("the splash");
    tap({398, 177}, 6);
    ASSERT_EQ(currentScreen(), ScreenId::Title);
    loseContext("the title");
    // Such a short wait ends in the middle of the fade, which the next line makes sure of.
    tap({185, 610}, 0.6);
    ASSERT_TRUE(isFading());
    loseContext("the fade to the selection");
    wait(4);
    ASSERT_EQ(currentScreen(), ScreenId::Selection);
    loseContext("the selection");

    const struct {
        const char* name;
        ScreenId screen;
        Vec2 entry;
    } activities[] = {{"the hair salon", ScreenId::HairSalon, {649, 210}},
                      {"the spa", ScreenId::Spa, {170, 394}},
                      {"the makeup", ScreenId::Makeup, {654, 540}},
                      {"the dress-up", ScreenId::DressUp, {131, 769}}};
    // Each round starts on the selection, where the entry points lie, and goes back to it at the
    // end.
    for (const auto& activity : activities) {
        tap(activity.entry, 3);
        ASSERT_EQ(currentScreen(), activity.screen);
        loseContext(activity.name);
        if (activity.screen == ScreenId::Spa) {
            // The brush goes from its bowl up to the forehead, and the context goes mid-stroke.
            const Vec2 stroke[] = {{170, 150}, {250, 450}, {330, 600}, {370, 640},
                                   {420, 640}, {470, 640}, {520, 620}};
            touch(SDL_FINGERDOWN, stroke[0]);
            for (const Vec2 point : std::span(stroke).subspan(1)) {
                touch(SDL_FINGERMOTION, point);
                wait(0.1);
                // The fifth of seven points. The last two are painted in the new context, so the
                // finished mask holds paint from before and after the loss.
                if (point == stroke[4]) {
                    loseContext("a half-painted mask");
                }
            }
            touch(SDL_FINGERUP, stroke[6]);
            wait(1);
            loseContext("a painted mask");
        }
        back();
        ASSERT_EQ(currentScreen(), ScreenId::Selection);
    }

    tap({671, 832}, 3);
    ASSERT_EQ(currentScreen(), ScreenId::PhotoShoot);
    loseContext("the photo shoot");
    tap({703, 286}, 2);
    // The saved file proves that the tap has taken the picture.
    ASSERT_TRUE(std::filesystem::exists(writablePath("Phase4_Image_Save.png")));
    loseContext("the photo shoot's popup");

    std::size_t heap[2] = {};
    std::size_t textures[2] = {};
    int inContext[2] = {};
    // Stops at the first failure, as the later rounds would only repeat it.
    for (int loss = 1; loss <= 100 && !HasFailure(); ++loss) {
        loseContext("the popup, time " + std::to_string(loss));
        if (loss == 10 || loss == 100) {
            // The integer division picks the slot: 10 / 100 is 0 and 100 / 100 is 1. What is
            // allocated once during the first ten losses is in both counts and does not look like
            // growth.
            heap[loss / 100] = heapInUse();
            textures[loss / 100] = Texture::count();
            inContext[loss / 100] = texturesInContext();
        }
    }
    std::cout << "after 10 and 100 losses: C heap " << heap[0] / 1024 << " and " << heap[1] / 1024
              << " kB, " << textures[0] << " and " << textures[1] << " textures, " << inContext[0]
              << " and " << inContext[1] << " in the context\n";
    EXPECT_EQ(textures[1], textures[0]);
    EXPECT_EQ(inContext[1], inContext[0]);
    // Over 90 losses this allows about 33 kB each. A single leaked 768 by 1280 frame of four bytes
    // a pixel, 3,932,160 bytes, would already be too much.
    EXPECT_LT(heap[1], heap[0] + 3'000'000);
    EXPECT_FALSE(assets().hadFault()) << "asset faults are on standard error";
}

} // namespace
} // namespace velvetine
