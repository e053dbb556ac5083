/*
 * Reads and writes the current user's fields through the profile store, so a change of user shows
 * at the next read. Currency and gift changes each run through one shared method, which reports
 * the change to the server if asked, alters the stored value and then emits a signal. Questions
 * about levels and keys go to ScoreManager. A few consent and privacy setters also send their
 * value to the server. The constructor schedules updateTime, which drives the life regeneration in
 * UserProfileLives.cpp.
 */
#include "state/player/UserProfile.h"

#include "backend/BackendDelegate.h"
#include "backend/storage/UserManager.h"
#include "engine/core/Scheduler.h"
#include "state/MapIds.h"
#include "state/player/ProfileStore.h"
#include "state/player/ScoreManager.h"
#include "utils/MapManager.h"
#include "utils/TimeUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

using profile::read;
using profile::write;
using vyr::BackendDelegate;

namespace {

constexpr char kEmail[] = "email";
constexpr char kFirstPayment[] = "paidUser";
constexpr char kUnlockTimer[] = "local_unlock_timer";
constexpr char kAdventureEnabled[] = "adventureEnabled";
constexpr char kOpenAdventure[] = "local_open_adventure";
constexpr char kGifts[] = "sublocationGifts";
constexpr char kIntro[] = "intro";
constexpr char kShowVote[] = "local_show_vote";
constexpr char kShowConnect[] = "local_show_connect_fb";
constexpr char kSessionCounter[] = "local_session_counter";
constexpr char kUpdateConsent[] = "update_consent";
constexpr char kUpdateConsentVPPA[] = "update_consent_vppa";
constexpr char kShareInfo[] = "share_info";
constexpr char kScheduledRemoval[] = "scheduledRemoval";
constexpr char kAgeRange[] = "ageRange";
constexpr char kAgeVerification[] = "consent_age_verification";

// The ceiling for one location of the main map: three keys for each of its levels.
constexpr int kKeysPerLocation = 3 * MapManager::LEVELS_PER_LOCATION;
// Every map but the main one uses these two fixed figures, however many locations are open.
constexpr std::uint16_t kSideMapKeys = 45;
constexpr std::uint16_t kSideMapKeysRequired = 30;
// The keys required with one to five open locations. The dip is part of the game's balance.
constexpr std::uint16_t kEarlyKeysRequired[] = {0, 15, 50, 35, 75};
// Further on, this many keys may be missing.
constexpr int kKeysToSpare = 40;

// Relative sends an amount to add to the server's value, Absolute a value to put in its place. The
// underlying bool is what the backend signal takes.
enum class Patch : bool { Absolute = false, Relative = true };

// One flag for each map, such as local_adventure_7_reward for map 7. The local_ prefix keeps it on
// the device.
std::string adventureRewardKey(std::uint16_t mapId) {
    return fmt::format("local_adventure_{}_reward", mapId);
}

const vyr::User& currentUser() {
    return *vyr::UserManager::getInstance()->getCurrentUser();
}

template <class T>
void patchServer(const char* key, const T& value, Patch kind) {
    BackendDelegate::patchUserFields.emit({{key, TextValue::format(value)}}, kind == Patch::Relative);
}

// Narrows a 64-bit amount to int by stopping at the limits instead of wrapping: 2147483648 becomes
// 2147483647. Balances pass 0 as the lowest value, while changes sent to the server keep their
// sign.
int saturate(std::int64_t amount, int lowest = std::numeric_limits<int>::min()) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, lowest, std::numeric_limits<int>::max()));
}

// The sum is made in 64 bits and then held between 0 and the largest int: 30 coins with a change
// of -50 are stored as 0. A change of 0 skips the write, so moving only coins does not save the
// crystals as well.
void changeBalance(const char* key, std::int64_t change) {
    if (change != 0) {
        write(key, saturate(read<int>(key) + change, 0));
    }
}

} // namespace

UserProfile* UserProfile::getInstance() {
    static UserProfile instance;
    return &instance;
}

UserProfile::UserProfile() {
    BackendDelegate::nsUserChanged.connect(sigc::mem_fun(*this, &UserProfile::onUserChanged));
    // Given no interval, so it runs every frame.
    engine::Scheduler::getInstance().schedule(this, &UserProfile::updateTime);
}

UserProfile::~UserProfile() {
    // The scheduler holds a pointer to this object and must not call it once it is gone.
    engine::Scheduler::getInstance().unscheduleAll(this);
}

std::string UserProfile::getUserId() const {
    return currentUser().getUserId();
}

std::string UserProfile::getCorvexId() const {
    return currentUser().getCorvexId();
}

bool UserProfile::hasAppleId() const {
    return currentUser().hasProviderId(vyr::Provider::APPLE);
}

bool UserProfile::hasFacebookId() const {
    return currentUser().hasProviderId(vyr::Provider::FB);
}

std::string UserProfile::getName() const {
    return read<std::string>(profile::kName);
}

void UserProfile::setName(const std::string& name) {
    // Compared before the write, since getName reads the store and would return the new name
    // afterwards. The signal comes last, so listeners read the new name.
    const bool changed = name != getName();
    write(profile::kName, name);
    if (changed) {
        sigUpdateName.emit();
    }
}

std::string UserProfile::getEmail() const {
    return read<std::string>(kEmail);
}

void UserProfile::setEmail(const std::string& email) {
    write(kEmail, email);
}

std::string UserProfile::getPicture() const {
    return read<std::string>(profile::kPicture, "Menu/Interface/guest_avatar.png");
}

void UserProfile::setPicture(const std::string& picture) {
    write(profile::kPicture, picture);
}

std::string UserProfile::getLocale() const {
    return read<std::string>(profile::kLocale, "en");
}

void UserProfile::setLocale(const std::string& locale) {
    write(profile::kLocale, locale);
}

std::string UserProfile::getCountryCode() const {
    return read<std::string>("country_code");
}

bool UserProfile::isBanned() const {
    return read<bool>("ban");
}

std::string UserProfile::getBanReason() const {
    return read<std::string>("banReason");
}

bool UserProfile::isPayer() const {
    // The field holds the time of the first payment, and an absent one reads as 0, so any positive
    // time marks a payer.
    return read<std::int64_t>(kFirstPayment) > 0;
}

void UserProfile::setPayer() {
    // Keeps the first payment's time; later calls change nothing.
    if (!isPayer()) {
        write(kFirstPayment, TimeUtils::getUTCTime());
    }
}

int UserProfile::getCoins() const {
    return read<int>(profile::kCoins);
}

// Replaces the balance on the device without a currency patch to the server, unlike addCoins with
// tellServer set. The signal fires even if the amount is the same.
void UserProfile::setCoins(int amount) {
    write(profile::kCoins, std::max(amount, 0));
    sigUpdateCurrency.emit();
}

bool UserProfile::hasCoins(int amount) const {
    return getCoins() >= amount;
}

void UserProfile::addCoins(int amount, bool tellServer) {
    addCurrency(amount, 0, tellServer);
}

void UserProfile::remCoins(int amount, bool tellServer) {
    remCurrency(amount, 0, tellServer);
}

int UserProfile::getMoney() const {
    return read<int>(profile::kCrystals);
}

void UserProfile::setMoney(int amount) {
    write(profile::kCrystals, std::max(amount, 0));
    sigUpdateCurrency.emit();
}

bool UserProfile::hasMoney(int amount) const {
    return getMoney() >= amount;
}

void UserProfile::addMoney(int amount, bool tellServer) {
    addCurrency(0, amount, tellServer);
}

void UserProfile::remMoney(int amount, bool tellServer) {
    remCurrency(0, amount, tellServer);
}

void UserProfile::addCurrency(int coins, int crystals, bool tellServer) {
    changeCurrency(coins, crystals, tellServer);
}

void UserProfile::remCurrency(int coins, int crystals, bool tellServer) {
    // Widened before the sign is turned, because negating the lowest int would overflow. A
    // negative amount passed here ends up as an addition.
    changeCurrency(-std::int64_t{coins}, -std::int64_t{crystals}, tellServer);
}

// The server hears the whole change even when the balance here stops at a limit: it keeps its own.
void UserProfile::changeCurrency(std::int64_t coins, std::int64_t crystals, bool tellServer) {
    if (tellServer) {
        BackendDelegate::patchUserCurrency.emit(saturate(coins), saturate(crystals), true);
    }
    changeBalance(profile::kCoins, coins);
    changeBalance(profile::kCrystals, crystals);
    // Emitted once, after both balances are stored, so a listener never sees coins paid but
    // crystals not yet.
    sigUpdateCurrency.emit();
}

std::uint16_t UserProfile::getLastLevel() const {
    return ScoreManager::getInstance()->getLastLevel(kMainMapId);
}

vyr::Score UserProfile::getScore(std::uint16_t mapId, std::uint16_t level) const {
    return ScoreManager::getInstance()->getScore(mapId, level);
}

std::vector<vyr::Score> UserProfile::getScores(std::uint16_t mapId) const {
    return ScoreManager::getInstance()->getScores(mapId);
}

void UserProfile::fetchScores(std::uint16_t mapId, const std::function<void(bool)>& done) {
    fmt::print("fetchScore:{}\n", mapId);
    BackendDelegate::fetchScores.emit(mapId, done);
}

std::uint16_t UserProfile::getKeysPresent(std::uint16_t mapId) const {
    return ScoreManager::getInstance()->getKeysCount(mapId);
}

std::uint16_t UserProfile::getKeysMaximum(std::uint16_t mapId) const {
    return mapId == kMainMapId ? getUnlocks() * kKeysPerLocation : kSideMapKeys;
}

std::uint16_t UserProfile::getKeysRequired(std::uint16_t mapId) const {
    if (mapId != kMainMapId) {
        return kSideMapKeysRequired;
    }
    // A stored count of 0 would make the index below wrap around, so it is treated as one open
    // location.
    const std::size_t locations = std::max<std::size_t>(getUnlocks(), 1);
    // Three open locations use index 2 and need 50 keys. From six on, the need is everything those
    // locations can give, less the keys to spare.
    return locations <= std::size(kEarlyKeysRequired) ? kEarlyKeysRequired[locations - 1]
                                                      : getKeysMaximum(mapId) - kKeysToSpare;
}

std::uint16_t UserProfile::getUnlocks() const {
    // A profile without the field has the first location open.
    return read<std::uint16_t>(profile::kUnlockedLocations, 1);
}

void UserProfile::setUnlocks(std::uint16_t count) {
    // Writing and signalling only on a real change lets callers set the same count repeatedly
    // without waking the listeners.
    if (count != getUnlocks()) {
        write(profile::kUnlockedLocations, count);
        sigUpdateUnlock.emit();
    }
}

std::int64_t UserProfile::getUnlockTime() const {
    return read<std::int64_t>(kUnlockTimer);
}

void UserProfile::setUnlockTime(std::int64_t time) {
    write(kUnlockTimer, time);
}

// Once true, the stored flag settles the answer without looking at the score. While it is false,
// each call checks again whether the events level of the main map has a score, and saves the
// result, which is why the method is not const.
bool UserProfile::isAdventureEnabled() {
    if (read<bool>(kAdventureEnabled)) {
        return true;
    }
    const bool enabled = getScore(kMainMapId, kEventsLevel).score > 0;
    write(kAdventureEnabled, enabled);
    return enabled;
}

bool UserProfile::isAdventureReward(std::uint16_t mapId) const {
    return read<bool>(adventureRewardKey(mapId));
}

void UserProfile::setAdventureReward(std::uint16_t mapId, bool due) {
    write(adventureRewardKey(mapId), due);
}

std::uint16_t UserProfile::getLastOpenAdventure() const {
    return read<std::uint16_t>(kOpenAdventure);
}

void UserProfile::setLastOpenAdventure(std::uint16_t mapId) {
    write(kOpenAdventure, mapId);
}

std::int16_t UserProfile::getGifts() const {
    return read<std::int16_t>(kGifts);
}

void UserProfile::setGifts(std::int16_t count) {
    write(kGifts, count);
    sigUpdateGifts.emit();
}

void UserProfile::addGifts(int count, bool tellServer) {
    // Limited to the free room before anything is sent: with 18 held, adding 5 becomes a change of
    // 2, and the server hears 2 as well. Currency differs, as there the server hears the full
    // amount.
    changeGifts(std::min(count, kMaxGifts - getGifts()), tellServer);
}

void UserProfile::remGifts(int count, bool tellServer) {
    // Never takes more than are held: with 3 left, removing 5 becomes a change of -3.
    changeGifts(-std::min<int>(count, getGifts()), tellServer);
}

void UserProfile::changeGifts(int change, bool tellServer) {
    if (tellServer) {
        patchServer(kGifts, change, Patch::Relative);
    }
    // Goes through setGifts, so the signal follows the write. Callers must have limited the change
    // already, since nothing is clamped here.
    setGifts(static_cast<std::int16_t>(getGifts() + change));
}

bool UserProfile::isIntro() const {
    // A missing flag counts as due, so a new profile gets the intro. Progress on the main map ends
    // it even if the flag was never cleared.
    return read(kIntro, true) && getLastLevel() == 0;
}

void UserProfile::setIntro(bool due) {
    write(kIntro, due);
}

std::int64_t UserProfile::getShowVote() const {
    return read<std::int64_t>(kShowVote);
}

void UserProfile::setShowVote(std::int64_t time) {
    write(kShowVote, time);
}

bool UserProfile::isShowConnect() const {
    // Due again once more than a day has passed since setShowConnect; at exactly one day it is
    // still false. A profile where it was never shown reads 0 and is due at once.
    return read<std::int64_t>(kShowConnect) < TimeUtils::getUTCTime() - TimeUtils::SECONDS_DAY;
}

void UserProfile::setShowConnect() {
    write(kShowConnect, TimeUtils::getUTCTime());
}

std::uint16_t UserProfile::getSessionCounter() const {
    return read<std::uint16_t>(kSessionCounter);
}

void UserProfile::setSessionCounter(std::uint16_t count) {
    write(kSessionCounter, count);
}

std::int64_t UserProfile::getConsent() const {
    return read<std::int64_t>(profile::kConsent);
}

void UserProfile::setConsent(std::int64_t time) {
    // Stored without a patch of its own, whereas the VPPA consent below is also sent to the server
    // explicitly.
    write(profile::kConsent, time);
}

std::int64_t UserProfile::getUpdateConsent() const {
    return read<std::int64_t>(kUpdateConsent);
}

void UserProfile::setUpdateConsent(std::int64_t time) {
    write(kUpdateConsent, time);
}

std::int64_t UserProfile::getConsentVPPA() const {
    return read<std::int64_t>(profile::kConsentVPPA);
}

void UserProfile::setConsentVPPA(std::int64_t time) {
    write(profile::kConsentVPPA, time);
    // Absolute, because this is a moment: a relative patch would add it to the time the server
    // already has.
    patchServer(profile::kConsentVPPA, time, Patch::Absolute);
}

std::int64_t UserProfile::getUpdateConsentVPPA() const {
    return read<std::int64_t>(kUpdateConsentVPPA);
}

void UserProfile::setUpdateConsentVPPA(std::int64_t time) {
    write(kUpdateConsentVPPA, time);
}

bool UserProfile::getShareInfo() const {
    return read<bool>(kShareInfo);
}

void UserProfile::setShareInfo(bool share) {
    // Saved here first, so getShareInfo gives the new answer without waiting for the server.
    write(kShareInfo, share);
    patchServer(kShareInfo, share, Patch::Absolute);
}

std::int64_t UserProfile::getScheduledRemoval() const {
    // Reads as 0 when no removal time is stored.
    return read<std::int64_t>(kScheduledRemoval);
}

void UserProfile::setScheduledRemoval(std::int64_t time) {
    write(kScheduledRemoval, time);
    patchServer(kScheduledRemoval, time, Patch::Absolute);
}

std::string UserProfile::getAgeRange() const {
    return read<std::string>(kAgeRange);
}

// The backend expects this label under the relative flag, and replaces it all the same.
void UserProfile::setAgeRange(const std::string& range) {
    write(kAgeRange, range);
    patchServer(kAgeRange, range, Patch::Relative);
}

std::int64_t UserProfile::getAgeRangeVerification() const {
    return read<std::int64_t>(kAgeVerification);
}

void UserProfile::setAgeRangeVerification(std::int64_t time) {
    // Only the store is written; the range itself is what setAgeRange patches to the server.
    write(kAgeVerification, time);
}
