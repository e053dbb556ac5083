/*
 * Holds the process's one native SDK behind a replaceable pointer, which starts out as an
 * implementation that writes events to the log. Callers reach it through current(), and install()
 * swaps it, destroying the one before.
 */
#include "com/analytics/AnalyticsSdk.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <optional>

namespace {

class LoggingSdk final : public AnalyticsSdk {
public:
    App* getApp() override { return app ? &*app : nullptr; }
    App* createApp(JNIEnv* /*env*/, jobject /*activity*/) override { return &app.emplace(); }
    void initialize(App& /*app*/) override {}
    void logEvent(const std::string& name) override { logEvent(name, {}); }

    void logEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        std::string line = name;
        for (const Parameter& parameter : parameters) {
            line += fmt::format(" {}={}", parameter.name, parameter.value);
        }
        engine::platformLog(engine::LogPriority::Info, "analytics", line);
    }

private:
    std::optional<App> app;
};

// Built on first use, so it is ready even for a call made during static initialisation.
std::unique_ptr<AnalyticsSdk>& installed() {
    static std::unique_ptr<AnalyticsSdk> sdk = std::make_unique<LoggingSdk>();
    return sdk;
}

} // namespace

AnalyticsSdk& AnalyticsSdk::current() {
    return *installed();
}

// A reference taken from current() earlier is dead after this call. Null is not allowed, because
// current() dereferences what is installed.
void AnalyticsSdk::install(std::unique_ptr<AnalyticsSdk> sdk) {
    installed() = std::move(sdk);
}
