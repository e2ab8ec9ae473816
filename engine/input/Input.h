#pragma once

#include "engine/input/InteractiveNode.h"

#include <map>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Queues what the host reports and hands it to the scene at the start of the next frame.
class Input {
public:
    /// The one switch for all touches and keys. What is due while it is off is dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// Of a finger's moves within one frame only the last counts, however fast the device reports.
    /// A cancelled touch's location is not used.
    void queueTouch(TouchPhase phase, const Touch& touch);
    void queueBackKey();

    /// Delivers the queue, in order.
    void dispatch();

    /// Forgets the queue and cancels every touch at once.
    void cancelAllTouches();

private:
    struct Event {
        bool isBackKey = false;
        TouchPhase phase = TouchPhase::Began;
        Touch touch;
    };

    struct Finger {
        Vec2 location;
        std::vector<std::weak_ptr<InteractiveNode>> claimants;
    };

    void begin(const Touch& touch);
    void move(const Touch& touch);
    void end(const Touch& touch);
    void cancel(int finger);
    void release(const Touch& touch, void (InteractiveNode::*handler)(const Touch&));
    void pressBackKey();
    bool reaches(const Node& node) const;

    bool enabled_ = true;
    std::vector<Event> queue_;
    std::map<int, Finger> fingers_;
};

} // namespace engine
