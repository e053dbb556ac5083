/*
 * Tells the client its settings and the content packages it should have. The settings are merged
 * anew for each call; getSettings sends them without the country, which travels in a header
 * instead. The package list is the content folder's, less what the books withhold.
 */
#include "server/endpoints/Endpoints.h"

#include <fmt/format.h>

#include <algorithm>

namespace server {

namespace {

constexpr char kCountry[] = "country_code";
constexpr char kChestChallenge[] = "chests_challenge";

/// Overrides come first, then the content folder's values, then the chest schedule.
Fields currentSettings(const Call& call) {
    Fields values = call.books.settingOverrides();
    // Neither insert nor emplace replaces a key that is already there, so the order of these steps
    // is the order of precedence: an override of "1" stays when the folder says "2".
    values.insert(call.content.settings.begin(), call.content.settings.end());
    values.emplace(kChestChallenge, call.content.chests.windowAt(call.now));
    return values;
}

} // namespace

Fields countryHeader(const Call& call) {
    // When no source names a country, the lookup yields empty text and the header is still sent.
    return {{kCountry, currentSettings(call)[kCountry]}};
}

Reply getSettings(const Call& call) {
    Fields values = currentSettings(call);
    values.erase(kCountry);
    return {envelope("settings", values)};
}

/// Always the whole list, whatever "lastUpdateId" says: the client deletes each package that is not on it.
Reply getUpdates(const Call& call) {
    const auto withheld = call.books.withheldPackages();
    Json list = Json::array();
    for (const Package& package : call.content.packages) {
        const auto namesPackage = [&](const std::string& label) {
            // A label may be an id, a name or a type, so a single type withholds all the packages
            // of that type.
            return label == package.id || label == package.name || label == package.type;
        };
        if (std::ranges::none_of(withheld, namesPackage)) {
            list.push_back(
                envelope("update", {{"checksum", package.id},
                                    {"name", package.name},
                                    {"package_key", package.key},
                                    {"package_type", package.type},
                                    {"app_version", package.version},
                                    {"url", fmt::format("{}/packages/{}", call.address, package.file)}}));
        }
    }
    return {envelope("update", list)};
}

} // namespace server
