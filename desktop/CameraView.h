#pragma once

#include "app/Prelude.h"

#include <filesystem>

namespace velvetine {

/// What the desktop has in place of a phone's camera: a page over the game that asks for a picture
/// file, and lays the girl over it.
class CameraView final : public Node {
public:
    /// The finished picture is to be stored under `photoName` in the writable folder.
    explicit CameraView(std::string photoName);

    /// Makes the picture from the file and stores it. If that fails the page says why.
    [[nodiscard]] bool takePhoto(const std::filesystem::path& file);

    void say(const std::string& message);
    const std::string& message() const { return message_; }

    bool isOnCloseButton(Vec2 point) const { return closeButton_->contains(point); }

private:
    std::string photoName_;
    PicturePtr girl_;
    Sprite* closeButton_ = nullptr;
    std::string message_;
    Node* messageLabel_ = nullptr;
};

} // namespace velvetine
