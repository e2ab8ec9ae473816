#pragma once

#include <jni.h>
#include <string>
#include <string_view>

// The few things that every call between the library and Java needs.

namespace velvetine::java {

inline constexpr jint kJniVersion = JNI_VERSION_1_6;

/// A stretch of calls into Java, from any thread. Every local reference made in it is released when
/// it ends. A thread that the machine does not know yet is attached until the thread ends.
class Scope {
public:
    explicit Scope(JavaVM& machine);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    /// Null if the machine has no room for the thread or its references.
    JNIEnv* env() const { return env_; }

private:
    JNIEnv* env_;
};

/// Clears the pending exception, and says whether there was one.
bool clearException(JNIEnv& env);

// These go through real UTF-8. The interface's own string functions use a variant of it, and may
// bring the machine down on bytes that are not valid.

/// Bad bytes become U+FFFD. Null if an exception is pending, as one is when memory has run out.
jstring toJava(JNIEnv& env, std::string_view text);
/// Null reads as empty, and so does a string for which memory has run out.
std::string fromJava(JNIEnv& env, jstring text);

} // namespace velvetine::java
