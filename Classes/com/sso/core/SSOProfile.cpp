/*
 * One table of JSON keys and fields drives both directions, so a new field needs a single row to
 * be both written and read.
 */
#include "com/sso/core/SSOProfile.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::pair<const char*, std::string SSOProfile::*> kFields[] = {
    {"userId", &SSOProfile::userId}, {"name", &SSOProfile::name},     {"picture", &SSOProfile::picture},
    {"locale", &SSOProfile::locale}, {"gender", &SSOProfile::gender}, {"email", &SSOProfile::email},
};

} // namespace

void to_json(nlohmann::json& json, const SSOProfile& profile) {
    for (const auto& [key, field] : kFields) {
        json[key] = profile.*field;
    }
}

void from_json(const nlohmann::json& json, SSOProfile& profile) {
    for (const auto& [key, field] : kFields) {
        // For example, {"userId": "7", "name": 5} sets userId and leaves name alone.
        if (const auto member = json.find(key); member != json.end() && member->is_string()) {
            member->get_to(profile.*field);
        }
    }
}
