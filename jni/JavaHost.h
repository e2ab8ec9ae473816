#pragma once

#include "engine/base/Log.h"
#include "engine/host/HostPort.h"

#include <jni.h>

namespace velvetine {

/// Carries the game's requests to the host's Java classes, looking each one up by name. Any thread
/// may use it. No call leaves an exception pending or a reference behind; what a host's method
/// throws is logged.
class JavaHost final : public engine::HostPort {
public:
    /// `nativeGame` is the class velvetine.NativeGame, which takes alerts and log lines. The host's
    /// classes are looked for through its class loader, since a thread that did not come from the
    /// host's Java code would otherwise find only the system's classes.
    JavaHost(JNIEnv& env, jclass nativeGame);
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;
    ~JavaHost() override;

    bool call(const engine::HostRequest& request) override;
    void showAlert(const std::string& title, const std::string& message) override;

    void log(const engine::LogLine& line) const;

private:
    /// Null if there is none.
    jclass findClass(JNIEnv& env, const std::string& fullName) const;

    JavaVM* machine_ = nullptr;
    jclass nativeGame_;
    jmethodID findClass_;
    jmethodID alert_;
    jmethodID log_;
};

} // namespace velvetine
