#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A call of a static method of one of the host's classes.
struct HostRequest {
    enum class Returns { Nothing, Instance };

    std::string_view hostClass; ///< Without its package, which is the host's business.
    std::string_view method;
    std::optional<std::string> argument = std::nullopt;
    /// Whether the method gives an instance of its class.
    Returns returns = Returns::Nothing;
    /// If not empty, a method without argument or result to call on that instance.
    std::string_view thenCall = {};
};

/// The one way from the game to the app that hosts it. It is used on the frame loop's thread.
class HostPort {
public:
    virtual ~HostPort() = default;

    /// Returns false if the host has no such class or method.
    virtual bool call(const HostRequest& request) = 0;

    /// Shows a system alert without waiting for it.
    virtual void showAlert(const std::string& title, const std::string& message) = 0;
};

} // namespace engine
