// The photographic half of the photo shoot: the snapshot, the round trip through the host's camera
// view, and closing their popups.

#include "app/HostContract.h"
#include "app/demoClass.h"
#include "engine/files/Settings.h"
#include "engine/render/TextureCache.h"
#include "photo/Camera_fnal_main.h"
#include "toolkit/Capture.h"
#include "toolkit/Factories.h"

#include <utility>

namespace velvetine {
namespace {

// Each popup hangs on the screen itself, so these heights rank them against each other: a snapshot
// at 1000 would lie over a camera photo at 200.
constexpr int kCameraPopupZ = 200;
constexpr int kSnapshotPopupZ = 1000;

} // namespace

// take_Photo sets snapshotOpen before it returns, so the test below already knows whether the file
// was written, although the popup follows 0.1 seconds later.
void Camera_fnal_main::takeSnapshot() {
    pauseInput(1.0f);
    take_Photo();
    disbale_buttons();
    if (snapshotOpen) { // A snapshot that was lost gets no praise.
        bgChanged = false;
        Appreciation();
    }
    after(1.0f, &Camera_fnal_main::enable_buttons);
}

void Camera_fnal_main::take_Photo() {
    // The old popup is a child of this screen and would be in the new picture, so it goes before
    // the capture. A dismissed snapshot popup is merely hidden and is still removed here.
    if (snapshotPopup_ != nullptr) {
        std::exchange(snapshotPopup_, nullptr)->removeFromParent();
    }
    audio().playEffect("Camera Click.mp3");
    snapshotOpen = saveCapture(*this, picture_file::kSnapshot, Alpha::Drop, allButtons());
    if (snapshotOpen) {
        after(0.1f, &Camera_fnal_main::show_Photo);
    }
}

void Camera_fnal_main::show_Photo() {
    // The popup shows what was read back from the file. If that fails, the flag is cleared, or the
    // screen would count as having a popup that never appears.
    PicturePtr snapshot = TextureCache::loadFile(writablePath(picture_file::kSnapshot));
    if (!snapshot) {
        snapshotOpen = false;
        return;
    }
    demoClass::saveToGallry(picture_file::kSnapshot);
    snapshotPopup_ = add(std::make_shared<SnapshotPopup>(std::move(snapshot)), kSnapshotPopupZ);
}

void Camera_fnal_main::HostCameraRoundTrip() {
    demoClass::Hide_Banner();
    audio().playEffect("Tap Button.mp3");
    settings().setBool(setting::kGalleryOpen, false);

    // The girl is squeezed to 0.95 for the capture alone. Her scale is restored before the result
    // is tested, so a failed capture leaves her unchanged too.
    girlLayer->setScaleY(0.95f);
    const bool saved = saveCapture(*girlLayer, picture_file::kGirl, Alpha::Keep);
    girlLayer->setScaleY(1);
    if (!saved) { // The host would put yesterday's girl into the photo.
        demoClass::Show_Banner();
        return;
    }

    // A photo that came while nobody was waiting must not pass for the one about to be taken.
    if (settings().getInteger(setting::kPhotoTake) == setting::kSignalled) {
        settings().setInteger(setting::kPhotoTake, setting::kHandled);
    }
    Touch_Disable();
    demoClass::OpenGallerySingle(picture_file::kCameraPhoto);
    disbale_buttons();
    after(1.0f, &Camera_fnal_main::enable_buttons);
    everyFrame(PhotoPoll);
}

void Camera_fnal_main::Check() {
    Touch_Enable();
    // Read once, because showCameraPhoto overwrites the setting; the test for kButtonsBack further
    // down still sees the value found here.
    const int photoTake = settings().getInteger(setting::kPhotoTake);
    logDebug(formatted("Photo=======%d", photoTake));
    if (photoTake == setting::kSignalled) {
        showCameraPhoto();
    }
    if (settings().getInteger(setting::kBackToPicView) == setting::kSignalled) {
        demoClass::Show_Banner();
        after(1.0f, &Camera_fnal_main::enable_buttons);
        // Marking the signal as handled keeps the next poll, one frame later, from answering it
        // again.
        settings().setInteger(setting::kBackToPicView, setting::kHandled);
    }
    if (photoTake == setting::kButtonsBack) {
        after(2.0f, &Camera_fnal_main::enable_buttons);
    }
}

void Camera_fnal_main::showCameraPhoto() {
    // The poll ends before the popup is built, so one answer gives one popup. The pending
    // enable_buttons goes too: the buttons return 3 seconds after the popup appears, or at once if
    // the photo cannot be loaded.
    cancel(PhotoPoll);
    cancel(&Camera_fnal_main::enable_buttons);
    demoClass::Show_Banner();
    settings().setInteger(setting::kPhotoTake, setting::kHandled);

    PicturePtr photo = TextureCache::loadFile(writablePath(picture_file::kCameraPhoto));
    if (!photo) {
        enable_buttons();
        return;
    }
    cameraPhotoOpen = true;
    after(3.0f, &Camera_fnal_main::enable_buttons);
    // Held weakly, since this popup removes itself at the end of its slide.
    cameraPopup_ =
        weakRef(add(std::make_shared<CameraPhotoPopup>(std::move(photo)), kCameraPopupZ));
}

void Camera_fnal_main::closePopupByTap(const Touch& touch) {
    const auto cameraPopup = cameraPopup_.lock();
    if (cameraPhotoOpen && cameraPopup && cameraPopup->isOnCloseButton(touch)) {
        audio().playEffect("Tap Button.mp3");
        cameraPhotoOpen = false;
        cameraPopup->dismiss(1.0f);
        // Input stays off for longer than the way out takes: 1.0 second of waiting and 0.8 of
        // sliding, against 2.0.
        pauseInput(2.0f);
    } else if (snapshotPopup_ != nullptr && snapshotPopup_->isOnCloseButton(touch)) {
        audio().playEffect("Tap Button.mp3");
        snapshotOpen = false;
        snapshotPopup_->dismiss();
    }
}

void Camera_fnal_main::closePopupByBackKey() {
    if (cameraPhotoOpen) {
        if (const auto cameraPopup = cameraPopup_.lock()) {
            cameraPopup->dismiss(0);
        }
    } else if (snapshotPopup_ != nullptr) {
        snapshotPopup_->dismiss();
    } else {
        return;
    }
    // The flag stays set for a while, so that a hasty second press does not leave the screen.
    pauseInput(1.0f);
    after(2.0f, &Camera_fnal_main::resetFalg);
}

// Looks at the popups as they are now, not as they were when the timer was set. A snapshot taken
// meanwhile keeps its flag, whether its popup is still to be built or is already up.
void Camera_fnal_main::resetFalg() {
    if (const auto cameraPopup = cameraPopup_.lock(); !cameraPopup || cameraPopup->isDismissed()) {
        cameraPhotoOpen = false;
    }
    if (snapshotPopup_ != nullptr && snapshotPopup_->isDismissed()) {
        snapshotOpen = false;
    }
}

} // namespace velvetine
