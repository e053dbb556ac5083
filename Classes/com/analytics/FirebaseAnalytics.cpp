/*
 * Starts the native SDK on the first event and passes events on to it. The start goes through
 * getFirebaseApp(), which takes the application object that exists and otherwise tries to create
 * one.
 */
#include "com/analytics/FirebaseAnalytics.h"

#include "engine/platform/Jni.h"

AnalyticsSdk::App* FirebaseWrapper::getFirebaseApp() {
    AnalyticsSdk& sdk = AnalyticsSdk::current();
    AnalyticsSdk::App* app = sdk.getApp();
    return app ? app : sdk.createApp(engine::jni::environment(), engine::jni::activity());
}

FirebaseAnalytics* FirebaseAnalytics::getInstance() {
    static FirebaseAnalytics instance;
    return &instance;
}

void FirebaseAnalytics::event(const std::string& name, const Params& params) {
    if (!getInstance()->ensureInitialised()) {
        return;
    }
    if (params.empty()) {
        AnalyticsSdk::current().logEvent(name);
        return;
    }
    std::vector<AnalyticsSdk::Parameter> parameters;
    for (const auto& [key, value] : params) {
        parameters.push_back({key, value});
    }
    AnalyticsSdk::current().logEvent(name, parameters);
}

bool FirebaseAnalytics::ensureInitialised() {
    // The flag is set only on success, so while no application object can be made each event tries
    // again; afterwards initialize() is not repeated.
    if (!initialised) {
        if (AnalyticsSdk::App* app = getFirebaseApp()) {
            AnalyticsSdk::current().initialize(*app);
            initialised = true;
        }
    }
    return initialised;
}
