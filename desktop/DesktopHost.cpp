/*
 * Carries out the game's requests on the desktop. call() logs a request and then copies a picture
 * to the gallery or opens the camera page. That page ends in one of two ways, a photo taken or the
 * player leaving, and each tells the game in its own manner before closeCamera() removes the page.
 * step() moves the notice along and counts down to a photo that was named beforehand.
 */
#include "desktop/DesktopHost.h"

#include "app/AndroidJNI.h"
#include "app/HostContract.h"
#include "engine/base/Time.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"

#include <array>
#include <ctime>
#include <utility>

namespace velvetine {
namespace {

std::string datedPictureName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::array<char, 64> name{};
    // With a year of four digits the name takes 33 characters and a closing null, well within the
    // array.
    std::strftime(name.data(), name.size(), "Velvetine %Y-%m-%d %H.%M.%S.png",
                  ::localtime_r(&now, &local));
    return name.data();
}

} // namespace

DesktopHost::DesktopHost(std::filesystem::path galleryFolder, std::filesystem::path cameraPhoto)
    : galleryFolder_(std::move(galleryFolder)), cameraPhoto_(std::move(cameraPhoto)) {
    removeStaleDrafts(galleryFolder_);
}

bool DesktopHost::call(const HostRequest& request) {
    const std::string argument = request.argument.value_or("");
    std::string line = std::string(request.method) + "(" + argument + ")";
    if (!request.thenCall.empty()) {
        line += "." + std::string(request.thenCall) + "()";
    }
    // The activities repeat one request on every frame.
    if (std::exchange(lastRequest_, line) != line) {
        // Only a repeat of the very last line is held back; two requests that alternate are logged
        // every time.
        logDebug(line, "host");
    }

    if (request.method == host_method::kSaveToGallery) {
        copyToGallery(argument);
    } else if (request.method == host_method::kShare) {
        copyToGallery(argument);
        AndroidJNI::saveShareCallback();
    } else if (request.method == host_method::kOpenCamera && camera_ == nullptr) {
        // A request that comes while a page is open is passed over, so there is never a second
        // one.
        openCamera(argument);
    }
    return true;
}

void DesktopHost::showAlert(const std::string& /*title*/, const std::string& message) {
    notice_->show(message);
}

void DesktopHost::step() {
    notice_->step();
    // Zero means that no countdown runs, so the photo is tried once, on the step that reaches
    // zero.
    if (framesUntilPhoto_ > 0 && --framesUntilPhoto_ == 0) {
        takePhoto(cameraPhoto_);
    }
}

void DesktopHost::copyToGallery(const std::string& pictureName) {
    const bool saved =
        copyToNewFile(writablePath(pictureName), galleryFolder_ / datedPictureName()).has_value();
    notice_->show(
        (saved ? "Your picture is saved in\n" : "Sorry, the picture could not be saved in\n") +
        galleryFolder_.string());
}

void DesktopHost::openCamera(const std::string& photoName) {
    camera_ = overlay_->add(std::make_shared<CameraView>(photoName));
    if (!cameraPhoto_.empty()) {
        camera_->say("Using " + cameraPhoto_.filename().string());
        framesUntilPhoto_ = kFramesPerSecond; // Long enough to read that.
    }
}

void DesktopHost::takePhoto(const std::filesystem::path& file) {
    // After a failure the page stays open with its complaint, and another file can be dropped.
    if (camera_->takePhoto(file)) {
        AndroidJNI::CamaraCallback();
        closeCamera();
    }
}

void DesktopHost::leaveCamera() {
    settings().setInteger(setting::kBackToPicView, setting::kSignalled);
    closeCamera();
}

void DesktopHost::closeCamera() {
    // Without this, a countdown still running would reach takePhoto() with no page there.
    framesUntilPhoto_ = 0;
    std::exchange(camera_, nullptr)->removeFromParent();
}

} // namespace velvetine
