#include "app/AndroidJNI.h"

#include "app/HostContract.h"
#include "app/Prelude.h"
#include "app/SharedState.h"
#include "engine/files/Settings.h"
#include "engine/host/Application.h"
#include "engine/host/HostPort.h"
#include "engine/scene/Director.h"

#include <cstdlib>

namespace velvetine {
namespace {

void onFrameLoop(std::function<void()> task) {
    Application::current().post(std::move(task));
}

std::optional<int> parsePercent(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || value < 0 || value > 100) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

/// Squeezes the running scene away from the banner. The next scene starts at full height again.
void BannerSpaceScale() {
    Scene& scene = *director().runningScene();
    const float scale = ScalePixels / 100;
    scene.setAnchor({0.5f, settings().getBool(setting::kBannerAtBottom) ? 1.0f : 0.0f});
    logDebug(formatted("Scale : %f", scale));

    scene.stopAllActions(); // An earlier squeeze must not have the last word.
    if (scene.scale().y != scale) {
        scene.setScaleY(1);
        scene.run(scaleTo(0.5f, Vec2{1, scale}));
        settings().setFloat(setting::kScaleRatio, scale);
    }
}

void reportVideoAd(const char* message, bool available) {
    onFrameLoop([=] {
        host().showAlert(message, message);
        settings().setBool(setting::kVideoAdAvailable, available);
    });
}

} // namespace

void AndroidJNI::ScaleMyView(std::string percent) {
    onFrameLoop([text = std::move(percent)] {
        const auto value = parsePercent(text);
        if (!value) {
            logWarning("ScaleMyView ignores \"" + text + "\", which is not a number from 0 to 100");
            return;
        }
        ScalePixels = static_cast<float>(*value + 1);
        BannerSpaceScale();
        logDebug(formatted("%d View Scale", *value));
    });
}

void AndroidJNI::CamaraCallback() {
    onFrameLoop([] {
        settings().setInteger(setting::kPhotoTake, setting::kSignalled);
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
