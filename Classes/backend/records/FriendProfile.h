#pragma once

#include "backend/records/Provider.h"

#include <string>

namespace vyr {

// A friend as the sign-in provider lists them, whether or not they play.
struct SocialFriend {
    std::string externalId;
    std::string name;
    std::string picture;
};

// A friend who plays, and so has an account at the backend.
class FriendProfile {
public:
    bool empty() const { return mCorvexId.empty(); }

    std::string getName() const { return mName; }
    void setName(const std::string& name) { mName = name; }
    std::string getPicture() const { return mPicture; }
    void setPicture(const std::string& address) { mPicture = address; }
    std::string getCorvexId() const { return mCorvexId; }
    void setCorvexId(const std::string& id) { mCorvexId = id; }

    // Only Apple and Facebook ids are kept; any other provider's id is empty.
    std::string getProviderId(const Provider& provider) const;
    void setProviderId(const Provider& provider, const std::string& id);
    bool hasProviderId(const Provider& provider, const std::string& id) const;

    bool operator==(const FriendProfile&) const = default;

private:
    std::string mName;
    std::string mPicture;
    std::string mCorvexId;
    std::string mAppleId;
    std::string mFacebookId;
};

} // namespace vyr
