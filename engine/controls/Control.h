#pragma once

#include "engine/input/InteractiveNode.h"

namespace engine {

/// A node that one finger at a time works, and that keeps that finger's touch from what is behind.
/// Points are in the control's own space.
class Control : public InteractiveNode {
public:
    Claim touchBegan(const Touch& touch) final;
    void touchMoved(const Touch& touch) final { drag(toLocal(touch.location)); }
    void touchEnded(const Touch& touch) final;
    void touchCancelled(const Touch& /*touch*/) final { held_ = false; }
    void touchLost(const Touch& /*touch*/) final { held_ = false; }

protected:
    /// Returns whether the control takes a touch that begins here.
    virtual bool press(Vec2 point) = 0;
    virtual void drag(Vec2 /*point*/) {}
    virtual void lift(Vec2 /*point*/) {}

private:
    bool held_ = false;
};

} // namespace engine
