#include "tests/hair_salon/SalonTest.h"

#include <algorithm>
#include <vector>

namespace velvetine {
namespace {

using LockShapeLook = SalonTest;

/// How much of the locks drawn in two colours in `light` and `dark` shows at each step along a
/// line of the window, as a share of how much shows at its end, where they are whole. Whatever
/// lies under them, the two differ only by as much of them as shows.
std::vector<double> showingAlong(const Image& light, const Image& dark, Vec2 from, Vec2 step,
                                 int steps) {
    std::vector<double> shown;
    for (int i = 0; i < steps; ++i) {
        const Vec2 at = from + step * static_cast<float>(i);
        shown.push_back(difference(pixelAt(light, at), pixelAt(dark, at)));
    }
    const double whole = std::max(shown.back(), 1.0);
    for (double& share : shown) {
        share /= whole;
    }
    return shown;
}

TEST_F(LockShapeLook, DownHerTemplesHerLocksComeOutOfHerHairWithNoEdgeAcrossThem) {
    // The long locks at the side of her head grow from one column of roots at the edge of her
    // cropped hair, and the dryer blows them all out the same way. Each fading in on its own over
    // a few rows, side by side they added up to a hard edge at once: a slab with a square end. Her
    // locks' roots must fade in gently, however many start together.
    const auto front = hair().FrontHair();
    const float outermost =
        std::ranges::max(front, {}, [](const HairStrand* s) { return s->position().x; })
            ->position()
            .x;
    std::vector<HairStrand*> column;
    for (HairStrand* strand : hair().all()) {
        strand->setVisible(false);
        if (strand->isFront() && strand->position().x > outermost - 2) {
            column.push_back(strand);
        }
    }
    ASSERT_GE(column.size(), 6u);
    crown().setVisible(false);
    const auto [lowest, highest] =
        std::ranges::minmax(column, {}, [](const HairStrand* s) { return s->position().y; });
    const Vec2 root = onScreen(lowest->position());
    const float middle = onScreen((lowest->position() + highest->position()) / 2).y;

    // At full length, and ringlets cut short, whose coils cut across where they start stood as a
    // shelf.
    struct Case {
        HairStyle style;
        float length;
    };
    for (const auto [style, length] :
         {Case{HairStyle::Straight, 1}, Case{HairStyle::Curl, 1}, Case{HairStyle::Curl, 0.3f}}) {
        const auto shotIn = [&](Color colour) {
            for (HairStrand* lock : column) {
                lock->setVisible(true);
                lock->showStyle(style);
                lock->setLength(length * POSY);
                // Blown out from her head, as the dryer held beside her face blows them.
                lock->pointAwayFrom(lock->position() - Vec2{100, 0});
                lock->setTint(colour);
            }
            game->wait(0.1);
            return game->screenshot();
        };
        const Image light = shotIn({250, 250, 250});
        const Image dark = shotIn({20, 20, 20});

        // Out from the column of roots, along rows through the middle of the column: how far
        // from the roots the locks first show at all, and show nearly whole.
        std::vector<int> first;
        std::vector<int> nearlyWhole;
        for (float y = middle - 8; y <= middle + 8; y += 2) {
            const std::vector<double> shown = showingAlong(light, dark, {root.x, y}, {1, 0}, 40);
            const auto reaching = [&](double share) {
                return static_cast<int>(
                    std::ranges::find_if(shown, [&](double s) { return s >= share; }) -
                    shown.begin());
            };
            first.push_back(reaching(0.1));
            nearlyWhole.push_back(reaching(0.9));
        }
        std::ranges::sort(first);
        std::ranges::sort(nearlyWhole);
        const int from = first[first.size() / 2];
        const int to = nearlyWhole[nearlyWhole.size() / 2];
        // Nothing shows right at the roots, and they come out of her hair over several pixels, not
        // all at once, as they did when they showed at the roots and were whole two pixels out.
        // They are whole long before their bodies end.
        const std::string what = formatted("style %d, length %.1f: from %d to %d pixels out",
                                           static_cast<int>(style), length, from, to);
        EXPECT_GE(from, 2) << what;
        EXPECT_GE(to - from, 5) << what;
        EXPECT_LE(to, 30) << what;
    }
}

} // namespace
} // namespace velvetine
