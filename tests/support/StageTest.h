/*
 * Gives pixel tests a bare layer to fill with blocks of one colour and read back. Each drawnAt
 * takes a screenshot of its own, so a test of many points does better with one shot and pixelAt.
 */
#pragma once

#include "tests/support/GameTest.h"

namespace velvetine {

/// A test on an empty, black scene whose frame has a pixel for each design unit.
class StageTest : public GameTest {
protected:
    StageTest() {
        relaunch({.frame = {768, 1024}});
        const auto layer = Layer::create();
        stage = layer.get();
        director().replaceScene(Scene::create(layer));
        game->step();
        game->events().clear();
    }

    static PicturePtr blockOf(Pixel color, PixelSize size = {100, 100}) {
        return std::make_shared<Picture>(Picture::fromImage("block", filledImage(size, color)));
    }

    Sprite* addBlock(Pixel color, Vec2 position, int z = 0) {
        Sprite* block = stage->add(Sprite::create(blockOf(color)), z);
        block->setPosition(position);
        return block;
    }

    Pixel drawnAt(Vec2 point) { return pixelAt(game->screenshot(), point); }

    // Borrowed from the scene set up above, so a test that replaces that scene must not use it
    // afterwards.
    Layer* stage = nullptr;
};

inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kBlack{0, 0, 0, 255};

} // namespace velvetine
