#pragma once

#include "engine/platform/Guarded.h"
#include "engine/platform/JavaBridge.h"

#include <jni.h>

#include <map>

namespace engine {

// The Java shell of a real VM, reached through JNI. It lasts as long as the VM, and so do its references.
class JvmShell final : public JavaShell {
public:
    // Classes are later found through the class loader of the calling thread.
    explicit JvmShell(JNIEnv* env);

    JavaValue invoke(const JavaCall& call) override;

private:
    jclass findClass(JNIEnv* env, const std::string& name);

    jobject classLoader = nullptr;
    Guarded<std::map<std::string, jclass>> classes;
};

} // namespace engine
