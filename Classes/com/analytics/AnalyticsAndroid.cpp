/*
 * Forwards analytics calls to a Java class over the bridge. An event's parameters are packed into
 * one protobuf message and cross as bytes beside the event's name. The implementing class is local
 * to this source, so the game reaches it only as an Analytics, through getInstance().
 */
#include "com/analytics/Analytics.h"
#include "com/analytics/AnalyticsModels.pb.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/JavaBridge.h"

using engine::JavaBridge;

namespace {

// This name and the method names passed below are plain strings, so a rename on the Java side does
// not show when the C++ is built.
constexpr char kJavaClass[] = "net/corvexgames/analytics/Analytics";

// Analytics, as the Java shell offers them.
class AnalyticsAndroid final : public Analytics {
public:
    std::string getSenderId() override { return JavaBridge::call<std::string>(kJavaClass, "getSenderId"); }

    void startSession() override {
        // What the two flags switch on is the shell's business; the game wants neither.
        JavaBridge::call(kJavaClass, "startSession", engine::deployment().analyticsAppKey, false, false);
    }

private:
    void sendEvent(const std::string& name, const Params& params) override {
        AnalyticsModels::Message message;
        for (const auto& [key, value] : params) {
            AnalyticsModels::Property* property = message.add_property();
            property->set_key(key);
            property->set_value(value);
        }
        JavaBridge::call(kJavaClass, "sendEvent", name, engine::JavaBytes{message.SerializeAsString()});
    }
};

} // namespace

Analytics* Analytics::getInstance() {
    static AnalyticsAndroid instance;
    return &instance;
}
