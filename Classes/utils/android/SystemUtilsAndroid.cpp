/*
 * Answers questions about the device by asking the Java shell. Locale, device info and model are
 * kept once they are known, while the online state and free memory can change and are asked for on
 * each call.
 */
#include "engine/platform/JavaBridge.h"
#include "utils/SystemUtils.h"

#include <mutex>

namespace {

constexpr char kJavaClass[] = "net/corvexgames/com/SystemUtils";

// The device's services, as the Java shell offers them.
class SystemUtilsAndroid final : public SystemUtils {
public:
    bool isOnline() override { return engine::JavaBridge::call<bool>(kJavaClass, "isOnline"); }
    std::string getLocale() override { return askUntilAnswered("getLocale", locale); }
    std::string getDeviceInfo() override { return askUntilAnswered("getDeviceInfo", deviceInfo); }
    std::string getDeviceModel() override { return askUntilAnswered("getDeviceModel", deviceModel); }
    std::string getFreeMemory() override {
        return engine::JavaBridge::call<std::string>(kJavaClass, "getFreeMemory");
    }

    // Android settles what is backed up in the app's manifest.
    void setDoNotBackup(const std::string& /*path*/) override {}

    void setBadgeNumber(unsigned short number) override {
        engine::JavaBridge::call(kJavaClass, "setBadgeNumber", number);
    }
    void goToUrl(const std::string& url) override {
        engine::JavaBridge::call<bool>(kJavaClass, "goToUrl", url);
    }
    void setVibrate(float value) override { engine::JavaBridge::call(kJavaClass, "setVibrate", value); }

private:
    // Asks Java only while the stored answer is empty, so an empty reply is not final and the next
    // call tries again. The lock is held during the Java call, which makes other askers wait
    // instead of asking twice. The result is a copy, so callers never touch the guarded string.
    std::string askUntilAnswered(const char* method, std::string& answer) {
        const std::lock_guard lock{answersMutex};
        if (answer.empty()) {
            answer = engine::JavaBridge::call<std::string>(kJavaClass, method);
        }
        return answer;
    }

    // The network thread asks too, for the user agent.
    std::mutex answersMutex;
    // This and the next two are guarded by answersMutex.
    std::string locale;
    std::string deviceInfo;
    std::string deviceModel;
};

} // namespace

SystemUtils* SystemUtils::getInstance() {
    // Never destroyed, so a thread that still asks during exit finds the mutex alive.
    static auto* const instance = new SystemUtilsAndroid;
    return instance;
}
