#pragma once

#include "utils/Params.h"

#include <nlohmann/json_fwd.hpp>
#include <sigc++/signal.h>

#include <string>

// Reports analytics events.
// TODO(pending): everything; nothing is reported yet.
class Analytics {
public:
    static inline sigc::signal<void(const std::string&, nlohmann::json&)> nsCustomData;

    static Analytics* getInstance() {
        static Analytics instance;
        return &instance;
    }

    void startSession() {}
    void event(const std::string& /*name*/, const Params& /*params*/, const Params& /*customData*/ = {}) {}
    std::string getSenderId() { return {}; }
};
