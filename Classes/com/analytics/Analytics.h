#pragma once

#include "utils/Params.h"

#include <nlohmann/json_fwd.hpp>
#include <sigc++/signal.h>

#include <string>

// Reports named events with text parameters. Game thread only.
class Analytics {
public:
    // Lets listeners add to the custom data of every event, a JSON object, before the event leaves. Defined
    // in the library's own source, so that a second library that links it hears the same signal.
    static sigc::signal<void(const std::string& name, nlohmann::json& customData)> nsCustomData;

    static Analytics* getInstance();
    virtual ~Analytics() = default;

    // The platform's id of this session; may be empty.
    virtual std::string getSenderId() = 0;
    virtual void startSession() = 0;

    void event(const std::string& name, const Params& params, const Params& customData = {});
    // The parameters, with the custom data, the listeners' additions and the session's id as JSON in "data".
    Params prepareCustomData(const std::string& name, const Params& params, const Params& customData);

protected:
    virtual void sendEvent(const std::string& name, const Params& params) = 0;
};
