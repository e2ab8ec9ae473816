/*
 * Turns the game's wishes into calls on the host, each naming a host class and a method. Requests
 * to the activity without an argument go through one helper, while those with a text argument go
 * straight to the host port. The results are dropped, so a caller cannot tell whether the host
 * answered.
 */
#include "app/demoClass.h"

#include "app/GameApp.h"
#include "app/HostContract.h"
#include "app/Prelude.h"
#include "engine/host/HostPort.h"

namespace velvetine {
namespace {

/// The activity's static methods without an argument all give the activity.
void askActivity(std::string_view method, std::string_view thenCall = {}) {
    // The banner's requests name a second method, as in "getAd" with "adshow"; the others leave
    // `thenCall` empty.
    host().call({.hostClass = host_class::kActivity,
                 .method = method,
                 .returns = HostRequest::Returns::Instance,
                 .thenCall = thenCall});
}

} // namespace

void demoClass::getInstance() {
    askActivity("getInstance");
}

void demoClass::ZORVPromotion_ShowMoreButton() {
    askActivity("showMore");
}

void demoClass::ZORVPromotion_HideMoreButton() {
    askActivity("hideMore");
}

void demoClass::ZORVPromotion_ShowHomeScreenPopup(bool on) {
    askActivity(on ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::Show_Banner() {
    askActivity("getAd", "adshow");
}

void demoClass::Hide_Banner() {
    askActivity("getAd", "adhide");
}

void demoClass::ShowFullScreenAd() {
    GameApp::instance().ShowFullScreenAd();
}

void demoClass::My_LanguageCodeIs(int number) {
    // The number travels as text: the launch's 13 arrives as "13".
    host().call({host_class::kActivity, "call_multilang", std::to_string(number)});
}

void demoClass::OpenGallerySingle(const char* name) {
    logDebug("Methiod Colllll");
    host().call({host_class::kActivity, host_method::kOpenCamera, name});
}

void demoClass::saveToGallry(std::string name) {
    host().call({host_class::kBridge, host_method::kSaveToGallery, std::move(name)});
}

void demoClass::Open_Share_Sheet() {
    host().call({host_class::kBridge, host_method::kShare, picture_file::kShared});
}

} // namespace velvetine
