#pragma once

#include "app/Prelude.h"
#include "spa/SpaToolSlot.h"

#include <map>
#include <set>

namespace velvetine {

/// The tools' in-hand copies: the one that follows the finger, and those left lying on the face.
class SpaHand {
public:
    explicit SpaHand(Node& screen);

    SpaToolSlot tool() const { return currentTool; }
    bool isEmpty() const { return currentTool == SpaToolSlot::None; }
    Sprite& sprite(SpaToolSlot slot) const { return *handTool.at(slot); }

    void take(SpaToolSlot slot, Vec2 touchPoint);
    void follow(Vec2 touchPoint);
    void release() { currentTool = SpaToolSlot::None; }

    /// Empties the hand; its tool stays on the face, at that depth.
    void leaveOnFace(int z);
    bool isOnFace(SpaToolSlot slot) const { return onFace_.contains(slot); }
    /// Brings a copy that has lain on the face back to the depth at which it is carried.
    void restoreZ(SpaToolSlot slot);

    /// Sends a copy off to a point, where it vanishes.
    void flyAway(SpaToolSlot slot, Vec2 to, float seconds);
    /// Takes every copy off the screen at once.
    void parkAll();

private:
    std::map<SpaToolSlot, Sprite*> handTool;
    std::set<SpaToolSlot> onFace_;
    SpaToolSlot currentTool = SpaToolSlot::None;
};

} // namespace velvetine
