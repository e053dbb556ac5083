#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

// The player or a friend, as a social network reports them.
struct SSOProfile {
    std::string userId;
    std::string name;
    // A URL.
    std::string picture;
    std::string locale = "en";
    std::string gender;
    std::string email;

    bool empty() const { return userId.empty(); }
    // Unlike a new profile, a cleared one has no locale either.
    void clear() { *this = {.locale = ""}; }
    bool operator==(const SSOProfile&) const = default;
};

void to_json(nlohmann::json& json, const SSOProfile& profile);
// Never throws: a member that is absent or is not a text leaves its field as it was.
void from_json(const nlohmann::json& json, SSOProfile& profile);
