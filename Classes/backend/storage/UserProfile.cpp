/*
 * Keeps one shared profile and turns it from one local user's file to another's.
 */
#include "backend/storage/UserProfile.h"

namespace vyr {

UserProfile* UserProfile::getInstance() {
    static UserProfile instance;
    return &instance;
}

void UserProfile::load(const std::string& userId) {
    UserProfile* profile = getInstance();
    profile->mUserId = userId;
    // The reset must come first: loading keeps keys already in memory, so two users' values would
    // mix.
    profile->reset(userId + "_profile.bin");
    profile->load_Internal();
}

void UserProfile::save() {
    getInstance()->save_Internal();
}

} // namespace vyr
