#pragma once

#include "app/Navigation.h"
#include "app/Prelude.h"

namespace velvetine {

/// What all screens share: the input lock, the back key and leaving. A screen builds itself in its
/// constructor; its timers and actions start when its scene is entered.
class Screen : public Layer {
public:
    // These work the one switch for all touches and keys, whichever screen they are called on. A
    // screen that is running but no longer gets input, as while it fades out, cannot switch it on.
    void Touch_Enable();
    void Touch_Disable();
    /// Switches input off, and on again after `seconds` or when an earlier lock ends.
    void lockInput(float seconds);

    void EnabledKeyBack() { listenToBackKey(); }

    /// A screen is left once: from now on it gets no touch and no key, and further calls do
    /// nothing. Looped effects stop, since the finger that holds them will never be heard to lift.
    void leave(const Route& route);

protected:
    /// It listens to the back key from a second after its start.
    Screen();

    /// The touch in the screen's own space.
    Vec2 pointOf(const Touch& touch) const { return toLocal(touch.location); }

private:
    /// It is on screen but gets no input: it fades out, or has named the screen that follows.
    bool runsWithoutInput() const;

    bool leaving_ = false;
};

/// A screen that is one of the five activities. It keeps the host's more button hidden, and its
/// back key stops everything and leads to the activity selection.
class Activity : public Screen {
public:
    void backKeyReleased() override;

protected:
    /// Sends the analytics screen view.
    explicit Activity(const std::string& screenView);

    /// Looks the same as 255, but tells a button that has been pressed from one that has not.
    static constexpr int kPressedOpacity = 254;

    /// Swells the button a little and brings it back to the size it has now.
    static ActionPtr pulse(const Node& button);

    void moreappHide();
};

/// Logs a point in the form in which a layout would quote it, as an aid to placing things.
void logTouchPoint(Vec2 point);

} // namespace velvetine
