// The native methods of the host's class AndroidJNI, which may declare them static or not.

#include "app/AndroidJNI.h"
#include "jni/Java.h"

// The build forms the first part of the export names from the class's package.
#define JOIN_EXPANDED(prefix, method) prefix##method
#define JOIN(prefix, method) JOIN_EXPANDED(prefix, method)
#define BRIDGE_CALLBACK(method)                                                                    \
    extern "C" JNIEXPORT void JNICALL JOIN(VELVETINE_BRIDGE_EXPORTS, method)

using namespace velvetine;

BRIDGE_CALLBACK(ScaleMyView)(JNIEnv* env, jobject, jstring percent) {
    AndroidJNI::ScaleMyView(java::fromJava(*env, percent));
}

BRIDGE_CALLBACK(CamaraCallback)(JNIEnv*, jobject) {
    AndroidJNI::CamaraCallback();
}

BRIDGE_CALLBACK(isAdColonyAdAvailable)(JNIEnv*, jobject) {
    AndroidJNI::isAdColonyAdAvailable();
}

BRIDGE_CALLBACK(AdColonyVideoShown)(JNIEnv*, jobject) {
    AndroidJNI::AdColonyVideoShown();
}

BRIDGE_CALLBACK(saveShareCallback)(JNIEnv*, jobject) {
    AndroidJNI::saveShareCallback();
}
