#include "engine/platform/Deployment.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// What a setting's value must be.
struct Rule {
    std::string_view description;
    bool (*accepts)(std::string_view value);
};

bool isSecureAddress(std::string_view value) {
    return value.starts_with("https://");
}

constexpr Rule kAnyText{"a text", [](std::string_view) { return true; }};
constexpr Rule kTenBytes{"a text of 10 bytes", [](std::string_view value) { return value.size() == 10; }};
constexpr Rule kPage{"an https:// address", isSecureAddress};
constexpr Rule kService{"an https:// address without a final \"/\"", [](std::string_view value) {
                            return isSecureAddress(value) && !value.ends_with('/');
                        }};

struct Setting {
    std::string_view name;
    std::string Deployment::*member;
    Rule rule;
};

constexpr Setting kSettings[] = {
    {"apiUrl", &Deployment::apiUrl, kService},
    {"authUrl", &Deployment::authUrl, kService},
    {"caFile", &Deployment::caFile, kAnyText},
    {"salt", &Deployment::salt, kAnyText},
    {"scramblerKey", &Deployment::scramblerKey, kTenBytes},
    {"storePublicKey", &Deployment::storePublicKey, kAnyText},
    {"analyticsAppKey", &Deployment::analyticsAppKey, kAnyText},
    {"leaderboardId", &Deployment::leaderboardId, kAnyText},
    {"achievementIdPrefix", &Deployment::achievementIdPrefix, kAnyText},
    {"termsUrl", &Deployment::termsUrl, kPage},
    {"privacyUrl", &Deployment::privacyUrl, kPage},
    {"legalUrl", &Deployment::legalUrl, kPage},
    {"adsPartnersUrl", &Deployment::adsPartnersUrl, kPage},
    {"storePageUrl", &Deployment::storePageUrl, kPage},
};

} // namespace

void Deployment::overrideFrom(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        throw std::invalid_argument("it is not a JSON object");
    }
    Deployment changed = *this;
    for (const auto& [name, value] : document.items()) {
        const auto* setting = std::ranges::find(kSettings, name, &Setting::name);
        if (setting == std::end(kSettings)) {
            throw std::invalid_argument(fmt::format("there is no setting \"{}\"", name));
        }
        if (!value.is_string() || !setting->rule.accepts(value.get<std::string>())) {
            throw std::invalid_argument(fmt::format("\"{}\" must be {}", name, setting->rule.description));
        }
        changed.*setting->member = value.get<std::string>();
    }
    if (changed.apiUrl.empty() != changed.authUrl.empty()) {
        throw std::invalid_argument("\"apiUrl\" and \"authUrl\" must be given together");
    }
    *this = std::move(changed);
}

Deployment& deployment() {
    // Never destroyed: stores still scramble their files while the process ends.
    static auto& instance = *new Deployment;
    return instance;
}

} // namespace engine
