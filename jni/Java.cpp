/*
 * Gives native code an environment for calling Java from the current thread, and carries strings
 * across as UTF-8 bytes. A Scope attaches the thread if need be and opens a frame of local
 * references, which its destructor pops. The attachment outlives the Scope and ends with the
 * thread. Both string functions go through byte arrays and java.lang.String's own conversions.
 */
#include "jni/Java.h"

namespace velvetine::java {
namespace {

/// More than any one scope makes.
constexpr jint kLocalReferences = 24;

/// Detaches its thread at the thread's end; the machine cannot exit while one is attached.
struct Attachment {
    JavaVM* machine = nullptr;

    // The machine is set only for a thread attached here, so one that Java brought along is not
    // detached.
    ~Attachment() {
        if (machine != nullptr) {
            machine->DetachCurrentThread();
        }
    }
};

JNIEnv* envOfThisThread(JavaVM& machine) {
    thread_local Attachment attachment;
    void* env = nullptr;
    if (machine.GetEnv(&env, kJniVersion) == JNI_EDETACHED &&
        machine.AttachCurrentThread(&env, nullptr) == JNI_OK) {
        attachment.machine = &machine;
    }
    return static_cast<JNIEnv*>(env);
}

} // namespace

Scope::Scope(JavaVM& machine) : env_(envOfThisThread(machine)) {
    // After a failed push there is no frame of ours to pop, so the null also tells the destructor
    // to do nothing.
    if (env_ != nullptr && env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
        clearException(*env_);
        env_ = nullptr;
    }
}

Scope::~Scope() {
    if (env_ != nullptr) {
        env_->PopLocalFrame(nullptr);
    }
}

bool clearException(JNIEnv& env) {
    const bool pending = env.ExceptionCheck() == JNI_TRUE;
    env.ExceptionClear();
    return pending;
}

jstring toJava(JNIEnv& env, std::string_view text) {
    const auto length = static_cast<jsize>(text.size());
    // With an exception pending no array may be made. Both pointers then stay null, so the one
    // check on charset covers every failure.
    jbyteArray bytes = env.ExceptionCheck() ? nullptr : env.NewByteArray(length);
    jstring charset = bytes != nullptr ? env.NewStringUTF("UTF-8") : nullptr;
    if (charset == nullptr) {
        return nullptr;
    }
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    // The charset's name is itself a String, which saves looking the class up.
    jclass stringClass = env.GetObjectClass(charset);
    jmethodID constructor = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env.NewObject(stringClass, constructor, bytes, charset));
}

std::string fromJava(JNIEnv& env, jstring text) {
    jobject bytes = nullptr;
    if (jstring charset = text != nullptr ? env.NewStringUTF("UTF-8") : nullptr) {
        jmethodID getBytes =
            env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
        bytes = env.CallObjectMethod(text, getBytes, charset);
    }
    // A null text, a failed lookup and a throwing getBytes all end here.
    if (clearException(env) || bytes == nullptr) {
        return {};
    }
    const jsize length = env.GetArrayLength(static_cast<jbyteArray>(bytes));
    std::string result(static_cast<std::size_t>(length), '\0');
    env.GetByteArrayRegion(static_cast<jbyteArray>(bytes), 0, length,
                           reinterpret_cast<jbyte*>(result.data()));
    return result;
}

} // namespace velvetine::java
