#pragma once

#include "photo/PhotoFrame.h"

namespace velvetine {

/// A photo in its frame, over the photo shoot. A popup is shown once: a dismissed one never
/// returns.
class PhotoPopup : public Layer {
public:
    bool isOnCloseButton(const Touch& touch) const { return frame_->isOnCloseButton(touch); }
    bool isDismissed() const { return dismissed_; }

protected:
    PhotoFrame* const frame_ = add(PhotoFrame::create());
    bool dismissed_ = false;
};

/// Shows a snapshot of the scene. It leaves the framed snapshot as the picture to share.
class SnapshotPopup final : public PhotoPopup {
public:
    explicit SnapshotPopup(PicturePtr snapshot);

    /// It is gone from sight at once.
    void dismiss();
};

/// Shows a photo from the host's camera, stretched to the window's shape. It leaves the bare photo
/// as the picture to share.
class CameraPhotoPopup final : public PhotoPopup {
public:
    explicit CameraPhotoPopup(PicturePtr photo);

    /// After `delay` it slides out to the right, and then removes itself.
    void dismiss(float delay);
};

} // namespace velvetine
