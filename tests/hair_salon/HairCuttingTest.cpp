#include "hair_salon/FaceParts.h"
#include "hair_salon/HairSalonViewConfig.h"
#include "tests/hair_salon/SalonTest.h"

#include <numeric>
#include <set>
#include <span>

namespace velvetine {
namespace {

using Strand = const HairStrand&;

constexpr const char* kScissors = "HV_Panel_Scissor.png";
constexpr const char* kTrimmer = "HV_Panel_Trimmer.png";
constexpr const char* kRazor = "HV_ToolRazor.png";
constexpr const char* kComb = "HV_Panel_Comb.png";
constexpr const char* kShower = "HV_Panel_Shower.png";
constexpr const char* kDrop = "HV_sprywater.png";
/// A strand this short or shorter is spared by the scissors and taken off by the others.
constexpr float kShortHair = 0.2f;
/// Where the shower leaves no drops: over her eyes. In the salon's layer.
constexpr Rect kFaceZone{{230, 574}, {308, 80}};

/// What one move of a tool did to the hair.
struct Move {
    std::map<const HairStrand*, float> lengthBefore;
    int cut = 0;
    /// Strands under the finger that kept their length: cut again to the length they had, or,
    /// as stubble, taken off again.
    int sameLength = 0;
    int takenOffAgain = 0;
    int takenOff = 0;
    int pieces = 0;
};

/// How wide a lock that hangs straight down is drawn, row by row of the window, from its root at
/// `root` on the screen down to its end, no further than `reach`: where `shot` differs plainly
/// from the same screen `without` it.
std::vector<int> drawnWidths(const Image& shot, const Image& without, Vec2 root, float reach) {
    std::vector<int> widths;
    for (float y = root.y; y > root.y - reach; --y) {
        int width = 0;
        for (float x = root.x - 40; x <= root.x + 40; ++x) {
            width += difference(pixelAt(shot, {x, y}), pixelAt(without, {x, y})) > 48 ? 1 : 0;
        }
        widths.push_back(width);
    }
    const auto end =
        std::ranges::find_if(widths.rbegin(), widths.rend(), [](int w) { return w > 1; });
    widths.erase(end.base(), widths.end());
    return widths;
}

class HairCutting : public SalonTest {
protected:
    /// The front lock nearest a place, hung straight down by the shower with all the others and
    /// the crown hidden, so that it is drawn alone.
    HairStrand& aloneNear(Vec2 place) {
        pick(kShower);
        for (float y = 900; y >= 560; y -= 40) {
            drag({180, y}, {720, y});
        }
        const auto front = hair().FrontHair();
        HairStrand& lock = **std::ranges::min_element(
            front, {}, [&](const HairStrand* s) { return distance(s->position(), place); });
        for (HairStrand* strand : hair().all()) {
            strand->setVisible(strand == &lock);
        }
        crown().setVisible(false);
        return lock;
    }

    enum { kHidden, kStubble, kPresent };
    static int stateOf(Strand strand) {
        return !strand.isVisible() ? kHidden : strand.isStubble() ? kStubble : kPresent;
    }

    /// The sprites of the salon's layer that pass the test, shown or not.
    template <class Test> static std::vector<const Sprite*> spritesWhere(Test test) {
        std::vector<const Sprite*> found;
        screenLayer().forEachNode([&](const Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (sprite != nullptr && test(*sprite)) {
                found.push_back(sprite);
            }
        });
        return found;
    }

    /// The falling pieces of hair: sprites of a strand's picture that are no strand.
    static std::set<const Sprite*> pieces() {
        static const auto kPictures = HairStrand::pictures();
        const auto found = spritesWhere([](const Sprite& sprite) {
            return dynamic_cast<const HairStrand*>(&sprite) == nullptr &&
                   std::ranges::find(kPictures, sprite.pictureName()) != kPictures.end();
        });
        return {found.begin(), found.end()};
    }

    /// The window with those sprites of the salon's layer hidden.
    Image shotHiding(const std::set<const Sprite*>& hidden) {
        std::vector<Node*> shown;
        screenLayer().forEachNode([&](Node& node) {
            if (node.isVisible() && hidden.contains(dynamic_cast<const Sprite*>(&node))) {
                node.setVisible(false);
                shown.push_back(&node);
            }
        });
        const Image shot = game->screenshot();
        for (Node* node : shown) {
            node->setVisible(true);
        }
        return shot;
    }

    /// The window with only those sprites of the salon's layer shown.
    Image hidingAllBut(const std::set<const Sprite*>& shown) {
        std::vector<Node*> hidden;
        for (const auto& child : screenLayer().children()) {
            if (child->isVisible() && !shown.contains(dynamic_cast<const Sprite*>(child.get()))) {
                child->setVisible(false);
                hidden.push_back(child.get());
            }
        }
        const Image shot = game->screenshot();
        for (Node* node : hidden) {
            node->setVisible(true);
        }
        return shot;
    }

    static std::vector<const Sprite*> drops() {
        return spritesWhere([](const Sprite& sprite) { return sprite.pictureName() == kDrop; });
    }

    /// Moves the finger, which is down, to a point of the layer and tells what that did.
    Move moveTo(Vec2 point) {
        Move move;
        for (const HairStrand* strand : hair().all()) {
            move.lengthBefore[strand] = strand->length();
        }
        const auto piecesBefore = pieces();
        std::map<const HairStrand*, int> stateBefore;
        std::set<const HairStrand*> underFinger;
        for (const HairStrand* strand : hair().all()) {
            stateBefore[strand] = stateOf(*strand);
            if (strand->isHitBy(onScreen(point))) {
                underFinger.insert(strand);
            }
        }
        game->move(onScreen(point));
        for (const HairStrand* strand : hair().all()) {
            const int state = stateOf(*strand);
            const bool sameLength = strand->length() == move.lengthBefore[strand];
            move.takenOff += state < stateBefore[strand] ? 1 : 0;
            move.cut += state == kPresent && !sameLength;
            if (underFinger.contains(strand) && state == stateBefore[strand] && sameLength) {
                move.sameLength += state == kPresent && strand->length() > kShortHair;
                move.takenOffAgain += state == kStubble;
            }
        }
        for (const Sprite* piece : pieces()) {
            move.pieces += piecesBefore.contains(piece) ? 0 : 1;
        }
        return move;
    }

    /// Points over the whole head, row by row from the ends of the hair up to its roots.
    static std::vector<Vec2> overTheHead(float step) {
        std::vector<Vec2> points;
        for (float y = 420; y <= 880; y += step) {
            for (float x = 200; x <= 570; x += step) {
                points.push_back({x, y});
            }
        }
        return points;
    }
};

TEST_F(HairCutting, ScissorsCutWhatTheWindowPointHitsToEndAtItAndSpareShortStrands) {
    pick(kScissors);
    game->down(onScreen({700, 300}));
    int cut = 0;
    int spared = 0;
    for (const Vec2 point : overTheHead(23)) {
        const Vec2 finger = onScreen(point);
        std::map<const HairStrand*, bool> hit;
        for (const HairStrand* strand : hair().all()) {
            hit[strand] = strand->isVisible() && strand->isHitBy(finger);
        }
        const Move move = moveTo(point);
        for (const HairStrand* strand : hair().all()) {
            // The root is in the layer, the finger in the window: the layer's squeeze counts.
            const float ending =
                std::trunc(distance(strand->position(), finger)) / strand->size().y;
            const float before = move.lengthBefore.at(strand);
            const bool cuts = hit[strand] && before > kShortHair && before > ending;
            ASSERT_FLOAT_EQ(strand->length(), cuts ? ending : before)
                << "at (" << point.x << ", " << point.y << ")";
            cut += cuts ? 1 : 0;
            spared += hit[strand] && before <= kShortHair && before > ending ? 1 : 0;
        }
    }
    EXPECT_GT(cut, 300);
    EXPECT_GT(spared, 20);
}

TEST_F(HairCutting, ACutDropsAPieceOneTimeInTwoAndTakingOffAlwaysDoes) {
    std::map<std::string, int> takenOff;
    const auto play = [&](const char* tool, int passes) {
        pick(tool);
        game->down(onScreen({700, 300}));
        int cuts = 0;
        int piecesOfCuts = 0;
        for (int pass = 0; pass < passes; ++pass) {
            for (const Vec2 point : overTheHead(13)) {
                const Move move = moveTo(point);
                ASSERT_GE(move.pieces, move.takenOff) << tool;
                // The trimmer and the razor cut any strand longer than a fifth that they meet, even
                // to the length it has; the scissors never do.
                cuts += move.cut + (tool == kScissors ? 0 : move.sameLength);
                piecesOfCuts += move.pieces - move.takenOff - move.takenOffAgain;
                takenOff[tool] += move.takenOff;
            }
        }
        lift();
        EXPECT_GT(cuts, 300) << tool;
        EXPECT_NEAR(static_cast<double>(piecesOfCuts) / cuts, 0.5, 0.05) << tool;
    };
    for (const char* tool : {kScissors, kTrimmer, kRazor}) {
        enter();
        play(tool, 3);
    }
    EXPECT_EQ(takenOff[kScissors], 0);
    EXPECT_GT(takenOff[kTrimmer], 200) << "to stubble";
    EXPECT_GT(takenOff[kRazor], 200) << "shaved";
}

TEST_F(HairCutting, ASnipHangsFromTheCutInTheColourOfItsLock) {
    // Dyed far from her own hair and from the skin and the room, so a snip stands out.
    for (HairStrand* strand : hair().all()) {
        strand->setTint(HairColourPalette[2]);
    }
    pick(kScissors);
    int snips = 0;
    // Single steps across her fringe, each a stroke of its own, just above where it ends over her
    // brows.
    for (float x = 280; x <= 490 && snips < 8; x += 15) {
        const Vec2 cut{x, 745};
        game->down(onScreen(cut - Vec2{12, 0}));
        const auto before = pieces();
        const Move move = moveTo(cut);
        if (move.pieces == 0) {
            lift();
            continue;
        }
        const Image withSnips = game->screenshot();
        std::set<const Sprite*> fresh;
        for (const Sprite* piece : pieces()) {
            if (!before.contains(piece)) {
                fresh.insert(piece);
            }
        }
        // Each snip alone among them over her face, and over nothing.
        std::vector<std::pair<Image, Image>> eachAlone;
        for (const Sprite* one : fresh) {
            std::set<const Sprite*> others = fresh;
            others.erase(one);
            eachAlone.emplace_back(shotHiding(others), hidingAllBut({one}));
        }
        const Image without = shotHiding(fresh);
        lift();

        const Vec2 finger = onScreen(cut);
        int above = 0;
        int wellBelow = 0;
        int dyed = 0;
        int drawn = 0;
        int opaque = 0;
        for (float dy = -110; dy <= 40; ++dy) {
            for (float dx = -60; dx <= 60; ++dx) {
                const Vec2 point = finger + Vec2{dx, dy};
                const Pixel p = pixelAt(withSnips, point);
                const Pixel behind = pixelAt(without, point);
                for (const auto& [overHer, overNothing] : eachAlone) {
                    const Pixel snip = pixelAt(overHer, point);
                    if (difference(snip, behind) > 24) {
                        ++drawn;
                        opaque += difference(snip, pixelAt(overNothing, point)) <= 24 ? 1 : 0;
                    }
                }
                if (difference(p, behind) <= 24) {
                    continue;
                }
                above += dy > 3 ? 1 : 0;
                wellBelow += dy < -35 ? 1 : 0;
                dyed += p.b > p.r + 40 ? 1 : 0;
            }
        }
        EXPECT_EQ(above, 0) << "at " << x << ": a snip hangs from where it was cut";
        EXPECT_GT(wellBelow, 20) << "at " << x << ": it shows the tip of a lock, not a chip of it";
        EXPECT_GT(dyed, 40) << "at " << x << ": in the lock's colour";
        // The same over her face as over nothing, but for the smooth edges of its fine wisps: a
        // frame of its fade has gone, and one drawn half see-through has no pixel alike.
        EXPECT_GT(opaque, drawn * 3 / 5) << "at " << x << ": opaque, not a pale sliver";
        ++snips;
    }
    EXPECT_GE(snips, 4);
}

TEST_F(HairCutting, AStrokeOverHerFringeSprinklesSnipsRatherThanCoveringHerBrows) {
    // Her brows and eyes, in the salon's layer.
    const Rect browsAndEyes{onScreen({236, 574}), onScreen({532, 695}) - onScreen({236, 574})};
    pick(kScissors);
    // Along the fringe, just above her brows, with the finger still down.
    hold({150, 700}, {620, 700});
    const auto snips = pieces();
    ASSERT_GT(snips.size(), 15);
    const Image withSnips = game->screenshot();
    const Image without = shotHiding(snips);
    // Long sticks cut from the locks' pictures hid about a sixteenth of them.
    EXPECT_LT(changedShare(withSnips, without, browsAndEyes, 24), 0.045);
}

TEST_F(HairCutting, TheCombTurnsWhatIsUnderItsLayerPointTakenAsAWindowPoint) {
    pick(kComb);
    const Vec2 start{300, 560};
    game->down(onScreen(start));
    int turned = 0;
    for (const Vec2 point : {Vec2{340, 640}, Vec2{420, 700}, Vec2{480, 760}, Vec2{300, 820}}) {
        std::map<const HairStrand*, float> before;
        for (const HairStrand* strand : hair().all()) {
            before[strand] = strand->rotation();
        }
        std::map<const HairStrand*, bool> combed;
        for (const HairStrand* strand : hair().all()) {
            combed[strand] = strand->isPresentAt(point);
        }
        game->move(onScreen(point));
        const Vec2 drag = point - start;
        const float along = std::atan2(drag.x, drag.y) * kDegreesPerRadian;
        for (const HairStrand* strand : hair().all()) {
            EXPECT_NEAR(strand->rotation(), combed[strand] ? along : before[strand], 0.01f);
            turned += combed[strand] && std::abs(before[strand] - along) > 1 ? 1 : 0;
        }
    }
    EXPECT_GT(turned, 20);
}

/// A layout that roots every strand at one spot, but for one front and one back strand rooted
/// within a strand's height and width of the layer's lower left corner.
std::string layoutAt(Vec2 spot, int front, int back) {
    const auto dictionary = [](const std::string& key, const std::string& content) {
        return "<key>" + key + "</key><dict>" + content + "</dict>";
    };
    const auto roots = [&](const char* name, int count) {
        std::string xs;
        std::string ys;
        for (int i = 0; i < count; ++i) {
            const Vec2 root = i == 1 ? Vec2{20, 30} : spot;
            xs += formatted("<key>%d</key><real>%g</real>", i, root.x);
            ys += formatted("<key>%d</key><real>%g</real>", i, root.y);
        }
        return dictionary(name, dictionary("PosX", xs) + dictionary("PosY", ys));
    };
    std::string content = roots("FrontHair", front) + roots("BackHair", back);
    for (const FacePartRow& part : kFaceParts) {
        const Vec2 place = HairSalonViewConfig::PositionOfObject(part.layoutKey);
        content += dictionary(part.layoutKey, formatted("<key>PosX</key><real>%g</real>"
                                                        "<key>PosY</key><real>%g</real>",
                                                        place.x, place.y));
    }
    return "<plist><dict>" + content + "</dict></plist>";
}

constexpr Vec2 kSpot{600, 1000};
constexpr int kFrontCount = 300;
constexpr int kBackCount = 300;

TEST_F(HairCutting, TheRazorAlsoTakesBackStrandsRootedInTheCornerWhereverItGoes) {
    relaunchWithAsset("HairSalonConfig.plist", layoutAt(kSpot, kFrontCount, kBackCount));
    for (const char* tool : {kRazor, kTrimmer}) {
        enter();
        const HairStrand& front = *hair().FrontHair()[1];
        const HairStrand& back = *hair().BackHair()[1];
        ASSERT_EQ(front.position(), (Vec2{20, 30}));
        const float frontLength = front.length();
        const float backLength = back.length();
        pick(tool);
        hold({640, 980}, {700, 900});
        EXPECT_FALSE(front.isHitBy(onScreen({700, 900})) || back.isHitBy(onScreen({700, 900})));
        EXPECT_NE(back.length(), backLength) << tool;
        EXPECT_EQ(front.length() != frontLength, tool == kTrimmer) << tool;
        lift();
    }
}

TEST_F(HairCutting, TheShowerWetsADropOutOfSixFrontAndOneOfThreeBackStrands) {
    relaunchWithAsset("HairSalonConfig.plist", layoutAt(kSpot, kFrontCount, kBackCount));
    constexpr int kVisits = 3;
    int fromFront = 0;
    int fromBack = 0;
    for (int visit = 0; visit < kVisits; ++visit) {
        enter();
        pick(kShower);
        hold({760, 1020}, {760, 700});
        game->slide(onScreen({760, 700}), onScreen({680, 700}));
        game->slide(onScreen({680, 700}), onScreen({680, 1020}));
        ASSERT_EQ(strands([](Strand s) { return s.rotation() == HairStrand::kHangingDown; }),
                  kFrontCount + kBackCount - 2);
        lift();
        // A front strand's drop trickles for ever; a back strand's swells, shrinks and rests.
        game->wait(1.5);
        for (const Sprite* drop : drops()) {
            (drop->isBusy() ? fromFront : fromBack) += 1;
        }
    }
    const double frontTrials = kVisits * (kFrontCount - 1);
    const double backTrials = kVisits * (kBackCount - 1);
    EXPECT_NEAR(fromFront / frontTrials, 1.0 / 6, 0.03);
    EXPECT_NEAR(fromBack / backTrials, 1.0 / 3, 0.05);
}

TEST_F(HairCutting, TheShowerLeavesNoDropOverHerEyes) {
    pick(kShower);
    game->down(onScreen({700, 300}));
    // Drops that lie there, counted after each move.
    int inZone = 0;
    int seen = 0;
    for (const Vec2 point : overTheHead(30)) {
        game->move(onScreen(point));
        for (const Sprite* drop : drops()) {
            inZone += drop->boundingBox().intersects(kFaceZone) ? 1 : 0;
            ++seen;
        }
    }
    // A trickling drop that starts over may land there between two moves; the next wipes it.
    EXPECT_GT(seen, 1000);
    EXPECT_LT(inZone, seen / 100);
}

TEST_F(HairCutting, AnExitWaitsHalfASecondWhicheverButtonHasTheLastWord) {
    tapOn(*game, "Setting_next.png");
    const long pressed = game->frame();
    game->wait(0.3);
    tapOn(*game, "Setting_2_11.png");
    while (!isFading() && game->frame() - pressed < 120) {
        game->step();
    }
    EXPECT_NEAR(static_cast<double>(game->frame() - pressed) / 60, 0.5, 1.0 / 30);
    EXPECT_EQ(currentScreen(), ScreenId::Selection);
}

TEST_F(HairCutting, ALockCutShortStillEndsInATaperedTip) {
    // A straight lock at the side of her head, hung straight down by the shower and cut alone, in
    // a colour that shows against her hair and her face alike.
    pick(kShower);
    for (float y = 900; y >= 560; y -= 40) {
        drag({180, y}, {720, y});
    }
    HairStrand& lock = *hair().FrontHair()[29];
    ASSERT_EQ(lock.pictureName(), "HV_Straight_Hair_1.png");
    for (HairStrand* strand : hair().all()) {
        strand->setVisible(strand == &lock);
    }
    // The lock alone: the crown over its root comes and goes with it.
    crown().setVisible(false);
    lock.setTint(HairColourPalette[2]);
    pick(kScissors);
    drag({150, 690}, {260, 690});
    ASSERT_LT(lock.length(), 0.2f * POSY);
    game->wait(1);
    const Image cut = game->screenshot();
    lock.setVisible(false);
    const Image without = game->screenshot();

    const std::vector<int> drawn = drawnWidths(cut, without, onScreen(lock.position()), 120);
    ASSERT_GT(drawn.size(), 30u);
    // Squashed whole, its tip would be a blunt end: the last quarter of it. It keeps the long
    // taper of a lock at full length, as far as its length allows, and the body takes the cut.
    const int body = drawn[drawn.size() / 4];
    const auto tapering =
        std::ranges::find_if(drawn, [&](int width) { return width * 3 <= body * 2; });
    const auto taper = static_cast<double>(drawn.end() - tapering);
    EXPECT_GT(taper / static_cast<double>(drawn.size()), 0.35)
        << taper << " rows of " << drawn.size() << " narrow from two thirds of its width";
}

TEST_F(HairCutting, ALockTheOilGrowsBackEndsAsGrownHairDoesNotAsItsCut) {
    // A cut lock is drawn ending a little short of its cut, in uneven points; the oil grows it
    // back, and what it grows is a grown end, like any lock of that length that was never cut.
    HairStrand& lock = aloneNear(layout(250, 760));
    const Vec2 root = lock.position();
    const float grown = lock.length();
    pick(kTrimmer);
    const Vec2 at{root.x, root.y - 60};
    game->down(onScreen(at - Vec2{20, 0}));
    game->move(onScreen(at));
    game->up(onScreen(at));
    ASSERT_LT(lock.length(), 0.8f * grown);
    ASSERT_TRUE(lock.isCut());
    pick("HV_Panel_Hairoil.png");
    for (int i = 0; i < 40 && lock.length() < grown; ++i) {
        drag(root - Vec2{30, 0}, root + Vec2{30, 0});
    }
    game->wait(1);
    ASSERT_GT(lock.length(), 0.8f * grown);
    const Image shot = game->screenshot();

    lock.setVisible(false);
    auto* fresh =
        screenLayer().add(std::make_shared<HairStrand>(HairStrand::Side::Front, root), lock.z());
    fresh->setRotation(lock.rotation());
    fresh->setScale(lock.scale());
    fresh->setTint(lock.tint());
    fresh->showStyle(lock.shownStyle());
    fresh->oil();
    EXPECT_EQ(changedShare(shot, game->screenshot(), {{}, kWindowSize}, 0), 0);
    // Had it kept its cut end, it would show.
    fresh->cutTo(fresh->length());
    EXPECT_GT(changedShare(shot, game->screenshot(), {{}, kWindowSize}, 0), 0.001);
}

TEST_F(HairCutting, ALockCutToAStubIsDrawnAsATuftNotAsABlockAsWideAsTheLock) {
    // A lock at her temple, hung straight down by the shower and cut alone, in a colour that
    // shows against her hair and her face alike.
    HairStrand& lock = aloneNear(layout(208, 640));
    const float grown = lock.length();
    lock.setTint(HairColourPalette[2]);
    const Vec2 root = lock.position();
    const Vec2 top = onScreen(root);

    const auto widthsOf = [&](const Image& shot, const Image& without) {
        return drawnWidths(shot, without, top, 200);
    };
    const auto without = [&] {
        lock.setVisible(false);
        const Image shot = game->screenshot();
        lock.setVisible(true);
        return shot;
    };

    // The trimmer's cut to a short lock, and the shortest that the razor leaves before a second
    // stroke shaves it off, in each style: one stroke of the tool each, just below its root.
    struct Cut {
        const char* tool;
        float below;
    };
    for (const HairStyle style : {HairStyle::Straight, HairStyle::SoftCurl, HairStyle::Curl}) {
        lock.setLength(grown);
        lock.showStyle(style);
        game->wait(0.1);
        const int whole = std::ranges::max(widthsOf(game->screenshot(), without()));
        std::vector<int> widest;
        for (const Cut& cut : {Cut{kTrimmer, 40}, Cut{kRazor, 5}}) {
            const std::string what = formatted("style %d, %s", static_cast<int>(style), cut.tool);
            lock.setLength(grown);
            pick(cut.tool);
            const Vec2 at{root.x, root.y - cut.below};
            game->down(onScreen(at - Vec2{20, 0}));
            game->move(onScreen(at));
            game->up(onScreen(at));
            ASSERT_TRUE(lock.isPresent()) << what;
            ASSERT_LT(lock.length(), 0.2f * POSY) << what;
            game->wait(1);
            const Image shot = game->screenshot();

            // Laid out again for its new length between frames, it is drawn as a lock put
            // straight into the state it is in.
            lock.setVisible(false);
            auto* fresh = screenLayer().add(
                std::make_shared<HairStrand>(HairStrand::Side::Front, root), lock.z());
            fresh->setRotation(lock.rotation());
            fresh->setScale(lock.scale());
            fresh->cutTo(lock.length());
            fresh->setTint(lock.tint());
            fresh->showStyle(style);
            EXPECT_EQ(changedShare(shot, game->screenshot(), {{}, kWindowSize}, 0), 0) << what;
            fresh->removeFromParent();
            lock.setVisible(true);

            // Plainly as short as the cut left it.
            const std::vector<int> widths = widthsOf(shot, without());
            const float reach =
                top.y - onScreen(root - Vec2{0, lock.length() * lock.size().y * 0.95f}).y;
            EXPECT_GT(static_cast<float>(widths.size()), 0.8f * reach) << what;
            EXPECT_LT(static_cast<float>(widths.size()), reach + 3) << what;
            widest.push_back(std::ranges::max(widths));

            // Down its middle its light changes gently from row to row: squeezed into a stub, a
            // ringlet's coils were a stack of stripes (21 levels a row on average).
            const auto lightnessAt = [&](float y) {
                double sum = 0;
                for (float x = top.x - 6; x <= top.x + 6; ++x) {
                    const Pixel p = pixelAt(shot, {x, y});
                    sum += 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
                }
                return sum / 13;
            };
            const auto rows = static_cast<float>(widths.size());
            double change = 0;
            int steps = 0;
            for (float y = top.y - 0.2f * rows; y > top.y - 0.8f * rows; --y, ++steps) {
                change += std::abs(lightnessAt(y) - lightnessAt(y - 1));
            }
            EXPECT_LT(change / steps, 12) << what;
        }
        // Cut to the razor's shortest, it is a small tuft, and not the whole width of the lock for
        // as long as its length, which stood as a square block: as wide as the whole lock, and as
        // wide as the trimmer's longer cut.
        EXPECT_LT(widest.back(), 0.7 * whole) << static_cast<int>(style);
        EXPECT_LT(widest.back(), 0.8 * widest.front()) << static_cast<int>(style);
    }
}

TEST_F(HairCutting, StubbleShadesHerCropEvenlyRatherThanInDotsAndDashes) {
    pick(kTrimmer);
    sweep(15);
    ASSERT_GT(strands([](Strand s) { return s.isFront() && s.isStubble(); }), 100);
    crown().setVisible(false);
    const Image trimmed = game->screenshot();
    for (HairStrand* strand : hair().all()) {
        strand->setVisible(false);
    }
    const Image bare = game->screenshot();

    // How much the stubble changes her cropped hair, over the top of her head where the roots of
    // her fringe lie in rows, and how much that changes from one pixel to the next.
    const Rect area{onScreen({290, 790}), {190, 90}};
    const auto lightness = [](Pixel p) { return 0.3 * p.r + 0.59 * p.g + 0.11 * p.b; };
    const auto darkening = [&](float x, float y) {
        return lightness(pixelAt(bare, {x, y})) - lightness(pixelAt(trimmed, {x, y}));
    };
    double dark = 0;
    double step = 0;
    long count = 0;
    for (float y = area.bottom(); y < area.top(); ++y) {
        for (float x = area.left(); x < area.right(); ++x) {
            dark += std::abs(darkening(x, y));
            step += std::abs(darkening(x + 1, y) - darkening(x, y)) +
                    std::abs(darkening(x, y + 1) - darkening(x, y));
            ++count;
        }
    }
    dark /= static_cast<double>(count);
    step /= static_cast<double>(count);
    // It shows, as a soft shadow: from one pixel to the next it changes far less than it darkens.
    // Drawn as each lock squeezed to a sliver, it changed more than twice as much as it darkened;
    // as small, dark shadows, one beside each root, it lay in blotches along the rows of roots
    // (0.56 times as much).
    EXPECT_GT(dark, 1);
    EXPECT_LT(step, 0.5 * dark);
}

TEST_F(HairCutting, LocksGrowingTogetherAndTrimmedTogetherPartIntoSeparateEnds) {
    // Down her temples her locks grow in stacks from one column of roots a few units apart, and
    // hang together: two stacks on each side. The trimmer cuts them all at the finger: drawn as the
    // game has them, they lay one over another as a single plank with one blunt end. Cut, each
    // leans a little its own way, so that towards their ends they part into separate locks with her
    // face between them.
    pick(kShower);
    for (float y = 900; y >= 560; y -= 40) {
        drag({180, y}, {720, y});
    }
    crown().setVisible(false);
    const auto front = hair().FrontHair();
    // Rows of the lower half of each stack in which its locks show apart, with her face between.
    int partedRows = 0;
    for (const Vec2 near : {Vec2{209, 705}, Vec2{553, 705}, Vec2{209, 745}, Vec2{553, 725}}) {
        const HairStrand* nearest = *std::ranges::min_element(front, {}, [&](const HairStrand* s) {
            return distance(s->position(), layout(near.x, near.y));
        });
        std::vector<HairStrand*> stack;
        for (HairStrand* strand : hair().all()) {
            const Vec2 apart = strand->position() - nearest->position();
            const bool inTheStack =
                strand->isFront() && std::abs(apart.x) < 1 && std::abs(apart.y) < 16;
            strand->setVisible(inTheStack);
            strand->setTint(HairColourPalette[2]);
            if (inTheStack) {
                stack.push_back(strand);
            }
        }
        ASSERT_GE(stack.size(), 4u);
        const float lowest =
            std::ranges::min(stack, {}, [](const HairStrand* s) { return s->position().y; })
                ->position()
                .y;
        pick(kTrimmer);
        const Vec2 at{nearest->position().x, lowest - 90};
        game->down(onScreen(at - Vec2{30, 0}));
        game->move(onScreen(at));
        game->move(onScreen(at + Vec2{30, 0}));
        game->up(onScreen(at + Vec2{30, 0}));
        game->wait(1);
        for (const HairStrand* lock : stack) {
            ASSERT_TRUE(lock->isCut());
            ASSERT_GT(lock->length(), 0.2f * POSY);
        }
        const Image cut = game->screenshot();
        for (HairStrand* lock : stack) {
            lock->setVisible(false);
        }
        const Image without = game->screenshot();
        const Vec2 root = onScreen(nearest->position());
        const auto runsAt = [&](float y) {
            int runs = 0;
            bool inked = false;
            for (float x = root.x - 60; x <= root.x + 60; ++x) {
                const bool here = difference(pixelAt(cut, {x, y}), pixelAt(without, {x, y})) > 48;
                runs += here && !inked ? 1 : 0;
                inked = here;
            }
            return runs;
        };
        const std::vector<int> widths = drawnWidths(cut, without, root, 250);
        int parted = 0;
        for (std::size_t i = widths.size() / 2; i < widths.size(); ++i) {
            parted += runsAt(root.y - static_cast<float>(i)) >= 2 ? 1 : 0;
        }
        partedRows += parted;
    }
    // Lying one over another they part nowhere but where a wave of a curl meets another (6 rows
    // of about 170 in the lower halves of the four stacks; 29 now).
    EXPECT_GE(partedRows, 15);
}

} // namespace
} // namespace velvetine
