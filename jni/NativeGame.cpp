// The library's start hook, and the native methods of velvetine.NativeGame.

#include "app/GameApp.h"
#include "jni/EmbeddedGame.h"
#include "jni/Java.h"
#include "jni/JavaHost.h"

#include <array>

// Java finds these functions by name alone: NATIVE_GAME(void, frame) defines
// Java_velvetine_NativeGame_frame. Renaming a method or moving its Java class breaks the link at
// run time, not at build time.
#define NATIVE_GAME(Result, method)                                                                \
    extern "C" JNIEXPORT Result JNICALL Java_velvetine_NativeGame_##method

using namespace velvetine;
using engine::Settings;
using engine::TouchPhase;

namespace {

/// Never destroyed: when the process exits, the host's threads may still be calling in, and the GL
/// context may be gone.
EmbeddedGame* game = nullptr;

/// Runs `body`. What it throws goes on as a Java exception.
template <class Body> auto guarded(JNIEnv* env, Body body) -> decltype(body()) {
    // A C++ exception must not unwind through Java's frames, so it stops here.
    try {
        return body();
    } catch (const std::exception& error) {
        jclass type = env->FindClass("java/lang/IllegalStateException");
        jmethodID constructor = env->GetMethodID(type, "<init>", "(Ljava/lang/String;)V");
        jstring message = java::toJava(*env, error.what());
        // If the message could not be made, the exception that toJava left pending reaches Java
        // instead.
        if (jobject thrown = message ? env->NewObject(type, constructor, message) : nullptr) {
            env->Throw(static_cast<jthrowable>(thrown));
        }
        // An empty value of the body's type: zero, false, an empty string, or nothing for void.
        // Java does not see it, because the pending exception takes its place.
        return decltype(body())();
    }
}

/// Calls a getter or a setter of the settings store.
template <class Method, class... Value>
auto useSetting(JNIEnv* env, Method method, jstring key, Value... value) {
    return guarded(env, [&] {
        const std::string name = java::fromJava(*env, key);
        return game->withSettings([&](Settings& store) { return (store.*method)(name, value...); });
    });
}

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    const java::Scope scope(*machine);
    JNIEnv* env = scope.env();
    // While the library loads, FindClass uses the class loader of the code that loads it, and so
    // finds the game's own class.
    jclass nativeGame = env != nullptr ? env->FindClass("velvetine/NativeGame") : nullptr;
    if (nativeGame == nullptr) {
        return JNI_ERR;
    }
    auto host = std::make_unique<JavaHost>(*env, nativeGame);
    // The constructor of JavaHost reports a missing method only through the pending exception.
    if (env->ExceptionCheck()) {
        return JNI_ERR;
    }
    // The sink refers to the host itself, not to the unique_ptr, and so stays valid after the
    // release below. It is set before the game starts, so that lines logged during the start reach
    // Java.
    engine::setLogSink([&host = *host](const engine::LogLine& line) { host.log(line); });
    // Both releases are meant to last: neither the started game nor the host is ever deleted, as
    // the sink and the native methods go on using them.
    game = new EmbeddedGame(startGame().release()->application(), *host.release());
    return java::kJniVersion;
}

NATIVE_GAME(jintArray, surfaceFormat)(JNIEnv* env, jclass) {
    // Java gets the six numbers in this order. If the array cannot be made, null is returned with
    // the exception pending.
    const auto [red, green, blue, alpha, depth, stencil] = game->surfaceFormat();
    const std::array<jint, 6> bits{red, green, blue, alpha, depth, stencil};
    jintArray result = env->NewIntArray(bits.size());
    if (result != nullptr) {
        env->SetIntArrayRegion(result, 0, bits.size(), bits.data());
    }
    return result;
}

NATIVE_GAME(void, surfaceCreated)(JNIEnv* env, jclass, jstring assets, jstring writable) {
    // The strings are converted inside the guard, so a failed allocation there also becomes a Java
    // exception.
    guarded(env, [&] {
        game->surfaceCreated(java::fromJava(*env, assets), java::fromJava(*env, writable));
    });
}

NATIVE_GAME(void, surfaceChanged)(JNIEnv* env, jclass, jint width, jint height) {
    guarded(env, [&] { game->surfaceChanged({width, height}); });
}

NATIVE_GAME(void, frame)(JNIEnv* env, jclass, jlong nanoseconds) {
    guarded(env, [&] { game->frame(std::chrono::nanoseconds(nanoseconds)); });
}

NATIVE_GAME(void, touch)(JNIEnv* env, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    // Java's number is the index: 0 is Began and 3 is Cancelled. For 4, or for -1, which turns
    // into a huge index, at() throws and Java gets an IllegalStateException.
    static constexpr std::array kPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                        TouchPhase::Cancelled};
    guarded(env, [&] { game->touch(kPhases.at(static_cast<std::size_t>(phase)), finger, {x, y}); });
}

NATIVE_GAME(void, backKey)(JNIEnv* env, jclass) {
    guarded(env, [] { game->backKey(); });
}

NATIVE_GAME(void, pause)(JNIEnv* env, jclass) {
    guarded(env, [] { game->pause(); });
}

NATIVE_GAME(void, resume)(JNIEnv* env, jclass) {
    guarded(env, [] { game->resume(); });
}

NATIVE_GAME(void, shutdown)(JNIEnv* env, jclass) {
    guarded(env, [] { game->shutdown(); });
}

NATIVE_GAME(jboolean, getBool)(JNIEnv* env, jclass, jstring key) {
    return useSetting(env, &Settings::getBool, key);
}

NATIVE_GAME(jint, getInteger)(JNIEnv* env, jclass, jstring key) {
    return useSetting(env, &Settings::getInteger, key);
}

NATIVE_GAME(jfloat, getFloat)(JNIEnv* env, jclass, jstring key) {
    return useSetting(env, &Settings::getFloat, key);
}

NATIVE_GAME(jstring, getString)(JNIEnv* env, jclass, jstring key) {
    // If reading threw, the text is empty and the exception is still pending, so toJava returns
    // null.
    return java::toJava(*env, useSetting(env, &Settings::getString, key));
}

NATIVE_GAME(void, setBool)(JNIEnv* env, jclass, jstring key, jboolean value) {
    // A jboolean is a whole byte. The comparison makes any value but zero true.
    useSetting(env, &Settings::setBool, key, value != JNI_FALSE);
}

NATIVE_GAME(void, setInteger)(JNIEnv* env, jclass, jstring key, jint value) {
    useSetting(env, &Settings::setInteger, key, value);
}

NATIVE_GAME(void, setFloat)(JNIEnv* env, jclass, jstring key, jfloat value) {
    useSetting(env, &Settings::setFloat, key, value);
}

NATIVE_GAME(void, setString)(JNIEnv* env, jclass, jstring key, jstring value) {
    // A null value is stored as an empty string.
    useSetting(env, &Settings::setString, key, java::fromJava(*env, value));
}
