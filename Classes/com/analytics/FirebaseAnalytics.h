#pragma once

#include "com/analytics/AnalyticsSdk.h"
#include "utils/Params.h"

#include <string>

// What every user of the native SDK needs first: its application object.
class FirebaseWrapper {
public:
    // Creates it on first use; null while that fails.
    static AnalyticsSdk::App* getFirebaseApp();
};

// Reports events straight to the native SDK, past the Java shell and without custom data. Events are dropped
// while the SDK cannot be started. Game thread only.
class FirebaseAnalytics : public FirebaseWrapper {
public:
    static FirebaseAnalytics* getInstance();

    static void event(const std::string& name, const Params& params = {});

private:
    FirebaseAnalytics() = default;

    bool ensureInitialised();

    bool initialised = false;
};
