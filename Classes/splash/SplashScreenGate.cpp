/*
 * Settles the player's age before the start screen becomes usable, then opens the consent window
 * that is due. onPlayReady accepts a stored range or queries the store; onAgeRangeFeatch turns the
 * answer into a block, a question to the player or a way through. The ways through end in
 * onAgeRangeComplete, which leaves the busy state before it looks at consents. Results are kept in
 * UserProfile, so a later start can skip steps, while ageBlocked lasts as long as this screen.
 */
#include "dialogs/Kit.h"
#include "splash/SplashScreen.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "utils/TimeUtils.h"
#include "windows/account/PopAgeBlock.h"
#include "windows/account/PopAskAge.h"
#include "windows/account/PopConsent.h"
#include "windows/account/PopConsentVPPA.h"
#include "windows/account/PopPrivacyPolicy.h"
#include "windows/account/PopRecoveryAccount.h"

#include <fmt/format.h>

namespace {

constexpr char kUnknownAge[] = "unknown";
constexpr short kAdultAge = 18;
constexpr short kAgeQueryRetries = 2;
// How long a blocked player's account is kept.
constexpr std::int64_t kGracePeriod = 30 * TimeUtils::SECONDS_DAY;

constexpr std::int64_t kPrivacyNoticeStart = 1706486400; // 29 January 2024
constexpr std::int64_t kPrivacyNoticeEnd = 1709078400;   // 28 February 2024
constexpr std::int64_t kTermsChanged = 1743112800;       // 27 March 2025, 22:00

bool mustAskPlayer(AgeRangeStatus status, const std::string& country) {
    return (status == AgeRangeStatus::NotShared || status == AgeRangeStatus::NotAvailable) &&
           (country == "GB" || country == "KR");
}

void offerRecovery() {
    auto* popup = PopRecoveryAccount::create();
    popup->setOnRecovery([popup] {
        if (!GState::getInstance()->isOnline()) {
            return kit::showNoNetwork();
        }
        // Zero fails the test in askForConsents, so the offer does not come back on the next pass.
        UserProfile::getInstance()->setScheduledRemoval(0);
        popup->close();
    });
    popup->open();
}

// At most one window is due, and the video-privacy consent may lie beneath it.
void askForConsents() {
    UserProfile* profile = UserProfile::getInstance();
    const std::int64_t now = TimeUtils::getLocalTime();

    if (profile->getConsentVPPA() == 0 && profile->getCountryCode() == "US") {
        PopConsentVPPA::create(false)->open();
    }
    // The order sets the priority: a pending removal puts off the three windows below it to a
    // later pass.
    if (profile->getScheduledRemoval() > 0) {
        offerRecovery();
    } else if (profile->getConsent() == 0) {
        PopConsent::create(false)->open();
    } else if (profile->getUpdateConsent() < kPrivacyNoticeStart &&
               TimeUtils::inRange(kPrivacyNoticeStart, kPrivacyNoticeEnd, now)) {
        // A stamp inside the notice period is no longer below its start, so the notice is not
        // repeated.
        profile->setUpdateConsent(TimeUtils::getUTCTime());
        PopPrivacyPolicy::create()->open();
    } else if (now > kTermsChanged && profile->getConsent() < kTermsChanged) {
        // The stored consent is compared as a time: 1700000000 lies before the change and asks
        // again, 1750000000 does not.
        PopConsent::create(true)->open();
    }
}

} // namespace

void SplashScreen::onPlayReady() {
    if (ageBlocked) {
        return;
    }
    const std::string range = UserProfile::getInstance()->getAgeRange();
    if (range.empty() || range == kUnknownAge) {
        StoreUtils::getInstance()->fetchAgeRange(kAgeQueryRetries);
    } else {
        onAgeRangeComplete();
    }
}

void SplashScreen::onAgeRangeFeatch(const AgeRangeStatus& status, short lower, short upper) {
    UserProfile* profile = UserProfile::getInstance();
    const std::string country = profile->getCountryCode();

    if (status == AgeRangeStatus::Known) {
        const std::string range = fmt::format("{}-{}", lower, upper);
        GState::getInstance()->sendAgeRange(country, range);
        // A range of 13 to 15 has been sent as "13-15" by now, but it returns before setAgeRange
        // and before becomeIdle.
        if (lower < kAdultAge) {
            return blockMinor();
        }
        profile->setAgeRange(range);
    } else if (mustAskPlayer(status, country)) {
        return askAge(country);
    } else if (profile->getAgeRange().empty()) {
        // Once this is stored the range is no longer empty, so later starts query the store again
        // without sending "unknown" a second time.
        profile->setAgeRange(kUnknownAge);
        GState::getInstance()->sendAgeRange(country, kUnknownAge);
    }
    onAgeRangeComplete();
}

// A minor's range is never stored, so that every start asks the store again.
void SplashScreen::blockMinor() {
    ageBlocked = true;
    UserProfile* profile = UserProfile::getInstance();
    const std::int64_t now = TimeUtils::getLocalTime();
    const std::int64_t firstBlocked = profile->getAgeRangeVerification();
    // The first block only records its time. A start 31 days later is past the limit and deletes
    // the user; one after exactly 30 days is not.
    if (firstBlocked == 0) {
        profile->setAgeRangeVerification(now);
    } else if (now - firstBlocked > kGracePeriod) {
        GState::getInstance()->deleteUser();
    }
    PopAgeBlock::create()->open();
}

void SplashScreen::askAge(const std::string& country) {
    auto* question = PopAskAge::create();
    // The country is captured by value, since the caller's string may be gone by the time the
    // player answers.
    question->setOnSelected([this, country](const std::string& range) {
        GState::getInstance()->sendAgeRange(country, range);
        UserProfile::getInstance()->setAgeRange(range);
        onAgeRangeComplete();
    });
    question->open();
}

void SplashScreen::onAgeRangeComplete() {
    report("login", "common");
    becomeIdle(GState::getInstance()->isAuthMode(AuthMode::Guest) ? SPLASH_MODE::SignedOut
                                                                  : SPLASH_MODE::SignedIn);
    askForConsents();
}
