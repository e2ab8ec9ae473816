/*
 * Drives a session through the costly interactions of one screen and hands each to measure() as a
 * callback that plays a single frame. Setup such as pressing buttons or piling up bubbles happens
 * outside the callback, so it stays out of the figures. Sprites are found by picture name, which
 * is why the screen has to be open and showing them when a measurement begins.
 */
#include "tools/bench/Gestures.h"

#include "tools/bench/Meter.h"

#include <algorithm>
#include <stdexcept>

namespace velvetine {
namespace {

constexpr Vec2 kOverHair{384, 690};

// Takes the first sprite with that picture and throws if there is none, so a wrong screen ends the
// run instead of measuring nothing.
Vec2 placeOf(const Session& game, const std::string& picture) {
    const auto sprites = game.sprites();
    const auto found = std::ranges::find(sprites, picture, &SpriteView::picture);
    if (found == sprites.end()) {
        throw std::runtime_error(picture + " is not on screen");
    }
    return found->box.centre();
}

void press(Session& game, const std::string& picture, int times = 1) {
    for (int i = 0; i < times; ++i) {
        // The place is looked up again for each tap, in case the button has moved since the last
        // one.
        game.tap(placeOf(game, picture));
        game.wait(1.6);
    }
}

/// A path that swings about `centre` and in time covers the whole box.
Vec2 scribble(Vec2 centre, Vec2 reach, int frame) {
    // The two sines have unequal periods, about 20 frames across and 90 down, so the path keeps
    // shifting instead of retracing one line. Frame 0 is exactly the centre.
    const auto time = static_cast<float>(frame);
    return centre + reach * Vec2{std::sin(time * 0.31f), std::sin(time * 0.07f)};
}

// The touch begins at start, which may lie away from the scribbled box: the spa brush is picked up
// at its own place and then moved over the face.
void measureDrag(Session& game, const std::string& name, Vec2 start, Vec2 centre, Vec2 reach) {
    game.down(start);
    measure(game, name, [&](int frame) { game.move(scribble(centre, reach, frame)); });
    game.cancel();
}

void measureWaiting(Session& game, const std::string& name) {
    measure(game, name, [&](int) { game.step(); });
}

void measureSalon(Session& game) {
    constexpr int kBubbles = 2000;
    constexpr Vec2 kReach{200, 150};
    game.down(kOverHair);
    const int nodesBefore = game.nodeCount();
    // Ends on the node count and not on a number of frames, so it relies on the drag adding nodes
    // faster than they go away.
    for (int frame = 0; game.nodeCount() < nodesBefore + kBubbles; ++frame) {
        game.move(scribble(kOverHair, kReach, frame));
    }
    game.cancel();
    game.wait(1);
    measureWaiting(game, "  2,000 bubbles");

    press(game, "HV_next.png", 3);
    game.drag({150, 600}, {384, 700}); // Curls one side.
    press(game, "HV_Previous.png", 2);
    measureDrag(game, "  dryer on mixed styles", kOverHair, kOverHair, kReach);
}

void measureSlider(Session& game) {
    const Vec2 slider = placeOf(game, "hue_slider.png");
    measureDrag(game, "  hue slider", slider, slider, {0, 150});
}

void measurePhotoShoot(Session& game) {
    measureDrag(game, "  dragging the girl", kWindowCentre, kWindowCentre, {200, 100});
    const Vec2 button = placeOf(game, "photo_view_camrea.png");
    game.down(button);
    // The snapshot's cost falls within one call, so the slowest of the release and the 30 steps
    // after it is reported. An average would hide it.
    double longest = millisecondsFor([&] { game.up(button); });
    for (int frame = 0; frame < 30; ++frame) {
        longest = std::max(longest, millisecondsFor([&] { game.step(); }));
    }
    measureWaiting(game, formatted("  popup (its snapshot took %.0f ms)", longest));
}

} // namespace

void measureGestures(Session& game, ScreenId screen) {
    switch (screen) {
    case ScreenId::Splash: break;
    case ScreenId::Title:
        // Even frames press and odd frames release, so an even number of frames leaves no finger
        // down.
        measure(game, "  tapping the girl", [&](int frame) {
            frame % 2 == 0 ? game.down({457, 400}) : game.up({457, 400});
        });
        break;
    case ScreenId::Selection:
        game.back();
        measure(game, "  round fades", [&](int frame) {
            // True on frames 99, 199 and so on, which is six times in a measurement of 600 frames.
            if (frame % 100 == 99) {
                follow(route::kTitlePlay);
            }
            game.step();
        });
        break;
    case ScreenId::HairSalon: measureSalon(game); break;
    case ScreenId::Spa:
        // Across the forehead only, so that the mask is never finished.
        measureDrag(game, "  fast brush strokes", placeOf(game, "SV_redbrush.png"), {440, 570},
                    {300, 20});
        break;
    case ScreenId::Makeup: measureSlider(game); break;
    case ScreenId::DressUp:
        // The slider goes first, because the tap on the done button starts the burst that is
        // measured after it.
        measureSlider(game);
        game.tap(placeOf(game, "Setting_done.png"));
        measureWaiting(game, "  the big burst");
        break;
    case ScreenId::PhotoShoot: measurePhotoShoot(game); break;
    }
}

} // namespace velvetine
