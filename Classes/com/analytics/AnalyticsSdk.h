#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

// The few calls that the game makes into a native analytics SDK. Unless the host installs one, events go to
// the log and nowhere else. Game thread only.
class AnalyticsSdk {
public:
    // The SDK's application object, which the SDK owns.
    struct App {};

    struct Parameter {
        std::string name;
        std::string value;

        bool operator==(const Parameter&) const = default;
    };

    static AnalyticsSdk& current();
    static void install(std::unique_ptr<AnalyticsSdk> sdk);

    virtual ~AnalyticsSdk() = default;

    // Null until one has been created.
    virtual App* getApp() = 0;
    // Null when it fails. Both arguments are null where no Java VM loaded the game.
    virtual App* createApp(JNIEnv* env, jobject activity) = 0;
    virtual void initialize(App& app) = 0;
    virtual void logEvent(const std::string& name) = 0;
    virtual void logEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};
