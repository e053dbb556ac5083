#pragma once

#include <string>
#include <string_view>

namespace engine {

// What differs from one installation of the game to another. The host fills it before launch; afterwards
// it is only read, from any thread.
struct Deployment {
    // Scheme and host of the backend's two services, without a final "/". Where both are empty, the
    // desktop program starts its own backend.
    std::string apiUrl;
    std::string authUrl;
    // The certificates to trust instead of the system's; empty for the system's.
    std::string caFile;
    // Must equal the salt of the authentication service.
    std::string salt = "tezmo-dev-salt";
    // Ten bytes. Files that were stored under another key cannot be read.
    std::string scramblerKey = "Tz7#obeL!k";

    // Base64 of the key that the store signs purchases with. The sandbox store signs nothing.
    std::string storePublicKey;
    std::string analyticsAppKey = "00000000000000000000000000000000";
    std::string leaderboardId = "tezmo-leaderboard1";
    // The sixteen characters that the ids of all achievements begin with.
    std::string achievementIdPrefix = "tezmo-achieved--";

    std::string termsUrl = "https://tezmo.example/terms";
    std::string privacyUrl = "https://tezmo.example/privacy";
    std::string legalUrl = "https://tezmo.example/legal";
    std::string adsPartnersUrl = "https://tezmo.example/legal/ads";
    std::string storePageUrl = "https://tezmo.example/store";

    // Takes the settings that a JSON object names, by the names of the members above. Throws
    // std::invalid_argument, having changed nothing, when one is unknown or unusable.
    void overrideFrom(std::string_view json);
};

Deployment& deployment();

} // namespace engine
