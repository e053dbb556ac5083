#pragma once

#include "utils/Params.h"

#include <string>

// Reports analytics events.
// TODO(pending): everything; nothing is reported yet.
class Analytics {
public:
    static Analytics* getInstance() {
        static Analytics instance;
        return &instance;
    }

    void startSession() {}
    void event(const std::string& /*name*/, const Params& /*params*/, const Params& /*customData*/) {}
};
