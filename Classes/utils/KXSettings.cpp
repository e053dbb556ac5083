/*
 * Passes each read and write to the one user profile under the caller's own key, and reads hand
 * the caller's fallback along. The numeric setters put the value first and then save.
 */
#include "utils/KXSettings.h"

#include "backend/storage/UserProfile.h"

std::string KXSettings::getString(const std::string& key, const std::string& fallback) {
    return vyr::UserProfile::getInstance()->get_Internal(key, fallback);
}

long KXSettings::getInteger(const std::string& key, long fallback) {
    return vyr::UserProfile::getInstance()->get_Internal(key, fallback);
}

float KXSettings::getFloat(const std::string& key, float fallback) {
    return vyr::UserProfile::getInstance()->get_Internal(key, fallback);
}

void KXSettings::setString(const std::string& key, const std::string& value, bool saveNow) {
    vyr::UserProfile::getInstance()->put_Internal(key, value);
    // Without saveNow the value is only put into the profile, so a caller can set several strings
    // and ask for one save at the end.
    if (saveNow) {
        save();
    }
}

void KXSettings::setInteger(const std::string& key, long value) {
    vyr::UserProfile::getInstance()->put_Internal(key, value);
    save();
}

void KXSettings::setFloat(const std::string& key, float value) {
    vyr::UserProfile::getInstance()->put_Internal(key, value);
    save();
}

void KXSettings::save() {
    vyr::UserProfile::save();
}
