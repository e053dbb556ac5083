/*
 * Carries store requests to the Java shell and brings its answers back. The requests return
 * nothing themselves; news of an update and the age range arrive through the two exported
 * functions, which hand them to StoreUtils.
 */
#include "engine/platform/JavaBridge.h"
#include "utils/StoreUtils.h"

#include <jni.h>

namespace {

constexpr char kJavaClass[] = "net.corvexgames.store.StoreUtils";

// The app store's requests, as the Java shell offers them.
class StoreUtilsAndroid final : public StoreUtils {
public:
    void makeRate() override { engine::JavaBridge::call(kJavaClass, "makeRate"); }
    void makeUpdate() override { engine::JavaBridge::call(kJavaClass, "makeUpdate"); }
    void checkUpdate() override { engine::JavaBridge::call(kJavaClass, "checkUpdate"); }
    void updateAgeRange() override { engine::JavaBridge::call(kJavaClass, "updateAgeRange"); }
    void queryAgeRange(short age) override { engine::JavaBridge::call(kJavaClass, "queryAgeRange", age); }
};

} // namespace

StoreUtils* StoreUtils::getInstance() {
    static StoreUtilsAndroid instance;
    return &instance;
}

extern "C" {

// The Java runtime finds this function by its name, which spells out package, class and method, so
// a rename on either side must be matched on the other.
JNIEXPORT void JNICALL Java_net_corvexgames_store_StoreUtils_onUpdateAvailable(JNIEnv*, jclass,
                                                                               jboolean available) {
    StoreUtils::postUpdateAvailable(available != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_net_corvexgames_store_StoreUtils_onAgeRangeResponse(JNIEnv*, jclass, jint status,
                                                                                jint lower, jint upper) {
    // The status and both bounds are passed on unchecked, so their interpretation is left to the
    // receiver.
    StoreUtils::postAgeRangeResponse(status, lower, upper);
}
}
