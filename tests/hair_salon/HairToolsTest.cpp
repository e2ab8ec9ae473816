#include "tests/hair_salon/SalonTest.h"

#include "engine/render/Renderer.h"
#include "hair_salon/FaceParts.h"
#include "hair_salon/SalonDepth.h"

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace velvetine {
namespace {

using Strand = const HairStrand&;

constexpr const char* kBubble = "HV_ShampooBubble.png";
constexpr const char* kDrop = "HV_sprywater.png";

class HairTools : public SalonTest {
protected:
    /// How many dark lines a row of the screen crosses between two points of the salon: points at
    /// least `depth` darker than the lightest of their neighbours a few pixels off on each side.
    static int darkLinesAlong(const Image& shot, float y, float from, float to, float depth) {
        constexpr int kReach = 4;
        std::vector<float> row;
        for (float x = from; x <= to; x += 1) {
            const Pixel p = pixelAt(shot, onScreen({x, y}));
            row.push_back(0.3f * p.r + 0.59f * p.g + 0.11f * p.b);
        }
        int lines = 0;
        for (std::size_t i = kReach; i + kReach < row.size(); ++i) {
            if (row[i] > row[i - 1] || row[i] >= row[i + 1]) {
                continue;
            }
            const float left = *std::max_element(row.begin() + i - kReach, row.begin() + i);
            const float right =
                *std::max_element(row.begin() + i + 1, row.begin() + i + kReach + 1);
            lines += std::min(left, right) - row[i] >= depth ? 1 : 0;
        }
        return lines;
    }

    /// Across her forehead, column by column of the screen from `from` to `to`, each `width` wide,
    /// the lowest height at which any of her locks shows over her bare head: where her fringe ends.
    /// A column that none reaches fails the test.
    std::vector<float> fringeEndsAcross(float from, float to, float width) {
        const Image withHair = game->screenshot();
        for (HairStrand* strand : hair().all()) {
            strand->setVisible(false);
        }
        const Image bald = game->screenshot();
        std::vector<float> ends;
        for (float x = from; x < to; x += width) {
            float end = std::numeric_limits<float>::quiet_NaN();
            for (float y = 680; y <= 790 && std::isnan(end); y += 1) {
                for (float dx = 0; dx < width; ++dx) {
                    const Vec2 at = onScreen({x + dx, y});
                    if (difference(pixelAt(withHair, at), pixelAt(bald, at)) > 24) {
                        end = y;
                    }
                }
            }
            ends.push_back(end);
        }
        if (std::ranges::any_of(ends, [](float end) { return std::isnan(end); })) {
            ADD_FAILURE() << "no lock over some of her forehead";
        }
        return ends;
    }

    /// The share of the pixels that her eyes and brows colour which the hair hides. It hides the
    /// hair and her eyes and brows to find out.
    double hiddenShareOfHerEyesAndBrows() {
        const Image withHair = game->screenshot();
        for (HairStrand* strand : hair().all()) {
            strand->setVisible(false);
        }
        const Image bald = game->screenshot();
        const auto& face = std::ranges::find(screenLayer().children(), SalonDepth::kFace, &Node::z)
                               ->get()
                               ->children();
        for (const FacePart part :
             {FacePart::EyeWhite, FacePart::LeftEyeball, FacePart::RightEyeball, FacePart::Eyebrow,
              FacePart::Eyelash, FacePart::Eyelid}) {
            face[static_cast<std::size_t>(part)]->setVisible(false);
        }
        const Image faceless = game->screenshot();
        long shown = 0;
        long covered = 0;
        for (int y = 0; y < bald.size().height; ++y) {
            for (int x = 0; x < bald.size().width; ++x) {
                const auto differ = [&](const Image& a, const Image& b) {
                    const Pixel p = a.at(x, y);
                    const Pixel q = b.at(x, y);
                    return std::max(
                               {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 8;
                };
                if (differ(bald, faceless)) {
                    ++shown;
                    covered += differ(withHair, bald) ? 1 : 0;
                }
            }
        }
        EXPECT_GT(shown, 10000) << "both eyes and brows";
        return static_cast<double>(covered) / static_cast<double>(shown);
    }

    /// Her own hair, cropped short, under the locks.
    static GlossySprite& croppedHair() {
        for (const auto& child : screenLayer().children()) {
            auto* sprite = dynamic_cast<GlossySprite*>(child.get());
            if (sprite != nullptr && sprite->pictureName() == "HV_Cropped_Hair.png") {
                return *sprite;
            }
        }
        throw std::logic_error("no cropped hair");
    }

    /// Every shower drop in her hair.
    static std::vector<Node*> dropNodes() {
        std::vector<Node*> drops;
        screenLayer().forEachNode([&](Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (sprite != nullptr && sprite->pictureName() == kDrop) {
                drops.push_back(&node);
            }
        });
        return drops;
    }

    /// Oils her whole head until every front lock has grown to its full length, or past it.
    void growEveryLockWithTheOil() {
        pick("HV_Panel_Hairoil.png");
        for (int round = 0; round < 4; ++round) {
            sweep(15);
        }
        ASSERT_EQ(strands([](Strand s) { return s.isFront() && s.length() >= POSY; }), 139);
    }

    void combStraightDown() {
        pick("HV_Panel_Comb.png");
        for (float x = 140; x <= 620; x += 30) {
            drag({x, 880}, {x, 300});
        }
    }

    void showerStraightDown() {
        pick("HV_Panel_Shower.png");
        for (float y = 900; y >= 560; y -= 40) {
            drag({180, y}, {720, y});
        }
    }
};

constexpr long kAllStrands = 224;

float lightness(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

/// The lightness of an area's dimmest and brightest twentieth.
std::pair<float, float> darkestAndLightest(const Image& image, const Rect& area) {
    std::vector<float> values;
    for (int y = 0; y < area.size.y; ++y) {
        for (int x = 0; x < area.size.x; ++x) {
            const Pixel p = pixelAt(image, area.origin + PixelSize{x, y}.toVec2());
            values.push_back(lightness({p.r, p.g, p.b}));
        }
    }
    std::ranges::sort(values);
    return {values[values.size() / 20], values[values.size() * 19 / 20]};
}

/// The share of an area's pixels whose colour passes a test.
template <class Test> double shareOf(const Image& image, const Rect& area, Test test) {
    int passed = 0;
    for (int y = 0; y < area.size.y; ++y) {
        for (int x = 0; x < area.size.x; ++x) {
            passed += test(pixelAt(image, area.origin + PixelSize{x, y}.toVec2())) ? 1 : 0;
        }
    }
    return static_cast<double>(passed) / (area.size.x * area.size.y);
}

auto pointing(float degrees) {
    return [degrees](Strand strand) { return std::abs(strand.rotation() - degrees) < 0.01f; };
}

/// A colour in CIE L*a*b*, whose distances are about as far apart as colours look.
std::array<float, 3> cieLab(Color c) {
    const auto linear = [](std::uint8_t v) {
        const float u = v / 255.0f;
        return u <= 0.04045f ? u / 12.92f : std::pow((u + 0.055f) / 1.055f, 2.4f);
    };
    const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16 / 116.0f; };
    const float x = f((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.9505f);
    const float y = f(0.2126f * r + 0.7152f * g + 0.0722f * b);
    const float z = f((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.089f);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

float apart(Color a, Color b) {
    const auto [l1, a1, b1] = cieLab(a);
    const auto [l2, a2, b2] = cieLab(b);
    return std::hypot(l1 - l2, a1 - a2, b1 - b2);
}

/// The colour of an area, channel by channel its middle value.
Color middleColourOf(const Image& image, const Rect& area) {
    std::array<std::vector<std::uint8_t>, 3> channels;
    for (int y = 0; y < area.size.y; ++y) {
        for (int x = 0; x < area.size.x; ++x) {
            const Pixel p = pixelAt(image, area.origin + PixelSize{x, y}.toVec2());
            channels[0].push_back(p.r);
            channels[1].push_back(p.g);
            channels[2].push_back(p.b);
        }
    }
    for (auto& channel : channels) {
        std::ranges::nth_element(channel, channel.begin() + channel.size() / 2);
    }
    const std::size_t middle = channels[0].size() / 2;
    return {channels[0][middle], channels[1][middle], channels[2][middle]};
}

TEST_F(HairTools, SheArrivesWithHerScalpCoveredAndHerEyesClear) {
    EXPECT_EQ(spritesOf(*game, "HV_Straight_Hair_1.png").size(), 93u + 2 + 31);
    EXPECT_EQ(spritesOf(*game, "HV_Soft_Curl_Hair_1.png").size(), 44u + 54);
    EXPECT_EQ(strands([](Strand s) {
                  return std::abs(s.rotation()) < 148.5f || std::abs(s.rotation()) > 178.8f;
              }),
              0);

    // Under the locks lies her own cropped hair, much the colour of the locks at rest: dyed a
    // colour far from it, the locks must still change every pixel of her crown when they are taken
    // away.
    for (HairStrand* strand : hair().all()) {
        strand->setTint(HairColourPalette[2]);
    }
    const Image withHair = game->screenshot();
    for (HairStrand* strand : hair().all()) {
        strand->setVisible(false);
    }
    const Image bald = game->screenshot();
    EXPECT_EQ(changedShare(withHair, bald, {onScreen({290, 740}), {188, 52}}, 50), 1);
    EXPECT_EQ(changedShare(withHair, bald, {onScreen({268, 590}), {232, 48}}), 0);
}

TEST_F(HairTools, ShampooLathersTheShowerRinsesAndTheTowelDries) {
    drag({250, 1000}, {500, 1000});
    drag({605, 600}, {605, 450});
    game->wait(0.5);
    EXPECT_FALSE(shows(*game, kBubble)) << "off the hair, or too far right";

    hold({250, 780}, {500, 780});
    for (int frame = 0; frame < 400; ++frame) {
        game->step();
        ASSERT_TRUE(shows(*game, "HV_eyeclose.png")) << "a blink must not open her eyes";
    }
    lift();
    EXPECT_TRUE(shows(*game, "HV_EyeLash.png"));
    EXPECT_GT(spritesOf(*game, kBubble).size(), 15u);

    pick("HV_Panel_Shower.png");
    EXPECT_TRUE(shows(*game, kBubble));
    sweep();
    EXPECT_FALSE(shows(*game, kBubble));
    EXPECT_EQ(strands(pointing(180)), kAllStrands);
    EXPECT_TRUE(shows(*game, kDrop));

    pick("HV_Panel_Towel.png");
    game->wait(5.1);
    EXPECT_EQ(strands(pointing(181)), 139);
    EXPECT_EQ(strands(pointing(179)), 85);
    drag({60, 140}, {760, 140});
    drag({60, 300}, {760, 300});
    sweep();
    game->wait(1.1);
    EXPECT_FALSE(shows(*game, kDrop));
}

TEST_F(HairTools, TheShowerLeavesNoDropOnHerFaceAndWetsAStrandCutAtTheRoot) {
    pick("HV_Panel_Shower.png");
    // Where the shower stands when the finger is there: it rains a little to the left.
    const auto fingerFor = [](Vec2 splash) { return splash + Vec2{120, -11}; };

    // Each stroke is a single step, so the drops that it makes are wiped, or not, in that step.
    const Rect face{onScreen({230, 574}), onScreen({538, 653}) - onScreen({230, 574})};
    for (float y = 560; y <= 860; y += 50) {
        for (const float x : {280.0f, 400.0f, 500.0f}) {
            game->down(onScreen(fingerFor({x, y}) + Vec2{-12, 0}));
            game->move(onScreen(fingerFor({x, y})));
            lift();
        }
        game->wait(0.05);
        for (const SpriteView& drop : spritesOf(*game, kDrop)) {
            ASSERT_FALSE(face.contains(drop.at)) << drop.at.x << ", " << drop.at.y << " at " << y;
        }
    }
    EXPECT_GT(spritesOf(*game, kDrop).size(), 10u);

    // The scissors leave no length at all when they cut right at a root.
    HairStrand& stump = *hair().FrontHair()[60];
    stump.setRotation(170);
    stump.setLength(0);
    drag(fingerFor(stump.position()) + Vec2{-12, 0}, fingerFor(stump.position()));
    EXPECT_EQ(stump.rotation(), HairStrand::kHangingDown);
}

TEST_F(HairTools, WetOrCombedDownAfterTheDryerHerHairLeavesHerEyesAndBrowsClear) {
    // The shower hangs every strand that it meets straight down.
    showerStraightDown();
    EXPECT_EQ(strands(pointing(HairStrand::kHangingDown)), kAllStrands);
    EXPECT_EQ(hiddenShareOfHerEyesAndBrows(), 0) << "wet";

    // The dryer blows the strands every way, and the comb then turns each from there.
    enter();
    pick("HV_Panel_Dryer.png");
    for (float y = 850; y >= 400; y -= 90) {
        drag({140, y}, {620, y});
    }
    combStraightDown();
    EXPECT_EQ(hiddenShareOfHerEyesAndBrows(), 0) << "combed";
}

TEST_F(HairTools, GrownLongByTheOilHerFringeSweepsAsideOffHerEyes) {
    // At full length a lock from any root above her forehead would reach her chin: combed or
    // hung straight down, every one that would cross her eyes or brows is swept round them.
    growEveryLockWithTheOil();
    combStraightDown();
    EXPECT_EQ(hiddenShareOfHerEyesAndBrows(), 0) << "combed";

    enter();
    growEveryLockWithTheOil();
    showerStraightDown();
    EXPECT_EQ(strands(pointing(HairStrand::kHangingDown)), kAllStrands);
    EXPECT_EQ(hiddenShareOfHerEyesAndBrows(), 0) << "wet";
}

TEST_F(HairTools, ALockOfAnyLengthOrTurnIsDrawnAndStillMissesHerEyes) {
    // No tool grows a lock past about its full length, but drawing one must not depend on that:
    // far longer, it still sweeps round her eyes, and with no turn a number can say it is drawn
    // at all rather than hanging the frame.
    HairStrand& lock = *hair().FrontHair()[60];
    lock.setRotation(HairStrand::kHangingDown);
    lock.setLength(1e9f);
    game->wait(0.1);
    EXPECT_EQ(hiddenShareOfHerEyesAndBrows(), 0);
    lock.setRotation(std::numeric_limits<float>::quiet_NaN());
    const long frame = game->frame();
    game->wait(0.1);
    EXPECT_GT(game->frame(), frame);
}

TEST_F(HairTools, ALockHidesHerEyeWhereverItsBodyCrossesIt) {
    // One lock alone, over her left eye, in every style, still and stirred, so that the eye lies
    // under its upper part, halfway along and where it narrows to its tip. Wherever the lock is
    // drawn, bar its anti-aliased edge, the eye must not show through it (it did near the tip). It
    // is blown up over the eye from below, as the dryer may blow it: one that hangs down over her
    // eyes is drawn swept aside round them.
    for (HairStrand* strand : hair().all()) {
        strand->setVisible(false);
    }
    const auto& face =
        std::ranges::find(screenLayer().children(), SalonDepth::kFace, &Node::z)->get()->children();
    const Node& leftEye = *face[static_cast<std::size_t>(FacePart::LeftEyeball)];
    const Vec2 eye = screenLayer().toLocal(leftEye.parent()->toWorld(leftEye.position()));
    const auto showEye = [&](bool shown) {
        for (const FacePart part :
             {FacePart::EyeWhite, FacePart::LeftEyeball, FacePart::Eyelash, FacePart::Eyelid}) {
            face[static_cast<std::size_t>(part)]->setVisible(shown);
        }
    };
    const Image bare = game->screenshot();
    showEye(false);
    const Image blank = game->screenshot();
    HairStrand& lock = *hair().FrontHair()[0];
    lock.setVisible(true);
    lock.setRotation(0);
    lock.setLength(0.5f * POSY);
    const float reach = 0.95f * lock.size().y * lock.length();
    for (const std::string& picture : HairStrand::pictures()) {
        lock.setPicture(picture);
        for (const float along : {0.4f, 0.6f, 0.85f}) {
            lock.setPosition(eye - Vec2{0, along * reach});
            showEye(true);
            const Image withEye = game->screenshot();
            showEye(false);
            const Image withoutEye = game->screenshot();
            const PixelSize size = bare.size();
            // Where the lock is drawn, and so is all round it.
            const auto drawn = [&](int x, int y) {
                for (int dy = -3; dy <= 3; ++dy) {
                    for (int dx = -3; dx <= 3; ++dx) {
                        const int u = std::clamp(x + dx, 0, size.width - 1);
                        const int v = std::clamp(y + dy, 0, size.height - 1);
                        if (difference(withEye.at(u, v), bare.at(u, v)) <= 8 &&
                            difference(withoutEye.at(u, v), blank.at(u, v)) <= 8) {
                            return false;
                        }
                    }
                }
                return true;
            };
            long underLock = 0;
            long showing = 0;
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) {
                    if (difference(bare.at(x, y), blank.at(x, y)) <= 8 || !drawn(x, y)) {
                        continue;
                    }
                    ++underLock;
                    showing += difference(withEye.at(x, y), withoutEye.at(x, y)) > 8 ? 1 : 0;
                }
            }
            const std::string where = formatted("%s at %.2f", picture.c_str(), along);
            EXPECT_GT(underLock, 300) << where;
            EXPECT_EQ(showing, 0) << where;
        }
    }
}

TEST_F(HairTools, AtRestHerLocksLieSmoothlyWithFewDarkLinesAcrossThem) {
    // Over a hundred locks overlap on her head. Each brings its edges and strand lines, and if
    // they are dark, her fringe and the hair down her sides read as wood grain, not as hair.
    const Image shot = game->screenshot();
    // Rows across her fringe, between the crown and the ends of its locks, and across the hair
    // down each side of her face, at her cheeks and below her chin. Seen through the old locks,
    // each with a dark edge, a dark band and a dark strand line, they crossed 38 and 28 lines.
    struct Row {
        float y, from, to;
    };
    int fringe = 0;
    for (const Row row : {Row{772, 250, 520}, Row{752, 250, 520}}) {
        fringe += darkLinesAlong(shot, row.y, row.from, row.to, 16);
    }
    int sides = 0;
    for (const Row row :
         {Row{552, 120, 235}, Row{402, 110, 240}, Row{552, 540, 650}, Row{402, 530, 660}}) {
        sides += darkLinesAlong(shot, row.y, row.from, row.to, 16);
    }
    EXPECT_LT(fringe, 19);
    EXPECT_LT(sides, 20);
}

TEST_F(HairTools, DownHerSidesHerHairShowsBroadStrandsRatherThanTheGrainOfEveryLock) {
    // Each lock is a few broad, soft bands of light and shade with a soft edge: the hair down her
    // sides, where many lie over one another, is crossed by few clear dark lines, row after row
    // from her temples to below her chin. Locks with an inked edge on each side, and light and
    // shade running the same way across each, stacked into planks of wood grain: 3.6 lines every
    // hundred pixels, where these cross 2.2.
    const Image shot = game->screenshot();
    int lines = 0;
    float across = 0;
    for (float y = 380; y <= 700; y += 8) {
        for (const auto& [from, to] : {std::pair{110.0f, 235.0f}, std::pair{535.0f, 660.0f}}) {
            lines += darkLinesAlong(shot, y, from, to, 12);
            across += to - from;
        }
    }
    EXPECT_LT(100 * static_cast<float>(lines) / across, 3);
}

TEST_F(HairTools, SweptAsideAnOiledLockShadesSmoothlyAlongItsCurve) {
    // One long, oiled lock from beside her parting, hung straight down, is drawn swept round her
    // brows to her temple. Column by column across its sweep, the mean lightness of what it covers
    // changes gently: no elbow folds the strip over itself, and its gleam shows no steps.
    for (HairStrand* strand : hair().all()) {
        strand->setVisible(false);
    }
    crown().setVisible(false);
    HairStrand& lock = **std::ranges::min_element(hair().FrontHair(), {}, [](const HairStrand* s) {
        return distance(s->position(), layout(372, 882));
    });
    lock.setVisible(true);
    lock.setRotation(HairStrand::kHangingDown);
    lock.setLength(POSY);
    lock.oil();
    game->wait(0.1);
    const Image swept = game->screenshot();
    lock.setVisible(false);
    const Image bare = game->screenshot();
    const PixelSize size = bare.size();
    const auto pixel = [&](Vec2 point) {
        const Vec2 at = onScreen(point) / kWindowSize * size.toVec2();
        return PixelSize{static_cast<int>(at.x), size.height - 1 - static_cast<int>(at.y)};
    };
    // Above her brows, from her temple to the root.
    const PixelSize from = pixel({200, 900});
    const PixelSize to = pixel({lock.position().x, 700});
    std::vector<float> means;
    for (int x = from.width; x <= to.width; ++x) {
        float sum = 0;
        int count = 0;
        for (int y = from.height; y <= to.height; ++y) {
            if (difference(swept.at(x, y), bare.at(x, y)) > 8) {
                const Pixel p = swept.at(x, y);
                sum += lightness({p.r, p.g, p.b});
                ++count;
            }
        }
        if (count > 0) {
            means.push_back(sum / count);
        }
    }
    ASSERT_GT(means.size(), 0.8 * (to.width - from.width)) << "it crosses her forehead";
    float steepest = 0;
    for (std::size_t i = 1; i < means.size(); ++i) {
        steepest = std::max(steepest, std::abs(means[i] - means[i - 1]));
    }
    // It was 40 where a lock that fell straight down turned sideways at once.
    EXPECT_LT(steepest, 8);
}

TEST_F(HairTools, ALockChangedBetweenFramesIsDrawnAsItIsNow) {
    // A lock keeps its strip from frame to frame while nothing about it changes. Drawn once, then
    // changed in any way, it must look the same as a new lock put straight into its new state.
    for (HairStrand* strand : hair().all()) {
        strand->setVisible(false);
    }
    crown().setVisible(false);
    HairStrand& kept = *hair().FrontHair()[60];
    const auto startOff = [](HairStrand& lock) {
        lock.setVisible(true);
        lock.setPosition(layout(372, 882));
        // Not hanging straight down, which would mark it wet and set it swaying.
        lock.setRotation(178);
        lock.setScale(layout(1, 0.5f));
        lock.showStyle(HairStyle::Straight);
        lock.oil();
    };
    struct Change {
        const char* what;
        std::function<void(HairStrand&)> toTheLock;
        Vec2 layerMovesBy;
    };
    const std::vector<Change> changes{
        {"grown long enough to sweep round her brows", [](HairStrand& s) { s.setLength(POSY); }},
        {"turned", [](HairStrand& s) { s.setRotation(150); }},
        {"moved", [](HairStrand& s) { s.setPosition(s.position() + layout(40, -12)); }},
        {"made narrower", [](HairStrand& s) { s.setScaleX(0.6f * POSX); }},
        {"trimmed to stubble", [](HairStrand& s) { s.trimToStubble(); }},
        {"curled", [](HairStrand& s) { s.showStyle(HairStyle::Curl); }},
        {"rinsed", [](HairStrand& s) { s.rinse(); }},
        {"drawn elsewhere", [](HairStrand&) {}, layout(24, -16)},
    };
    Layer& salon = screenLayer();
    const Vec2 home = salon.position();
    // No time passes between the frames, so that nothing else moves.
    for (const Change& change : changes) {
        salon.setPosition(home);
        startOff(kept);
        const Image before = game->screenshot();
        change.toTheLock(kept);
        salon.setPosition(home + change.layerMovesBy);
        const Image changed = game->screenshot();
        kept.setVisible(false);
        auto* fresh = salon.add(std::make_shared<HairStrand>(HairStrand::Side::Front, Vec2{}),
                                SalonDepth::kFrontHair);
        startOff(*fresh);
        change.toTheLock(*fresh);
        const Image asNew = game->screenshot();
        fresh->removeFromParent();
        EXPECT_GT(changedShare(changed, before), 0.001) << change.what;
        EXPECT_EQ(changedShare(changed, asNew), 0) << change.what;
    }
    salon.setPosition(home);
}

/// While it lives, the locks show a clear picture of the same size: nothing of them is drawn, and
/// nothing else changes. Hidden, a lock would also take its piece of the crown away, which the
/// crown over their roots does for any lock gone, and that would be counted as showing.
class ClearedLocks {
public:
    explicit ClearedLocks(const std::vector<HairStrand*>& locks) : locks_(locks) {
        for (HairStrand* lock : locks_) {
            shown_.push_back(lock->picture());
            const PixelSize size{static_cast<int>(lock->picture()->size.x),
                                 static_cast<int>(lock->picture()->size.y)};
            lock->setPicture(
                std::make_shared<Picture>(Picture::fromImage("", filledImage(size, {0, 0, 0, 0}))));
        }
    }
    ClearedLocks(const ClearedLocks&) = delete;
    ClearedLocks& operator=(const ClearedLocks&) = delete;
    ~ClearedLocks() {
        for (std::size_t i = 0; i < locks_.size(); ++i) {
            locks_[i]->setPicture(shown_[i]);
        }
    }

private:
    std::vector<HairStrand*> locks_;
    std::vector<PicturePtr> shown_;
};

TEST_F(HairTools, HerShortCurlsStayHiddenUnderTheLocksTheyGrowWith) {
    // Squeezed to a few tenths of their length, soft curls fold into knots: no more than slivers
    // of them at the edges of the locks over them may show, at rest, and blown every way by the
    // dryer and combed down after it (alone at her temple, combed, they showed five times as much).
    std::vector<HairStrand*> curls;
    for (HairStrand* strand : hair().all()) {
        if (strand->isFront() && strand->pictureName() == "HV_Soft_Curl_Hair_1.png" &&
            strand->length() < 0.4f * POSY) {
            curls.push_back(strand);
        }
    }
    ASSERT_EQ(curls.size(), 6u);
    const auto shown = [&] {
        const Image withCurls = game->screenshot();
        const ClearedLocks cleared(curls);
        return changedShare(withCurls, game->screenshot());
    };
    constexpr double kSlivers = 0.001;
    EXPECT_LT(shown(), kSlivers) << "at rest";

    pick("HV_Panel_Dryer.png");
    for (float y = 850; y >= 400; y -= 90) {
        drag({140, y}, {620, y});
        drag({620, y - 45}, {140, y - 45});
    }
    pick("HV_Panel_Comb.png");
    for (float x = 140; x <= 620; x += 30) {
        drag({x, 880}, {x, 300});
    }
    EXPECT_LT(shown(), kSlivers) << "combed";
}

TEST_F(HairTools, AtTheEndsOfHerFringeNoCurlStandsOutAmongItsStraightLocks) {
    // Her fringe is mostly straight, with a few soft curls among its locks. Shorter than about
    // half her length a soft curl squeezes its waves into a blade, which showed as a flame among
    // the straight locks where her fringe meets her side hair: grown from a straight lock's root
    // and drawn under it, it hides. Taking away every curl of the fringe may change only slivers
    // at the edges of the locks over them.
    std::vector<HairStrand*> curls;
    for (HairStrand* strand : hair().FrontHair()) {
        if (strand->pictureName() == "HV_Soft_Curl_Hair_1.png" && strand->length() < 0.53f * POSY) {
            curls.push_back(strand);
        }
    }
    ASSERT_EQ(curls.size(), 8u);
    const Image withCurls = game->screenshot();
    const ClearedLocks cleared(curls);
    const Image without = game->screenshot();
    // Down each temple, from her crown to below her brows. Before, the flames
    // changed 5.4% of her left one.
    for (const Vec2 corner : {Vec2{196, 640}, Vec2{482, 640}}) {
        EXPECT_LT(changedShare(withCurls, without, {onScreen(corner), {90, 200}}), 0.03)
            << corner.x;
    }
}

TEST_F(HairTools, BesideHerRightEyeNoRowOfTipsHangsUnderHerFringe) {
    // At her right temple the short locks beside the fringe hung straight down, their tips a row
    // under the fringe's ends, between them and her eye: leaning out with her side hair, they end
    // over it. Where each lock ends is the tip of its own straight picture, as the game lays it.
    const Rect besideHerEye{{200, 630}, {56, 70}};
    std::string tips;
    for (const HairStrand* lock : hair().FrontHair()) {
        const Vec2 tip = screenLayer().toLocal(lock->toWorld({lock->size().x / 2, lock->size().y}));
        if (besideHerEye.contains(tip)) {
            tips += formatted(" (%.0f, %.0f)", tip.x, tip.y);
        }
    }
    EXPECT_EQ(tips, "");
}

TEST_F(HairTools, AtRestHerFringeEndsOnOneSoftArcAboveHerBrows) {
    // Across her forehead, between the outer ends of her brows, where each narrow column of the
    // screen meets the lowest of her locks: her fringe ends in soft points along one arc, not in
    // teeth of three lengths side by side, and always above her brows.
    const std::vector<float> ends = fringeEndsAcross(270, 514, 4);
    float steepest = 0;
    for (std::size_t i = 1; i < ends.size(); ++i) {
        steepest = std::max(steepest, std::abs(ends[i] - ends[i - 1]));
    }
    // Neighbouring columns 4 units apart: the fringe of teeth of three lengths jumped by 20
    // between them.
    EXPECT_LT(steepest, 14);
    EXPECT_GT(*std::ranges::min_element(ends), kHerBrows.origin.y + kHerBrows.size.y);
}

TEST_F(HairTools, AtRestHerFringeIsLitHairRatherThanADarkBandUnderHerCrown) {
    // Where her fringe comes out from under her crown and down to about halfway to its ends, it
    // lies in the same light as the top of her head: only its fine shaded strands are much darker
    // than her crown. Seen side by side, her locks' shaded sides and the shade of their ends made
    // it a band of dark smears under a lighter crown.
    const Image shot = game->screenshot();
    const auto lightnesses = [&](Rect area) {
        std::vector<float> values;
        for (float y = area.origin.y; y < area.origin.y + area.size.y; ++y) {
            for (float x = area.origin.x; x < area.origin.x + area.size.x; ++x) {
                values.push_back(lightnessOf(pixelAt(shot, onScreen({x, y}))));
            }
        }
        return values;
    };
    std::vector<float> crown = lightnesses({{290, 830}, {190, 50}});
    std::ranges::nth_element(crown, crown.begin() + crown.size() / 2);
    const float lit = crown[crown.size() / 2];
    const std::vector<float> fringe = lightnesses({{290, 755}, {190, 30}});
    const auto dark = std::ranges::count_if(fringe, [&](float l) { return l < 0.6f * lit; });
    EXPECT_LT(static_cast<double>(dark) / static_cast<double>(fringe.size()), 0.08);
}

TEST_F(HairTools, AtRestHerFringeEndsInASoftEdgeRatherThanARowOfTeeth) {
    // Dozens of her locks end side by side across her forehead. Each ending in fine points, their
    // ends made a row of teeth, a few units deep and a few apart: column by column of the screen,
    // where her fringe ends rose and fell over and over along its arc.
    const std::vector<float> ends = fringeEndsAcross(280, 500, 1);
    float risesAndFalls = 0;
    for (std::size_t i = 1; i < ends.size(); ++i) {
        risesAndFalls += std::abs(ends[i] - ends[i - 1]);
    }
    // Her arc rises about 20 units in all. Locks that each ended in three fine points rose and fell
    // by 336 units across her forehead, and in one sharper point each by 221 to 234.
    EXPECT_LT(risesAndFalls, 220);
}

TEST_F(HairTools, AtRestTheNotchesBetweenTheEndsOfHerFringesLocksAreShallow) {
    // Her locks lie about ten units apart across her forehead. Where each ended in a narrow point,
    // the points made a row of even teeth with a deep notch between each two: column by column,
    // much of her fringe's end stood well above the lowest end within a lock's spacing of it. Soft
    // ends overlap their neighbours' and leave shallow notches, with a point here and there.
    constexpr std::size_t kSpacing = 8;
    constexpr float kDeep = 3;
    const std::vector<float> ends = fringeEndsAcross(280, 500, 1);
    std::size_t inNotches = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const auto from = ends.begin() + static_cast<std::ptrdiff_t>(i - std::min(i, kSpacing));
        const auto to =
            ends.begin() + static_cast<std::ptrdiff_t>(std::min(ends.size(), i + kSpacing + 1));
        inNotches += ends[i] - *std::min_element(from, to) > kDeep ? 1 : 0;
    }
    // Ending in narrow points, 28% of it lay in such notches; ending in soft rounded points, 13%.
    EXPECT_LT(static_cast<double>(inNotches) / static_cast<double>(ends.size()), 0.2);
}

TEST_F(HairTools, TheShowerOnTheTableSpraysOnlyWhileItIsNotAtHerHead) {
    constexpr const char* kSpray = "HV_Panel_Shower_Spray.png";
    EXPECT_TRUE(shows(*game, kSpray));
    pick("HV_Panel_Shower.png");
    for (int stroke = 0; stroke < 2; ++stroke) {
        hold({250, 800}, {450, 760});
        EXPECT_FALSE(shows(*game, kSpray)) << "it sprays at her head instead";
        lift();
        EXPECT_TRUE(shows(*game, kSpray));
    }
    // Held still, it has not reached her head yet.
    game->down(onScreen({300, 800}));
    EXPECT_TRUE(shows(*game, kSpray));
    lift();

    pick("HV_Panel_Towel.png");
    hold({250, 800}, {450, 760});
    EXPECT_TRUE(shows(*game, kSpray)) << "only the shower's own work stops it";
    lift();
}

TEST_F(HairTools, DropsThatRunOntoHerFaceAreNotShownThere) {
    pick("HV_Panel_Shower.png");
    sweep();
    game->wait(1);
    // Her nose, mouth and cheeks, below the band over her eyes that the shower wipes, and her
    // brows above it, where drops run down from the tips of her fringe.
    const Rect face{onScreen({300, 455}), onScreen({468, 565}) - onScreen({300, 455})};
    const Rect brows{onScreen(kHerBrows.origin),
                     onScreen(kHerBrows.origin + kHerBrows.size) - onScreen(kHerBrows.origin)};
    // Which of the shower's drops run onto her face goes by chance, so four more are laid there,
    // on her cheeks, her nose and her chin. Three come to rest across her brows, and one just above
    // them, hanging over them.
    constexpr std::array kOnHerFace{layout(330, 480), layout(384, 500), layout(440, 520),
                                    layout(360, 545)};
    const std::vector<Node*> drops = dropNodes();
    ASSERT_GE(drops.size(), 4 + kOnHerFace.size());
    for (std::size_t i = 0; i < 4 + kOnHerFace.size(); ++i) {
        Node& drop = *drops[i];
        drop.stopAllActions();
        drop.setVisible(true);
        drop.setScale(POSAVG);
        const float across = 0.2f + 0.3f * static_cast<float>(i);
        drop.setPosition(i < 3    ? kHerBrows.origin + kHerBrows.size * Vec2{across, 0.5f}
                         : i == 3 ? kHerBrows.origin + kHerBrows.size * Vec2{0.4f, 1} + layout(0, 6)
                                  : kOnHerFace[i - 4]);
    }
    const Image wet = game->screenshot();
    for (Node* drop : drops) {
        drop->setVisible(false);
    }
    const Image dry = game->screenshot();
    EXPECT_EQ(changedShare(wet, dry, face), 0);
    EXPECT_EQ(changedShare(wet, dry, brows), 0);
    EXPECT_GT(changedShare(wet, dry), 0) << "the drops in her hair still show";
}

TEST_F(HairTools, AboveHerEyesADropShowsOnlyWhereItLiesWhollyOnHerHair) {
    // Oiled and showered, her grown fringe sweeps aside and leaves her forehead bare, and drops run
    // down onto it from the locks' roots.
    growEveryLockWithTheOil();
    showerStraightDown();
    game->wait(1);
    const Image wet = game->screenshot();
    const std::vector<Node*> drops = dropNodes();
    for (Node* drop : drops) {
        drop->setVisible(false);
    }
    const Image dry = game->screenshot();
    std::vector<Node*> hairs{&croppedHair(), &crown()};
    std::ranges::copy_if(hair().all(), std::back_inserter(hairs), &HairStrand::isVisible);
    for (Node* node : hairs) {
        node->setVisible(false);
    }
    const Image bare = game->screenshot();
    for (Node* node : hairs) {
        node->setVisible(true);
    }
    // Above her eyes, her skin is where taking all her hair away changes nothing.
    const Vec2 low = onScreen(layout(190, kHerEyes.origin.y + kHerEyes.size.y));
    const Vec2 high = onScreen(layout(580, 920));
    long onHair = 0;
    long onSkin = 0;
    for (float y = low.y; y < high.y; ++y) {
        for (float x = low.x; x < high.x; ++x) {
            const Vec2 at{x, y};
            if (difference(pixelAt(wet, at), pixelAt(dry, at)) > 8) {
                ++(difference(pixelAt(dry, at), pixelAt(bare, at)) <= 8 ? onSkin : onHair);
            }
        }
    }
    EXPECT_EQ(onSkin, 0);
    EXPECT_GT(onHair, 500) << "the drops on her hair still show";

    // One drop at rest: on her crown, or beside her face on the locks over her ears, it shows; on
    // her forehead, or so close above her hairline that its foot is on her skin, it does not.
    Node& drop = *drops.at(0);
    drop.stopAllActions();
    drop.setScale(0.9f * POSAVG);
    const std::pair<Vec2, bool> places[] = {
        {layout(384, 830), true},  {layout(300, 800), true},  {layout(384, 725), false},
        {layout(330, 716), false}, {layout(400, 764), false}, {layout(268, 692), false},
        {layout(210, 610), true},  {layout(558, 610), true},
    };
    for (const auto& [at, shows] : places) {
        drop.setPosition(at);
        drop.setVisible(true);
        const Image with = game->screenshot();
        drop.setVisible(false);
        EXPECT_EQ(changedShare(with, game->screenshot()) > 0, shows) << at.x << ", " << at.y;
    }
}

TEST_F(HairTools, TheDryerBlowsEveryStrandAwayAndFluttersTheStyledOnes) {
    const auto stirred = [](Strand s) { return s.pictureName().ends_with("_2.png"); };
    const Vec2 dryer{700, 600};
    pick("HV_Panel_Dryer.png");
    game->down(onScreen({700, 500}));
    EXPECT_THAT(loops(), testing::ElementsAre("hair dryer.mp3"));
    game->move(onScreen(dryer));
    game->wait(4);

    for (const HairStrand* strand : hair().all()) {
        const Vec2 root = strand->position();
        const Vec2 tip = strand->transform().apply(strand->size() * Vec2{0.5f, 1});
        ASSERT_NEAR(distance(dryer, tip), distance(dryer, root) + distance(root, tip), 0.1);
        ASSERT_NEAR(strand->z(), strand->isFront() ? 1800 - distance(dryer, root) : 0, 1);
    }
    EXPECT_EQ(strands(&HairStrand::isBusy), kAllStrands - 93) << "untouched strands keep still";
    EXPECT_GT(strands(stirred), 30);
    EXPECT_TRUE(shows(*game, "HV_bloweye2.png"));

    lift();
    EXPECT_EQ(strands(&HairStrand::isBusy), 0);
    EXPECT_TRUE(shows(*game, "HV_lips_Normal.png"));
}

TEST_F(HairTools, AnExpressionWearingOffLeavesTheDryersPoutAlone) {
    pick("HV_Panel_Dryer.png");
    while (shows(*game, "HV_lips_Normal.png")) {
        game->wait(0.5);
    }
    game->down(onScreen({700, 500}));
    game->wait(1.5);
    EXPECT_TRUE(shows(*game, "HV_lips_Blow2.png"));
}

TEST_F(HairTools, TheCombLaysStrandsAlongTheDragFromWhereItBegan) {
    pick("HV_Panel_Comb.png");
    drag({300, 720}, {460, 720});
    EXPECT_GT(strands(pointing(90)), 20);

    game->down(onScreen({60, 400}));
    game->move(onScreen({60, 500}));
    game->move(onScreen({180, 520}));
    EXPECT_GT(strands(pointing(45)), 0);
}

TEST_F(HairTools, ScissorsOnlyShortenAndTheirClippingsVanish) {
    pick("HV_Panel_Scissor.png");
    std::map<const HairStrand*, float> before;
    for (const HairStrand* strand : hair().all()) {
        before[strand] = strand->length();
    }
    const int nodes = game->nodeCount();
    hold({60, 480}, {300, 480});
    EXPECT_GT(game->nodeCount(), nodes);
    lift();
    sweep();
    game->wait(0.6);

    EXPECT_EQ(game->nodeCount(), nodes);
    EXPECT_GT(strands([&](Strand s) { return s.length() < before[&s]; }), 150);
    EXPECT_EQ(strands([&](Strand s) { return s.length() > before[&s]; }), 0);
    EXPECT_EQ(strands(&HairStrand::isPresent), kAllStrands);
}

TEST_F(HairTools, SheCanBeTrimmedShavedBaldAndGrownBack) {
    pick("HV_Panel_Trimmer.png");
    sweep(15);
    EXPECT_GT(strands(&HairStrand::isStubble), 150);
    EXPECT_EQ(strands(&HairStrand::isVisible), kAllStrands);

    pick("HV_ToolRazor.png");
    sweep(7);
    EXPECT_EQ(strands(&HairStrand::isVisible), 0);

    pick("HV_Panel_Hairoil.png");
    sweep(15);
    EXPECT_EQ(strands(&HairStrand::isPresent), kAllStrands);
    sweep(15);
    EXPECT_GT(strands([](Strand s) { return s.length() >= 1; }), 100);
    EXPECT_EQ(strands([](Strand s) { return s.length() >= 1.1f; }), 0);
}

TEST_F(HairTools, OiledHairGleamsInTheHairsOwnDrawCallUntilTheShowerRinsesIt) {
    // The top of her head, where every lock is rooted.
    const Rect crown{onScreen({290, 760}), {188, 90}};
    const auto mean = [&](const Image& image) {
        const auto [darkest, lightest] = darkestAndLightest(image, crown);
        return (darkest + lightest) / 2;
    };
    const auto drawCalls = [&] {
        const long before = renderer().drawCalls();
        game->engine().draw();
        return renderer().drawCalls() - before;
    };
    const auto rinsed = [&] {
        for (HairStrand* strand : hair().all()) {
            strand->rinse();
        }
        return game->screenshot();
    };
    pick("HV_Panel_Hairoil.png");
    game->wait(1);
    const Image dry = game->screenshot();
    const long callsBefore = drawCalls();

    sweep();
    game->wait(3);
    const Image oiled = game->screenshot();
    EXPECT_GT(mean(oiled), mean(dry) + 12) << "it shines, and still does a while later";
    EXPECT_LE(drawCalls(), callsBefore);
    EXPECT_GT(changedShare(oiled, rinsed(), crown), 0.3);

    for (HairStrand* strand : hair().all()) {
        strand->oil();
    }
    pick("HV_Panel_Shower.png");
    sweep();
    game->wait(1);
    const Image showered = game->screenshot();
    EXPECT_EQ(changedShare(showered, rinsed()), 0) << "the shower washed it all out";
}

TEST_F(HairTools, OilGlossesHairInItsOwnColour) {
    // Where the oil's band lies, the hair is lighter, but it keeps its hue and its strength of
    // colour in every colour of the palette: a gloss, not a pale wash over it.
    for (HairStrand* strand : hair().all()) {
        strand->oil();
    }
    for (const Color colour : HairColourPalette) {
        for (HairStrand* strand : hair().all()) {
            strand->setTint(colour);
        }
        game->wait(0.1);
        const Image oiled = game->screenshot();
        for (HairStrand* strand : hair().all()) {
            strand->rinse();
        }
        const Image dry = game->screenshot();
        for (HairStrand* strand : hair().all()) {
            strand->oil();
        }
        // The mean colour of what the band changes, in CIE L*a*b*, oiled and dry.
        std::array<double, 3> withOil{};
        std::array<double, 3> without{};
        long changed = 0;
        for (int y = 0; y < dry.size().height; ++y) {
            for (int x = 0; x < dry.size().width; ++x) {
                const Pixel p = oiled.at(x, y);
                const Pixel q = dry.at(x, y);
                if (difference(p, q) > 8) {
                    const auto lit = cieLab({p.r, p.g, p.b});
                    const auto plain = cieLab({q.r, q.g, q.b});
                    for (std::size_t i = 0; i < 3; ++i) {
                        withOil[i] += lit[i];
                        without[i] += plain[i];
                    }
                    ++changed;
                }
            }
        }
        ASSERT_GT(changed, 1000) << "the band shows";
        const std::array<double, 3> lit{withOil[0] / changed, withOil[1] / changed,
                                        withOil[2] / changed};
        const std::array<double, 3> plain{without[0] / changed, without[1] / changed,
                                          without[2] / changed};
        const auto chroma = [](const std::array<double, 3>& lab) {
            return std::hypot(lab[1], lab[2]);
        };
        const auto hue = [](const std::array<double, 3>& lab) {
            return std::atan2(lab[2], lab[1]) * kDegreesPerRadian;
        };
        const std::string bottle = formatted("%d %d %d", colour.r, colour.g, colour.b);
        if (chroma(plain) > 15) {
            // The old warm, pale light turned the pink 19 degrees towards yellow, the blue 12.
            EXPECT_LT(std::abs(std::remainder(hue(lit) - hue(plain), 360.0)), 6) << bottle;
        }
        // Hair that is not already light is plainly lighter, and as strong a colour: with the old
        // light, 0.74 as strong for the purple and 0.79 for her own brown.
        if (plain[0] < 50) {
            EXPECT_GT(lit[0], plain[0] + 5) << bottle;
            EXPECT_GT(chroma(lit), 0.95 * chroma(plain)) << bottle;
        }
    }
}

TEST_F(HairTools, WhatTheClippersLeaveStaysOffHerFace) {
    pick("HV_Panel_Trimmer.png");
    sweep(15);
    ASSERT_GT(strands(&HairStrand::isStubble), 150);
    game->wait(1);
    const Image trimmed = game->screenshot();
    for (HairStrand* strand : hair().all()) {
        strand->setVisible(false);
    }
    // From her brows to her chin, and from temple to temple.
    EXPECT_EQ(changedShare(trimmed, game->screenshot(), {onScreen({244, 440}), {280, 224}}), 0);
}

TEST_F(HairTools, DyedHairKeepsItsLightAndShadeInEveryColour) {
    // The top of her head, where the hair lies thickest.
    const Rect crown{onScreen({290, 720}), {188, 133}};
    for (const Color colour : HairColourPalette) {
        for (HairStrand* strand : hair().all()) {
            strand->setTint(colour);
        }
        const auto [darkest, lightest] = darkestAndLightest(game->screenshot(), crown);
        const float own = lightness(colour);
        const std::string name = formatted("(%d, %d, %d)", colour.r, colour.g, colour.b);
        EXPECT_LT(darkest, 0.75f * own) << name << " has no shade";
        EXPECT_GT(lightest, own + 0.05f * (255 - own)) << name << " has no shine";
    }
}

TEST_F(HairTools, EveryBottleDyesHerHairAColourOfItsOwn) {
    // Drawn with their light and shade, two bottles' colours may come closer than they are in the
    // bottles, but not so close that a child sees one colour twice: the bright orange and the dark
    // copper once did.
    const Rect crown{onScreen({290, 720}), {188, 133}};
    std::vector<Color> drawn;
    for (const Color colour : HairColourPalette) {
        for (HairStrand* strand : hair().all()) {
            strand->setTint(colour);
        }
        drawn.push_back(middleColourOf(game->screenshot(), crown));
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Color one = HairColourPalette[i], other = HairColourPalette[j];
            EXPECT_GT(apart(drawn[i], drawn[j]), 0.5f * apart(one, other)) << formatted(
                "(%d, %d, %d) and (%d, %d, %d)", one.r, one.g, one.b, other.r, other.g, other.b);
        }
    }
}

TEST_F(HairTools, HerCroppedHairTakesTheDyeThatMostOfHerLocksHave) {
    // The top of her head, clear of her hairline.
    const Rect crown{onScreen({300, 775}), {170, 36}};
    const auto brown = [](Pixel p) { return p.r > p.g + 30 && p.g > p.b; };
    const auto purple = [](Pixel p) { return p.b > p.g + 60 && p.r > p.g + 40; };
    const auto crownWithTheLocksAside = [&] {
        for (HairStrand* strand : hair().all()) {
            strand->setVisible(false);
        }
        const Image shot = game->screenshot();
        for (HairStrand* strand : hair().all()) {
            strand->setVisible(true);
        }
        return shot;
    };

    // A few purple locks leave most of her hair, and so her crop, brown.
    turnPages(4);
    game->tap(spritesOf(*game, "HV_Color_Bottle_Part2.png").at(1).at);
    drag({180, 700}, {300, 700});
    ASSERT_GT(strands([](Strand s) { return s.tint() == HairColourPalette[1]; }), 10);
    EXPECT_GT(shareOf(crownWithTheLocksAside(), crown, brown), 0.9);

    // Dyed all over and then shaved, she shows a purple crop.
    sweep();
    ASSERT_GT(strands([](Strand s) { return s.isFront() && s.tint() == HairColourPalette[1]; }),
              70);
    pick("HV_ToolRazor.png");
    sweep(7);
    ASSERT_EQ(strands(&HairStrand::isVisible), 0);
    const Image shaved = game->screenshot();
    EXPECT_GT(shareOf(shaved, crown, purple), 0.9);
    EXPECT_EQ(shareOf(shaved, crown, brown), 0);
}

TEST_F(HairTools, HerCroppedHairLiesUnderEveryRootAndAllThatTheClippersLeave) {
    // Whatever the tools do to a lock, what is left of it starts at its root: the crop must reach
    // a little past every root, or blown aside or trimmed her hair stands out over the sky.
    GlossySprite& crop = croppedHair();
    // Her head with no lock over it, and the sky with no crop either.
    const auto bareAndSky = [&] {
        std::vector<HairStrand*> shown;
        std::ranges::copy_if(hair().all(), std::back_inserter(shown), &HairStrand::isVisible);
        for (HairStrand* strand : shown) {
            strand->setVisible(false);
        }
        crown().setVisible(false);
        const Image bare = game->screenshot();
        crop.setVisible(false);
        const Image sky = game->screenshot();
        crop.setVisible(true);
        crown().setVisible(true);
        for (HairStrand* strand : shown) {
            strand->setVisible(true);
        }
        return std::pair{bare, sky};
    };
    // However the dryer or the comb turn a lock, its root lies well inside the crop: in a disc
    // round each one the crop is drawn far from the sky's colour. Her head is taken away behind it,
    // or where the crop's light makes it her skin's colour it would seem not to be there.
    Node& body = *std::ranges::find(screenLayer().children(), SalonDepth::kFace, &Node::z)
                      ->get()
                      ->children()[static_cast<std::size_t>(FacePart::Body)];
    body.setVisible(false);
    const auto [head, sky] = bareAndSky();
    body.setVisible(true);
    int least = 255;
    for (const HairStrand* strand : hair().FrontHair()) {
        for (float dy = -6; dy <= 6; dy += 2) {
            for (float dx = -6; dx <= 6; dx += 2) {
                const Vec2 at = onScreen(strand->position() + Vec2{dx, dy});
                if (std::hypot(dx, dy) <= 6) {
                    least = std::min(least, difference(pixelAt(head, at), pixelAt(sky, at)));
                }
            }
        }
    }
    EXPECT_GT(least, 60);

    // The clippers leave a stub at every root.
    pick("HV_Panel_Trimmer.png");
    sweep(15);
    ASSERT_GT(strands([](Strand s) { return s.isFront() && s.isStubble(); }), 100);
    crown().setVisible(false);
    const Image trimmed = game->screenshot();
    const auto [bare, skyBehind] = bareAndSky();
    long stubs = 0;
    long overTheSky = 0;
    for (int y = 0; y < trimmed.size().height; ++y) {
        for (int x = 0; x < trimmed.size().width; ++x) {
            if (difference(trimmed.at(x, y), bare.at(x, y)) > 8) {
                ++stubs;
                overTheSky += difference(bare.at(x, y), skyBehind.at(x, y)) <= 8 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(stubs, 1000);
    EXPECT_EQ(overTheSky, 0);
}

TEST_F(HairTools, ShavedHerHeadShowsAFineEvenCropWithNoStrandLines) {
    // All that the razor leaves is her cropped hair, and it must read as shaved: a fine grain that
    // runs no way in particular, not long hair combed back in lines. Where lines run, the light
    // changes across them and not along them, so round each point its fine detail varies mostly
    // one way: the coherence of the changes of lightness there is near 1. In a grain, near 0.
    pick("HV_ToolRazor.png");
    sweep(7);
    ASSERT_EQ(strands(&HairStrand::isVisible), 0);
    const Image shaved = game->screenshot();
    const auto medianCoherence = [&](Vec2 from, Vec2 to) {
        // Lightness a pixel apart, its broad light taken away, then its changes and their spread.
        constexpr int kFine = 4;
        constexpr int kRound = 4;
        const Vec2 corner = onScreen(from);
        const PixelSize size{static_cast<int>(onScreen(to).x - corner.x),
                             static_cast<int>(onScreen(to).y - corner.y)};
        const auto lightAt = [&](int x, int y) {
            const Pixel p = pixelAt(shaved, corner + PixelSize{x, y}.toVec2());
            return lightness({p.r, p.g, p.b});
        };
        const auto fineAt = [&](int x, int y) {
            float around = 0;
            for (int v = -kFine; v <= kFine; ++v) {
                for (int u = -kFine; u <= kFine; ++u) {
                    around += lightAt(x + u, y + v);
                }
            }
            return lightAt(x, y) - around / ((2 * kFine + 1) * (2 * kFine + 1));
        };
        std::vector<float> coherences;
        for (int y = kRound + 1; y < size.height - kRound - 1; y += 2) {
            for (int x = kRound + 1; x < size.width - kRound - 1; x += 2) {
                float xx = 0, yy = 0, xy = 0;
                for (int v = -kRound; v <= kRound; ++v) {
                    for (int u = -kRound; u <= kRound; ++u) {
                        const float dx = fineAt(x + u + 1, y + v) - fineAt(x + u - 1, y + v);
                        const float dy = fineAt(x + u, y + v + 1) - fineAt(x + u, y + v - 1);
                        xx += dx * dx;
                        yy += dy * dy;
                        xy += dx * dy;
                    }
                }
                coherences.push_back(std::hypot(xx - yy, 2 * xy) / std::max(xx + yy, 1e-3f));
            }
        }
        std::ranges::nth_element(coherences, coherences.begin() + coherences.size() / 2);
        return coherences[coherences.size() / 2];
    };
    // Over the top of her head, and down her temple above her ear, outside her face: beside her
    // eye it ends at her brows, and there her skin and the edge of her face run in one line.
    // Combed back in lines, as it was drawn, they read 0.84 and 0.75.
    EXPECT_LT(medianCoherence({300, 800}, {460, 875}), 0.4);
    EXPECT_LT(medianCoherence({196, 600}, {226, 700}), 0.4);
    // Above her ears her crop meets the edge of her face, with no sliver of the room between.
    for (const float from : {212.0f, 530.0f}) {
        int seenThrough = 0;
        for (float y = 620; y <= 680; ++y) {
            for (float x = from; x <= from + 26; ++x) {
                const Pixel p = pixelAt(shaved, onScreen({x, y}));
                seenThrough += p.b > p.r ? 1 : 0;
            }
        }
        EXPECT_EQ(seenThrough, 0) << "the room shows between her crop and her face beside x "
                                  << from;
    }
}

TEST_F(HairTools, AChildsColourStrokesLeaveNoLockInHerOldColour) {
    // As a child dyes her whole head: one stroke to and fro across it, from the top of her hair
    // down to her chin, its rows a finger's breadth apart and its points as far apart as a quick
    // finger's on a phone. No lock at her temples may keep her old colour, to show once the dryer
    // or the comb move the locks over it.
    const auto strokeToAndFro = [&] {
        game->down({140, 850});
        for (float y = 850; y >= 350; y -= 100) {
            const bool rightwards = static_cast<int>(850 - y) % 200 == 0;
            for (float x = 140; x <= 620; x += 48) {
                game->move({rightwards ? x : 760 - x, y});
            }
        }
        game->up({140, 350});
    };
    const auto undyed = [&] {
        std::string undyed;
        for (std::size_t i = 0; i < hair().FrontHair().size(); ++i) {
            const HairStrand& lock = *hair().FrontHair()[i];
            const Vec2 root = lock.position();
            if (lock.tint() != HairColourPalette[1]) {
                undyed += formatted(" %zu at (%.0f, %.0f)", i, root.x, root.y);
            }
        }
        return undyed;
    };
    const auto dye = [&] {
        while (!shows(*game, "HV_Color_Bottle_Part2.png")) {
            turnPages(1);
        }
        game->tap(spritesOf(*game, "HV_Color_Bottle_Part2.png").at(1).at);
        strokeToAndFro();
    };

    dye();
    EXPECT_EQ(undyed(), "") << "at rest";

    enter();
    pick("HV_Panel_Dryer.png");
    for (float y = 850; y >= 400; y -= 90) {
        drag({140, y}, {620, y});
    }
    combStraightDown();
    dye();
    EXPECT_EQ(undyed(), "") << "blown dry and combed";
}

TEST_F(HairTools, HerCroppedHairDrawnInPiecesShowsWhatItShowsWhole) {
    GlossySprite* crop = &croppedHair();
    // Dyed, so that its light and shade are far from the skin and the background under it.
    crop->setTint(HairColourPalette[1]);
    for (HairStrand* strand : hair().all()) {
        strand->setVisible(false);
    }
    const Image inPieces = game->screenshot();
    crop->drawOnlyTheInkOf(Image{}); // A picture it does not match: it draws the whole.
    const Image whole = game->screenshot();
    crop->setVisible(false);
    const Image without = game->screenshot();

    const Rect head{onScreen({188, 540}), onScreen({580, 904}) - onScreen({188, 540})};
    EXPECT_GT(changedShare(whole, without, head), 0.25);
    // Where two pieces meet, a pixel may round the other way.
    EXPECT_LT(changedShare(inPieces, whole, head, 1), 0.0001);
    EXPECT_EQ(changedShare(inPieces, whole, head, 2), 0);
}

TEST_F(HairTools, EachIronLeavesItsOwnStyle) {
    const std::pair<const char*, const char*> irons[] = {
        {"HV_Panel_Curlytool.png", "HV_Curl_Hair_1.png"},
        {"HV_Panel_Straightner.png", "HV_Straight_Hair_1.png"},
        {"HV_Panel_SoftCurly.png", "HV_Soft_Curl_Hair_1.png"},
    };
    for (const auto& [iron, lock] : irons) {
        pick(iron);
        sweep();
        EXPECT_GT(spritesOf(*game, lock).size(), 215u) << iron;
    }
}

TEST_F(HairTools, MixedStylesInTheWindTakeFewDrawCalls) {
    pick("HV_Panel_Curlytool.png");
    drag({200, 780}, {380, 780});
    pick("HV_Panel_Dryer.png");
    hold({700, 400}, {700, 800});

    const long before = renderer().drawCalls();
    game->engine().draw();
    EXPECT_LE(renderer().drawCalls() - before, 20);
}

TEST_F(HairTools, EveryBottleDyesTheStrandsUnderTheFinger) {
    turnPages(3);
    for (std::size_t bottle = 0; bottle < HairColourPalette.size(); ++bottle) {
        if (bottle % 4 == 0) {
            turnPages(1);
        } else {
            game->tap(spritesOf(*game, "HV_Color_Bottle_Part2.png").at(bottle % 4).at);
        }
        drag({330, 770}, {440, 770});
        EXPECT_TRUE(shows(*game, "HV_HairParticleImage.png"));
        EXPECT_GT(strands([&](Strand s) { return s.tint() == HairColourPalette[bottle]; }), 20)
            << bottle;
        EXPECT_EQ(hair().FrontHair().front()->tint(), HairColourPalette.front());
    }
    EXPECT_FALSE(shows(*game, "HV_next.png"));
}

} // namespace
} // namespace velvetine
