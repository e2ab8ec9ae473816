/*
 * Makes seeded random input for a game session: mostly touches, with now and then a wait, a press
 * of back, a trip to the background or a callback. Each call of act makes one such move, and
 * fingers_ carries the state between calls, so that a touch begun in one is dragged or lifted in
 * later ones. When play is over, findsTheSelection lifts what is still down and tells whether the
 * game can be brought back to its selection screen.
 */
#pragma once

#include "tests/support/GameTest.h"

namespace velvetine {

/// A child with three fingers and no patience, who plays through the real game.
class RandomPlayer {
public:
    static constexpr int kFingers = 3;

    RandomPlayer(Session& game, std::uint32_t seed) : game_(game), random_(seed) {}

    void act() {
        // In the background a roll under 300 brings the game back and the other 70% fall through
        // to useFinger, as the branches between need a roll under 50. In the foreground 95% are
        // touches.
        const int roll = random_.below(1000);
        if (game_.engine().isInBackground() && roll < 300) {
            game_.engine().enterForeground();
        } else if (roll < 2) {
            game_.back();
        } else if (roll < 4) {
            game_.engine().enterBackground();
            // Forgets the fingers without lifting them, so that the next use of each id is a new
            // Began.
            fingers_.clear();
        } else if (roll < 10) {
            callBack();
        } else if (roll < 50) {
            game_.wait(random_.between(0, 1.2f));
        } else {
            // Finger 0 gets five uses in six: 3/4 outright and a third of the rest.
            useFinger(random_.below(4) == 0 ? random_.below(kFingers) : 0);
        }
    }

    bool isTouching() const { return !fingers_.empty(); }

    /// Lets go, and then does only what a parent would to get back to the activity selection.
    bool findsTheSelection() {
        while (isTouching()) {
            lift(fingers_.begin()->first, TouchPhase::Ended);
        }
        game_.engine().enterForeground();
        for (int attempt = 0; attempt < 12; ++attempt) {
            game_.wait(1.6);
            if (isFading()) {
                continue;
            }
            switch (currentScreen()) {
            case ScreenId::Selection: return input().isEnabled();
            case ScreenId::Splash: tapOn(game_, "play_portrait.png"); break;
            case ScreenId::Title:
                if (shows(game_, "play_button.png")) {
                    tapOn(game_, "play_button.png");
                }
                break;
            default: game_.back();
            }
        }
        return false;
    }

private:
    struct Finger {
        Vec2 at;
        Vec2 goal;
    };

    /// Mostly on something that is drawn, with each picture as likely as any other.
    Vec2 somewhere() {
        std::map<std::string, Rect> boxes;
        for (const SpriteView& view : game_.sprites()) {
            // Copies of one picture share an entry, which each later copy takes over at even odds,
            // so twenty equal drops are no likelier a target than one button.
            if (boxes.try_emplace(view.picture, view.box).second || random_.below(2) == 0) {
                boxes[view.picture] = view.box;
            }
        }
        const Vec2 share{random_.fraction(), random_.fraction()};
        if (boxes.empty() || random_.below(8) == 0) {
            return kWindowSize * share;
        }
        const Rect box =
            std::next(boxes.begin(), random_.below(static_cast<int>(boxes.size())))->second;
        // Stays in the middle 60% of the box: across a width of 100, from 20 to 80.
        return lerp(box.centre(), box.origin + box.size * share, 0.6f);
    }

    void useFinger(int id) {
        const auto found = fingers_.find(id);
        if (found == fingers_.end()) {
            const Vec2 point = somewhere();
            if (!game_.engine().isInBackground()) {
                fingers_[id] = {point, point};
            }
            return report(TouchPhase::Began, id, point);
        }
        Finger& finger = found->second;
        const bool arrived = distance(finger.at, finger.goal) < 10;
        // A new finger starts at its goal, so at its next use it lifts, as a tap, or gets a new
        // goal at even odds. On the way there it lifts once in 60 uses.
        if (random_.below(arrived ? 2 : 60) == 0) {
            return lift(id, random_.below(10) == 0 ? TouchPhase::Cancelled : TouchPhase::Ended);
        }
        finger.goal = arrived ? somewhere() : finger.goal;
        finger.at = lerp(finger.at, finger.goal, random_.between(0.1f, 0.5f));
        report(TouchPhase::Moved, id, finger.at);
    }

    // The id must be in fingers_, as an empty node has no position to read.
    void lift(int id, TouchPhase phase) {
        game_.engine().touch(phase, {id, fingers_.extract(id).mapped().at});
        game_.step();
    }

    /// Now and then several events fall into one frame.
    void report(TouchPhase phase, int id, Vec2 point) {
        game_.engine().touch(phase, {id, point});
        if (random_.below(10) != 0) {
            game_.step();
        }
    }

    void callBack() {
        const char* const banners[] = {"99", "99", "99", "91", "75", "100", "none"};
        switch (random_.below(8)) {
        case 0: game_.callback("CamaraCallback"); break;
        case 1: game_.callback("isAdColonyAdAvailable"); break;
        case 2: game_.callback("AdColonyVideoShown"); break;
        case 3: game_.callback("saveShareCallback"); break;
        case 4: settings().setInteger("BackToPicView", 1); break;
        case 5: settings().setInteger("Photo_Take", 3); break;
        default: game_.callback("ScaleMyView", banners[random_.below(std::size(banners))]);
        }
    }

    Session& game_;
    Random random_;
    std::map<int, Finger> fingers_;
};

} // namespace velvetine
