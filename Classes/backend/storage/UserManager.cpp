/*
 * Keeps the device's users in a list and mirrors the whole list to one stored file, as a text
 * record per user. The first getInstance reads that file or, when it cannot be read, tries to
 * rebuild a single user from the other stored files. Changes made here are followed by a save that
 * writes all the records anew. The current user is a cached pointer into the list, and the active
 * flag in the records carries that choice over to the next run.
 */
#include "backend/storage/UserManager.h"

#include "backend/Lookup.h"
#include "backend/Text.h"
#include "backend/storage/LostUser.h"
#include "backend/storage/Storage.h"
#include "utils/Logger.h"
#include "utils/SystemUtils.h"

#include <fmt/format.h>

#include <map>

namespace vyr {
namespace {

constexpr const char* kFileName = "users.bin";

} // namespace

UserManager* UserManager::getInstance() {
    static UserManager instance;
    return &instance;
}

UserManager::UserManager() {
    load();
}

// Lowercase hexadecimal without a prefix, so 255 would become "ff".
std::string UserManager::getUID() {
    return fmt::format("{0:x}", SystemUtils::getId());
}

// The list is searched for an active user only until one is found, and the pointer then serves
// later calls. With none active, the new user goes through switchUser, which sets both the pointer
// and the saved flag.
User* UserManager::getCurrentUser() {
    if (!mCurrentUser) {
        mCurrentUser = findBy(mUsers, true, &User::isActive);
    }
    return mCurrentUser ? mCurrentUser : switchUser(createUser()->getUserId());
}

User* UserManager::createUser() {
    // Growing a std::list leaves its other elements where they are, which keeps mCurrentUser and
    // the pointers already handed out valid. A std::vector could move them.
    User& user = mUsers.emplace_back();
    user.mUserId = getUID();
    user.mNew = true;
    save();
    return &user;
}

User* UserManager::switchUser(const std::string& userId) {
    User* chosen = getUser(userId);
    // An unknown id leaves the current user and the flags as they were.
    if (!chosen) {
        return nullptr;
    }
    mCurrentUser = chosen;
    for (User& user : mUsers) {
        // Comparing addresses leaves exactly one user active, whatever the flags were before.
        user.mActive = &user == chosen;
    }
    save();
    return chosen;
}

User* UserManager::getUser(const std::string& userId) {
    return findBy(mUsers, userId, &User::getUserId);
}

User* UserManager::getUserByCorvexId(const std::string& corvexId) {
    return findBy(mUsers, corvexId, &User::getCorvexId);
}

bool UserManager::linkCorvexId(User* user, const std::string& id) {
    // The check comes first, so a rejected id changes neither the user nor the file.
    return isSafeAccountId(id) && link(user->mCorvexId, id);
}

bool UserManager::linkAppleId(User* user, const std::string& id) {
    return isSafeExternalId(id) && link(user->mAppleId, id);
}

bool UserManager::linkFacebookId(User* user, const std::string& id) {
    return isSafeExternalId(id) && link(user->mFacebookId, id);
}

bool UserManager::link(std::string& field, const std::string& id) {
    // The new id stays in memory even when the save reports failure.
    field = id;
    return save();
}

void UserManager::load() {
    std::string text;
    // A repeated call does nothing once there are users, so it cannot list them twice.
    if (!mUsers.empty()) {
        return;
    }
    if (!Storage::getInstance()->readData(kFileName, text)) {
        return rebuildLostUser();
    }
    for (const std::string& record : splitAny(text, "{}")) {
        // A piece without a uid adds no user, which also drops anything empty that the split
        // leaves between records.
        if (User user = parseUser(record); !user.mUserId.empty()) {
            mUsers.push_back(std::move(user));
        }
    }
}

// A player whose list alone was lost goes on with the account that the other files still hold, rather than
// with a new one. The social ids come back with the account's identities from the backend.
void UserManager::rebuildLostUser() {
    const std::optional<LostUser> lost = findLostUser();
    if (!lost) {
        return;
    }
    User& user = mUsers.emplace_back();
    user.mUserId = lost->userId;
    user.mCorvexId = lost->corvexId;
    // Without this flag getCurrentUser would pass the restored user over and create a new one.
    user.mActive = true;
    user.mRestored = true;
    Logger::warn(
        "UserManager: the list of users was lost, and the one user that the other files name is back");
    save();
}

// Reads the fields by name in any order: "uid:1a|pid:7|active:1" gives user 1a with account 7,
// active. A field that is absent becomes an empty text, a value ends at a second colon, and the
// last of two equal names wins.
User UserManager::parseUser(const std::string& record) {
    std::map<std::string, std::string> fields;
    for (const std::string& field : splitAny(record, "|")) {
        if (const size_t colon = field.find(':'); colon != std::string::npos) {
            const std::string rest = field.substr(colon + 1);
            fields[field.substr(0, colon)] = rest.substr(0, rest.find(':'));
        }
    }
    User user;
    user.mUserId = fields["uid"];
    user.mCorvexId = fields["pid"];
    user.mNetworkId = fields["nid"];
    user.mFacebookId = fields["fid"];
    user.mAppleId = fields["aid"];
    user.mActive = fields["active"] == "1";
    return user;
}

bool UserManager::save() const {
    std::string text;
    for (const User& user : mUsers) {
        // Doubled braces print as single ones, and {:d} writes the flag as 1 or 0, which parseUser
        // compares with "1". The new and restored flags are left out, as they hold for this run
        // only.
        text += fmt::format("{{uid:{}|pid:{}|nid:{}|fid:{}|aid:{}|active:{:d}}}", user.mUserId,
                            user.mCorvexId, user.mNetworkId, user.mFacebookId, user.mAppleId, user.mActive);
    }
    // An empty list counts as saved and is not handed over, since saveData deletes the file when
    // given an empty text.
    return text.empty() || Storage::getInstance()->saveData(kFileName, text);
}

} // namespace vyr
