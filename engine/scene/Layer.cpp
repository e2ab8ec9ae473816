/*
 * Sizes a layer to the director's window once, when it is constructed.
 */
#include "engine/scene/Layer.h"

#include "engine/Services.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() : InteractiveNode(PositionOf::Corner) {
    setSize(director().windowSize());
}

} // namespace engine
