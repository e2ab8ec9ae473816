/*
 * Runs the photo screen, where the player changes the background, drags the girl about and takes
 * pictures. The menu buttons all report to camera_button_action(), which sorts them by tag, while
 * the home button and the girl are hit-tested in touchBegan(). The tag of the girl's layer carries
 * the drag: touching her body arms it, touchMoved() moves her only while it is armed, and
 * endDrag() releases it and brings the buttons back. An open popup takes new touches and the back
 * key, and blocks the menu buttons.
 */
#include "photo/Camera_fnal_main.h"

#include "app/SharedState.h"
#include "toolkit/Factories.h"

#include <algorithm>
#include <array>

namespace velvetine {
namespace {

constexpr int kBackgroundCount = 3;
constexpr int kMenuZ = 100;
constexpr Vec2 kButtonScale = layout(1, 0.85f);

constexpr int kDragArmed = 0;
constexpr int kDragReleased = 10;

constexpr std::array kBackgroundPraise{"Good One.mp3", "GREAT PICTURE .mp3", "Perfect.mp3",
                                       "Superb.mp3", "Nice One.mp3"};
constexpr std::array kSnapshotPraise{"Good Photo.mp3", "WONDERFUL .mp3", "BEAUTIFUL .mp3",
                                     "AMAZING .mp3"};

std::string backgroundPicture(int number) {
    return formatted("Background_%d.png", number);
}

/// Where a finger at that point puts the girl's layer. Pulled too far to a side, she steps back.
Vec2 draggedPlace(Vec2 finger) {
    constexpr Vec2 kGrip{400, 400};
    // A finger at (650, 300) counts as (550, 370) and gives (150, -30). One at x 590 gives 190, so
    // she steps back once the finger passes 600.
    const float x = finger.x > 600 ? 550 : finger.x < 190 ? 200 : finger.x;
    return Vec2{x, std::clamp(finger.y, 370.0f, 480.0f)} - kGrip;
}

} // namespace

Camera_fnal_main::Camera_fnal_main() : Activity("Velvetine_CameraView") {
    after(1.5f, &Camera_fnal_main::startKeyBack);
    after(1.0f, &Camera_fnal_main::start_Vocal);
    // Touches stay off for three seconds, so the two timers above fire first.
    pauseInput(3.0f);
    moreappHide();

    background = createSprite(this, backgroundPicture(WhichBackground), kWindowCentre);
    photoMenu = add(Menu::create(), kMenuZ);
    backgroundButton =
        addPhotoButton(kBackgroundTag, "photo_view_bg_button.png", layout(703, 280) + Vec2{0, 60});
    snapshotButton =
        addPhotoButton(kSnapshotTag, "photo_view_camrea.png", layout(703, 180) + Vec2{0, 50});
    hostCameraButton =
        addPhotoButton(kHostCameraTag, "photo_view_button_camera.png", layout(703, 120));
    girlLayer = add(DressedGirl::create());
    Menu_NExtbtn();

    // The squeeze undoes the stretch of a tall screen; the background must still fill it.
    setScaleY(0.8f);
    // The screen's 0.8 and this 1.3 multiply to 1.04, just over full height.
    background->setScaleY(1.3f);
}

MenuItem* Camera_fnal_main::addPhotoButton(ButtonTag tag, std::string_view picture, Vec2 place) {
    MenuItem* button = photoMenu->add(
        MenuItem::create(picture, [this](MenuItem& sender) { camera_button_action(sender); }));
    button->setTag(tag);
    button->setPosition(place);
    button->setScale(IsAsus ? layout(1, 1) : kButtonScale);
    return button;
}

void Camera_fnal_main::Menu_NExtbtn() {
    homeButton = createSprite(this, "Setting_2_11.png", layout(60, 1060));
    homeButton->setScale(layout(IsAsus ? 1.0f : 1.2f, 1.1f));
}

void Camera_fnal_main::pauseInput(float seconds) {
    Touch_Disable();
    after(seconds, &Camera_fnal_main::TouchEnable);
}

void Camera_fnal_main::start_Vocal() {
    introVoiceId = audio().playEffect("IT'S TIME TO CLICK SOME WONDERFUL PHOTOS .mp3");
}

void Camera_fnal_main::Appreciation() {
    // A request made while the wait below is still running is dropped, not queued, and leaves the
    // opening line alone.
    if (isBusy()) {
        return;
    }
    audio().stopEffect(introVoiceId);
    run(wait(2.0f)); // Keeps the screen busy, so that one line does not talk over another.
    const auto lines =
        bgChanged ? std::span<const char* const>(kBackgroundPraise) : kSnapshotPraise;
    audio().playEffect(lines[randomSource().next() % lines.size()]);
}

void Camera_fnal_main::camera_button_action(MenuItem& sender) {
    // A button still in its 0.4 second press ignores a second tap; the host camera button is
    // exempt, so its tap goes through even then.
    if (isPopupOpen() || (sender.isBusy() && sender.tag() != kHostCameraTag)) {
        return;
    }
    sender.run(sequence(scaleTo(0.2f, 0.9f * POSAVG), scaleTo(0.2f, kButtonScale)));
    switch (sender.tag()) {
    case kBackgroundTag: nextBackground(); break;
    case kSnapshotTag: takeSnapshot(); break;
    case kHostCameraTag: HostCameraRoundTrip(); break;
    }
}

void Camera_fnal_main::nextBackground() {
    audio().playEffect("Tap Button.mp3");
    // Numbers run from 1 to 3: 1 gives 2, and 3 gives 3 % 3 + 1 = 1.
    backgroundIndex = backgroundIndex % kBackgroundCount + 1;
    // Set before Appreciation(), which reads it to choose the list of lines.
    bgChanged = true;
    Appreciation();
    background->setPicture(backgroundPicture(backgroundIndex));
}

void Camera_fnal_main::setPhotoButtonsEnabled(bool enabled) {
    for (MenuItem* button : {backgroundButton, snapshotButton, hostCameraButton}) {
        button->setEnabled(enabled);
    }
}

std::vector<Node*> Camera_fnal_main::allButtons() const {
    return {homeButton, backgroundButton, snapshotButton, hostCameraButton};
}

InteractiveNode::Claim Camera_fnal_main::touchBegan(const Touch& touch) {
    touchPoint = pointOf(touch);
    if (isPopupOpen()) {
        closePopupByTap(touch);
        return Claim::Shared;
    }
    if (homeButton->contains(touchPoint) && !homeButton->isBusy()) {
        goHome();
    }
    // Her body is placed in the layer's space, and the layer moves and flips, so the touch has to
    // be converted through it.
    if (girlLayer->bodySprite->contains(girlLayer->toLocal(touch.location))) {
        audio().playEffect("Tap Button.mp3");
        // Each touch on her body mirrors her, a plain tap as well as the start of a drag.
        girlLayer->setScaleX(-girlLayer->scale().x);
        girlLayer->setTag(kDragArmed);
    }
    return Claim::Shared;
}

void Camera_fnal_main::touchMoved(const Touch& touch) {
    touchPoint = pointOf(touch);
    logTouchPoint(touchPoint);
    if (girlLayer->tag() == kDragArmed) {
        girlLayer->setPosition(draggedPlace(touchPoint));
        for (Node* button : allButtons()) {
            button->setVisible(false);
        }
    }
}

void Camera_fnal_main::touchEnded(const Touch& touch) {
    touchPoint = pointOf(touch);
    logDebug(formatted("Vec2(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y));
    endDrag();
}

void Camera_fnal_main::endDrag() {
    // Done even when no drag was armed, since showing a visible button again changes nothing.
    for (Node* button : allButtons()) {
        button->setVisible(true);
    }
    if (girlLayer->tag() == kDragArmed) {
        girlLayer->setTag(kDragReleased);
    }
}

void Camera_fnal_main::backKeyReleased() {
    if (isPopupOpen()) {
        closePopupByBackKey();
    } else {
        Activity::backKeyReleased();
    }
}

void Camera_fnal_main::goHome() {
    audio().stopEffect(introVoiceId);
    // Pending timers are cancelled before leaving, so that they do not fire while the screen is on
    // its way out.
    cancel<Activity>(&Camera_fnal_main::moreappHide);
    cancel(PhotoPoll);
    audio().playEffect("Tap Button.mp3");
    homeButton->run(sequence(scaleTo(0.2f, layout(0.9f, 0.75f)), scaleTo(0.2f, layout(1, 0.8f))));
    // With touches off, a second tap cannot start another departure.
    Touch_Disable();
    leave(route::kPhotoShootHome);
}

} // namespace velvetine
