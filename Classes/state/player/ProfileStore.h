#pragma once

#include "backend/storage/UserProfile.h"

#include <string>

// The current user's stored values. Keys that begin with "local_" never go to the server.
namespace profile {

// A value that is absent, or is not a T, reads as the fallback.
template <class T>
T read(const std::string& key, const T& fallback = {}) {
    return vyr::UserProfile::getInstance()->get_Internal(key, fallback);
}

template <class T>
void write(const std::string& key, const T& value) {
    vyr::UserProfile::getInstance()->put_Internal(key, value);
    vyr::UserProfile::save();
}

// The keys that more than one class names.
inline constexpr char kCoins[] = "ingameCoins";
inline constexpr char kCrystals[] = "ingameMoney";
inline constexpr char kMaxLives[] = "totalLives";
inline constexpr char kUnlockedLocations[] = "unlockedLocations";
inline constexpr char kName[] = "nickname";
inline constexpr char kPicture[] = "picture";
inline constexpr char kLocale[] = "locale";
inline constexpr char kConsent[] = "consent";
inline constexpr char kConsentVPPA[] = "consent_vppa";

} // namespace profile
