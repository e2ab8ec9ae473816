#include "hair_salon/LockShape.h"
#include "hair_salon/FaceParts.h"
#include "tests/hair_salon/SalonTest.h"
#include "tests/support/StageTest.h"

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
    // The long locks at the side of her head grow in bands a few units apart along the edge of her
    // cropped hair, and the dryer blows them all out the same way. Each fading in on its own over
    // a few rows, side by side they added up to a hard edge at once: a slab with a square end.
    // Her locks' roots must fade in gently, however many start together.
    // Her right side's bands lie within this much of its outermost root.
    constexpr float kBands = 12;
    const auto front = hair().FrontHair();
    const float outermost =
        std::ranges::max(front, {}, [](const HairStrand* s) { return s->position().x; })
            ->position()
            .x;
    std::vector<HairStrand*> column;
    for (HairStrand* strand : hair().all()) {
        strand->setVisible(false);
        if (strand->isFront() && strand->position().x > outermost - kBands) {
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

/// A lock is drawn over itself this many times, so that even its faintest edge shows. Two strips
/// whose pieces split into triangles differently may round a pixel of each layer the other way.
constexpr int kLayers = 8;
constexpr int kRounding = kLayers;

/// One lock, drawn as the salon draws it, or with every edge of its strip as wide as the ink of its
/// whole picture, as a strip was drawn before each piece was fitted to its own ink.
class OneLock final : public Node {
public:
    OneLock(PicturePtr picture, const LockShape::Placement& placement)
        : picture_(std::move(picture)), placement_(placement) {}

    bool acrossAllOfItsInk = false;
    /// The area of the strip last drawn, in the frame.
    mutable float drawnArea = 0;
    mutable bool wasBent = false;
    mutable bool hadAnEdgeOfNoWidth = false;

private:
    void draw(Batcher& batcher, const Transform& transform) const override {
        const Picture& picture = *picture_;
        const Vec2 pivot{picture.size.x / 2, 0.05f * picture.size.y};
        shape_.place(picture, pivot.y, placement_);
        wasBent = shape_.isBent();
        const Transform lockToTarget =
            transform *
            Transform::placing(placement_.root, placement_.rotation, placement_.scale, pivot);
        std::vector<Batcher::Edge> strip;
        shape_.layOut(lockToTarget, picture, 0, picture.size.y, {}, strip);
        for (Batcher::Edge& edge : strip) {
            const auto [left, right] = edge;
            const float width = right.ofPicture.x - left.ofPicture.x;
            hadAnEdgeOfNoWidth = hadAnEdgeOfNoWidth || !(width > 0);
            if (acrossAllOfItsInk && width > 0) {
                // Along an edge a point of the picture goes evenly across the frame.
                const auto at = [&](float x) {
                    return left.at + (right.at - left.at) * ((x - left.ofPicture.x) / width);
                };
                edge[0].at = at(picture.ink.left());
                edge[0].ofPicture.x = picture.ink.left();
                edge[1].at = at(picture.ink.right());
                edge[1].ofPicture.x = picture.ink.right();
            }
        }
        drawnArea = 0;
        for (std::size_t i = 0; i + 1 < strip.size(); ++i) {
            const auto area = [](Vec2 a, Vec2 b, Vec2 c) {
                return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
            };
            const auto& [a, b] = strip[i];
            const auto& [c, d] = strip[i + 1];
            drawnArea += area(a.at, b.at, c.at) + area(c.at, b.at, d.at);
        }
        for (int i = 0; i < kLayers; ++i) {
            batcher.add(picture, strip, {});
        }
    }

    PicturePtr picture_;
    LockShape::Placement placement_;
    mutable LockShape shape_;
};

using LockStrip = StageTest;

TEST_F(LockStrip, FittedToItsInkItDrawsTheSamePixelsAsAcrossTheWholeOfIt) {
    // Each piece of a lock's strip spans only as much of the picture as holds the ink of its own
    // rows, as far as filtering reaches, so that the empty rest of the picture is never shaded. It
    // must draw just what a strip across the picture's whole ink draws: cut into the ink, and the
    // lock loses its soft edge. Drawn large, so that a texel is more than a pixel.
    struct Case {
        const char* picture;
        LockShape::Placement placement;
        bool bent;
        /// At most this share of the strip across the whole ink.
        float area;
    };
    const LockShape::Placement slanting{
        .root = {300, 900}, .rotation = 160, .scale = {3, 1.6f}, .fullLength = 1};
    // Down over her eyes, so that it sweeps round them: straight from its root, then curved, then
    // straight down.
    LockShape::Placement overHerEyes{
        .root = {300, 800}, .rotation = 185, .scale = {2, 1.4f}, .fullLength = 1};
    overHerEyes.overHerFace = true;
    // Blown up and out, so that its tip narrows while the rest of it is laid evenly.
    const LockShape::Placement blownOut{
        .root = {300, 500}, .rotation = 50, .scale = {3, 1.6f}, .fullLength = 1};
    const auto styled = [](LockShape::Placement placement, bool straight, bool coiled) {
        placement.straight = straight;
        placement.coiled = coiled;
        return placement;
    };
    for (const auto& [name, placement, bent, area] : {
             Case{"HV_Straight_Hair_1.png", styled(slanting, true, false), false, 0.998f},
             Case{"HV_Soft_Curl_Hair_1.png", styled(slanting, false, false), false, 0.97f},
             Case{"HV_Curl_Hair_2.png", styled(slanting, false, true), false, 0.99f},
             Case{"HV_Straight_Hair_2.png", styled(overHerEyes, true, false), true, 0.97f},
             Case{"HV_Soft_Curl_Hair_2.png", styled(overHerEyes, false, false), true, 0.98f},
             Case{"HV_Straight_Hair_1.png", styled(blownOut, true, false), false, 1},
         }) {
        auto lock = std::make_shared<OneLock>(textures().load(name), placement);
        OneLock* drawn = stage->add(lock);
        const auto shot = [&](bool acrossAll) {
            drawn->acrossAllOfItsInk = acrossAll;
            return std::pair(game->screenshot(), drawn->drawnArea);
        };
        const auto [whole, wholeArea] = shot(true);
        const auto [fitted, fittedArea] = shot(false);
        const std::string what = formatted("%s, %s", name, bent ? "bent" : "straight");
        EXPECT_EQ(drawn->wasBent, bent) << what;
        EXPECT_FALSE(drawn->hadAnEdgeOfNoWidth) << what;
        EXPECT_LE(fittedArea, area * wholeArea) << what;
        long inked = 0;
        long differing = 0;
        int most = 0;
        for (int y = 0; y < whole.size().height; ++y) {
            for (int x = 0; x < whole.size().width; ++x) {
                const int by = difference(whole.at(x, y), fitted.at(x, y));
                inked += whole.at(x, y) != Pixel{0, 0, 0, 255} ? 1 : 0;
                differing += by > kRounding ? 1 : 0;
                most = std::max(most, by);
            }
        }
        EXPECT_GT(inked, 20000) << what;
        EXPECT_EQ(differing, 0) << what << ": by as much as " << most;
        drawn->removeFromParent();
    }
}

TEST_F(LockStrip, ALockBlownUpOrOutNarrowsAlongItsTipIntoAPointAsStrongAsTheRestOfIt) {
    // Blown side by side, locks that ended as wide as they hang stood in steps, one blunt end over
    // the next; thinned out at their ends, the mirror behind showed through the blown tips. Its end
    // is measured against the same lock hanging down, and a cut lock, whose end does thin out.
    struct Case {
        const char* what;
        Vec2 root;
        float rotation;
        bool overHerFace;
    };
    const PicturePtr picture = textures().load("HV_Straight_Hair_1.png");
    textures().finishLoading();
    const auto end = [&](Vec2 root, float rotation, bool overHerFace, bool cut) {
        const LockShape::Placement placement{.root = root,
                                             .rotation = rotation,
                                             .scale = {1, 0.5f},
                                             .fullLength = 1,
                                             .overHerFace = overHerFace,
                                             .cut = cut,
                                             .straight = true};
        LockShape shape;
        shape.place(*picture, 0.05f * picture->size.y, placement);
        std::vector<Batcher::Edge> strip;
        shape.layOut({}, *picture, 0, picture->size.y, {}, strip);
        if (strip.empty()) {
            ADD_FAILURE() << "nothing laid out";
            return std::pair(0.0f, 0);
        }
        // How wide a unit of the picture is drawn across its end, and how much of it shows there.
        const auto& [left, right] = strip.back();
        return std::pair(distance(left.at, right.at) / (right.ofPicture.x - left.ofPicture.x),
                         std::max(left.opacity, right.opacity));
    };
    const auto [hangingWidth, hangingOpacity] = end({300, 900}, 180, false, false);
    EXPECT_EQ(hangingOpacity, kOpaque);
    EXPECT_LT(end({300, 900}, 180, false, true).second, kOpaque) << "a cut lock";
    for (const auto& [what, root, rotation, overHerFace] : {
             Case{"blown up", {300, 900}, 10, true},
             Case{"blown out sideways", {200, 800}, 270, true},
             Case{"a back lock blown up behind her face", {380, 560}, 0, false},
             Case{"blown up over her eyes", {380, 560}, 0, true},
         }) {
        const auto [width, opacity] = end(root, rotation, overHerFace, false);
        EXPECT_LT(width, 0.8f * hangingWidth) << what;
        EXPECT_EQ(opacity, kOpaque) << what;
    }
}

/// One lock drawn as the salon draws it, from the strip that it keeps, in whichever picture it
/// shows now.
class KeptLock final : public Node {
public:
    KeptLock(PicturePtr picture, const LockShape::Placement& placement)
        : picture(std::move(picture)), placement_(placement) {}

    PicturePtr picture;

private:
    void draw(Batcher& batcher, const Transform& transform) const override {
        const Vec2 pivot{picture->size.x / 2, 0.05f * picture->size.y};
        shape_.place(*picture, pivot.y, placement_);
        const Transform lockToTarget =
            transform *
            Transform::placing(placement_.root, placement_.rotation, placement_.scale, pivot);
        for (int i = 0; i < kLayers; ++i) {
            shape_.draw(batcher, lockToTarget, *picture, {});
        }
    }

    LockShape::Placement placement_;
    mutable LockShape shape_;
};

TEST_F(LockStrip, ALockThatFluttersToItsOtherFrameIsDrawnFittedToThatFramesInk) {
    // The dryer flutters a lock between the two frames of its style, which have the same size and
    // ink box but not the same ink row by row: the strip it keeps must be fitted again to the frame
    // it shows, or that frame loses the edge of its ink where the first frame had none.
    const LockShape::Placement cutShort{.root = {380, 700},
                                        .rotation = 165,
                                        .scale = {4, 0.18f},
                                        .fullLength = 1,
                                        .straight = true};
    const PicturePtr first = textures().load("HV_Straight_Hair_1.png");
    const PicturePtr second = textures().load("HV_Straight_Hair_2.png");
    ASSERT_EQ(first->size, second->size);
    ASSERT_EQ(first->ink.origin, second->ink.origin);
    ASSERT_EQ(first->ink.size, second->ink.size);

    KeptLock* fresh = stage->add(std::make_shared<KeptLock>(second, cutShort));
    const Image asItShouldBe = game->screenshot();
    fresh->removeFromParent();

    KeptLock* fluttering = stage->add(std::make_shared<KeptLock>(first, cutShort));
    const Image before = game->screenshot();
    fluttering->picture = second;
    const Image after = game->screenshot();
    long differing = 0;
    long fromTheFirst = 0;
    for (int y = 0; y < after.size().height; ++y) {
        for (int x = 0; x < after.size().width; ++x) {
            differing += difference(after.at(x, y), asItShouldBe.at(x, y)) > 0 ? 1 : 0;
            fromTheFirst += difference(before.at(x, y), asItShouldBe.at(x, y)) > kRounding ? 1 : 0;
        }
    }
    // The two frames differ where it is drawn, so that the check means something. Laid out alike,
    // the two strips of the second frame draw the same pixels, to the last bit; the first frame's
    // strip loses a few pixels of the second frame's faint edge (9 here).
    EXPECT_GT(fromTheFirst, 1000);
    EXPECT_EQ(differing, 0);
}

TEST_F(LockStrip, LocksCutAlongOneLineEndInUnevenPointsRatherThanOneSquareEdge) {
    // The trimmer and the razor cut every lock under the finger at one height. Drawn as it grew, a
    // cut lock's tip squeezed into what was left ended as wide as the lock, in a row of fine teeth,
    // and side by side the locks ended on one line: a plank with a square end. A cut lock ends a
    // little short of its cut, by a different amount for each root, and narrows along its tip.
    // Its sides draw in from about halfway along it, so that it tapers into its point rather than
    // running on as wide as the lock to a narrow end, which side by side was a row of planks.
    struct Case {
        const char* picture;
        float length;
        bool straight;
    };
    for (const auto& [name, length, straight] :
         {Case{"HV_Straight_Hair_1.png", 0.4f, true}, Case{"HV_Straight_Hair_2.png", 0.3f, true},
          Case{"HV_Soft_Curl_Hair_1.png", 0.4f, false}}) {
        const auto shot = [&](bool cut) {
            std::vector<Node*> locks;
            for (int i = 0; i < 6; ++i) {
                const LockShape::Placement placement{.root = {120.0f + 90.0f * i, 900},
                                                     .rotation = 180,
                                                     .scale = {1.5f, length},
                                                     .fullLength = 1,
                                                     .cut = cut,
                                                     .straight = straight};
                locks.push_back(
                    stage->add(std::make_shared<OneLock>(textures().load(name), placement)));
            }
            Image image = game->screenshot();
            for (Node* lock : locks) {
                lock->removeFromParent();
            }
            return image;
        };
        const Image grown = shot(false);
        const Image cut = shot(true);
        // For each lock, the lowest row of the window that it reaches, and how many of its pixels
        // lie in the rows just above that.
        const auto inkedIn = [](const Image& image, int lock, int fromRow, int toRow) {
            const int from = 120 + 90 * lock - 44;
            int inked = 0;
            for (int y = fromRow; y <= toRow; ++y) {
                for (int x = from; x < from + 88; ++x) {
                    inked += image.at(x, y) != Pixel{0, 0, 0, 255} ? 1 : 0;
                }
            }
            return inked;
        };
        const auto highestOf = [](const Image& image, int lock) {
            const int from = 120 + 90 * lock - 44;
            for (int y = 0; y < image.size().height; ++y) {
                for (int x = from; x < from + 88; ++x) {
                    if (image.at(x, y) != Pixel{0, 0, 0, 255}) {
                        return y;
                    }
                }
            }
            return image.size().height;
        };
        const auto measured = [](const Image& image, int lock) {
            const int from = 120 + 90 * lock - 44;
            const auto inked = [&](int x, int y) { return image.at(x, y) != Pixel{0, 0, 0, 255}; };
            int lowest = 0;
            for (int y = 0; y < image.size().height; ++y) {
                for (int x = from; x < from + 88; ++x) {
                    lowest = inked(x, y) ? std::max(lowest, y) : lowest;
                }
            }
            int nearTheEnd = 0;
            for (int y = lowest - 15; y <= lowest; ++y) {
                for (int x = from; x < from + 88; ++x) {
                    nearTheEnd += inked(x, y) ? 1 : 0;
                }
            }
            return std::pair(lowest, nearTheEnd);
        };
        const std::string what = name;
        std::vector<int> grownEnds;
        std::vector<int> cutEnds;
        int grownNearTheEnd = 0;
        int cutNearTheEnd = 0;
        int grownTowardsTheEnd = 0;
        int cutTowardsTheEnd = 0;
        for (int lock = 0; lock < 6; ++lock) {
            const auto [lowestGrown, grownPixels] = measured(grown, lock);
            const auto [lowestCut, cutPixels] = measured(cut, lock);
            // The rows from about halfway down what is left of it to where its tip begins.
            const int root = highestOf(grown, lock);
            const int end = std::min(lowestGrown, lowestCut);
            const int from = (root + end) / 2;
            const int to = root + (end - root) * 3 / 4;
            grownTowardsTheEnd += inkedIn(grown, lock, from, to);
            cutTowardsTheEnd += inkedIn(cut, lock, from, to);
            grownEnds.push_back(lowestGrown);
            cutEnds.push_back(lowestCut);
            grownNearTheEnd += grownPixels;
            cutNearTheEnd += cutPixels;
            // Never longer than the cut, nor much shorter.
            EXPECT_LE(lowestCut, lowestGrown) << what;
            EXPECT_GE(lowestCut, lowestGrown - 24) << what;
        }
        const auto [grownLow, grownHigh] = std::ranges::minmax(grownEnds);
        const auto [cutLow, cutHigh] = std::ranges::minmax(cutEnds);
        EXPECT_LE(grownHigh - grownLow, 1) << what;
        EXPECT_GE(cutHigh - cutLow, 6) << what;
        EXPECT_LT(cutNearTheEnd, 0.7 * grownNearTheEnd) << what;
        EXPECT_LT(cutTowardsTheEnd, 0.93 * grownTowardsTheEnd) << what;
    }
}

} // namespace
} // namespace velvetine
