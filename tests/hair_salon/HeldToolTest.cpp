#include "tests/hair_salon/SalonTest.h"

#include <map>
#include <tuple>

namespace velvetine {
namespace {

using ToolInHand = SalonTest;

/// What a tool can change about a strand, and where the strand was.
struct Look {
    float rotation;
    float length;
    bool visible;
    std::string picture;
    Color tint;
    Transform placed;
    Vec2 size;

    explicit Look(const HairStrand& strand)
        : rotation(strand.rotation()), length(strand.length()), visible(strand.isVisible()),
          picture(strand.pictureName()), tint(strand.tint()), placed(strand.worldTransform()),
          size(strand.size()) {}
    bool changedFrom(const Look& old) const {
        return std::tie(rotation, length, visible, picture, tint) !=
               std::tie(old.rotation, old.length, old.visible, old.picture, old.tint);
    }
    /// The strand's own hit test, as it stood.
    bool wasHitBy(Vec2 worldPoint) const {
        return Rect{{}, size}.contains(placed.unapply(worldPoint));
    }
};

bool isHeld(const SpriteView& sprite) {
    return sprite.picture.starts_with("HV_Hand_");
}

/// The pictures of the tool in her hand, back to front.
std::vector<SpriteView> held(const Session& game) {
    std::vector<SpriteView> sprites = game.sprites();
    std::erase_if(sprites, [](const SpriteView& sprite) { return !isHeld(sprite); });
    return sprites;
}

/// Whether every strand on screen lies behind the tool in her hand.
bool isAboveTheHair(const Session& game) {
    const std::vector<SpriteView> sprites = game.sprites();
    const auto tool = std::ranges::find_if(sprites, isHeld);
    return tool != sprites.end() && std::none_of(tool, sprites.end(), [](const SpriteView& s) {
               return s.picture.find("_Hair_") != std::string::npos;
           });
}

TEST_F(ToolInHand, EachToolWorksWhereItIsDrawnAboveTheHairAndGoesWhenTheFingerLifts) {
    /// How it is held, so that it hides as little of her face as it can: level across it, its
    /// handle on the side of her face that it works on; turned, its handle away from her face; or
    /// upright, as a bottle is.
    enum class Held { Across, Turned, Upright };
    struct Case {
        const char* icon;
        const char* view;
        Vec2 finger; ///< In the layer.
        Held holding;
    };
    // The straightener follows the curler, so that it has curls to undo.
    const Case cases[] = {
        {"HV_Panel_Comb.png", "HV_Hand_Comb.png", {330, 740}, Held::Across},
        {"HV_Panel_Scissor.png", "HV_Hand_Scissor.png", {300, 760}, Held::Across},
        {"HV_Panel_Trimmer.png", "HV_Hand_Trimmer.png", {470, 720}, Held::Turned},
        // Away from the trimmer's stubble, which the razor looks for a little nearer the middle
        // of the screen.
        {"HV_ToolRazor.png", "HV_Hand_Razor.png", {240, 600}, Held::Turned},
        {"HV_Panel_Curlytool.png", "HV_Hand_Curlytool.png", {250, 760}, Held::Turned},
        {"HV_Panel_Straightner.png", "HV_Hand_Straightner.png", {250, 760}, Held::Turned},
        {"HV_Panel_SoftCurly.png", "HV_Hand_SoftCurly.png", {540, 700}, Held::Turned},
        {"HV_Color_Bottle_Part2.png", "HV_Hand_Color_Bottle_Part1.png", {380, 780}, Held::Upright},
    };
    for (const auto& [icon, view, finger, holding] : cases) {
        pick(icon);
        game->wait(0.5);
        std::map<const HairStrand*, Look> before;
        for (const HairStrand* strand : hair().all()) {
            before.emplace(strand, *strand);
        }
        // A single step, so that everything it changes was changed at one point.
        game->down(onScreen(finger - Vec2{12, 0}));
        game->move(onScreen(finger));

        const std::vector<SpriteView> inHand = held(*game);
        ASSERT_FALSE(inHand.empty()) << icon;
        EXPECT_EQ(inHand.front().picture, view);
        EXPECT_TRUE(isAboveTheHair(*game)) << icon;
        const Vec2 tip = inHand.front().at;
        const Vec2 face = onScreen({384, 600});
        const SpriteView& tool = inHand.front();
        if (holding == Held::Across) {
            EXPECT_EQ(tool.rotation, 0) << icon;
            EXPECT_GT((tool.box.centre().x - tip.x) * (tip.x - face.x), 0)
                << icon << " has its handle on the side it works on";
        } else if (holding == Held::Turned) {
            EXPECT_GT(distance(tool.box.centre(), face), distance(tip, face) + 20)
                << icon << " has its handle away from her face";
        } else {
            EXPECT_EQ(tool.rotation, 0) << icon;
        }
        long changed = 0;
        for (const HairStrand* strand : hair().all()) {
            const Look& old = before.at(strand);
            if (Look(*strand).changedFrom(old)) {
                ++changed;
                EXPECT_TRUE(old.wasHitBy(tip)) << icon << " worked away from its tip";
            }
        }
        EXPECT_GT(changed, 0) << icon;

        const float wiggle = spriteOf(*game, icon).rotation;
        game->wait(0.3);
        EXPECT_NE(spriteOf(*game, icon).rotation, wiggle) << "the icon on the tray still wiggles";
        lift();
        EXPECT_TRUE(held(*game).empty()) << icon;
    }
}

TEST_F(ToolInHand, TheSprayHoldsTheColourOfItsBottle) {
    pick("HV_Color_Bottle_Part2.png");
    const Color dye = spriteOf(*game, "HV_Color_Bottle_Part2.png").tint;
    hold({380, 780}, {400, 780});
    const std::vector<SpriteView> spray = held(*game);
    ASSERT_EQ(spray.size(), 2u);
    EXPECT_EQ(spray[0].tint, kWhite);
    EXPECT_EQ(spray[1].picture, "HV_Hand_Color_Bottle_Part2.png");
    EXPECT_EQ(spray[1].tint, dye);
    EXPECT_EQ(spray[1].box.left(), spray[0].box.left());
    EXPECT_EQ(spray[1].box.top(), spray[0].box.top());
}

TEST_F(ToolInHand, TheDryerBlowsAtHerHeadFromEitherSide) {
    pick("HV_Panel_Dryer.png");
    const Vec2 head = onScreen({384, 690});
    for (const Vec2 finger : {Vec2{150, 800}, Vec2{650, 620}, Vec2{400, 950}}) {
        hold(finger - Vec2{0, 12}, finger);
        const SpriteView dryer = held(*game).at(0);
        EXPECT_THAT(dryer.at, IsNear(onScreen(finger), 0.01));
        EXPECT_GT(distance(dryer.box.centre(), head), distance(dryer.at, head) + 30)
            << "its nozzle points at her and the rest of it away, from " << finger.x;
        EXPECT_TRUE(isAboveTheHair(*game));
        lift();
    }
    // It blows from the moment the finger goes down, so it is in her hand before any move.
    game->down(onScreen({150, 800}));
    ASSERT_FALSE(held(*game).empty());
    EXPECT_THAT(held(*game).front().at, IsNear(onScreen({150, 800}), 0.01));
    lift();
}

TEST_F(ToolInHand, OnlyAWorkingFingerHoldsOneAndItGoesWithTheScreen) {
    // The washing tools have helpers of their own.
    for (const char* washer :
         {"HV_Panel_ShampooBottle.png", "HV_Panel_Towel.png", "HV_Panel_Shower.png"}) {
        pick(washer);
        hold({300, 760}, {400, 760});
        EXPECT_TRUE(held(*game).empty()) << washer;
        lift();
    }

    pick("HV_Panel_Hairoil.png");
    game->down(onScreen({300, 760}));
    game->wait(0.5);
    EXPECT_TRUE(held(*game).empty()) << "not before the finger works";
    game->move(onScreen({320, 760}));
    EXPECT_THAT(held(*game).at(0).at, IsNear(onScreen({320, 760}), 0.01));
    game->back();
    EXPECT_TRUE(held(*game).empty()) << "the back key";

    game->wait(2);
    enter();
    pick("HV_Panel_Hairoil.png");
    const Vec2 home = spriteOf(*game, "Setting_2_11.png").at;
    game->down(home);
    game->move(home + Vec2{0, -20});
    EXPECT_FALSE(held(*game).empty());
    game->wait(0.6);
    EXPECT_TRUE(isFading());
    EXPECT_TRUE(held(*game).empty()) << "the home button";
}

} // namespace
} // namespace velvetine
