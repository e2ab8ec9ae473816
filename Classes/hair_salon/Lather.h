#pragma once

#include "engine/scene/SpriteBatchNode.h"
#include "hair_salon/Hair.h"

namespace velvetine {

/// What washing leaves in the hair: shampoo bubbles and water drops.
class Lather {
public:
    /// Drops above her eyes show only where `cover` says her cropped hair lies.
    Lather(Node& salon, const CroppedHairCover& cover);

    void addBubble(Vec2 place);
    /// Now and then leaves a drop somewhere below the strand's root.
    void splash(const HairStrand& strand);

    // These remove whatever touches the area.
    void RemoveChildBubble(const Rect& area);
    void RemoveChildDrop(const Rect& area);

    void clear();

private:
    Sprite* addDrop(const HairStrand& strand);
    void addTricklingDrop(const HairStrand& strand);
    void addRestingDrop(const HairStrand& strand);

    const CroppedHairCover& cover_;
    SpriteBatchNode* dropBatch;
    SpriteBatchNode* bubbleBatch;
    int nextDropTag = 2000;
    int nextBubbleTag = 5000;
};

} // namespace velvetine
