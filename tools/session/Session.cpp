/*
 * Assembles the game with a Recorder in place of host and sound device, and drives it frame by
 * frame. Touches, the back key and callbacks each enter first and are followed by one step(),
 * through which the simulated time moves on. Longer gestures and waits are built from these, so
 * the frames they take can be counted.
 */
#include "tools/session/Session.h"

#include "app/AndroidJNI.h"
#include "engine/base/Time.h"
#include "toolkit/SpriteWithHue.h"

namespace velvetine {

// The members are built in the order of their declaration, and each step leans on it: the recorder
// is already listening to the log when startGame() runs, and the window needs the app's surface
// format.
Session::Session(const Options& options)
    : galleryFolder_(options.gallery.empty() ? scratch_.path() / "gallery" : options.gallery),
      recorder_(galleryFolder_), app_(startGame()),
      window_({.title = "Velvetine", .size = options.frame, .mode = Window::Mode::Offscreen},
              app_->application().surfaceFormat()),
      engine_({.assetFolder = options.assets,
               .writableFolder = options.data.empty() ? scratch_.path() / "data" : options.data,
               .frameSize = options.frame,
               .seed = options.seed,
               .surface = options.surface},
              app_->application(), recorder_, recorder_) {
    engine_.launch();
}

void Session::step() {
    // Counted first, so events of the launch carry frame 0 and those of the first step frame 1.
    ++recorder_.frame;
    engine_.step();
}

void Session::wait(double seconds) {
    // Rounds to whole frames; less than half a frame runs none.
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) {
        step();
    }
}

void Session::touch(TouchPhase phase, const Touch& touch) {
    engine_.touch(phase, touch);
    step();
}

void Session::back() {
    engine_.releaseBackKey();
    step();
}

void Session::tap(Vec2 point) {
    down(point);
    up(point);
}

void Session::slide(Vec2 from, Vec2 to, float stride, int finger) {
    // Cut down to a whole number, so a move can exceed the stride: 30 units at 12 give 2 moves of
    // 15. Even a distance of 0 gets one move, and the last one lands on the end point.
    const int moves = std::max(1, static_cast<int>(distance(from, to) / stride));
    for (int i = 1; i <= moves; ++i) {
        move(lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)), finger);
    }
}

void Session::drag(Vec2 from, Vec2 to, float stride) {
    down(from);
    slide(from, to, stride);
    up(to);
}

bool Session::callback(std::string_view name, const std::string& text) {
    // Built anew for each call, since the first entry refers to this call's text; the others
    // ignore the text.
    const std::map<std::string_view, std::function<void()>> callbacks = {
        {"ScaleMyView", [&] { AndroidJNI::ScaleMyView(text); }},
        {"CamaraCallback", AndroidJNI::CamaraCallback},
        {"isAdColonyAdAvailable", AndroidJNI::isAdColonyAdAvailable},
        {"AdColonyVideoShown", AndroidJNI::AdColonyVideoShown},
        {"saveShareCallback", AndroidJNI::saveShareCallback},
    };
    const auto found = callbacks.find(name);
    if (found == callbacks.end()) {
        return false;
    }
    found->second();
    step();
    return true;
}

void Session::open(ScreenId screen) {
    constexpr float kFadeSeconds = 1.5f;
    audio().stopAllLoops();
    // The fade's length goes to both the transition and the wait. The extra frame on either side
    // leaves room for rounding.
    follow({screen, kFadeSeconds});
    step();
    wait(kFadeSeconds);
    step();
}

std::vector<SpriteView> Session::sprites() const {
    std::vector<SpriteView> views;
    director().runningScene()->forEachNode([&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite == nullptr || !sprite->isShowing()) {
            return;
        }
        // The upright box around the turned sprite: a square of 100 turned by 45 degrees gives one
        // about 141 wide.
        const Rect box = sprite->worldTransform().bounds({{}, sprite->size()});
        if (box.size.x > 0 && box.size.y > 0 && box.intersects({{}, kWindowSize})) {
            const auto* hued = dynamic_cast<const SpriteWithHue*>(sprite);
            // The position is relative to the parent, so the parent converts it. Sprites without a
            // hue report 0.
            views.push_back({sprite, sprite->pictureName(),
                             sprite->parent()->toWorld(sprite->position()), box, sprite->rotation(),
                             sprite->opacity(), sprite->tint(), hued != nullptr ? hued->hue() : 0});
        }
    });
    return views;
}

int Session::nodeCount() const {
    int count = 0;
    // Unlike sprites(), this counts hidden nodes and those outside the window as well.
    director().runningScene()->forEachNode([&](const Node&) { ++count; });
    return count;
}

Image Session::screenshot() {
    engine_.draw();
    return engine_.readFrame();
}

} // namespace velvetine
