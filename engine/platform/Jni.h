#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// The Java VM's side of the bridge, for the load entry and the exported callbacks.
namespace engine::jni {

inline constexpr jint kVersion = JNI_VERSION_1_6;

// Puts the VM behind the Java bridge. Call it on the thread that loads the library: that thread's class
// loader knows the shell's classes, which a native thread's does not.
void attach(JavaVM* vm);

// The calling thread's environment, or null when no VM loaded the library. A native thread is attached on
// first use and detached when it ends.
JNIEnv* environment();

// The shell's activity, kept as a global reference; null until the shell has handed one over.
jobject activity();
void setActivity(JNIEnv* env, jobject activity);

// A null reference gives an empty text. Texts are standard UTF-8, not the VM's modified form; what is not
// valid Unicode becomes U+FFFD.
std::string toText(JNIEnv* env, jstring text);
std::string toBytes(JNIEnv* env, jbyteArray bytes);

// Both return a new local reference, or null with an exception pending.
jstring newString(JNIEnv* env, std::string_view text);
jbyteArray newByteArray(JNIEnv* env, std::string_view bytes);

} // namespace engine::jni
