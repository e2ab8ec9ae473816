#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Touch {
    int finger = 0;
    Vec2 location; ///< In the window's design space.
};

/// A node that can take touches and the back key. A new touch is offered to these nodes from front
/// to back; one that claims it hears its moves and then exactly one of ended, cancelled or lost.
class InteractiveNode : public Node {
public:
    enum class Claim {
        None,      ///< It hears no more of this touch.
        Shared,    ///< The nodes behind are offered the touch too.
        Exclusive, ///< The nodes behind never hear of it.
    };

    virtual Claim touchBegan(const Touch& /*touch*/) { return Claim::None; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    /// The system took the touch away: end any drag as a lift would, but tap nothing.
    virtual void touchCancelled(const Touch& /*touch*/) {}
    /// The touch ended while input was off or the scene was on its way out. The lift itself is
    /// dropped; this is only for letting go of the finger.
    virtual void touchLost(const Touch& /*touch*/) {}

    /// Runs once for each release of the back key, after listenToBackKey().
    virtual void backKeyReleased() {}
    void listenToBackKey() { listensToBackKey_ = true; }
    bool listensToBackKey() const { return listensToBackKey_; }

protected:
    InteractiveNode() = default;
    explicit InteractiveNode(PositionOf positionOf) : Node(positionOf) {}

private:
    bool listensToBackKey_ = false;
};

} // namespace engine
