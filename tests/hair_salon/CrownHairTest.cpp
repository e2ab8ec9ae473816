#include "tests/hair_salon/SalonTest.h"

#include "hair_salon/CrownHair.h"
#include "hair_salon/DefaultHairstyle.h"
#include "hair_salon/FaceParts.h"
#include "hair_salon/SalonDepth.h"

#include <functional>
#include <numbers>
#include <ranges>

namespace velvetine {
namespace {

using CrownHair = SalonTest;

bool isBrown(Pixel p) {
    return p.r > p.b + 50 && p.r > p.g + 30 && p.g > p.b;
}
bool isPurple(Pixel p) {
    return p.b > p.g + 60 && p.r > p.g + 40;
}

/// The largest step between neighbouring columns in a line of heights, and the column after it.
std::pair<float, std::size_t> steepestStep(const std::vector<float>& heights) {
    std::pair<float, std::size_t> steepest{0, 0};
    for (std::size_t i = 1; i < heights.size(); ++i) {
        if (std::abs(heights[i] - heights[i - 1]) > steepest.first) {
            steepest = {std::abs(heights[i] - heights[i - 1]), i};
        }
    }
    return steepest;
}

/// To and fro over the top of her head in quick strokes, 20 apart, working down from the top of her
/// hair to `lowest`, as a child scrubs, the finger still down.
void scrub(Session& game, float lowest) {
    game.down({220, 900});
    for (float y = 900; y >= lowest; y -= 20) {
        const bool rightwards = static_cast<int>(900 - y) % 40 == 0;
        for (int step = 0; step <= 6; ++step) {
            const float x = std::min(220.0f + 60 * static_cast<float>(step), 560.0f);
            game.move({rightwards ? x : 780 - x, y});
        }
    }
}

/// The share of an area of the salon's layer whose pixels pass a test.
template <class Test> double shareOf(const Image& image, Vec2 from, Vec2 to, Test test) {
    int passed = 0;
    int all = 0;
    for (float y = from.y; y <= to.y; ++y) {
        for (float x = from.x; x <= to.x; ++x) {
            passed += test(pixelAt(image, screenLayer().toWorld({x, y}))) ? 1 : 0;
            ++all;
        }
    }
    return static_cast<double>(passed) / all;
}

TEST_F(CrownHair, AfterTheDryerAndTheCombHerCrownKeepsOneSmoothOutline) {
    // Blown every way, then combed down in strokes side by side: each lock hangs from its own
    // root, and the roots lie at many heights over her crown.
    pick("HV_Panel_Dryer.png");
    game->down({140, 850});
    Vec2 finger{140, 850};
    for (int row = 0; row < 6; ++row) {
        const Vec2 across{row % 2 == 0 ? 620.0f : 140.0f, finger.y};
        game->slide(finger, across, 48);
        finger = across;
        if (row < 5) {
            game->slide(finger, finger - Vec2{0, 90}, 48);
            finger = finger - Vec2{0, 90};
        }
    }
    game->up(finger);
    game->wait(2);
    pick("HV_Panel_Comb.png");
    for (float x = 140; x <= 620; x += 30) {
        game->drag({x, 880}, {x, 300}, 29);
        game->wait(0.2);
    }
    game->wait(1.5);

    // The highest hair in each column across her crown, between the tops of her ears.
    const Image shot = game->screenshot();
    std::vector<float> tops;
    for (float x = 232; x <= 536; ++x) {
        float y = 960;
        while (y > 700 && !isBrown(pixelAt(shot, onScreen({x, y})))) {
            --y;
        }
        ASSERT_GT(y, 740) << "no hair over her crown at " << x;
        tops.push_back(onScreen({x, y}).y);
    }
    const auto [steepest, where] = steepestStep(tops);
    EXPECT_LE(steepest, 3) << "a step in the outline of her hair at " << 232 + where;
}

TEST_F(CrownHair, AtTheSidesOfHerHeadItFlowsDownWithTheLocks) {
    // The tops of the long locks at her sides, under her crown. Hair that hangs there changes
    // little from one row to the next and much from strand to strand; pieces that lie across the
    // locks, their strands and light running sideways, stripe it like a rolled tube.
    const Image shot = game->screenshot();
    const auto lightnessAt = [&](float x, float y) {
        return lightnessOf(pixelAt(shot, onScreen({x, y})));
    };
    for (const float left : {182.0f, 558.0f}) {
        float down = 0;
        float across = 0;
        int steps = 0;
        for (float y = 652; y < 772; ++y) {
            for (float x = left; x < left + 30; ++x) {
                down += std::abs(lightnessAt(x, y) - lightnessAt(x, y + 1));
                across += std::abs(lightnessAt(x, y) - lightnessAt(x + 1, y));
                ++steps;
            }
        }
        EXPECT_LT(down / steps, 2.1f) << "bands across the hair at x " << left;
        EXPECT_GT(across, 3 * down) << "no strands down the hair at x " << left;
    }
}

TEST_F(CrownHair, AtRestItsOutlineIsInkedAllRoundHerShouldersInOneLine) {
    // Her roots lie further apart round one shoulder than the other; where the pieces there left
    // a gap, the soft edge of her cropped hair showed in it, a notch in the inked outline. Walking
    // out from the middle of her head, just inside the last of her hair lies its ink. A piece
    // drawn wider over the gap whose top is straighter than her outline lies just inside it, its
    // ink a second, fainter outline: dark, then light, then dark again.
    const Image shot = game->screenshot();
    const Vec2 middle{384, 652};
    for (const auto& [from, to] : {std::pair{45, 62}, std::pair{118, 135}}) {
        for (int degrees = from; degrees <= to; ++degrees) {
            const float turn = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
            const Vec2 out{std::cos(turn), std::sin(turn)};
            float edge = 0;
            for (float reach = 150; reach < 330; reach += 0.5f) {
                if (isBrown(pixelAt(shot, onScreen(middle + out * reach)))) {
                    edge = reach;
                }
            }
            ASSERT_GT(edge, 0) << "no hair at " << degrees << " degrees";
            float darkest = 255;
            for (float inside = 0; inside <= 5; inside += 0.5f) {
                darkest = std::min(
                    darkest, lightnessOf(pixelAt(shot, onScreen(middle + out * (edge - inside)))));
            }
            EXPECT_LT(darkest, 86) << "no ink at the edge of her hair at " << degrees << " degrees";
            int lines = 0;
            bool inked = false;
            for (float inside = 0; inside <= 8; inside += 0.5f) {
                const bool dark =
                    lightnessOf(pixelAt(shot, onScreen(middle + out * (edge - inside)))) < 86;
                lines += dark && !inked ? 1 : 0;
                inked = dark;
            }
            EXPECT_LE(lines, 1) << "a doubled outline at " << degrees << " degrees";
        }
    }
}

TEST_F(CrownHair, DownTheColumnsAtHerTemplesItHasNoRings) {
    // Pieces stacked down the hair at her temples, each with its own arch, band of light or shade
    // at its sides, ring it like a spring: the lightness of each row rises and falls about the
    // rows round it. Hair running down changes smoothly from row to row.
    const auto rings = [&](const Image& shot, float left) {
        std::vector<float> rows;
        for (float y = 652; y < 772; ++y) {
            float sum = 0;
            for (float x = left; x < left + 30; ++x) {
                const Pixel p = pixelAt(shot, onScreen({x, y}));
                sum += 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
            }
            rows.push_back(sum / 30);
        }
        constexpr std::size_t kAround = 6;
        float off = 0;
        for (std::size_t i = kAround; i + kAround < rows.size(); ++i) {
            float mean = 0;
            for (std::size_t j = i - kAround; j <= i + kAround; ++j) {
                mean += rows[j];
            }
            off += std::abs(rows[i] - mean / (2 * kAround + 1));
        }
        return off / static_cast<float>(rows.size() - 2 * kAround);
    };
    const Image atRest = game->screenshot();
    for (const float left : {182.0f, 558.0f}) {
        EXPECT_LT(rings(atRest, left), 1) << "rings down the hair at her temple at x " << left;
    }
    // The same after the dryer has blown up the locks at one side.
    pick("HV_Panel_Dryer.png");
    drag({140, 640}, {140, 900});
    game->wait(2);
    EXPECT_LT(rings(game->screenshot(), 182), 1) << "rings down the hair after the dryer";
}

TEST_F(CrownHair, MidStrokeUnderTheDryerNoInkLiesAcrossTheHairBlownUpAtHerSides) {
    // The dryer to and fro across her hair, working up from its ends, as a child dries it. Mid-
    // stroke the locks at her sides stand blown up from their roots, over the pieces of the crown
    // round her shoulders; the crown is drawn over every lock, so an inked top left on one of
    // them lies across the blown hair as a dark line.
    pick("HV_Panel_Dryer.png");
    Vec2 finger{140, 850};
    game->down(finger);
    for (const float y : {850.0f, 760.0f, 670.0f, 580.0f}) {
        const Vec2 across{finger.x < 384 ? 620.0f : 140.0f, y};
        game->slide(finger, {finger.x, y}, 48);
        game->slide({finger.x, y}, across, 48);
        finger = across;
    }
    game->slide(finger, {572, 580}, 48);
    const Image shot = game->screenshot();
    crown().setVisible(false);
    const Image bare = game->screenshot();
    crown().setVisible(true);
    lift();

    // The pixels that the crown darkens as ink does, where there is hair under them and further
    // out from her head, so not at the edge of her hair.
    const Vec2 middle{384, 652};
    const auto hairAt = [&](Vec2 point) { return isBrown(pixelAt(bare, onScreen(point))); };
    for (const auto& [from, to] :
         {std::pair{Vec2{150, 600}, Vec2{280, 880}}, std::pair{Vec2{488, 600}, Vec2{620, 880}}}) {
        int inked = 0;
        int hair = 0;
        for (float y = from.y; y <= to.y; y += 0.5f) {
            for (float x = from.x; x <= to.x; x += 0.5f) {
                const Vec2 point{x, y};
                if (!hairAt(point) || !hairAt(point + normalised(point - middle, {}) * 8)) {
                    continue;
                }
                ++hair;
                inked += lightnessOf(pixelAt(shot, onScreen(point))) <
                                 lightnessOf(pixelAt(bare, onScreen(point))) - 30
                             ? 1
                             : 0;
            }
        }
        ASSERT_GT(hair, 1000) << "no hair blown up at her side from x " << from.x;
        EXPECT_LT(inked, 20) << "ink across the blown hair from x " << from.x << " ("
                             << 100.0 * inked / hair << "% of it)";
    }
}

/// Under the top of her hair beside the parting: the share of its pixels darker than the rows
/// round them, as the arch of a piece's outline is, and the share of its rows in which the
/// parting is a dark line.
struct Parted {
    double arches;
    double line;
};
Parted partingIn(const Image& shot) {
    const auto lightnessAt = [&](float x, float y) {
        return lightnessOf(pixelAt(shot, screenLayer().toWorld({x, y})));
    };
    const float parting = kHerParting / POSX;
    int arches = 0;
    int all = 0;
    int parted = 0;
    int rows = 0;
    for (float x = parting - 41; x <= parting + 41; ++x) {
        float top = 960;
        while (top > 860 && !isBrown(pixelAt(shot, screenLayer().toWorld({x, top})))) {
            --top;
        }
        if (top <= 860) {
            ADD_FAILURE() << "no hair at " << x;
            return {1, 0};
        }
        // Below its inked outline.
        for (float y = top - 5; y > top - 26; --y) {
            if (std::abs(x - parting) > 2) {
                float around = 0;
                for (float dy = -5; dy <= 5; ++dy) {
                    around += lightnessAt(x, y + dy) / 11;
                }
                arches += lightnessAt(x, y) < around - 18 ? 1 : 0;
                ++all;
            } else if (x == parting) {
                float line = 255;
                for (float dx = -2; dx <= 2; ++dx) {
                    line = std::min(line, lightnessAt(x + dx, y));
                }
                const float beside = (lightnessAt(x - 10, y) + lightnessAt(x + 10, y)) / 2;
                parted += line < beside - 15 ? 1 : 0;
                ++rows;
            }
        }
    }
    return {static_cast<double>(arches) / all, static_cast<double>(parted) / rows};
}

TEST_F(CrownHair, AtRestHerHairPartsInOneInkedLineWithNoArchesBesideIt) {
    // The hair parts in one dark line, and the pieces on each side carry the outline on without
    // the arch of one showing inside the crown.
    const Parted parted = partingIn(game->screenshot());
    EXPECT_LT(parted.arches, 0.01) << "arches inside her crown by the parting";
    EXPECT_GT(parted.line, 0.9) << "no clear line where her hair parts";
}

TEST_F(CrownHair, WithTheLocksBesideThePartingBlownAwayFromItHerHairStillPartsThere) {
    // The dryer turns the locks that grow nearest the parting up from her head, away from it on
    // each side. The hair beside them still parts in one dark line, and the pieces there, which
    // have fewer beside them to carry their outline on, lie inside the crown with no inked arch
    // standing up. The blown locks are seen through, which changes nothing of where the crown's
    // pieces lie, so as not to measure them where they rise over her crown.
    const float parting = kHerParting / POSX;
    int blown = 0;
    for (HairStrand* lock : hair().FrontHair()) {
        const Vec2 root = lock->position() / layout(1, 1);
        if (std::abs(root.x - parting) < 15 && root.y > 800) {
            lock->setRotation(root.x < parting ? -30.0f : 30.0f);
            lock->setOpacity(0);
            ++blown;
        }
    }
    ASSERT_GE(blown, 4);
    const Parted parted = partingIn(game->screenshot());
    EXPECT_LT(parted.arches, 0.01) << "arches inside her crown by the parting";
    EXPECT_GT(parted.line, 0.9) << "no clear line where her hair parts";
}

TEST_F(CrownHair, AtRestHerFringeComesOutOfHerCrownWithNoBandAcrossIt) {
    // Where the crown ends over her fringe, its pieces break into points of different lengths
    // that the locks come out of, as hair does; an end that fades evenly lies across the fringe
    // as a band, its lower edge one soft line. Column by column across her fringe, the lowest
    // point at which the crown still shows.
    const Image shot = game->screenshot();
    crown().setVisible(false);
    const Image bare = game->screenshot();
    crown().setVisible(true);
    std::vector<float> ends;
    for (float x = 290; x <= 480; ++x) {
        float y = 760;
        while (y < 880 &&
               difference(pixelAt(shot, onScreen({x, y})), pixelAt(bare, onScreen({x, y}))) <= 12) {
            ++y;
        }
        ends.push_back(y);
    }
    // The share of columns in which it lies 2 or more above or below the median of the 13 columns
    // round it: the tips of points and the gaps between them. A band's soft edge stays on it.
    constexpr std::ptrdiff_t kAround = 6;
    int off = 0;
    for (std::ptrdiff_t i = 0; i < std::ssize(ends); ++i) {
        std::vector<float> near(ends.begin() + std::max(i - kAround, std::ptrdiff_t{0}),
                                ends.begin() + std::min(i + kAround + 1, std::ssize(ends)));
        std::ranges::nth_element(near, near.begin() + std::ssize(near) / 2);
        off += std::abs(ends[static_cast<std::size_t>(i)] - near[near.size() / 2]) >= 2 ? 1 : 0;
    }
    EXPECT_GT(static_cast<double>(off) / static_cast<double>(ends.size()), 0.35)
        << "the crown ends over her fringe in one soft line";
}

/// How far a row lies lighter than both the rows above it and those below, at its lightest, over
/// the rows where her crown meets her fringe: each row's lightness the mean across her fringe, the
/// rows above and below each taken 8 to 24 units away.
std::pair<float, float> lightestBandOf(const Image& shot) {
    const auto rowAt = [&](float y) {
        float sum = 0;
        int count = 0;
        for (float x = 290; x <= 480; ++x) {
            sum += lightnessOf(pixelAt(shot, screenLayer().toWorld({x, y})));
            ++count;
        }
        return sum / static_cast<float>(count);
    };
    const auto meanOf = [&](float from, float step) {
        float sum = 0;
        for (int i = 8; i <= 24; ++i) {
            sum += rowAt(from + step * static_cast<float>(i));
        }
        return sum / 17;
    };
    std::pair<float, float> band{-255, 0};
    for (float y = 740; y <= 830; ++y) {
        const float row = rowAt(y);
        const float lighter = std::min(row - meanOf(y, 1), row - meanOf(y, -1));
        if (lighter > band.first) {
            band = {lighter, y};
        }
    }
    return band;
}

TEST_F(CrownHair, WhereHerCrownMeetsHerFringeNoLighterBandLiesAcrossHerHead) {
    // Her fringe comes out from under her crown as the same hair: the light does not stop at the
    // crown's end, leaving the lit tops of the locks under it as a band round her head like the
    // rim of a helmet. At rest, and after the scissors straight across her fringe.
    constexpr float kBand = 8;
    const auto [atRest, restRow] = lightestBandOf(game->screenshot());
    EXPECT_LT(atRest, kBand) << "at rest, at " << restRow;
    const auto front = hair().FrontHair();
    std::vector<float> grown;
    std::ranges::transform(front, std::back_inserter(grown), &HairStrand::length);
    pick("HV_Panel_Scissor.png");
    drag({300, 760}, {470, 760});
    game->wait(1.5);
    long cutLocks = 0;
    for (std::size_t i = 0; i < front.size(); ++i) {
        cutLocks += front[i]->length() < 0.95f * grown[i] ? 1 : 0;
    }
    ASSERT_GT(cutLocks, 10);
    const auto [cut, cutRow] = lightestBandOf(game->screenshot());
    EXPECT_LT(cut, kBand) << "after the scissors, at " << cutRow;
}

TEST_F(CrownHair, UnderTheWhiteDyeItKeepsItsLightAndShade) {
    // The palest bottle over all her hair: the crown shades and shines as the locks do, rather
    // than lying over her head as a flat white cap. Over the top of her head, how much of it is
    // lifted to white, and how far its lightness spreads between its darker and lighter tenth.
    turnPages(6);
    sweep();
    ASSERT_GT(strands([](const HairStrand& s) {
                  return s.isFront() && s.tint() == HairColourPalette[8];
              }),
              100);
    const Image dyed = game->screenshot();
    std::vector<float> values;
    for (float y = 810; y <= 880; ++y) {
        for (float x = 290; x <= 478; ++x) {
            values.push_back(lightnessOf(pixelAt(dyed, onScreen({x, y}))));
        }
    }
    std::ranges::sort(values);
    const auto washed = std::ranges::count_if(values, [](float v) { return v >= 250; });
    EXPECT_LT(static_cast<double>(washed) / static_cast<double>(values.size()), 0.3)
        << "washed out to white";
    EXPECT_GT(values[values.size() * 9 / 10] - values[values.size() / 10], 50) << "flat";
}

TEST_F(CrownHair, ItsPiecesTakeTheDyeOfTheirLocksAndGoWithThem) {
    // Purple over the locks of her right side only: the crown over them turns purple and the
    // crown on her left, like her cropped hair, stays brown.
    turnPages(4);
    game->tap(spritesOf(*game, "HV_Color_Bottle_Part2.png").at(1).at);
    for (float y = 720; y <= 860; y += 20) {
        drag({250, y}, {330, y});
    }
    const Image dyed = game->screenshot();
    EXPECT_GT(shareOf(dyed, {262, 850}, {300, 862}, isPurple), 0.8);
    EXPECT_GT(shareOf(dyed, {452, 858}, {500, 870}, isBrown), 0.95);

    // Cut to stubble all over, she has no crown: only her cropped hair shows.
    pick("HV_Panel_Trimmer.png");
    sweep(7);
    ASSERT_GT(strands(&HairStrand::isStubble), 100);
    ASSERT_EQ(strands([](const HairStrand& s) { return s.isFront() && s.isPresent(); }), 0);
    const Image trimmed = game->screenshot();
    crown().setVisible(false);
    EXPECT_EQ(changedShare(trimmed, game->screenshot(), {{}, kWindowSize}, 0), 0);
}

TEST_F(CrownHair, ALockCutToAStubLeavesNoCrownAndOneCutPartWayKeepsItsPiece) {
    // The scissors across her locks halfway down: the crown over their roots stays as it was.
    const Image before = game->screenshot();
    pick("HV_Panel_Scissor.png");
    drag({150, 580}, {620, 580});
    game->wait(1.5);
    const auto cutPartWay = [](const HairStrand& s) {
        const auto i = std::ranges::find(hair().FrontHair(), &s) - hair().FrontHair().begin();
        return s.isFront() && s.isPresent() &&
               s.length() < kDefaultFrontHair.at(i).length * POSY * 0.9f;
    };
    ASSERT_GT(strands(cutPartWay), 20);
    const Rect dome{onScreen({250, 880}), onScreen({520, 905}) - onScreen({250, 880})};
    EXPECT_EQ(changedShare(before, game->screenshot(), dome), 0);

    // Cut to stubs, as the razor leaves them where it passes once, the locks leave her cropped
    // hair bare.
    const auto front = hair().FrontHair();
    for (std::size_t i = 0; i < front.size(); ++i) {
        front[i]->setLength(kDefaultFrontHair.at(i).length * POSY * 0.1f);
    }
    const Image stubs = game->screenshot();
    crown().setVisible(false);
    EXPECT_EQ(changedShare(stubs, game->screenshot(), {{}, kWindowSize}, 0), 0);
}

TEST_F(CrownHair, MidScrubTheLocksTheRazorShortensLieLowOverHerCroppedHair) {
    // The razor to and fro over the top of her head in quick strokes, working down from the top
    // of her hair, as a child scrubs: it cuts each lock it meets to where it passes and hides the
    // short ones it meets again, so that over the top of her head only short locks are left.
    pick("HV_ToolRazor.png");
    scrub(*game, 780);
    lift();
    game->wait(1);
    const auto front = hair().FrontHair();
    const auto shortened = [&](const HairStrand* s) {
        const auto i = std::ranges::find(front, s) - front.begin();
        const float share = s->length() / (kDefaultFrontHair.at(i).length * POSY);
        return s->isPresent() && s->position().x > layout(300, 0).x &&
               s->position().x < layout(480, 0).x && share > 0.15f && share < 0.6f;
    };
    ASSERT_GE(std::ranges::count_if(front, shortened), 6);

    // Their pieces lie over their roots, low and soft: from a little above the roots up to the
    // outline of her hair the crown leaves her cropped hair and the locks as they are, with no
    // inked, lit tops standing up from them as pegs.
    const Image shot = game->screenshot();
    crown().setVisible(false);
    const Image bare = game->screenshot();
    const auto area = [](Vec2 from, Vec2 to) {
        return Rect{onScreen(from), onScreen(to) - onScreen(from)};
    };
    EXPECT_LT(changedShare(shot, bare, area({300, 865}, {480, 890}), 24), 0.05)
        << "pegs of crown stand up from the short locks";
    EXPECT_GT(changedShare(shot, bare, area({300, 840}, {480, 858}), 24), 0.15)
        << "the roots of her short locks are bare";
}

TEST_F(CrownHair, ScrubbedAllOverWithTheRazorHerTemplesShowNoLitBlocks) {
    // The razor to and fro over her whole head, working down from the top of her hair, leaves the
    // long locks at her temples hanging from her cropped hair. The pieces of the crown there lay
    // the side of her head over them, a lit block with flat ends once the hair round it is gone:
    // the locks come out of her crop as they are. Beside each temple, the pixels the crown lights.
    pick("HV_ToolRazor.png");
    scrub(*game, 640);
    game->up({220, 640});
    game->wait(2);
    ASSERT_GT(strands([](const HairStrand& s) { return s.isFront() && !s.isVisible(); }), 60);
    const Image shot = game->screenshot();
    crown().setVisible(false);
    const Image bare = game->screenshot();
    for (const Rect temple : {Rect{{186, 604}, {42, 46}}, Rect{{538, 604}, {48, 50}}}) {
        int lit = 0;
        for (float y = temple.origin.y; y <= temple.origin.y + temple.size.y; ++y) {
            for (float x = temple.origin.x; x <= temple.origin.x + temple.size.x; ++x) {
                lit += lightnessOf(pixelAt(shot, {x, y})) - lightnessOf(pixelAt(bare, {x, y})) > 12
                           ? 1
                           : 0;
            }
        }
        EXPECT_LT(lit, 20) << "beside her temple at " << temple.origin.x;
    }
}

TEST_F(CrownHair, ALockLeftAloneOnHerCropLiesThereAsATuftWithNoLitOrInkedTop) {
    // Every lock in front shaved but one, as the razor leaves a long lock or two over her crown:
    // its piece lies over its root as a tuft whose top fades into her cropped hair, and whose
    // end hides the top of the lock. A piece drawn
    // with the outline and ring of light of the whole crown stands up from the crop as a peg with
    // a lit, inked, flat top.
    const auto front = hair().FrontHair();
    for (const Vec2 root : {Vec2{330, 862}, Vec2{440, 858}, Vec2{300, 845}}) {
        HairStrand& lone = **std::ranges::min_element(front, {}, [&](const HairStrand* s) {
            return distance(s->position(), layout(root.x, root.y));
        });
        for (HairStrand* lock : front) {
            lock->setVisible(lock == &lone);
        }
        const Image shot = game->screenshot();
        crown().setVisible(false);
        const Image bare = game->screenshot();
        crown().setVisible(true);
        // From a little above its root to the outline of her hair.
        const Vec2 at = lone.position() / layout(1, 1);
        int lit = 0;
        int inked = 0;
        int all = 0;
        for (float y = at.y + 4; y < 905; ++y) {
            for (float x = at.x - 40; x <= at.x + 40; ++x) {
                const float rise = lightnessOf(pixelAt(shot, onScreen({x, y}))) -
                                   lightnessOf(pixelAt(bare, onScreen({x, y})));
                lit += rise > 20 ? 1 : 0;
                inked += rise < -30 ? 1 : 0;
                ++all;
            }
        }
        EXPECT_LT(static_cast<double>(lit) / all, 0.005)
            << "a lit top over the lock at " << at.x << ", " << at.y;
        EXPECT_LT(static_cast<double>(inked) / all, 0.003)
            << "an inked top over the lock at " << at.x << ", " << at.y;
        // Its end still lies over the top of its lock, under its root, which would otherwise show
        // below the tuft as a square end.
        int covered = 0;
        int under = 0;
        for (float y = at.y - 18; y < at.y - 4; ++y) {
            for (float x = at.x - 8; x <= at.x + 8; ++x) {
                const float change = lightnessOf(pixelAt(shot, onScreen({x, y}))) -
                                     lightnessOf(pixelAt(bare, onScreen({x, y})));
                covered += std::abs(change) > 3 ? 1 : 0;
                ++under;
            }
        }
        EXPECT_GT(static_cast<double>(covered) / under, 0.6)
            << "the square top of the lock at " << at.x << ", " << at.y << " shows under its tuft";
        for (HairStrand* lock : front) {
            lock->setVisible(true);
        }
    }
}

TEST_F(CrownHair, APieceWithNoneBesideItOnOneSideEndsSoftlyThere) {
    // The locks nearest her parting blown up from her head and seen through: the whole pieces on
    // each side of them have no piece beside them towards the parting. There each ends softly
    // into her cropped hair; drawn whole it stands there with a lit, inked, rounded end.
    const float parting = kHerParting / POSX;
    for (HairStrand* lock : hair().FrontHair()) {
        const Vec2 root = lock->position() / layout(1, 1);
        if (std::abs(root.x - parting) < 20 && root.y > 800) {
            lock->setRotation(root.x < parting ? -30.0f : 30.0f);
            lock->setOpacity(0);
        }
    }
    const Image shot = game->screenshot();
    crown().setVisible(false);
    const Image bare = game->screenshot();
    crown().setVisible(true);
    // The strip on each side of the parting where the hair ends, leaving out the fine line the
    // hair parts in.
    for (const auto& [from, to] :
         {std::pair{parting - 17, parting - 4}, {parting + 3, parting + 16}}) {
        int lit = 0;
        int inked = 0;
        int all = 0;
        for (float y = 860; y < 905; ++y) {
            for (float x = from; x <= to; ++x) {
                const float rise = lightnessOf(pixelAt(shot, onScreen({x, y}))) -
                                   lightnessOf(pixelAt(bare, onScreen({x, y})));
                lit += rise > 20 ? 1 : 0;
                inked += rise < -30 ? 1 : 0;
                ++all;
            }
        }
        EXPECT_LT(static_cast<double>(lit) / all, 0.2) << "a lit end from " << from << " to " << to;
        EXPECT_LT(static_cast<double>(inked) / all, 0.02)
            << "an inked end from " << from << " to " << to;
    }
}

TEST_F(CrownHair, ItRedrawsWhicheverOfItsLocksChanges) {
    // The crown keeps what it drew until a lock changes; after each change it must draw what a
    // crown made afresh over the same locks draws.
    const auto front = hair().FrontHair();
    const auto nearest = [&](Vec2 point) {
        return *std::ranges::min_element(front, {}, [&](const HairStrand* s) {
            return distance(s->position(), layout(point.x, point.y));
        });
    };
    HairStrand& top = *nearest({330, 862});
    HairStrand& side = *nearest({560, 700});
    // The locks just to her left of `top` over the top of her head: cut to stubs, they leave its
    // piece with none beside it on that side, and the hair round it thinned, which brings it
    // down, though its own lock is as it was.
    std::vector<HairStrand*> besideTop;
    for (HairStrand* lock : front) {
        const Vec2 apart = (lock->position() - top.position()) / layout(1, 1);
        if (apart.x > 0.5f && apart.x < 60 && lock->position().y > layout(0, 800).y) {
            besideTop.push_back(lock);
        }
    }
    ASSERT_GE(besideTop.size(), 3U);
    const auto grown = [&](const HairStrand* lock) {
        return kDefaultFrontHair.at(std::ranges::find(front, lock) - front.begin()).length * POSY;
    };
    // The last two locks added at a root that several share: made as long as each other, the
    // later one, on top by depth and then by the order they were added, stands for the other.
    HairStrand* earlier = nullptr;
    HairStrand* later = nullptr;
    for (std::size_t i = 0; i < front.size(); ++i) {
        for (std::size_t j = i + 1; j < front.size(); ++j) {
            if (distance(front[i]->position(), front[j]->position()) < layout(0.5f, 0).x) {
                earlier = front[i];
                later = front[j];
            }
        }
    }
    ASSERT_NE(later, nullptr);
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"tint",
         [&] {
             top.setTint({120, 40, 160});
         }},
        {"length", [&] { side.setLength(side.length() * 0.2f); }},
        {"turn", [&] { top.setRotation(20); }},
        {"blown further", [&] { top.setRotation(40); }},
        {"opacity", [&] { top.setOpacity(90); }},
        {"the locks beside one cut part way",
         [&] {
             for (HairStrand* lock : besideTop) {
                 lock->setLength(grown(lock) * 0.3f);
             }
         }},
        {"the locks beside one cut",
         [&] {
             for (HairStrand* lock : besideTop) {
                 lock->setLength(grown(lock) * 0.1f);
             }
         }},
        {"hung down", [&] { top.setRotation(180); }},
        {"cut short where the hair round it is thinned",
         [&] { top.setLength(grown(&top) * 0.5f); }},
        {"one beside it grown again",
         [&] { besideTop.front()->setLength(grown(besideTop.front())); }},
        {"all beside it grown again",
         [&] {
             for (HairStrand* lock : besideTop) {
                 lock->setLength(grown(lock));
             }
         }},
        {"trimmed", [&] { top.trimToStubble(); }},
        {"shaved", [&] { besideTop.front()->setVisible(false); }},
        {"two from one root alike but for their colour",
         [&] {
             earlier->setLength(later->length());
             earlier->setTint({120, 40, 160});
         }},
        {"depth", [&] { later->setZ(earlier->z() - 1); }},
        {"the locks nearest the parting blown up",
         [&] {
             const float parting = kHerParting / POSX;
             for (HairStrand* lock : front) {
                 const Vec2 root = lock->position() / layout(1, 1);
                 if (std::abs(root.x - parting) < 15 && root.y > 800) {
                     lock->setRotation(root.x < parting ? -30.0f : 30.0f);
                 }
             }
         }},
        {"the locks beside the parting blown up, then the outermost of them laid down again",
         [&] {
             const float parting = kHerParting / POSX;
             HairStrand* outermost = nullptr;
             for (HairStrand* lock : front) {
                 const Vec2 root = lock->position() / layout(1, 1);
                 if (std::abs(root.x - parting) < 20 && root.y > 800) {
                     lock->setRotation(root.x < parting ? -30.0f : 30.0f);
                     if (outermost == nullptr ||
                         std::abs(root.x - parting) >
                             std::abs(outermost->position().x / layout(1, 1).x - parting)) {
                         outermost = lock;
                     }
                 }
             }
             game->screenshot();
             outermost->setRotation(0);
         }},
    };
    Image last = game->screenshot();
    for (const auto& [what, change] : changes) {
        change();
        const Image kept = game->screenshot();
        EXPECT_GT(changedShare(last, kept, {{}, kWindowSize}, 0), 0) << what;
        crown().setVisible(false);
        Node& fresh =
            *screenLayer().add(std::make_shared<velvetine::CrownHair>(front), SalonDepth::kCrown);
        EXPECT_EQ(changedShare(kept, game->screenshot(), {{}, kWindowSize}, 0), 0) << what;
        fresh.removeFromParent();
        crown().setVisible(true);
        last = kept;
    }
}

} // namespace
} // namespace velvetine
