/*
 * Shows the page that stands in for a camera and composes the finished picture. The constructor
 * lays out the page, with the girl in the viewfinder if her picture could be loaded. takePhoto()
 * builds the result in a separate node, so that nothing of the page gets into it, and saves that
 * node under the name given at construction. Failures to load or to save end in say().
 */
#include "desktop/CameraView.h"

#include "app/HostContract.h"
#include "desktop/PhotoFile.h"
#include "desktop/Widgets.h"
#include "engine/render/TextureCache.h"
#include "toolkit/Capture.h"

#include <algorithm>

namespace velvetine {
namespace {

constexpr Vec2 kViewfinderCentre{384, 560};
constexpr float kViewfinderScale = 0.66f;
constexpr Color kViewfinderColor{232, 214, 246};

template <class T> T* addAt(Node& page, std::shared_ptr<T> node, Vec2 place, float scale = 1) {
    node->setPosition(place);
    node->setScale(kTrueShape * scale);
    return page.add(std::move(node));
}

} // namespace

CameraView::CameraView(std::string photoName)
    : photoName_(std::move(photoName)),
      girl_(TextureCache::loadFile(writablePath(picture_file::kGirl))) {
    // The card measures one unit each way, so this second scale, which replaces the one from
    // addAt(), is also its final size.
    addAt(*this, createCard({1, 1}, 0, kVelvet), kWindowCentre)->setScale(kWindowSize);
    addAt(*this, createParagraph("Put her in your photo!", 46), {414, 950});
    addAt(*this, createCard(kWindowSize * kViewfinderScale, 28, kViewfinderColor),
          kViewfinderCentre);
    if (girl_) {
        addAt(*this, Sprite::create(girl_), kViewfinderCentre, kViewfinderScale);
    }
    addAt(*this,
          createParagraph(
              "There is no camera here, so drop a picture file (PNG or JPEG) on this window.", 32),
          {384, 225});
    closeButton_ = addAt(*this, Sprite::create("Shop_Close.png"), {70, 950});
}

bool CameraView::takePhoto(const std::filesystem::path& file) {
    std::string complaint;
    const auto photo = loadPhoto(file, complaint);
    if (!photo) {
        say(complaint);
        return false;
    }

    // The photo fills the picture without being stretched; what sticks out is cut off.
    const auto picture = std::make_shared<Node>();
    picture->setPosition(kWindowCentre);
    Sprite* backdrop = picture->add(
        Sprite::create(std::make_shared<Picture>(Picture::fromImage("photo", *photo))));
    const Vec2 fit = kWindowSize / backdrop->size();
    // The larger ratio covers both sides. Ratios of 2 across and 4 up give a scale of 4: the
    // height fits exactly and the width is twice what is needed.
    backdrop->setScale(std::max(fit.x, fit.y));
    if (girl_) {
        picture->add(Sprite::create(girl_));
    }
    if (!saveCapture(*picture, photoName_, Alpha::Drop)) {
        say("The photo could not be saved. Is the disk full?");
        return false;
    }
    return true;
}

void CameraView::say(const std::string& message) {
    if (messageLabel_ != nullptr) {
        // The page holds one message at a time; the new label would otherwise lie over the old
        // one.
        messageLabel_->removeFromParent();
    }
    message_ = message;
    messageLabel_ = addAt(*this, createParagraph(message, 28), {384, 110});
    messageLabel_->setTint({255, 226, 120});
}

} // namespace velvetine
