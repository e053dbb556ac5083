/*
 * Picks the id field that belongs to a provider; setting an id for a provider without a field
 * changes nothing.
 */
#include "backend/records/FriendProfile.h"

namespace vyr {

std::string FriendProfile::getProviderId(const Provider& provider) const {
    switch (provider.getValue()) {
    case Provider::APPLE: return mAppleId;
    case Provider::FB: return mFacebookId;
    default: return {};
    }
}

void FriendProfile::setProviderId(const Provider& provider, const std::string& id) {
    if (provider == Provider::APPLE) {
        mAppleId = id;
    } else if (provider == Provider::FB) {
        mFacebookId = id;
    }
}

bool FriendProfile::hasProviderId(const Provider& provider, const std::string& id) const {
    // An empty id matches when the friend has none stored for that provider.
    return getProviderId(provider) == id;
}

} // namespace vyr
