#pragma once

#include "engine/controls/Menu.h"
#include "photo/PhotoPopup.h"
#include "toolkit/DressedGirl.h"
#include "toolkit/Screen.h"

namespace velvetine {

/// The set on which every visit begins.
inline constexpr int WhichBackground = 1;

/// The photo shoot: the girl poses on one of three sets, for a snapshot that goes to the gallery or
/// for a photo through the host's camera view.
class Camera_fnal_main final : public Activity {
public:
    static std::shared_ptr<Camera_fnal_main> create() {
        return std::make_shared<Camera_fnal_main>();
    }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    Camera_fnal_main();

private:
    enum ButtonTag { kBackgroundTag = 101, kSnapshotTag, kHostCameraTag };

    // The set and its controls, in Camera_fnal_main.cpp.

    MenuItem* addPhotoButton(ButtonTag tag, std::string_view picture, Vec2 place);
    void Menu_NExtbtn();
    void start_Vocal();
    void Appreciation();
    void startKeyBack() { listenToBackKey(); }
    void TouchEnable() { Touch_Enable(); }
    /// Switches input off, and on again after `seconds` or when an earlier pause ends.
    void pauseInput(float seconds);

    void camera_button_action(MenuItem& sender);
    void nextBackground();
    void enable_buttons() { setPhotoButtonsEnabled(true); }
    void disbale_buttons() { setPhotoButtonsEnabled(false); }
    void setPhotoButtonsEnabled(bool enabled);
    /// The home button and the photo buttons, which are in no picture and make way for a drag.
    std::vector<Node*> allButtons() const;

    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& /*touch*/) override { endDrag(); }
    void touchLost(const Touch& /*touch*/) override { endDrag(); }
    void backKeyReleased() override;
    void endDrag();
    void goHome();

    // The photos and their popups, in PhotoCapture.cpp.

    void takeSnapshot();
    void take_Photo();
    void show_Photo();

    void HostCameraRoundTrip();
    /// Polls the settings store for the answer of the host's camera view.
    void Check();
    static constexpr auto PhotoPoll = &Camera_fnal_main::Check;
    void showCameraPhoto();

    bool isPopupOpen() const { return snapshotOpen || cameraPhotoOpen; }
    void closePopupByTap(const Touch& touch);
    void closePopupByBackKey();
    /// Clears the flag of a popup that has been dismissed.
    void resetFalg();

    /// The praise is for a new set, and not for a snapshot.
    bool bgChanged = false;
    // A flag is set before its popup appears, and outlasts one that the back key has closed.
    bool snapshotOpen = false;
    bool cameraPhotoOpen = false;
    EffectId introVoiceId = 0;
    int backgroundIndex = WhichBackground;
    Vec2 touchPoint;

    Sprite* background = nullptr;
    /// Its tag is the state of the drag.
    DressedGirl* girlLayer = nullptr;
    Sprite* homeButton = nullptr;
    Menu* photoMenu = nullptr;
    MenuItem* backgroundButton = nullptr;
    MenuItem* snapshotButton = nullptr;
    MenuItem* hostCameraButton = nullptr;

    /// Null from the moment of a snapshot until its popup is built.
    SnapshotPopup* snapshotPopup_ = nullptr;
    std::weak_ptr<CameraPhotoPopup> cameraPopup_;
};

} // namespace velvetine
