/*
 * Answers whether a lesson is still due, and saves its flag as spent before the caller shows
 * anything.
 */
#include "game/Lessons.h"

#include "backend/storage/UserProfile.h"

bool lesson::takeOnce(const char* profileFlag) {
    auto* profile = vyr::UserProfile::getInstance();
    if (!profile->get_Internal(profileFlag, true)) {
        return false;
    }
    profile->put_Internal(profileFlag, false);
    vyr::UserProfile::save();
    return true;
}
