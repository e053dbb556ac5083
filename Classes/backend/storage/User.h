#pragma once

#include "backend/records/Provider.h"

#include <string>

namespace vyr {

// One player on this device, with the backend account and the social identities tied to them.
class User {
public:
    // The local id, which names the user's files.
    std::string getUserId() const { return mUserId; }
    // The backend account's id; empty until the user has one.
    std::string getCorvexId() const { return mCorvexId; }
    // An external id left by earlier versions of the game.
    std::string getNetworkId() const { return mNetworkId; }
    std::string getAppleId() const { return mAppleId; }
    std::string getFacebookId() const { return mFacebookId; }

    // Empty for every provider but Apple and Facebook.
    std::string getProviderId(const Provider& provider) const {
        return provider == Provider::APPLE ? mAppleId
               : provider == Provider::FB  ? mFacebookId
                                           : std::string();
    }
    bool hasProviderId(const Provider& provider) const { return !getProviderId(provider).empty(); }

    // Whether the user was created during this run.
    bool isNew() const { return mNew; }
    // Whether the user was brought back from the other files during this run, the list of users being lost.
    bool isRestored() const { return mRestored; }
    bool isActive() const { return mActive; }
    bool isAnonymous() const { return mAppleId.empty() && mFacebookId.empty(); }

private:
    friend class UserManager;

    std::string mUserId;
    std::string mCorvexId;
    std::string mNetworkId;
    std::string mAppleId;
    std::string mFacebookId;
    bool mNew = false;
    bool mRestored = false;
    bool mActive = false;
};

} // namespace vyr
