#pragma once

#include "desktop/shell/Shell.h"
#include "engine/platform/Guarded.h"
#include "utils/Params.h"

#include <atomic>

namespace desktop {

// Writes analytics events to the log, and sends them nowhere.
class AnalyticsService final : public Service {
public:
    explicit AnalyticsService(Shell& shell);

    // The parameters in the message of a "sendEvent" call.
    static Params parametersOf(const engine::JavaBytes& message);

    // A service that is down loses events, and knows no session.
    void setAvailable(bool value) { available = value; }

private:
    // Empty until the session has started.
    engine::Guarded<std::string> sessionId;
    std::atomic<bool> available = true;
};

} // namespace desktop
