#include "app/AndroidJNI.h"

#include "app/BannerText.h"
#include "app/HostContract.h"
#include "app/Prelude.h"
#include "app/SharedState.h"
#include "engine/files/Settings.h"
#include "engine/host/Application.h"
#include "engine/host/HostPort.h"
#include "engine/scene/Director.h"

namespace velvetine {
namespace {

void onFrameLoop(std::function<void()> task) {
    Application::current().post(std::move(task));
}

/// The host may write the same key itself straight after calling back, so a callback's own writes
/// cannot wait for the frame loop.
void storeAtOnce(const std::function<void(Settings&)>& change) {
    Application::current().changeSettings(change);
}

/// Squeezes the running scene away from the banner. The next scene starts at full height again.
/// With `storeRatio` it also stores the scale it squeezes to.
void BannerSpaceScale(bool storeRatio) {
    Scene& scene = *director().runningScene();
    const float scale = ScalePixels / 100;
    scene.setAnchor({0.5f, settings().getBool(setting::kBannerAtBottom) ? 1.0f : 0.0f});
    logDebug(formatted("Scale : %f", scale));

    scene.stopAllActions(); // An earlier squeeze must not have the last word.
    if (scene.scale().y != scale) {
        scene.setScaleY(1);
        scene.run(scaleTo(0.5f, Vec2{1, scale}));
        if (storeRatio) {
            settings().setFloat(setting::kScaleRatio, scale);
        }
    }
}

void reportVideoAd(const char* message, bool available) {
    onFrameLoop([=] { host().showAlert(message, message); });
    storeAtOnce([=](Settings& store) { store.setBool(setting::kVideoAdAvailable, available); });
}

} // namespace

void AndroidJNI::ScaleMyView(std::string percent) {
    const auto value = bannerPercentOf(percent);
    // Before the launch has stored its own scale, the squeeze stores the banner's after it.
    const bool storedAtOnce = value && launchedKeys;
    if (storedAtOnce) {
        const float scale = static_cast<float>(*value + 1) / 100;
        storeAtOnce([=](Settings& store) { store.setFloat(setting::kScaleRatio, scale); });
    }
    onFrameLoop([text = std::move(percent), value, storedAtOnce] {
        if (!value) {
            logWarning(formatted("ScaleMyView ignores \"%s\", which is not a number from %d to 100",
                                 text.c_str(), kFewestBannerPercent));
            return;
        }
        ScalePixels = static_cast<float>(*value + 1);
        BannerSpaceScale(!storedAtOnce);
        logDebug(formatted("%d View Scale", *value));
    });
}

void AndroidJNI::CamaraCallback() {
    storeAtOnce(
        [](Settings& store) { store.setInteger(setting::kPhotoTake, setting::kSignalled); });
    onFrameLoop([] {
        logDebug("camara final redirect");
        logDebug("IMAGE CAPTURED");
    });
}

void AndroidJNI::isAdColonyAdAvailable() {
    reportVideoAd("AdColony ad Available", true);
}

void AndroidJNI::AdColonyVideoShown() {
    reportVideoAd("AdColony Video Compelte", false);
}

void AndroidJNI::saveShareCallback() {
    onFrameLoop([] { logDebug("Sharing Done"); });
}

} // namespace velvetine
