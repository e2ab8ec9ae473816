/*
 * Checks where nodes land and what covers what, by reading single pixels of a drawn frame and by
 * converting points between a node's own space and the world. World y runs upwards, and a sprite
 * is placed by its centre unless its anchor is changed. The Rect test at the end needs no stage.
 */
#include "tests/support/StageTest.h"

namespace velvetine {
namespace {

using NodeTest = StageTest;

TEST_F(NodeTest, DrawsByZThenByArrivalWithNegativeZBehindTheParent) {
    Sprite* first = addBlock(kRed, {100, 100}, 1);
    addBlock(kGreen, {100, 100}, 0);
    first->add(Sprite::create(blockOf(kBlue)), -1)->setPosition({50, 50});
    EXPECT_EQ(drawnAt({100, 100}), kRed);

    // With z equal, the order of arrival decides, and green was added later. Changing z does not
    // count as arriving again.
    first->setZ(0);
    EXPECT_EQ(drawnAt({100, 100}), kGreen);
}

TEST_F(NodeTest, LayersScaleAboutTheCentreAndSpritesTurnClockwise) {
    stage->setScaleY(0.5f);
    stage->setPosition({10, 0});
    // The stage shrinks about the middle of the window, at height 512, so 0 becomes 512 - 512 / 2
    // = 256. The position is added after that.
    EXPECT_EQ(stage->toWorld({0, 0}), (Vec2{10, 256}));

    Sprite* block = addBlock(kRed, {300, 512});
    block->setAnchor({0.5f, 0});
    block->setRotation(90);
    // The point is 100 above the anchor. A clockwise quarter turn lays it 100 to the right, at
    // 400, and the stage adds 10. Height 512 is the stage's centre, so the halved scale leaves it
    // alone.
    EXPECT_THAT(block->toWorld({50, 100}), IsNear(Vec2{410, 512}, 0.001));
    EXPECT_THAT(block->toLocal({410, 512}), IsNear(Vec2{50, 100}, 0.001));
    // It turns again each time its rotation changes, back to none at all.
    block->setRotation(-90);
    EXPECT_THAT(block->toWorld({50, 100}), IsNear(Vec2{210, 512}, 0.001));
    block->setRotation(0);
    EXPECT_THAT(block->toWorld({50, 100}), IsNear(Vec2{310, 562}, 0.001));
}

TEST_F(NodeTest, AFlipTurnsOnlyThePictureButANegativeScaleTurnsTheChildrenToo) {
    Image halves = filledImage({100, 100}, kRed);
    halves.paste(filledImage({50, 100}, kGreen), {0, 0, {50, 100}}, 50, 0);
    Sprite* sprite = addBlock(kRed, {200, 200});
    sprite->setPicture(std::make_shared<Picture>(Picture::fromImage("halves", halves)));
    sprite->add(Sprite::create(blockOf(kBlue)))->setPosition({200, 50});

    sprite->setFlippedX(true);
    EXPECT_EQ(drawnAt({170, 200}), kGreen);
    EXPECT_EQ(drawnAt({350, 200}), kBlue);
    // The two mirrorings cancel out for the picture, so red is on the left again. The child goes
    // from 150 right of the centre to 150 left of it, from 350 to 50.
    sprite->setScaleX(-1);
    EXPECT_EQ(drawnAt({170, 200}), kRed);
    EXPECT_EQ(drawnAt({50, 200}), kBlue);
}

TEST_F(NodeTest, ABoxIncludesItsEdgesEvenWhenHiddenAndShrinksToItsPlaceAtScaleZero) {
    Sprite* block = addBlock(kRed, {200, 200});
    block->setVisible(false);
    EXPECT_TRUE(block->contains({250, 150}));
    EXPECT_FALSE(block->contains({250.1f, 150}));

    const std::pair<Vec2, Rect> flattened[] = {
        {{0, 0}, {{200, 200}, {0, 0}}},
        {{1, 0}, {{150, 200}, {100, 0}}},
    };
    for (const auto& [scale, box] : flattened) {
        block->setScale(scale);
        EXPECT_EQ(block->boundingBox().origin, box.origin) << scale.x;
        EXPECT_EQ(block->boundingBox().size, box.size) << scale.x;
        EXPECT_TRUE(block->boundingBox().intersects({{}, {200, 200}})) << "edges included";
        EXPECT_FALSE(block->boundingBox().intersects({{}, {200, 199.9f}}));
        EXPECT_FALSE(block->contains({200, 200})) << "no touch lands on it";
        // A flattened block has no way back from world to local, so toLocal must give a point that
        // even this huge box does not hold.
        EXPECT_FALSE((Rect{{-1e9f, -1e9f}, {2e9f, 2e9f}}.contains(block->toLocal({200, 200}))));
    }
}

TEST(Rect, ANegativeHeightIsComparedAsItStands) {
    const Rect hanging{{0, 100}, {10, -50}};
    EXPECT_FALSE(hanging.contains({5, 75}));
    // The box spans 60 to 80, and its lower edge at 60 is already above the far edge at 100 - 50 =
    // 50.
    EXPECT_FALSE(hanging.intersects({{0, 60}, {10, 20}}));
    EXPECT_TRUE(hanging.intersects({{0, 40}, {10, 70}}))
        << "only a box that spans both edges meets it";
}

} // namespace
} // namespace velvetine
