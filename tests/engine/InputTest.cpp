/*
 * Sends touches, back keys and switches to the background through a StageTest game and compares
 * what the nodes on its stage hear, then feeds FramePacer made-up clock times and counts the steps
 * it hands out. Each InputTest starts with one Listener on the stage, which keeps every event as
 * text, so a test checks the order of events as well as their content. Controls are added after
 * the Listener and lie over it, so its silence shows that they kept a touch to themselves.
 */
#include "engine/controls/Menu.h"
#include "engine/controls/Slider.h"
#include "engine/host/FramePacer.h"
#include "tests/support/StageTest.h"

namespace velvetine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public InteractiveNode {
public:
    std::vector<std::string> heard;

private:
    Claim touchBegan(const Touch& touch) override {
        note("began", touch);
        return Claim::Shared;
    }
    void touchMoved(const Touch& touch) override { note("moved", touch); }
    void touchEnded(const Touch& touch) override { note("ended", touch); }
    void touchCancelled(const Touch& touch) override { note("cancelled", touch); }
    void touchLost(const Touch& touch) override { note("lost", touch); }
    void backKeyReleased() override { heard.emplace_back("back"); }

    // An entry reads "moved 1 at 19": the event, the finger and x as a whole number. As y is left
    // out, tests tell places apart by x alone.
    void note(const char* what, const Touch& touch) {
        heard.push_back(formatted("%s %d at %.0f", what, touch.finger, touch.location.x));
    }
};

class InputTest : public StageTest {
protected:
    // The base class is built first, so stage can already be used here. The raw pointer holds only
    // while the node stays on the stage.
    Listener* listener = stage->add(std::make_shared<Listener>());
};

TEST_F(InputTest, OnlyAFingersLastMoveOfAFrameCounts) {
    game->down({0, 0}, 0);
    game->down({0, 0}, 1);
    listener->heard.clear();
    // Odd x goes to finger 1 and even x to finger 0, so 19 and 20 are their last moves, and both
    // must be heard before the lift that follows.
    for (int x = 1; x <= 20; ++x) {
        game->engine().touch(TouchPhase::Moved, {x % 2, {static_cast<float>(x), 0}});
    }
    game->up({30, 0}, 1);
    EXPECT_THAT(listener->heard, ElementsAre("moved 1 at 19", "moved 0 at 20", "ended 1 at 30"));
}

TEST_F(InputTest, WhatArrivesWhileInputIsOffIsDroppedAndStillFreesTheFinger) {
    listener->listenToBackKey();
    game->down({1, 0});
    input().setEnabled(false);
    game->move({2, 0});
    // This lift comes through as a loss at 3, not as an end. It frees finger 0, so the move to 5
    // belongs to no touch and goes unheard, as does the lift of finger 1, whose press was dropped.
    game->up({3, 0});
    game->back();
    game->down({4, 0}, 1);
    input().setEnabled(true);
    game->move({5, 0});
    game->up({6, 0}, 1);
    game->back();
    EXPECT_THAT(listener->heard, ElementsAre("began 0 at 1", "lost 0 at 3", "back"));
}

TEST_F(InputTest, TheBackgroundCancelsEveryTouchWhereItWasLastSeen) {
    game->down({1, 0});
    game->move({2, 0});
    game->engine().enterBackground();
    game->down({3, 0}, 1);
    game->engine().enterForeground();
    game->up({4, 0});
    EXPECT_THAT(listener->heard, ElementsAre("began 0 at 1", "moved 0 at 2", "cancelled 0 at 2"));
}

TEST_F(InputTest, AMenuKeepsItsTouchesAndActsOnlyOnALiftOverAnEnabledItem) {
    int presses = 0;
    MenuItem* item =
        stage->add(Menu::create())->add(MenuItem::create("Setting_done.png", [&](MenuItem&) {
            ++presses;
        }));
    item->setPosition({300, 300});

    // Three presses that must not count: one lifted off the item, one cancelled and one lifted
    // while input is off. None may leave the menu stuck, or the tap after them would fail.
    game->drag({300, 300}, {600, 300});
    game->down({300, 300});
    game->cancel();
    game->down({300, 300});
    input().setEnabled(false);
    game->up({300, 300});
    input().setEnabled(true);
    EXPECT_EQ(presses, 0);
    game->tap({300, 300});
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(listener->heard, IsEmpty());

    // A disabled item lets the touch through to the listener beneath.
    item->setEnabled(false);
    game->tap({300, 300});
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(listener->heard, ElementsAre("began 0 at 300", "ended 0 at 300"));
}

TEST_F(InputTest, ASliderFollowsTheFingerWithinItsAllowedRange) {
    Slider* slider =
        stage->add(std::make_shared<Slider>("hue_slider.png", "hue_slider_scroll_btn_sel.png",
                                            Slider::Range{0, 10}, Slider::Range{1, 9}));
    slider->setPosition(kWindowCentre);
    slider->setRotation(90);
    float reported = -1;
    slider->onValueChanged([&](float value) { reported = value; });

    // Turned 90 degrees clockwise, the slider has its low end at the top. A quarter of its length
    // above the centre is a quarter of the way along, or 2.5 of 10.
    game->down(kWindowCentre + Vec2{0, slider->size().x / 4});
    EXPECT_NEAR(reported, 2.5, 0.001);
    game->move({0, 0});
    game->up({0, 0});
    EXPECT_EQ(reported, 9);
    EXPECT_THAT(listener->heard, IsEmpty());

    // A finger stops at 9, the end of the allowed range, but a value set from code is held only to
    // the full range and reaches 10.
    slider->setValue(11);
    EXPECT_EQ(reported, 10);
    slider->setVisible(false);
    game->tap(kWindowCentre);
    EXPECT_EQ(slider->value(), 10);
}

TEST(FramePacer, GivesSixtyStepsASecondOnEveryDisplayAndDropsAStall) {
    using namespace std::chrono_literals;
    struct Display {
        int hertz;
        int steps; ///< In ten seconds; below 10 Hz a frame gets six steps and loses the rest.
    };
    // The step due at the very start is the one over 600. At 8 Hz a frame lasts 7.5 steps and gets
    // six, so 80 frames give 480 and one more.
    for (const auto& [hertz, expected] : {Display{8, 481}, Display{10, 601}, Display{30, 601},
                                          Display{60, 601}, Display{75, 601}, Display{144, 601}}) {
        FramePacer pacer;
        const FramePacer::Clock::time_point start(1h);
        pacer.restart(start);
        int steps = 0;
        for (int frame = 0; frame <= 10 * hertz; ++frame) {
            // Multiplying before dividing keeps the rounding of one frame from adding up over the
            // run.
            steps += pacer.stepsDue(start + std::chrono::nanoseconds(1s) * frame / hertz);
        }
        EXPECT_EQ(steps, expected) << hertz << " Hz";
        // Fifty seconds have passed since the last frame. At most one step may come of them, and
        // asking again at the same time gives none.
        EXPECT_LE(pacer.stepsDue(start + 1min), 1) << hertz << " Hz";
        EXPECT_EQ(pacer.stepsDue(start + 1min), 0) << hertz << " Hz";
    }
}

TEST(FramePacer, AHitchIsCaughtUpOnAtOnce) {
    using namespace std::chrono_literals;
    constexpr auto kFrame = std::chrono::nanoseconds(1s) / 60;
    FramePacer pacer;
    FramePacer::Clock::time_point now(1h);
    pacer.restart(now);
    // Its frames come late in each step, so that most of a step is owed when the hitch comes.
    int steps = pacer.stepsDue(now += kFrame * 7 / 10);
    for (int frame = 0; frame < 60; ++frame) {
        steps += pacer.stepsDue(now += kFrame);
    }
    // The clock stands 60.7 frames after the start, with 61 steps given. 90 ms are 5.4 frames
    // more, which makes 66.1, so steps 61 to 66 fall due together.
    const int hitch = pacer.stepsDue(now += 90ms);
    steps += hitch;
    for (int frame = 0; frame < 60; ++frame) {
        steps += pacer.stepsDue(now += kFrame);
    }
    EXPECT_EQ(hitch, 6);
    EXPECT_EQ(steps, 61 + 6 + 60); // Every step of the time that passed, but for a tenth.
}

TEST(FramePacer, AClockThatStepsBackOrJumpsCostsOneStepAtMost) {
    using Clock = FramePacer::Clock;
    using namespace std::chrono_literals;
    constexpr auto kFrame = std::chrono::nanoseconds(1s) / 60;
    const auto kLast = Clock::time_point::max();
    struct Case {
        const char* what;
        Clock::time_point start;
        Clock::time_point afterJump; ///< Where the clock goes after the first second.
    };
    // The middle cases span nearly the whole clock, so a plain subtraction of their times would
    // overflow. The last one does not jump at all: its second run starts 60 frames after the first
    // and ends 2 ms before the clock does, where a full step ahead no longer fits.
    for (const auto& [what, start, afterJump] :
         {Case{"a step back", Clock::time_point(1h), Clock::time_point(1h - 1min)},
          Case{"a jump ahead", Clock::time_point(1h), Clock::time_point(2h)},
          Case{"back from the last time", kLast - 1s, Clock::time_point::min()},
          Case{"to the last time", Clock::time_point::min(), kLast - 1s},
          Case{"up to within 2 ms of the last time", kLast - kFrame * 119 - 2ms,
               kLast - kFrame * 59 - 2ms}}) {
        FramePacer pacer;
        pacer.restart(start);
        int steps = 0;
        for (int frame = 0; frame < 60; ++frame) {
            steps += pacer.stepsDue(start + kFrame * frame);
        }
        const int beforeJump = steps;
        for (int frame = 0; frame < 60; ++frame) {
            const int due = pacer.stepsDue(afterJump + kFrame * frame);
            EXPECT_LE(due, frame == 0 ? 1 : 2) << what;
            Clock::rep wait = 0; // How long from now until the next step, if that fits.
            // The wait is looked at only if the subtraction did not overflow. A step already due
            // gives a negative wait, which passes.
            EXPECT_FALSE(__builtin_sub_overflow(
                             pacer.nextStep().time_since_epoch().count(),
                             (afterJump + kFrame * frame).time_since_epoch().count(), &wait) ||
                         wait > (2 * kFrame).count())
                << what;
            steps += due;
        }
        EXPECT_EQ(beforeJump, 60) << what;
        EXPECT_GE(steps, 119) << what;
        EXPECT_LE(steps, 121) << what;
    }
}

} // namespace
} // namespace velvetine
