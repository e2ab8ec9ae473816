/*
 * Checks how the spa's face masks are painted, look and wash off, mostly by reading pixels of the
 * screen. Painting wipes holes into a picture of the bare face that lies over the mask, so the
 * tests look at the colour of the screen or at the alpha of that picture. The fixture's helpers
 * work on the current screen and turn its layer's points into world points before they read a
 * pixel. Strokes, washing and page turns come from the shared spa player, and what it earns is
 * read back as goals and sounds.
 */
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "tests/spa/SpaTest.h"

#include <cmath>
#include <stdexcept>

namespace velvetine {
namespace {

using namespace spa_tool;
using enum SpaGoal;

constexpr auto kDrop = "phase4_Water_Drop_animation.png";
constexpr Vec2 kLeftCheek{290, 550};
constexpr Vec2 kRightCheek{470, 550};
constexpr Vec2 kForehead{380, 700};

/// How colourful a pixel looks: its distance from grey in the OKLab space, 0.03 to 0.05 on her
/// skin and 0 for a grey.
double chromaOf(const Pixel& pixel) {
    // Undoes the sRGB curve first, as the weights below apply to linear light.
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(pixel.r), g = linear(pixel.g), b = linear(pixel.b);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    // Only the two colour axes are needed, not the lightness. For a grey, l, m and s are equal,
    // and as the weights on either axis add up to about 0, so does the result.
    return std::hypot(1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
                      0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s);
}

class SpaMask : public SpaTest {
protected:
    bool isBlueAt(Vec2 point) const {
        const Pixel pixel = pixelAt(game->screenshot(), screenLayer().toWorld(point));
        // Her skin has more red than blue, so blue must lead by more than 20: with red at 150, a
        // blue of 171 counts and 170 does not.
        return pixel.b > pixel.r + 20;
    }

    /// The share of her forehead and cheeks, away from her features, that looks grey. Half washed
    /// off, a mask in the colour opposite to her skin's warmth, a sky blue, greys her the most.
    double greyShareOfHerSkin() const {
        const Image screen = game->screenshot();
        int grey = 0, all = 0;
        for (const Rect& patch :
             {Rect{{340, 680}, {80, 40}}, Rect{{262, 520}, {56, 44}}, Rect{{442, 520}, {56, 44}}}) {
            // Every second unit is read both ways, which gives 800 points on the forehead and 616
            // on either cheek, 2032 in all.
            for (float x = patch.origin.x; x < patch.origin.x + patch.size.x; x += 2) {
                for (float y = patch.origin.y; y < patch.origin.y + patch.size.y; y += 2) {
                    grey += chromaOf(pixelAt(screen, screenLayer().toWorld({x, y}))) < 0.03;
                    ++all;
                }
            }
        }
        return static_cast<double>(grey) / all;
    }

    /// The picture of her bare face that a brush uncovers the mask through.
    static const RenderTexture& faceSnapshot() {
        for (const auto& child : screenLayer().children()) {
            if (const auto* snapshot = dynamic_cast<const RenderTexture*>(child.get())) {
                return *snapshot;
            }
        }
        throw std::logic_error("the spa has no face snapshot");
    }
};

TEST_F(SpaMask, ShowsOnlyAlongTheStrokeAndTheSnapshotShiftsNothingUnderABanner) {
    game->callback("ScaleMyView", "91");
    game->wait(1);
    const Image before = game->screenshot();
    play.grab(kRedBrush);
    // Taking up the brush puts the snapshot over the face while the scene is squeezed. If it were
    // drawn at another height or scale, these two bands would change.
    EXPECT_LT(changedShare(before, game->screenshot(), {{0, 460}, {768, 140}}, 40), 0.001);
    EXPECT_LT(changedShare(before, game->screenshot(), {{0, 700}, {768, 200}}, 40), 0.001);

    play.aim(kLeftCheek);
    play.lift();
    EXPECT_TRUE(isBlueAt(kLeftCheek));
    EXPECT_FALSE(isBlueAt(kRightCheek));

    play.place(kRedBrush, kForehead);
    EXPECT_TRUE(isBlueAt(kForehead));
    EXPECT_TRUE(isBlueAt(kLeftCheek)) << "the second stroke adds to the first";
    EXPECT_FALSE(reached(mask1Painted));
}

TEST_F(SpaMask, AStrokeHasSoftEdges) {
    play.place(kRedBrush, kLeftCheek);
    const Image snapshot = faceSnapshot().toImage();
    // The stroke comes steeply up from the panel to the cheek; this line crosses it below its end.
    int uncovered = 0, partly = 0;
    // Steps of a quarter unit give four samples for each unit across the stroke. Low alpha means
    // that the brush has wiped the snapshot away there, and values from 25 to 230 are its soft
    // edge.
    for (float x = kLeftCheek.x - 80; x < kLeftCheek.x + 80; x += 0.25f) {
        const int alpha = pixelAt(snapshot, {x, kLeftCheek.y - 40}).a;
        uncovered += alpha < 25;
        partly += alpha >= 25 && alpha <= 230;
    }
    ASSERT_GT(uncovered, 0) << "the line misses the stroke";
    // Two edges of five units at four samples each make 40.
    EXPECT_GE(partly, 2 * 5 * 4) << "its edges are less than five units wide";
}

TEST_F(SpaMask, NoPimpleShowsThroughEitherMask) {
    // The holes round her eyes fade out softly; none may fade over a pimple beside an eye.
    const auto pinkNearPimples = [&] {
        const Image screen = game->screenshot();
        std::vector<int> pink;
        for (const SpriteView& pimple : spritesOf(*game, "SV_pimple.png")) {
            const Vec2 centre = pimple.box.origin + pimple.box.size * 0.5f;
            int count = 0;
            // This reads 7 by 7 points round the pimple's centre, so a count goes up to 49.
            for (float dx = -6; dx <= 6; dx += 2) {
                for (float dy = -6; dy <= 6; dy += 2) {
                    const Pixel p = pixelAt(screen, centre + Vec2{dx, dy});
                    count += p.r > p.g + 40 && p.b > p.g;
                }
            }
            pink.push_back(count);
        }
        return pink;
    };
    // The bare face has to give clear counts first, or the zeros under the masks would prove
    // nothing.
    const std::vector<int> bare = pinkNearPimples();
    ASSERT_EQ(bare.size(), 8u);
    for (const int count : bare) {
        ASSERT_GT(count, 10) << "the pimples are not where they are looked for";
    }
    play.paint(kRedBrush);
    EXPECT_THAT(pinkNearPimples(), testing::Each(0)) << "through the blue mask";
    play.turnTo(2);
    play.paint(kYellowBrush);
    EXPECT_THAT(pinkNearPimples(), testing::Each(0)) << "through the yellow mask";
}

TEST_F(SpaMask, WashingTheMaskOffNeverTurnsHerFaceGrey) {
    const double bare = greyShareOfHerSkin();
    play.paint(kRedBrush);
    play.grab(kShower);
    // The shower is not lifted, so it goes on washing while the loop below steps the game. Each
    // stage gets at most 120 frames, so a mask that stays on ends in a failure and not in an
    // endless loop.
    play.aim(SpaPlay::kShowerSpot);
    for (const int opacity : {200, 150, 110, 70, 30}) {
        for (int frame = 0; frame < 120 && spriteOf(*game, "SV_bluemask.png").opacity > opacity;
             ++frame) {
            game->step();
        }
        ASSERT_LE(spriteOf(*game, "SV_bluemask.png").opacity, opacity)
            << "the mask does not wash off";
        EXPECT_LT(greyShareOfHerSkin(), bare + 0.45) << "with the mask at " << opacity;
    }
}

TEST_F(SpaMask, ALongStrokeIsOneDrawCallAndTheWholeFrameStaysUnderForty) {
    play.grab(kRedBrush);
    long calls = renderer().drawCalls();
    // The count is taken across the move alone, with no screenshot between, so it covers just the
    // drawing of the stroke. The counter runs on, which is why differences are compared.
    game->move({500, 600});
    EXPECT_EQ(renderer().drawCalls() - calls, 1);

    calls = renderer().drawCalls();
    game->screenshot();
    EXPECT_LE(renderer().drawCalls() - calls, 40);
}

TEST_F(SpaMask, WashingOffAHalfPaintedMaskEarnsNothingAndLeavesTheDirt) {
    play.place(kRedBrush, kLeftCheek);
    play.rinse();
    play.touchEach(kTowel, {kDrop});

    EXPECT_FALSE(shows("SV_bluemask.png"));
    EXPECT_FALSE(shows(kDrop));
    // The mask and its drops go away as usual, but the dirt must keep its full opacity, because
    // the mask was not finished before the washing.
    EXPECT_EQ(spriteOf(*game, "SV_dirty-mask.png").opacity, kOpaque);
    EXPECT_FALSE(reached(mask1Washed) || reached(mask1Dried));
}

TEST_F(SpaMask, ARepeatIsNotRewardedAgain) {
    play.finishPage(1);
    play.finishPage(1);
    // Both counts cover the two passes together, so a reward for the repeat would push them up.
    EXPECT_EQ(played("particle 1.mp3"), 3);
    EXPECT_EQ(played("COOL SHOWER .mp3"), 1);
    EXPECT_TRUE(shows("SV_face_dot.png")) << "those go with the other mask";
}

TEST_F(SpaMask, APageTurnGivesUpThePainting) {
    play.paint(kRedBrush);
    play.turnTo(2);
    play.turnTo(1);
    EXPECT_FALSE(isBlueAt(kForehead));

    play.place(kRedBrush, kLeftCheek);
    EXPECT_TRUE(isBlueAt(kLeftCheek));
    // The new stroke shows on the cheek alone. A blue forehead would mean that the earlier
    // painting had been kept under the snapshot.
    EXPECT_FALSE(isBlueAt(kForehead));
}

TEST_F(SpaMask, DropsHiddenWhileTheyFadeInStayAway) {
    for (const auto* interruption : {"SV_redbrush.png", "SV_next.png"}) {
        play.paint(kRedBrush);
        play.grab(kShower);
        play.aim(SpaPlay::kShowerSpot);
        for (int frame = 0; frame < 120 && !shows(kDrop); ++frame) {
            game->step();
        }
        play.lift();
        // Makes sure that the drops are still fading in, or the case in question would not be
        // tested.
        ASSERT_LT(spriteOf(*game, kDrop).opacity, kOpaque);

        tapOn(*game, interruption);
        // Four seconds give a fade that was left running time to bring the drops back.
        game->wait(4);
        EXPECT_FALSE(shows(kDrop)) << interruption;
    }
}

} // namespace
} // namespace velvetine
