#pragma once

#include "app/Prelude.h"
#include "hair_salon/HairTool.h"

#include <vector>

namespace velvetine {

/// The tool in the player's hand. While a finger works with a tool that has no helper of its own,
/// a view of the tool's panel picture follows the finger, its working end on the point where the
/// tool acts. It is a picture only: nothing tests it and no touch lands on it.
class HeldTool {
public:
    /// The views, which share a texture with the panel.
    static std::vector<std::string> pictures();

    explicit HeldTool(Node& salon);

    /// Shows the tool for one step of a drag at a point of the salon's layer, the colour spray
    /// holding `dye`. The tools with a helper of their own show nothing here.
    void hold(HairTool tool, Vec2 point, Color dye);
    void putAway();

private:
    /// Turns the dryer's nozzle towards her head, its handle kept below.
    void aimDryer(Vec2 point);
    /// Turns the tool about its working end, `tip` in pixels of its picture, so that its handle
    /// points away from the middle of her face.
    void holdFromOutside(Vec2 tip);

    Node& salon_;
    Sprite* tool_;
    /// The tinted part of the colour spray, drawn over the bottle.
    Sprite* dye_;
};

} // namespace velvetine
