/*
 * Sends an event in two steps: the custom data passes through the listeners and becomes one JSON
 * text, which joins the parameters handed to the platform's sendEvent.
 */
#include "com/analytics/Analytics.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

sigc::signal<void(const std::string& name, json& customData)> Analytics::nsCustomData;

void Analytics::event(const std::string& name, const Params& params, const Params& customData) {
    sendEvent(name, prepareCustomData(name, params, customData));
}

Params Analytics::prepareCustomData(const std::string& name, const Params& params, const Params& customData) {
    json data = json::object_t{customData.begin(), customData.end()};
    nsCustomData.emit(name, data);
    // A listener holds the value by reference and may have replaced it; the string index below
    // would throw on an array.
    if (!data.is_object()) {
        data = json::object();
    }
    const std::string session = getSenderId();
    data["sess_id"] = session.empty() ? "0" : session;

    Params prepared = params;
    // Text that is not valid UTF-8 gets replacement characters here instead of making dump()
    // throw.
    prepared["data"] = data.dump(-1, ' ', false, json::error_handler_t::replace);
    return prepared;
}
