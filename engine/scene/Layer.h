#pragma once

#include "engine/input/InteractiveNode.h"

namespace engine {

/// A window-sized holder of other nodes. It scales and turns about its anchor, the centre, but its
/// position is that of its lower left corner.
class Layer : public InteractiveNode {
public:
    static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }

    Layer();
};

} // namespace engine
