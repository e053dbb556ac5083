/*
 * Takes the game's analytics calls and turns an event's serialized message into one log line.
 * Starting a session stores an id that getSenderId hands back. Being unavailable hides that id
 * without clearing it, so it shows again afterwards.
 */
#include "desktop/shell/AnalyticsService.h"

#include "com/analytics/AnalyticsModels.pb.h"
#include "engine/platform/Log.h"
#include "utils/SystemUtils.h"

#include <fmt/format.h>

namespace desktop {
namespace {

// An event "win" with the parameter level=3 becomes "win level=3".
void logEvent(const std::string& name, const Params& parameters) {
    std::string line = name;
    for (const auto& [key, value] : parameters) {
        line += fmt::format(" {}={}", key, value);
    }
    engine::platformLog(engine::LogPriority::Info, "analytics", line);
}

} // namespace

AnalyticsService::AnalyticsService(Shell& shell) {
    constexpr char kClass[] = "net/corvexgames/analytics/Analytics";
    shell.define(kClass, "startSession", [this](const std::string& /*appKey*/, bool, bool) {
        *sessionId.lock() = std::to_string(SystemUtils::getId());
    });
    shell.define(kClass, "getSenderId", [this] { return available ? *sessionId.lock() : std::string{}; });
    shell.define(kClass, "sendEvent", [this](const std::string& name, const engine::JavaBytes& message) {
        // While the service is down the message is not parsed either, so a damaged one throws only
        // when it is up.
        if (available) {
            logEvent(name, parametersOf(message));
        }
    });
}

Params AnalyticsService::parametersOf(const engine::JavaBytes& message) {
    AnalyticsModels::Message parsed;
    if (!parsed.ParseFromString(message.data)) {
        throw std::runtime_error("the event's message cannot be read");
    }
    Params parameters;
    for (const AnalyticsModels::Property& property : parsed.property()) {
        // A repeated key keeps its last value.
        parameters[property.key()] = property.value();
    }
    return parameters;
}

} // namespace desktop
