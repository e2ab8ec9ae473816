#include "tests/hair_salon/SalonTest.h"

#include "engine/render/RenderTexture.h"

#include <cmath>
#include <limits>

namespace velvetine {
namespace {

class HairLight : public SalonTest {
protected:
    /// The mean lightness of a lock row by row, from a little above its root to where its tip
    /// begins to taper when it is at its shortest here: its pixels are those that differ from
    /// `bare`.
    std::vector<float> lightAlong(const Image& bare, const HairStrand& lock) const {
        constexpr float kFrom = 40;
        constexpr float kTo = 85;
        const Image shot = game->screenshot();
        std::vector<float> rows;
        for (float y = lock.position().y + kFrom; y < lock.position().y + kTo; ++y) {
            float sum = 0;
            int count = 0;
            for (float x = lock.position().x - 8; x <= lock.position().x + 8; ++x) {
                const Vec2 at = onScreen({x, y});
                if (difference(pixelAt(shot, at), pixelAt(bare, at)) > 8) {
                    sum += lightnessOf(pixelAt(shot, at));
                    ++count;
                }
            }
            rows.push_back(count > 0 ? sum / static_cast<float>(count) : 0);
        }
        return rows;
    }
};

/// The straight lock of the set whose root lies nearest the point.
HairStrand& straightLockNear(std::span<HairStrand* const> locks, Vec2 point) {
    return **std::ranges::min_element(locks, {}, [&](const HairStrand* s) {
        return s->shownStyle() == HairStyle::Straight ? distance(s->position(), point)
                                                      : std::numeric_limits<float>::max();
    });
}

TEST_F(HairLight, ALockBlownUpCatchesTheLightAtOneHeightWhateverItsLength) {
    // Her locks' roots lie a few units apart, and their lengths differ. When each lock had a band
    // of sheen of its own a set way along it, neighbours blown upward by the dryer lit up at
    // different heights, and her hair showed squares and steps of light. The light lies on her
    // head: a lock catches it where it crosses it, however long it is.
    for (HairStrand* strand : hair().all()) {
        strand->setVisible(false);
    }
    crown().setVisible(false);
    const Image bare = game->screenshot();
    // Locks from beside her parting and from either side of the top of her head, pointing up as
    // the dryer leaves them, at full length and shorter.
    for (const float x : {300.0f, 400.0f, 480.0f}) {
        // A straight one, which its length only makes longer or shorter.
        HairStrand& lock = straightLockNear(hair().FrontHair(), layout(x, 900));
        lock.setVisible(true);
        lock.setRotation(0);
        lock.setLength(POSY);
        const std::vector<float> full = lightAlong(bare, lock);
        // Blown up with no light on it, it would be nearly even here: under 1 apart.
        EXPECT_GT(std::ranges::max(full) - std::ranges::min(full), 6)
            << "a lock from x " << x << " catches the light";
        for (const float length : {0.8f, 0.6f}) {
            lock.setLength(length * POSY);
            const std::vector<float> shorter = lightAlong(bare, lock);
            float apart = 0;
            for (std::size_t i = 0; i < full.size(); ++i) {
                apart += std::abs(shorter[i] - full[i]);
            }
            EXPECT_LT(apart / static_cast<float>(full.size()), 4)
                << "the light on a lock from x " << x << " moves as it is cut to " << length;
        }
        lock.setVisible(false);
    }
}

TEST_F(HairLight, TheLocksBehindHerHeadLieInItsShade) {
    // Her back hair is seen only round her head and through gaps in her front hair, and lies in
    // her head's shade: blown up across the ring of light, a back lock shows only the light of its
    // own picture, while a front lock there catches the ring's light as well.
    for (HairStrand* strand : hair().all()) {
        strand->setVisible(false);
    }
    crown().setVisible(false);
    const Image bare = game->screenshot();
    const auto range = [](const std::vector<float>& light) {
        return std::ranges::max(light) - std::ranges::min(light);
    };
    for (const float x : {300.0f, 400.0f, 480.0f}) {
        std::array<float, 2> ranges{};
        for (const bool front : {true, false}) {
            HairStrand& lock =
                straightLockNear(front ? hair().FrontHair() : hair().BackHair(), layout(x, 900));
            lock.setVisible(true);
            lock.setRotation(0);
            lock.setLength(POSY);
            ranges[front ? 0 : 1] = range(lightAlong(bare, lock));
            lock.setVisible(false);
        }
        EXPECT_LT(ranges[1], 0.5f * ranges[0]) << "a back lock from x " << x << " catches no light";
    }
}

TEST_F(HairLight, HairBlownOutSidewaysCatchesABandOfLightAwayFromHerHead) {
    // The dryer blows her hair out from the side of her head in a sheet of locks side by side. The
    // light lies across the sheet, away from her head: with the light only over the top of her
    // head, a sheet blown out at the height of her eyes was one flat colour.
    for (HairStrand* strand : hair().all()) {
        strand->setVisible(false);
    }
    crown().setVisible(false);
    const Image bare = game->screenshot();
    // The straight locks rooted down her left temple, all blown out to the left.
    int locks = 0;
    for (HairStrand* strand : hair().FrontHair()) {
        const Vec2 root = strand->position();
        if (root.x < layout(240, 0).x && root.y > layout(0, 600).y && root.y < layout(0, 700).y) {
            strand->setVisible(true);
            strand->showStyle(HairStyle::Straight);
            strand->setRotation(270);
            strand->setLength(POSY);
            ++locks;
        }
    }
    ASSERT_GT(locks, 3);
    const Image shot = game->screenshot();
    // The mean lightness of the sheet, column by column out from her temple, over the rows where
    // the locks lie.
    std::vector<std::pair<float, float>> columns;
    for (float x = 180; x >= 30; x -= 10) {
        float sum = 0;
        int count = 0;
        for (float y = 600; y <= 700; ++y) {
            const Vec2 at = onScreen(layout(x, y));
            if (difference(pixelAt(shot, at), pixelAt(bare, at)) > 8) {
                sum += lightnessOf(pixelAt(shot, at));
                ++count;
            }
        }
        if (count > 20) {
            columns.emplace_back(x, sum / static_cast<float>(count));
        }
    }
    ASSERT_GT(columns.size(), 10U) << "the sheet reaches out from her head";
    const auto brightest = std::ranges::max_element(columns, {}, &std::pair<float, float>::second);
    // Brighter than the sheet on either side of the band: near her temple, where the light on the
    // top of her head does not reach, and at its far end. Lit only over the top of her head, the
    // sheet grew lighter by 17 from end to end, with no band: its brightest was at its far end.
    const float beside = std::max(columns[2].second, columns.back().second);
    EXPECT_GT(brightest->second - beside, 20) << "a band of light at x " << brightest->first;
    EXPECT_LT(brightest->first, 150) << "the light lies away from her head";
}

TEST_F(HairLight, BlownUpHerHairTakesItsBandOfLightWithNoPaleRingAcrossIt) {
    // The dryer to and fro across her hair, working down from her crown, blows it up above her
    // head, where the light further out from her head lies across it. Row by row over the top of
    // her head, the mean lightness of her hair: the band of light rises above the hair either side
    // of it, but by no more than a band of the hair's own colour does. Whiter and brighter, it lay
    // across her blown hair as a milky ring.
    pick("HV_Panel_Dryer.png");
    Vec2 finger{140, 850};
    game->down(finger);
    for (float y = 850; y >= 400; y -= 90) {
        const Vec2 across{finger.x < 384 ? 620.0f : 140.0f, y};
        game->slide(finger, {finger.x, y}, 8);
        game->slide({finger.x, y}, across, 48);
        finger = across;
    }
    lift();
    game->wait(2);
    const Image shot = game->screenshot();
    const auto isHair = [](Pixel p) { return p.r > p.b + 40 && p.r > p.g + 20; };
    std::vector<float> rows;
    for (float y = 760; y <= 900; ++y) {
        float sum = 0;
        int count = 0;
        for (float x = 280; x <= 520; ++x) {
            const Pixel p = pixelAt(shot, {x, y});
            if (isHair(p)) {
                sum += lightnessOf(p);
                ++count;
            }
        }
        ASSERT_GT(count, 60) << "hair blown up at " << y;
        rows.push_back(sum / static_cast<float>(count));
    }
    constexpr std::size_t kBeside = 32;
    float ring = 0;
    for (std::size_t i = kBeside; i + kBeside < rows.size(); ++i) {
        ring = std::max(ring, rows[i] - (rows[i - kBeside] + rows[i + kBeside]) / 2);
    }
    // 45 before the light further out was softened, and 56 with the locks' lighter ends under it.
    EXPECT_LT(ring, 40);
}

TEST_F(HairLight, ACaptureShowsTheLightWhereTheScreenDoes) {
    // A capture draws the salon into a picture of another size than the screen's. The light must
    // lie on the same place of her head in both, at rest and blown up by the dryer.
    const auto capture = [] {
        const auto canvas = RenderTexture::create();
        canvas->paint(screenLayer());
        return canvas->toImage();
    };
    const auto isHair = [](Pixel p) { return p.r > p.b + 40 && p.r > p.g + 20; };
    // The mean lightness of squares of her hair, on the screen and in the capture, from temple to
    // temple and from just above her brows to where the dryer blows it. Squares across the edge of
    // her hair, which the two sizes round differently, are left out.
    const auto farthestApart = [&] {
        const Image onTheScreen = game->screenshot();
        const Image captured = capture();
        EXPECT_NE(captured.size(), onTheScreen.size());
        constexpr float kSquare = 16;
        float farthest = 0;
        int squares = 0;
        for (float top = 720; top < 1060; top += kSquare) {
            for (float left = 200; left < 580; left += kSquare) {
                float shown = 0;
                float kept = 0;
                bool allHair = true;
                for (float y = top; y < top + kSquare; ++y) {
                    for (float x = left; x < left + kSquare; ++x) {
                        const Pixel p = pixelAt(onTheScreen, onScreen({x, y}));
                        const Pixel q = pixelAt(captured, screenLayer().transform().apply({x, y}));
                        allHair = allHair && isHair(p) && isHair(q);
                        shown += lightnessOf(p);
                        kept += lightnessOf(q);
                    }
                }
                if (allHair) {
                    farthest = std::max(farthest, std::abs(shown - kept) / (kSquare * kSquare));
                    ++squares;
                }
            }
        }
        EXPECT_GT(squares, 100) << "most of her head is hair";
        return farthest;
    };
    EXPECT_LT(farthestApart(), 6) << "at rest";
    // Up the middle of her face, to and fro, as a child blows her hair up.
    pick("HV_Panel_Dryer.png");
    Vec2 finger{384, 260};
    game->down(onScreen(finger));
    for (int step = 1; step <= 10; ++step) {
        const Vec2 next{step % 2 == 1 ? 414.0f : 354.0f, 260.0f + 60.0f * step};
        game->slide(onScreen(finger), onScreen(next));
        finger = next;
    }
    lift();
    game->wait(2);
    EXPECT_LT(farthestApart(), 6) << "blown up";
}

TEST_F(HairLight, ASparkleOfDyeLeavesTheLightOnHerHairWhereItWas) {
    // Each dab of dye leaves sparkles drawn turned about themselves, in the material her hair is
    // drawn with. Her own colour, from the first bottle, changes nothing but adds the sparkles.
    turnPages(4);
    const Image before = game->screenshot();
    hold({290, 760}, {360, 760});
    ASSERT_TRUE(shows(*game, "HV_HairParticleImage.png"));
    const Image dabbed = game->screenshot();
    lift();
    // The top of her head, where the light on her hair lies, above the dabs and the bottle in her
    // hand.
    int changed = 0;
    int looked = 0;
    for (float y = 805; y < 900; y += 2) {
        for (float x = 200; x < 580; x += 2) {
            const Vec2 at = onScreen({x, y});
            changed += difference(pixelAt(dabbed, at), pixelAt(before, at)) > 8 ? 1 : 0;
            ++looked;
        }
    }
    EXPECT_EQ(changed, 0) << "of " << looked;
}

TEST_F(HairLight, AfterACaptureTheScreenRedrawsNothingThatDidNotChange) {
    // A capture draws the salon elsewhere, at another size. Her hair's light must not take the
    // capture for the screen, or the next frames draw her hair again for nothing.
    game->screenshot();
    const auto canvas = RenderTexture::create();
    canvas->paint(screenLayer());
    const long long before = renderer().pixelsDrawn();
    for (int frame = 0; frame < 3; ++frame) {
        game->screenshot();
    }
    EXPECT_EQ(renderer().pixelsDrawn(), before);
}

} // namespace
} // namespace velvetine
