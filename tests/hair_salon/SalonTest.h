#pragma once

#include "hair_salon/HairSalon.h"
#include "hair_salon/SalonDepth.h"
#include "tests/support/GameTest.h"

#include <algorithm>

namespace velvetine {

/// How light a pixel looks, by how much of its lightness each channel makes.
inline float lightnessOf(Pixel p) {
    return 0.3f * static_cast<float>(p.r) + 0.59f * static_cast<float>(p.g) +
           0.11f * static_cast<float>(p.b);
}

/// Plays in the hair salon. Points are in the salon's own layer.
class SalonTest : public GameTest {
protected:
    SalonTest() { enter(); }

    void enter() {
        game->open(ScreenId::HairSalon);
        game->events().clear();
    }

    static const Hair& hair() { return screenAs<HairSalon>().hair(); }
    template <class Condition> static long strands(Condition condition) {
        return std::ranges::count_if(
            hair().all(), [&](const HairStrand* s) { return std::invoke(condition, *s); });
    }
    static Vec2 onScreen(Vec2 point) { return screenLayer().toWorld(point); }
    /// The crown drawn over the roots of her locks.
    static Node& crown() {
        return **std::ranges::find(screenLayer().children(), SalonDepth::kCrown, &Node::z);
    }
    static std::vector<std::string> loops() { return audio().playingLoops(); }

    /// Drags, and keeps the finger down.
    void hold(Vec2 from, Vec2 to) {
        game->down(onScreen(from));
        game->slide(onScreen(from), onScreen(to));
    }
    void lift() { game->up({}); }
    void drag(Vec2 from, Vec2 to) { game->drag(onScreen(from), onScreen(to)); }

    /// Drags to and fro over the whole head, working upwards to the top of her hair.
    void sweep(int rowHeight = 50) {
        for (int y = 400; y < 910; y += rowHeight) {
            drag(PixelSize{60, y}.toVec2(), PixelSize{760, y}.toVec2());
        }
    }

    void turnPages(int count) {
        for (int i = 0; i < std::abs(count); ++i) {
            tapOn(*game, count > 0 ? "HV_next.png" : "HV_Previous.png");
            game->wait(0.5);
        }
    }

    /// Turns to the tool's page, and taps it.
    void pick(std::string_view picture) {
        while (!shows(*game, picture) && shows(*game, "HV_Previous.png")) {
            turnPages(-1);
        }
        while (!shows(*game, picture)) {
            turnPages(1);
        }
        tapOn(*game, picture);
    }
};

} // namespace velvetine
