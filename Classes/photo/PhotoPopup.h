#pragma once

#include "app/Prelude.h"

// A popup is a photo in a frame, over the photo shoot, with a close button and a backing that dims
// what lies round it. It is shown once: a dismissed one never returns.

namespace velvetine {

/// Shows a snapshot of the scene. It leaves the framed snapshot as the picture to share.
class SnapshotPopup final : public Layer {
public:
    explicit SnapshotPopup(PicturePtr snapshot);

    /// Never true once it is dismissed.
    bool isOnCloseButton(const Touch& touch) const;
    /// It is gone from sight at once.
    void dismiss();
    bool isDismissed() const { return dismissed_; }

private:
    Sprite* const snapshotFrame;
    Sprite* const snapshotClose;
    Sprite* const snapshotBacking;
    Sprite* const snapshotPhoto;
    bool dismissed_ = false;
};

/// Shows a photo from the host's camera, stretched to the window's shape. It leaves the bare photo
/// as the picture to share.
class CameraPhotoPopup final : public Layer {
public:
    explicit CameraPhotoPopup(PicturePtr photo);

    bool isOnCloseButton(const Touch& touch) const;
    /// After `delay` it slides out to the right, and then removes itself.
    void dismiss(float delay);
    bool isDismissed() const { return dismissed_; }

private:
    Sprite* const cameraFrame;
    Sprite* const cameraBacking;
    Sprite* const cameraClose;
    Sprite* const cameraPhoto;
    bool dismissed_ = false;
};

} // namespace velvetine
