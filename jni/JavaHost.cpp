/*
 * Turns the game's requests into static calls on the host's Java classes. Each operation opens its
 * own Scope, so it works from any thread and drops its references at the end. A request's class
 * gets its package from a table and is found through Java; the method's signature is built from
 * the request, and a second method may then be called on the instance that came back. Alerts and
 * log lines go to static methods of the one class held by a global reference.
 */
#include "jni/JavaHost.h"

#include "app/HostContract.h"
#include "jni/Java.h"

#include <algorithm>

namespace velvetine {
namespace {

using engine::HostRequest;

constexpr std::pair<std::string_view, std::string_view> kPackages[] = {
    {host_class::kActivity, VELVETINE_ACTIVITY_PACKAGE},
    {host_class::kBaseActivity, VELVETINE_BASE_ACTIVITY_PACKAGE},
    {host_class::kBridge, VELVETINE_BRIDGE_PACKAGE},
    {host_class::kAnalytics, VELVETINE_ANALYTICS_PACKAGE},
};

// A class that is not in the table keeps its name as it is, so a full name may be given too.
std::string fullNameOf(std::string_view hostClass) {
    for (const auto& [name, package] : kPackages) {
        if (name == hostClass) {
            return std::string(package) + '.' + std::string(name);
        }
    }
    return std::string(hostClass);
}

// A request with an argument and no result gives "(Ljava/lang/String;)V". One without an argument
// that returns an instance of a.b.C gives "()La/b/C;", as the instance is expected to be of the
// request's own class.
std::string signatureOf(const HostRequest& request) {
    std::string signature = request.argument ? "(Ljava/lang/String;)" : "()";
    if (request.returns == HostRequest::Returns::Nothing) {
        return signature + 'V';
    }
    signature += 'L' + fullNameOf(request.hostClass) + ';';
    // Signatures want slashes, while the class lookup takes the name with its dots.
    std::ranges::replace(signature, '.', '/');
    return signature;
}

/// Clears and logs the exception that the host's method has thrown, and says whether there was one.
bool reportThrow(JNIEnv& env, std::string_view method) {
    // The throwable has to be fetched before the clear, and the clear has to come before the
    // lookups below, which may not run with an exception pending.
    jthrowable thrown = env.ExceptionOccurred();
    if (!java::clearException(env)) {
        return false;
    }
    jmethodID toString =
        env.GetMethodID(env.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    auto* text = static_cast<jstring>(env.CallObjectMethod(thrown, toString));
    // The host's toString may throw as well. That exception is cleared too, and the log line ends
    // without a text.
    const std::string what = java::clearException(env) ? "" : java::fromJava(env, text);
    engine::logWarning("the host's " + std::string(method) + " threw " + what);
    return true;
}

/// Returns false if the class has no such method. Without an instance nothing is called.
bool callOnInstance(JNIEnv& env, jclass hostClass, jobject instance, const std::string& name) {
    // The lookup comes before the null check, so a missing method is reported even when there is
    // no instance.
    jmethodID method = env.GetMethodID(hostClass, name.c_str(), "()V");
    if (java::clearException(env)) {
        return false;
    }
    if (instance != nullptr) {
        env.CallVoidMethod(instance, method);
        reportThrow(env, name);
    }
    return true;
}

} // namespace

// The local reference ends with the native call that passed it in, so a global one is kept. It
// also keeps the class loaded, which the method ids depend on.
JavaHost::JavaHost(JNIEnv& env, jclass nativeGame)
    : nativeGame_(static_cast<jclass>(env.NewGlobalRef(nativeGame))) {
    env.GetJavaVM(&machine_);
    const auto method = [&](const char* name, const char* signature) {
        // After the first failed lookup the others are skipped and its exception is left pending,
        // for the code that constructs the host to check.
        return env.ExceptionCheck() ? nullptr : env.GetStaticMethodID(nativeGame, name, signature);
    };
    findClass_ = method("findClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    alert_ = method("alert", "(Ljava/lang/String;Ljava/lang/String;)V");
    log_ = method("log", "(ILjava/lang/String;Ljava/lang/String;)V");
}

JavaHost::~JavaHost() {
    if (const java::Scope scope(*machine_); scope.env() != nullptr) {
        scope.env()->DeleteGlobalRef(nativeGame_);
    }
}

// False means that the class or a method is missing, or that the argument could not be made. A
// method that was found and threw still counts as called.
bool JavaHost::call(const HostRequest& request) {
    const java::Scope scope(*machine_);
    if (scope.env() == nullptr) {
        return false;
    }
    JNIEnv& env = *scope.env();
    jclass hostClass = findClass(env, fullNameOf(request.hostClass));
    if (hostClass == nullptr) {
        return false;
    }
    jmethodID method = env.GetStaticMethodID(hostClass, std::string(request.method).c_str(),
                                             signatureOf(request).c_str());
    // If the method was not found, toJava sees the exception and returns null, so the check below
    // serves for both steps.
    const jvalue argument{.l = request.argument ? java::toJava(env, *request.argument) : nullptr};
    if (java::clearException(env)) {
        return false;
    }

    jobject instance = nullptr;
    if (request.returns == HostRequest::Returns::Instance) {
        instance = env.CallStaticObjectMethodA(hostClass, method, &argument);
    } else {
        env.CallStaticVoidMethodA(hostClass, method, &argument);
    }
    // The order matters: a throw is cleared first and ends the request, and only then may the
    // second method be looked up.
    return reportThrow(env, request.method) || request.thenCall.empty() ||
           callOnInstance(env, hostClass, instance, std::string(request.thenCall));
}

void JavaHost::showAlert(const std::string& title, const std::string& message) {
    const java::Scope scope(*machine_);
    if (JNIEnv* env = scope.env()) {
        jstring javaTitle = java::toJava(*env, title);
        // A title that failed leaves its exception pending, which makes the message null as well.
        if (jstring javaMessage = java::toJava(*env, message)) {
            env->CallStaticVoidMethod(nativeGame_, alert_, javaTitle, javaMessage);
        }
        reportThrow(*env, "alert handler");
    }
}

// Exceptions are dropped here and not given to reportThrow, which would log again and could come
// straight back.
void JavaHost::log(const engine::LogLine& line) const {
    const java::Scope scope(*machine_);
    if (JNIEnv* env = scope.env()) {
        jstring tag = java::toJava(*env, line.tag);
        if (jstring text = java::toJava(*env, line.text)) {
            env->CallStaticVoidMethod(nativeGame_, log_, static_cast<jint>(line.level), tag, text);
        }
        java::clearException(*env); // A log that fails has nowhere to say so.
    }
}

jclass JavaHost::findClass(JNIEnv& env, const std::string& fullName) const {
    jobject found = nullptr;
    if (jstring name = java::toJava(env, fullName)) {
        found = env.CallStaticObjectMethod(nativeGame_, findClass_, name);
    }
    return java::clearException(env) ? nullptr : static_cast<jclass>(found);
}

} // namespace velvetine
