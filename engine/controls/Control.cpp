/*
 * Offers a new touch to press() only while no other is held and the control is showing, and claims
 * it if accepted.
 */
#include "engine/controls/Control.h"

namespace engine {

InteractiveNode::Claim Control::touchBegan(const Touch& touch) {
    if (held_ || !isShowing() || !press(toLocal(touch.location))) {
        return Claim::None;
    }
    held_ = true;
    return Claim::Exclusive;
}

void Control::touchEnded(const Touch& touch) {
    held_ = false;
    lift(toLocal(touch.location));
}

} // namespace engine
