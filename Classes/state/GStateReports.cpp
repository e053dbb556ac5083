// What the player sends to friends and to the backend, and what the game adds to every analytics event.

#include "backend/BackendDelegate.h"
#include "backend/storage/UserManager.h"
#include "state/GState.h"
#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"
#include "utils/SystemUtils.h"
#include "utils/TimeUtils.h"

#include <nlohmann/json.hpp>

using vyr::BackendDelegate;

void GState::sendGifts(const std::vector<std::string>& friendIds, const std::string& type,
                       std::uint32_t value) {
    if (friendIds.empty()) {
        return;
    }
    // Gifts of lives are also noted for each friend in the player's profile, while other types go
    // straight to the backend.
    if (type == vyr::InboxGiftType::LIFE) {
        for (const std::string& id : friendIds) {
            UserProfile::getInstance()->updateSendLife(id);
        }
    }
    BackendDelegate::sendGifts.emit(friendIds, type, value);
}

void GState::sendRequest(const std::vector<std::string>& friendIds, const std::string& type) {
    if (!friendIds.empty()) {
        BackendDelegate::sendRequests.emit(friendIds, type);
    }
}

void GState::sendFeedback(const Params& fields) {
    const vyr::User* user = vyr::UserManager::getInstance()->getCurrentUser();
    vyr::Property report{fields.begin(), fields.end()};
    // Assigned, so it replaces a userId from the caller. The fields below just fill gaps: a
    // caller's locale stays, while a missing subject goes out as N/A.
    report["userId"] =
        fmt::format("fid:{}, aid:{}, nid:{}", user->getFacebookId(), user->getAppleId(), user->getCorvexId());
    report.putIfAbsent("application", SystemUtils::getAppName());
    report.putIfAbsent("version", SystemUtils::getAppVersion().toString());
    report.putIfAbsent("deviceInfo", SystemUtils::getInstance()->getDeviceInfo());
    report.putIfAbsent("locale", UserProfile::getInstance()->getLocale());
    report.putIfAbsent("userInfo", UserProfile::getInstance()->getName());
    for (const char* key : {"priority", "messageType", "email", "subject", "message", "log", "screenshot"}) {
        report.putIfAbsent(key, "N/A");
    }
    BackendDelegate::sendFeedback.emit(report, {});
}

void GState::sendAgeRange(const std::string& location, const std::string& ageRange) {
    BackendDelegate::sendAgeRange.emit({{"location", location}, {"platformApiAgeRange", ageRange}});
}

void GState::acceptConsent() {
    // The value has to be in the profile before the emit, because patchUser carries just the key.
    UserProfile::getInstance()->setConsent(TimeUtils::getUTCTime());
    BackendDelegate::patchUser.emit({profile::kConsent});
}

void GState::acceptConsentVPPA() {
    UserProfile::getInstance()->setConsentVPPA(TimeUtils::getUTCTime());
    BackendDelegate::patchUser.emit({profile::kConsentVPPA});
}

// Connected to Analytics::nsCustomData, it adds its fields through the reference, numbers as text.
// The session length starts anew after a switch of user, as beginSession() resets readyTime.
void GState::onAnalyticsData(const std::string& /*eventName*/, nlohmann::json& data) {
    const vyr::User* user = vyr::UserManager::getInstance()->getCurrentUser();
    const AppVersion& version = SystemUtils::getAppVersion();
    // readyTime is 0 until the first session begins; without this check the length would be the
    // whole time since the epoch.
    const std::int64_t sessionSeconds = readyTime == 0 ? 0 : TimeUtils::getUTCTime() - readyTime;
    data["build"] = fmt::format("{}.{}.{}", version.getMajor(), version.getMinor(), version.getBuild());
    data["brw"] = SystemUtils::getPlatform();
    data["game_id"] = user->getCorvexId();
    data["fb_id"] = user->getFacebookId();
    data["locale"] = UserProfile::getInstance()->getLocale();
    data["map"] = std::to_string(getCurrentMapId());
    // A clock that was set back gives a negative length: begun at 1000 and now at 940 makes -60,
    // which is sent as 0.
    data["sess_len"] = std::to_string(std::max<std::int64_t>(sessionSeconds, 0));
}
