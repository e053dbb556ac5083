/*
 * Passes alarm requests through the bridge to the Java shell and keeps no record of them here, so
 * the id is what ties a removal to its alarm.
 */
#include "engine/platform/JavaBridge.h"
#include "utils/AlarmHelper.h"

namespace {

constexpr char kJavaClass[] = "net/corvexgames/alarm/AlarmHelper";

// Local notifications, as the Java shell offers them.
class AlarmHelperAndroid final : public AlarmHelper {
public:
    void scheduleAlarm(const std::string& id, const std::string& text, int seconds) override {
        engine::JavaBridge::call(kJavaClass, "scheduleAlarm", id, text, seconds);
    }

    void removeAlarm(const std::string& id) override {
        engine::JavaBridge::call(kJavaClass, "removeAlarm", id);
    }
    void removeAlarms() override { engine::JavaBridge::call(kJavaClass, "removeAlarms"); }
};

} // namespace

AlarmHelper* AlarmHelper::getInstance() {
    // Built on the first call and shared by every later one.
    static AlarmHelperAndroid instance;
    return &instance;
}
