/*
 * Turns spa treatments into touches: a treatment grabs a tool, moves it and lifts it, and
 * finishPage strings these together after turning to the page. The grab must come first, as it
 * sets finger_ and tipFromFinger_, from which aim and scribble work out where the finger goes so
 * that the tool's tip, not the finger, meets the target. Both are kept in the spa layer's space
 * and turned into window points when a touch is sent.
 */
#include "tests/support/SpaPlay.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace velvetine {
namespace {

using namespace spa_tool;

constexpr float kStride = 12;

Vec2 inSpa(Vec2 windowPoint) {
    return screenLayer().toLocal(windowPoint);
}

} // namespace

void SpaPlay::finishAll(std::span<const int> pages) {
    for (const int page : pages) {
        finishPage(page);
    }
}

void SpaPlay::finishPage(int page) {
    turnTo(page);
    switch (page) {
    case 1:
    case 2:
        paint(page == 1 ? kRedBrush : kYellowBrush);
        rinse();
        touchEach(kTowel, {"phase4_Water_Drop"});
        break;
    case 4:
        place(kLeftSlice, kLeftEye);
        place(kRightSlice, kRightEye);
        rinse();
        break;
    case 5:
        touchEach(kPin, {"SV_pimple.png"});
        touchEach(kDotRemover, {"SV_pimple_dot.png"});
        touchEach(kTweezers, {"SV_LetftEyebrow", "SV_RightEyebrow"});
        break;
    case 6:
        place(kLeftPatch, kLeftEye);
        place(kRightPatch, kRightEye);
        place(kNoseStrip, kNose);
        game_.tap(screenLayer().toWorld(kNose));
        game_.wait(0.8);
        break;
    case 7:
        rub(kSpray, kLeftEye);
        rub(kSteamer, kNose);
        break;
    default: rub(kGlowSponge, kNose); rub(kShineSponge, kNose);
    }
}

void SpaPlay::turnTo(int page) {
    // The page must be in kSpaPages, whose numbers must rise, since comparing them picks the
    // button. pageIndex_ follows the taps and is not read from the screen.
    while (kSpaPages.at(pageIndex_) != page) {
        const bool forward = kSpaPages[pageIndex_] < page;
        tapOn(game_, forward ? "SV_next.png" : "SV_Previous.png");
        pageIndex_ = forward ? pageIndex_ + 1 : pageIndex_ - 1;
        game_.wait(0.8);
    }
}

void SpaPlay::paint(const SpaTool& brush) {
    grab(brush);
    for (float y = 480; y <= 720; y += 40) {
        aim({260, y});
        aim({500, y});
    }
    lift();
}

void SpaPlay::rinse() {
    grab(kShower);
    aim(kShowerSpot);
    game_.wait(1.6);
    lift();
}

void SpaPlay::touchEach(const SpaTool& tool, std::initializer_list<std::string_view> pictures) {
    // Looks for a few frames, since each drop blinks out now and then.
    std::map<const Sprite*, Vec2> targets;
    for (int look = 0; look < 2; ++look) {
        game_.wait(0.25);
        for (const SpriteView& view : game_.sprites()) {
            if (std::ranges::any_of(pictures,
                                    [&](auto name) { return view.picture.starts_with(name); })) {
                // A second look at the same sprite overwrites its place, so the route has one stop
                // for each sprite.
                targets[view.sprite] = inSpa(view.at);
            }
        }
    }
    std::vector<Vec2> route;
    for (const auto& [sprite, at] : targets) {
        route.push_back(at);
    }
    // The map is ordered by address, which can differ between runs; sorting by place makes the
    // route repeatable.
    std::ranges::sort(route, {}, [](Vec2 at) { return std::pair{at.y, at.x}; });

    grab(tool);
    for (const Vec2 at : route) {
        aim(at);
    }
    lift();
}

void SpaPlay::place(const SpaTool& tool, Vec2 target) {
    grab(tool);
    aim(target);
    lift();
}

void SpaPlay::rub(const SpaTool& tool, Vec2 around) {
    grab(tool);
    aim(around);
    scribble(around, 200);
    lift();
}

void SpaPlay::grab(const SpaTool& tool) {
    finger_ = inSpa(spriteOf(game_, tool.onPanel).box.centre());
    game_.down(screenLayer().toWorld(finger_));
    moveFinger(finger_);
    const auto copies = spritesOf(game_, tool.inHand);
    ASSERT_TRUE(isHolding() && !copies.empty()) << tool.onPanel << " was not picked up";
    // With the picture's corner at (100, 100), a tip of {16, 125} and the finger at (110, 150),
    // this is (6, 75), so to bring the tip to (260, 480) the finger goes to (254, 405).
    tipFromFinger_ = inSpa(copies.back().box.origin) + tool.tip - finger_;
}

void SpaPlay::aim(Vec2 target) {
    const Vec2 from = finger_;
    const Vec2 to = target - tipFromFinger_;
    // At least one move, even with no way to go. A way of 100 units takes 9 moves of about 11, the
    // last one ending on the target.
    const float moves = std::ceil(std::max(distance(from, to) / kStride, 1.0f));
    for (float move = 1; move <= moves && isHolding(); ++move) {
        moveFinger(lerp(from, to, move / moves));
    }
}

// Swings between the target and one stride to its right.
void SpaPlay::scribble(Vec2 around, int moves) {
    for (int move = 0; move < moves && isHolding(); ++move) {
        moveFinger(around - tipFromFinger_ + Vec2{static_cast<float>(move % 2) * kStride, 0});
    }
}

void SpaPlay::lift() {
    game_.up(screenLayer().toWorld(finger_));
    // Input may be off for a while after the tool is let go. If it is still off after 120 frames,
    // the test fails but plays on.
    for (int frame = 0; frame < 120 && !input().isEnabled(); ++frame) {
        game_.step();
    }
    EXPECT_TRUE(input().isEnabled());
    game_.wait(0.1);
}

bool SpaPlay::isHolding() const {
    return input().isEnabled() && !shows(game_, "Setting_next.png");
}

void SpaPlay::moveFinger(Vec2 to) {
    finger_ = to;
    game_.move(screenLayer().toWorld(to));
}

} // namespace velvetine
