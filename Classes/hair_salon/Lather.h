#pragma once

#include "engine/scene/SpriteBatchNode.h"
#include "hair_salon/HairStrand.h"

namespace velvetine {

/// What washing leaves in the hair: shampoo bubbles and water drops.
class Lather {
public:
    explicit Lather(Node& salon);

    void addBubble(Vec2 place);
    /// Now and then leaves a drop somewhere below the strand's root.
    void splash(const HairStrand& strand);

    void wipeBubbles(const Rect& area);
    void wipeDrops(const Rect& area);
    void clear();

private:
    void addTricklingDrop(const HairStrand& strand);
    void addRestingDrop(const HairStrand& strand);

    SpriteBatchNode* dropBatch;
    SpriteBatchNode* bubbleBatch;
};

} // namespace velvetine
