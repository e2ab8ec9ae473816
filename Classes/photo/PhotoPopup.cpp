/*
 * Builds the two photo popups, each from a frame, a backing, a close button and the photo. Both
 * constructors lay the photo out at full size, write the picture to share, and then start the
 * spin; that order matters, because spinIn sets the scale to 0 at once. They part differently: the
 * snapshot popup shrinks to nothing and stays in the tree until its owner removes it, while the
 * camera popup slides away and removes itself.
 */
#include "photo/PhotoPopup.h"

#include "app/HostContract.h"
#include "toolkit/Capture.h"
#include "toolkit/Factories.h"

#include <tuple>
#include <utility>

namespace velvetine {
namespace {

constexpr int kBehindFrame = -1;
constexpr int kOverFrame = 2;

Sprite* addFrame(Layer* popup) {
    return createSprite(popup, "PSV_Frame_1.png", layout(384, 512));
}

Sprite* addCloseButton(Sprite* frame) {
    return createSprite(frame, "Shop_Close.png", {50, 992}, kOverFrame);
}

Sprite* addBacking(Sprite* frame) {
    Sprite* backing = createSprite(frame, "Complete_PopupBg.png", frame->size() / 2, kBehindFrame);
    backing->setScale({3, 5});
    return backing;
}

/// How a frame or a photo arrives: it grows from nothing to `scale` in one full turn.
void spinIn(Node& node, Vec2 scale) {
    constexpr float kSeconds = 0.5f;
    node.setScale(0);
    node.run(spawn(scaleTo(kSeconds, scale), rotateBy(kSeconds, 360)));
}

/// A popup shows a real photo whether or not this copy of it can be written, and whoever shares a
/// picture writes the file anew first.
void saveSharedPicture(const Node& subject, const std::vector<Node*>& leftOut = {}) {
    std::ignore = saveCapture(subject, picture_file::kShared, Alpha::Drop, leftOut);
}

} // namespace

// The frame is declared first in the class and so is built first, as the other three hang on it.
SnapshotPopup::SnapshotPopup(PicturePtr snapshot)
    : snapshotFrame(addFrame(this)), snapshotClose(addCloseButton(snapshotFrame)),
      snapshotBacking(addBacking(snapshotFrame)),
      snapshotPhoto(snapshotFrame->add(Sprite::create(std::move(snapshot)), kBehindFrame)) {
    snapshotPhoto->setPosition(snapshotFrame->size() / 2);
    snapshotPhoto->setScale({0.85f, 0.9f});
    saveSharedPicture(*snapshotFrame, {snapshotBacking, snapshotClose});
    spinIn(*snapshotFrame, layout(0.79f, 0.8f));
}

bool SnapshotPopup::isOnCloseButton(const Touch& touch) const {
    const Vec2 snapshotTouchPoint = snapshotFrame->toLocal(touch.location);
    return snapshotClose->contains(snapshotTouchPoint);
}

void SnapshotPopup::dismiss() {
    dismissed_ = true;
    snapshotFrame->stopAllActions(); // It may still be spinning in.
    // With scale 0 the close button can no longer be hit. An unfinished spin would grow the frame
    // back, hence the stop before it.
    snapshotFrame->setScale(0);
}

CameraPhotoPopup::CameraPhotoPopup(PicturePtr photo)
    : cameraFrame(addFrame(this)), cameraBacking(addBacking(cameraFrame)),
      cameraClose(addCloseButton(cameraFrame)),
      cameraPhoto(add(Sprite::create(std::move(photo)), kBehindFrame)) {
    // The axes are scaled separately: a photo with half the window's width and a quarter of its
    // height gets {2, 4}.
    const Vec2 fillsWindow = kWindowSize / cameraPhoto->size();
    cameraPhoto->setPosition(cameraFrame->position());
    cameraPhoto->setScale(fillsWindow);
    saveSharedPicture(*cameraPhoto);
    // The photo is the frame's sibling, not its child, so it needs a spin of its own.
    spinIn(*cameraPhoto, fillsWindow * 0.87f);
    spinIn(*cameraFrame, layout(1, 1));
}

bool CameraPhotoPopup::isOnCloseButton(const Touch& touch) const {
    const Vec2 cameraTouchPoint = cameraFrame->toLocal(touch.location);
    return cameraClose->contains(cameraTouchPoint);
}

void CameraPhotoPopup::dismiss(float delay) {
    if (!std::exchange(dismissed_, true)) {
        // From x 384 to 2036 is 1652 layout units to the right, with no change in height. The
        // whole popup moves, taking frame and photo along.
        const Vec2 wayOut = layout(2036, 512) - cameraFrame->position();
        run(sequence(wait(delay), moveBy(0.8f, wayOut), removeSelf()));
    }
}

} // namespace velvetine
