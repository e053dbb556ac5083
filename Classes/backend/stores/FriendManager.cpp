/*
 * Holds one user's friends in memory, backed by a JSON file named after the local user id.
 * Construction reads the file, and setFriends replaces the whole list and writes it back. The two
 * conversion functions let the JSON library turn each profile into an object and back.
 */
#include "backend/stores/FriendManager.h"

#include "backend/Lookup.h"
#include "backend/storage/StoredJson.h"

namespace vyr {

static void to_json(Json& json, const FriendProfile& profile) {
    json = {{"corvexId", profile.getCorvexId()},
            {"name", profile.getName()},
            {"picture", profile.getPicture()},
            {"appleId", profile.getProviderId(Provider::APPLE)},
            {"fbId", profile.getProviderId(Provider::FB)}};
}

// The keys must match those in to_json. A missing one becomes an empty text, so the rest of the
// profile still loads.
static void from_json(const Json& json, FriendProfile& profile) {
    profile.setCorvexId(json.value("corvexId", ""));
    profile.setName(json.value("name", ""));
    profile.setPicture(json.value("picture", ""));
    profile.setProviderId(Provider::APPLE, json.value("appleId", ""));
    profile.setProviderId(Provider::FB, json.value("fbId", ""));
}

FriendManager::FriendManager(const std::string& userId)
    : mUserId(userId), mFileName(userId + "_friends.bin") {
    load();
}

void FriendManager::setFriends(const std::vector<FriendProfile>& friends) {
    mFriends = friends;
    save();
}

FriendProfile FriendManager::getFriendByCorvexId(const std::string& id) const {
    return copyBy(mFriends, id, &FriendProfile::getCorvexId);
}

void FriendManager::load() {
    // A file that yields no list leaves the friends in memory untouched.
    if (auto friends = loadJson<std::vector<FriendProfile>>(mFileName)) {
        mFriends = std::move(*friends);
    }
}

bool FriendManager::save() const {
    // False means either a refused write or an empty list, for which the file is not touched.
    return !mFriends.empty() && saveJson(mFileName, mFriends);
}

} // namespace vyr
