/*
 * Stacks a popup's picture around the frame: the backing and the mounted photo behind it, the
 * close button in front. Backing and photo share z -1, so the photo relies on the backing having
 * been added first.
 */
#include "photo/PhotoFrame.h"

#include "engine/render/TextureCache.h"
#include "toolkit/Factories.h"

namespace velvetine {
namespace {

constexpr int kBehindFrame = -1;
constexpr int kOverFrame = 2;

} // namespace

PhotoFrame::PhotoFrame()
    : Sprite(textures().load("PSV_Frame_1.png")),
      closeButton_(createSprite(this, "Shop_Close.png", {50, 992}, kOverFrame)),
      backing_(createSprite(this, "Complete_PopupBg.png", size() / 2, kBehindFrame)) {
    setPosition(layout(384, 512));
    backing_->setScale({3, 5});
}

Sprite* PhotoFrame::mount(PicturePtr photo) {
    Sprite* sprite = add(Sprite::create(std::move(photo)), kBehindFrame);
    sprite->setPosition(size() / 2);
    return sprite;
}

bool PhotoFrame::isOnCloseButton(const Touch& touch) const {
    return closeButton_->contains(toLocal(touch.location));
}

void spinIn(Node& node, Vec2 scale) {
    constexpr float kSeconds = 0.5f;
    // Both actions last 0.5 seconds, so the turn ends upright just as full size is reached.
    node.setScale(0);
    node.run(spawn(scaleTo(kSeconds, scale), rotateBy(kSeconds, 360)));
}

} // namespace velvetine
