#include "engine/platform/JavaBridge.h"
#include "utils/OneSignalWrapper.h"

namespace {

// Hands tags straight to the push service's Java class.
class OneSignalWrapperAndroid final : public OneSignalWrapper {
public:
    void setTag(const std::string& key, const std::string& value) override {
        engine::JavaBridge::call("com/onesignal/OneSignal", "sendTag", key, value);
    }
};

} // namespace

OneSignalWrapper* OneSignalWrapper::getInstance() {
    static OneSignalWrapperAndroid instance;
    return &instance;
}
