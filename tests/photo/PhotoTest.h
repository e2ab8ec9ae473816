/*
 * Puts a test of the photo shoot at a fixed start, with the screen open and the event list empty,
 * and names the pictures that such a test presses or looks for.
 */
#pragma once

#include "app/HostContract.h"
#include "engine/input/Input.h"
#include "tests/support/GameTest.h"

namespace velvetine {

/// Starts in the photo shoot, once its opening is over.
class PhotoTest : public GameTest {
protected:
    static constexpr const char* kHome = "Setting_2_11.png";
    static constexpr const char* kBackgroundButton = "photo_view_bg_button.png";
    static constexpr const char* kSnapshotButton = "photo_view_camrea.png";
    static constexpr const char* kCameraButton = "photo_view_button_camera.png";
    static constexpr const char* kBody = "Character_Body.png";
    static constexpr const char* kFrame = "PSV_Frame_1.png";
    static constexpr const char* kClose = "Shop_Close.png";

    PhotoTest() {
        game->open(ScreenId::PhotoShoot);
        game->wait(3);
        // Whatever the opening sent would otherwise be counted by a test's first look at the
        // events.
        game->events().clear();
    }

    void press(std::string_view picture, double thenWait = 0) {
        tapOn(*game, picture);
        game->wait(thenWait);
    }

    /// Whether a press of the background button changes the set.
    bool buttonsWork() {
        // The first sprite in the list stands for the set. If it has the same picture after the
        // press, the button did nothing.
        const std::string before = game->sprites().front().picture;
        press(kBackgroundButton);
        return game->sprites().front().picture != before;
    }
};

} // namespace velvetine
