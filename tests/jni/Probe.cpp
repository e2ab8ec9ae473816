// The native methods of hosttest.Probe.

#include "engine/host/Window.h"
#include "jni/Java.h"
#include "jni/JavaHost.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <array>
#include <malloc.h>
#include <memory>
#include <thread>
#include <vector>

// The VM binds a native method by its exported symbol, so the Java package, class and method names
// must match: PROBE(jint, textureCount) defines Java_hosttest_Probe_textureCount.
#define PROBE(Result, method) extern "C" JNIEXPORT Result JNICALL Java_hosttest_Probe_##method

using namespace engine;
using namespace velvetine;

namespace {

// openSurface keeps the options and format here so that replaceSurface can build an equal window
// and readFrame knows the size to read.
std::unique_ptr<Window> window;
Window::Options options;
SurfaceFormat format;

} // namespace

PROBE(void, openSurface)(JNIEnv* env, jclass, jint width, jint height, jintArray formatBits) {
    // The Java array must hold at least six ints, in the order in which SurfaceFormat takes them.
    std::array<jint, 6> bits{};
    env->GetIntArrayRegion(formatBits, 0, bits.size(), bits.data());
    options = {.size = {width, height}, .mode = Window::Mode::Offscreen};
    format = {bits[0], bits[1], bits[2], bits[3], bits[4], bits[5]};
    window = std::make_unique<Window>(options, format);
}

PROBE(void, closeSurface)(JNIEnv*, jclass) {
    window.reset();
}

PROBE(void, replaceSurface)(JNIEnv*, jclass) {
    window.reset(); // The context goes, with every texture in it.
    window = std::make_unique<Window>(options, format);
}

PROBE(void, releaseSurface)(JNIEnv*, jclass) {
    // This detaches the context from the calling thread only; the window itself stays in place.
    const EGLDisplay display = eglGetCurrentDisplay();
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

PROBE(jbyteArray, readFrame)(JNIEnv* env, jclass) {
    const auto [width, height] = options.size;
    // Four bytes a pixel, so a 2 by 3 frame takes 24, with the bottom row first as GL reads it.
    std::vector<jbyte> pixels(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    jbyteArray frame = env->NewByteArray(static_cast<jsize>(pixels.size()));
    // On null an OutOfMemoryError is already pending, and it is thrown once this returns to Java.
    if (frame != nullptr) {
        env->SetByteArrayRegion(frame, 0, static_cast<jsize>(pixels.size()), pixels.data());
    }
    return frame;
}

PROBE(jboolean, isBlack)(JNIEnv*, jclass, jint x, jint yFromBottom) {
    std::array<GLubyte, 4> pixel{};
    glReadPixels(x, yFromBottom, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    // The bytes are added as ints, so 128 + 128 + 0 gives 256 and doesn't wrap to 0. Alpha is
    // ignored.
    return pixel[0] + pixel[1] + pixel[2] == 0;
}

PROBE(jint, textureCount)(JNIEnv*, jclass) {
    // The driver hands out small names, and a new context starts afresh.
    constexpr GLuint kHighestName = 1 << 16;
    jint count = 0;
    for (GLuint name = 1; name <= kHighestName; ++name) {
        // A name counts only once it has been bound as a texture, not when it is merely generated.
        count += glIsTexture(name) == GL_TRUE ? 1 : 0;
    }
    return count;
}

PROBE(jlong, heapBytes)(JNIEnv*, jclass) {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are counted in hblkhd, not in uordblks.
    return static_cast<jlong>(heap.uordblks + heap.hblkhd);
}

PROBE(void, blacken)(JNIEnv*, jclass) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

PROBE(jint, request)
(JNIEnv* env, jclass, jint times, jstring hostClass, jstring method, jbyteArray argument,
 jstring thenCall) {
    const std::array names{java::fromJava(*env, hostClass), java::fromJava(*env, method),
                           java::fromJava(*env, thenCall)};
    HostRequest request{.hostClass = names[0], .method = names[1], .thenCall = names[2]};
    if (thenCall != nullptr) {
        request.returns = HostRequest::Returns::Instance;
    }
    if (argument != nullptr) {
        // An empty array still sets an argument, while null leaves it unset.
        const jsize length = env->GetArrayLength(argument);
        std::string& bytes = request.argument.emplace(static_cast<std::size_t>(length), '\0');
        env->GetByteArrayRegion(argument, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    }

    // The class is looked up on the calling thread, since FindClass on a thread started natively
    // would use the system class loader.
    JavaHost host(*env, env->FindClass("velvetine/NativeGame"));
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    jint answered = 0;
    // The requests run on a thread that the VM didn't start. Joining it before the return lets it
    // write the count without a lock.
    std::thread([&] {
        for (jint i = 0; i < times; ++i) {
            answered += host.call(request) ? 1 : 0;
            void* threadEnv = nullptr;
            machine->GetEnv(&threadEnv, java::kJniVersion);
            // Checked after each request, so that an exception can't carry over into the next one;
            // FatalError ends the process.
            if (static_cast<JNIEnv*>(threadEnv)->ExceptionCheck()) {
                static_cast<JNIEnv*>(threadEnv)->FatalError("a request left an exception pending");
            }
        }
    }).join();
    return answered;
}
