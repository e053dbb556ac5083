#pragma once

#include "backend/records/FriendProfile.h"

#include <string>
#include <vector>

namespace vyr {

// One user's friends who play.
class FriendManager {
public:
    explicit FriendManager(const std::string& userId);

    const std::string& getUserId() const { return mUserId; }

    std::vector<FriendProfile> getFriends() const { return mFriends; }
    void setFriends(const std::vector<FriendProfile>& friends);
    // Empty for a stranger.
    FriendProfile getFriendByCorvexId(const std::string& id) const;

    void load();
    // An empty list is not written, so the next run starts from the last friends that were known.
    bool save() const;

private:
    std::string mUserId;
    std::string mFileName;
    std::vector<FriendProfile> mFriends;
};

} // namespace vyr
