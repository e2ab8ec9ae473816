/*
 * Starts the game and carries it through the background and back. The start hook makes the
 * application object, whose constructor resets the shared state; the launch then writes the
 * starting settings, sets up the view configuration and shows the splash. Going to the background
 * silences both volumes, and coming back raises only those whose toggle in the shared state is 1.
 */
#include "app/GameApp.h"

#include "app/GoogleAnalytics.h"
#include "app/HostContract.h"
#include "app/Navigation.h"
#include "app/SharedState.h"
#include "app/demoClass.h"
#include "engine/files/Settings.h"
#include "engine/host/HostPort.h"
#include "engine/scene/Director.h"
#include "hair_salon/HairSalonViewConfig.h"

#include <algorithm>

namespace velvetine {
namespace {

constexpr int kLanguageNumber = 13;
constexpr PixelSize kAsusFrame{800, 1216};

/// Clears the flags of the names that the host may keep under the keys "1000", "1001" and so on.
void SpineFlagReset() {
    constexpr int kFirstKey = 1000;
    constexpr const char* kLastKeySetting = "SpineResetData";
    constexpr int kHighestKey = 100000; // A mangled store must not hang the launch.
    const int lastKey = std::min(settings().getInteger(kLastKeySetting), kHighestKey);
    // A last key of 1002 clears the flags of three names, those under 1000, 1001 and 1002. One
    // below 1000 skips the loop.
    for (int key = kFirstKey; key <= lastKey; ++key) {
        settings().setBool("SpineDataFlag_" + settings().getString(std::to_string(key)), false);
    }
    settings().setInteger("SpineIndex", 1);
    settings().setBool("IsAppOpenFirsTime_Spine", false);
    settings().setInteger(kLastKeySetting, kFirstKey);
}

} // namespace

GameApp::GameApp() {
    resetSharedState();
}

void GameApp::ShowFullScreenAd() {
    host().call({host_class::kBaseActivity, "showInterstitialAd"});
}

bool GameApp::launch() {
    demoClass::My_LanguageCodeIs(kLanguageNumber);
    // Twice: on a first launch only the second run reaches the key "1000".
    SpineFlagReset();
    SpineFlagReset();
    settings().setFloat(setting::kAdScaleRatio, 1);
    settings().setFloat(setting::kScaleRatio, 1);
    settings().setBool(setting::kBannerAtBottom, true);
    // Comes after the writes of the scales: from here on a host's callback may store its own scale
    // at once, and a later write of 1 would undo it.
    launchedKeys = true;
    isIphone5 = true;
    GoogleAnalytics::setTrackerWithTrackingId(VELVETINE_TRACKER_ID);
    HairSalonViewConfig::Initialize();

    director().setDesignResolution(kWindowSize);
    // Settled before the first scene is built, since a screen may choose its scales while it is
    // constructed, as the dress-up does for its share button.
    if (frameSize() == kAsusFrame) {
        IsAsus = true;
        logDebug("asussssssss");
    }
    director().replaceScene(createScene(ScreenId::Splash));
    return true;
}

void GameApp::enterBackground() {
    director().pause();
    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void GameApp::enterForeground() {
    director().resume();
    audio().resumeAllEffects();
    if (music == 1) {
        audio().setMusicVolume(1);
    }
    if (effects == 1) {
        audio().setEffectsVolume(1);
    }
}

SurfaceFormat GameApp::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

std::unique_ptr<GameApp> startGame() {
    logDebug("Velvetine is starting", "main");
    return std::make_unique<GameApp>();
}

} // namespace velvetine
