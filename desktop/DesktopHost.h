#pragma once

#include "desktop/CameraView.h"
#include "desktop/Notice.h"
#include "engine/host/HostPort.h"

namespace velvetine {

/// Answers the game's requests as a phone's host app would. Saving and sharing both put a copy in
/// the gallery folder; ads, promotion and analytics only reach the log.
class DesktopHost final : public HostPort {
public:
    /// If `cameraPhoto` is not empty, the camera view takes that file by itself.
    DesktopHost(std::filesystem::path galleryFolder, std::filesystem::path cameraPhoto);

    bool call(const HostRequest& request) override;
    void showAlert(const std::string& title, const std::string& message) override;

    /// To be called once a frame.
    void step();

    /// What the host shows over the game.
    const Node& overlay() const { return *overlay_; }
    const Notice& notice() const { return *notice_; }

    /// Null unless the camera view is open, in which case the game belongs in the background.
    const CameraView* camera() const { return camera_; }
    // For while it is open.
    void takePhoto(const std::filesystem::path& file);
    void leaveCamera();

private:
    void copyToGallery(const std::string& pictureName);
    void openCamera(const std::string& photoName);
    void closeCamera();

    std::filesystem::path galleryFolder_;
    std::filesystem::path cameraPhoto_;
    std::shared_ptr<Node> overlay_ = std::make_shared<Node>();
    Notice* notice_ = overlay_->add(std::make_shared<Notice>(), 1);
    CameraView* camera_ = nullptr;
    int framesUntilPhoto_ = 0;
    std::string lastRequest_;
};

} // namespace velvetine
