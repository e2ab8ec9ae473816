/*
 * Creates a sprite for each slot that has an in-hand picture and parks it until it is needed. The
 * hand itself is just the slot in currentTool: take() fills it and brings the copy to the finger,
 * follow() moves the copy, and release() or leaveOnFace() empties it.
 */
#include "spa/SpaHand.h"

#include "spa/SpaLayout.h"
#include "toolkit/Factories.h"

namespace velvetine {

SpaHand::SpaHand(Node& screen) {
    for (const SpaSlotLayout& row : spaSlots()) {
        if (row.inHand.picture != nullptr) {
            handTool[row.slot] = createSprite(&screen, row.inHand.picture, kParked, row.inHand.z);
            sprite(row.slot).setAnchor(row.inHand.anchor);
        }
    }
    sprite(SpaToolSlot::Spray).setFlippedX(true);
}

void SpaHand::take(SpaToolSlot slot, Vec2 touchPoint) {
    currentTool = slot;
    sprite(slot).stopAllActions();
    sprite(slot).setPosition(touchPoint);
    // Needed on each take, as flyAway() leaves the copy at scale 0.
    sprite(slot).setScale(layoutOf(slot).inHand.scale);
}

void SpaHand::follow(Vec2 touchPoint) {
    sprite(currentTool).setPosition(touchPoint + layoutOf(currentTool).inHand.fromFinger);
}

void SpaHand::leaveOnFace(int z) {
    sprite(currentTool).setZ(z);
    // Comes before release(), which forgets which tool it was.
    onFace_.insert(currentTool);
    release();
}

void SpaHand::restoreZ(SpaToolSlot slot) {
    sprite(slot).setZ(layoutOf(slot).inHand.z);
}

void SpaHand::flyAway(SpaToolSlot slot, Vec2 to, float seconds) {
    onFace_.erase(slot);
    sprite(slot).run(sequence(moveTo(seconds, to), place(kParked), scaleTo(0, 0.0f)));
}

void SpaHand::parkAll() {
    onFace_.clear();
    for (const auto& [slot, copy] : handTool) {
        copy->stopAllActions();
        copy->setPosition(kParked);
    }
}

} // namespace velvetine
