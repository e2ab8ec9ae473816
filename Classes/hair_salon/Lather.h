#pragma once

#include "engine/scene/SpriteBatchNode.h"
#include "hair_salon/HairStrand.h"

#include <vector>

namespace velvetine {

/// Where her cropped hair covers her head, read from its picture: where it is drawn thick, not
/// where it thins along her hairline and her skin shows through.
class CroppedHairCover {
public:
    CroppedHairCover();
    /// Whether it covers a point of the salon's layer.
    bool covers(Vec2 point) const;

private:
    PixelSize size_;
    /// Pixel by pixel, from the picture's top left corner.
    std::vector<bool> covered_;
};

/// What washing leaves in the hair: shampoo bubbles and water drops.
class Lather {
public:
    explicit Lather(Node& salon);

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

    CroppedHairCover cover_;
    SpriteBatchNode* dropBatch;
    SpriteBatchNode* bubbleBatch;
    int nextDropTag = 2000;
    int nextBubbleTag = 5000;
};

} // namespace velvetine
