#include "photo/PhotoPopup.h"

#include "app/HostContract.h"
#include "toolkit/Capture.h"

#include <tuple>
#include <utility>

namespace velvetine {
namespace {

/// A popup shows a real photo whether or not this copy of it can be written, and whoever shares a
/// picture writes the file anew first.
void saveSharedPicture(const Node& subject, const std::vector<Node*>& leftOut = {}) {
    std::ignore = saveCapture(subject, picture_file::kShared, Alpha::Drop, leftOut);
}

} // namespace

SnapshotPopup::SnapshotPopup(PicturePtr snapshot) {
    Sprite* snapshotPhoto = frame_->mount(std::move(snapshot));
    snapshotPhoto->setScale({0.85f, 0.9f});
    saveSharedPicture(*frame_, frame_->trimmings());
    spinIn(*frame_, layout(0.79f, 0.8f));
}

void SnapshotPopup::dismiss() {
    dismissed_ = true;
    frame_->stopAllActions(); // It may still be spinning in.
    frame_->setScale(0);
}

CameraPhotoPopup::CameraPhotoPopup(PicturePtr photo) {
    constexpr int kUnderBacking = -1;
    Sprite* cameraPhoto = add(Sprite::create(std::move(photo)), kUnderBacking);
    const Vec2 fillsWindow = kWindowSize / cameraPhoto->size();
    cameraPhoto->setPosition(frame_->position());
    cameraPhoto->setScale(fillsWindow);
    saveSharedPicture(*cameraPhoto);
    spinIn(*cameraPhoto, fillsWindow * 0.87f);
    spinIn(*frame_, layout(1, 1));
}

void CameraPhotoPopup::dismiss(float delay) {
    if (!std::exchange(dismissed_, true)) {
        const Vec2 wayOut = layout(2036, 512) - frame_->position();
        run(sequence(wait(delay), moveBy(0.8f, wayOut), removeSelf()));
    }
}

} // namespace velvetine
