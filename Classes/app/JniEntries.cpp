// The entries as a Java shell sees them: the static native methods of net.corvexgames.engine.GameHost.

#include "app/Entries.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Jni.h"
#include "engine/platform/Log.h"

#include <stdexcept>

using engine::jni::toText;

extern "C" {

// The Java VM calls this while it loads the library, before the other entries can run. The
// returned value names the JNI version the library needs, and loading fails if the VM does not
// support it.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::platformLog(engine::LogPriority::Debug, "main", "JNI_OnLoad()");
    engine::jni::attach(vm);
    return engine::jni::kVersion;
}

// Comes before initRenderer. `settings` is JSON, or null for the defaults; unusable ones throw.
JNIEXPORT void Java_net_corvexgames_engine_GameHost_configure(JNIEnv* env, jclass, jobject activity,
                                                              jstring assetRoot, jstring writablePath,
                                                              jint density, jstring settings) {
    engine::jni::setActivity(env, activity);
    engine::Files::setAssetRoot(toText(env, assetRoot));
    engine::Files::setWritablePath(toText(env, writablePath));
    // The launch reads the density to choose between the two sets of art, so it must be known
    // before initRenderer.
    engine::Device::setDensity(density);
    // Its counterpart is in entries::shutDown, which closes the device as its last step.
    engine::Audio::instance().openDevice();
    try {
        // Null is replaced by an empty JSON object, which overrides nothing, so toText never sees
        // a null `settings`.
        engine::deployment().overrideFrom(settings ? toText(env, settings) : "{}");
    } catch (const std::invalid_argument& failure) {
        // A C++ exception must not cross into Java. ThrowNew only marks a Java exception as
        // pending, and it is raised once this function returns, so no further JNI work should
        // follow. The folders, density and audio device set above stay as they are.
        env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), failure.what());
    }
}

JNIEXPORT void Java_net_corvexgames_engine_GameHost_initRenderer(JNIEnv*, jclass, jint width, jint height) {
    entries::initRenderer(width, height);
}

JNIEXPORT jboolean Java_net_corvexgames_engine_GameHost_renderFrame(JNIEnv*, jclass) {
    return entries::renderFrame();
}

JNIEXPORT void Java_net_corvexgames_engine_GameHost_enterBackground(JNIEnv*, jclass) {
    entries::enterBackground();
}

JNIEXPORT void Java_net_corvexgames_engine_GameHost_enterForeground(JNIEnv*, jclass) {
    entries::enterForeground();
}

// The phases are 0 began, 1 moved, 2 ended and 3 cancelled.
JNIEXPORT void Java_net_corvexgames_engine_GameHost_touch(JNIEnv*, jclass, jint phase, jint finger, jfloat x,
                                                          jfloat y) {
    // The cast takes the number as it is, so the Java constants must stay in step with
    // engine::TouchPhase.
    entries::touch(static_cast<engine::TouchPhase>(phase), finger, {x, y});
}

// The keys are 0 back and 1 menu.
JNIEXPORT void Java_net_corvexgames_engine_GameHost_pressKey(JNIEnv*, jclass, jint key) {
    entries::pressKey(static_cast<engine::Key>(key));
}

JNIEXPORT jboolean Java_net_corvexgames_engine_GameHost_wantsText(JNIEnv*, jclass) {
    return entries::wantsText();
}

JNIEXPORT void Java_net_corvexgames_engine_GameHost_typeText(JNIEnv* env, jclass, jstring text) {
    // typeText receives a view of a temporary that is gone after this statement, so nothing below
    // it may keep the view.
    entries::typeText(toText(env, text));
}

// The keys are numbered from 0 in the order of engine::EditKey.
JNIEXPORT void Java_net_corvexgames_engine_GameHost_pressEditKey(JNIEnv*, jclass, jint key) {
    // A key inserted in the middle of engine::EditKey shifts the numbers after it, and the Java
    // side must follow.
    entries::pressEditKey(static_cast<engine::EditKey>(key));
}

JNIEXPORT jboolean Java_net_corvexgames_engine_GameHost_wantsExit(JNIEnv*, jclass) {
    return entries::wantsExit();
}

JNIEXPORT void Java_net_corvexgames_engine_GameHost_shutDown(JNIEnv*, jclass) {
    entries::shutDown();
}

} // extern "C"
