/*
 * Passes a tracker id or a screen name to the host's analytics class, through one helper that
 * takes the method's name.
 */
#include "app/GoogleAnalytics.h"

#include "app/HostContract.h"
#include "app/Prelude.h"
#include "engine/host/HostPort.h"

namespace velvetine {
namespace {

constexpr std::string_view kLogTag = "GoogleAnalyticsJni";

void forward(const std::string& method, const std::string& text) {
    // The callers get no result, so a call that fails shows only in the log.
    if (!host().call({host_class::kAnalytics, method, text})) {
        logDebug("Failed to find static method of " + method, kLogTag);
    }
}

} // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    forward("setTrackerWithTrackingId", id);
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    logDebug("called", kLogTag);
    forward("sendScreen", name);
}

} // namespace velvetine
