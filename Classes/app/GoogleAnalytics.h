#pragma once

#include <string>

namespace velvetine {

/// Forwards to the host's analytics class. The game itself sends nothing anywhere.
class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
};

} // namespace velvetine
