/*
 * Carries the game from launch to readiness and keeps the player's session current afterwards. A
 * singleton subscribes to the backend, content, locale and analytics signals when it is first
 * asked for, and start() then sets the backend going. Readiness needs both a ready backend and
 * up-to-date content, and the signals for both lead into checkReady(), which passes only when both
 * hold. It then loads maps, texts and levels, begins the session and emits nsReady. Package
 * folders go in front of the file search paths, so later loads look there first.
 */
#include "state/GState.h"

#include "backend/Backend.h"
#include "backend/BackendDelegate.h"
#include "com/analytics/Analytics.h"
#include "dialogs/PopMessageBox.h"
#include "engine/platform/Files.h"
#include "state/content/PackageManager.h"
#include "state/events/ButterflyChallenge.h"
#include "state/events/ChestChallenge.h"
#include "state/events/DailyChallenge.h"
#include "state/player/InboxManager.h"
#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"
#include "state/shop/UserShop.h"
#include "ui/KXDirectorNotificationNodeProxy.h"
#include "ui/KXPostProcessing.h"
#include "utils/LevelManager.h"
#include "utils/Localization.h"
#include "utils/MapManager.h"
#include "utils/SystemUtils.h"
#include "utils/TimeUtils.h"

#include <algorithm>
#include <limits>

using vyr::BackendDelegate;

namespace {

constexpr int kAfterEveryOtherUpdate = std::numeric_limits<int>::max();
constexpr float kNoConnectionDelay = 2;
constexpr int kRewardCoins = 5000;
constexpr int kRewardCrystals = 10;

constexpr std::pair<const char*, const char*> kNewUserProfile[] = {
    {profile::kLocale, "en"},  {"lives", "5"},
    {profile::kMaxLives, "5"}, {profile::kUnlockedLocations, "1"},
    {profile::kCrystals, "5"}, {profile::kCoins, "5000"},
    {"timeact", "0"},          {"level", "0"},
    {"firstname", "Guest"},
};

// Asks through a signal: a listener writes its answer into the referenced flag. With nothing
// connected the answer stays false, so the start-up just waits.
bool isBackendReady() {
    bool ready = false;
    BackendDelegate::nsIsReady.emit(ready);
    return ready;
}

} // namespace

GState* GState::getInstance() {
    static GState instance;
    return &instance;
}

// Runs once, for the single instance, so no handler is connected twice. As start() is a member,
// the handlers are in place before the backend starts.
GState::GState() {
    BackendDelegate::nsVyrReady.connect(sigc::mem_fun(*this, &GState::onVyrReady));
    BackendDelegate::nsVyrNoConnection.connect(sigc::mem_fun(*this, &GState::onVyrNoConnection));
    BackendDelegate::nsSystemReward.connect(sigc::mem_fun(*this, &GState::onVyrSystemReward));
    BackendDelegate::switchUserComplete.connect(sigc::mem_fun(*this, &GState::onVyrSwitchUserComplete));
    BackendDelegate::deleteUserComplete.connect(sigc::mem_fun(*this, &GState::onVyrDeleteUserComplete));
    BackendDelegate::defaultUserData.connect(sigc::mem_fun(*this, &GState::onVyrDefaulUserData));
    connectProviders();
    Localization::nsUpdate.connect(sigc::mem_fun(*this, &GState::onLocaleChanged));
    PackageManager::sigReady.connect(sigc::mem_fun(*this, &GState::onPackageManagerReady));
    PackageManager::sigUpdateReady.connect(sigc::mem_fun(*this, &GState::onPackageManagerUpdateReady));
    Analytics::nsCustomData.connect(sigc::mem_fun(*this, &GState::onAnalyticsData));
}

void GState::start() {
    KXDirectorNotificationNodeProxy::sharedDirectorNotificationNodeProxy()->addChild(
        this, KXDirectorNotificationNodeProxy::Mode::Update);
    engine::Scheduler::getInstance().scheduleUpdate(KXPostProcessing::sharedPostProcessing(),
                                                    kAfterEveryOtherUpdate);
    vyr::Backend::getInstance()->start();
    restoreSignIns();
}

bool GState::isOnline() const {
    return SystemUtils::getInstance()->isOnline();
}

std::uint16_t GState::getCurrentMapId() const {
    return activeAdventure.empty() ? kMainMapId : activeAdventure.mapId;
}

void GState::checkReady() {
    // Called when either condition may have changed. If the content is ready first, this returns
    // and the backend's own signal leads here again; once playReady is set, later signals do
    // nothing.
    if (playReady || !isBackendReady()) {
        return;
    }
    if (PackageManager* packages = PackageManager::getInstance(); !packages->isUpdateReady()) {
        // Its end leads back here, at once when there is nothing to download.
        packages->checkUpdate();
        return;
    }
    MapManager::getInstance()->load();
    AdventureManager::getInstance()->load();

    // Comes before the locale is read below, because a social profile may fill in an empty locale.
    reconcileProviders();
    loadFriends();
    setPushTags();

    Localization::getInstance()->switchLocale(UserProfile::getInstance()->getLocale());
    // A package may have brought other texts for the same language.
    Localization::getInstance()->reloadLocale();
    LevelManager::getInstance()->tryLoadLevels(kMainMapId, "Data/levels.xml",
                                               MapManager::LEVELS_PER_LOCATION);
    UserShop::getInstance()->storeFetchProducts();
    UserShop::getInstance()->storeFetchPurchases();

    beginSession();
    // Set before the signal, so that a listener that asks isPlayReady() gets true.
    playReady = true;
    nsReady.emit();
}

// Brings what depends on the player in line with the current user, at readiness and after a switch.
void GState::beginSession() {
    mapFirstStart = true;
    readyTime = TimeUtils::getUTCTime();
    unlockBoosters();
    InboxManager::getInstance()->fetch();
    ChestChallenge::getInstance()->reset();
    DailyChallenge::getInstance()->reset();
    ButterflyChallenge::getInstance()->refresh();
}

void GState::unlockBoosters() {
    // Passes the level after the last one: a last level of 9 gives 10. It also runs after a win,
    // since the last level may have moved on.
    BusterManager::getInstance()->unlock(UserProfile::getInstance()->getLastLevel() + 1);
}

void GState::onVyrReady() {
    checkReady();
}

void GState::onVyrNoConnection(const std::function<void()>& retry) {
    const Texts texts = Localization::getInstance()->getMobileWindowDictionary("splash_screen");
    auto* notice = PopMessageBox::create(texts["error_internet"], 0);
    // The callback keeps its own copy of retry, as the notice outlives this call and the reference
    // may not. The check inside matters because calling an empty std::function throws.
    notice->tagCallback = [retry](int /*tag*/) {
        if (retry) {
            retry();
        }
    };
    notice->openWithDelay(kNoConnectionDelay);
}

void GState::onVyrSystemReward(const vyr::Reward& reward) {
    // The amounts are the constants above and are not taken from the reward; a type other than
    // these two changes nothing.
    if (reward.type == vyr::Reward::Type::CURRENCY) {
        UserProfile::getInstance()->addCurrency(kRewardCoins, kRewardCrystals, true);
    } else if (reward.type == vyr::Reward::Type::FULL_LIVES) {
        UserProfile::getInstance()->setFullLives();
    }
}

void GState::onVyrDefaulUserData(vyr::Property& fields) {
    for (const auto& [key, value] : kNewUserProfile) {
        fields[key] = value;
    }
}

void GState::onLocaleChanged() {
    const std::string& code = Localization::getInstance()->getActiveLocale().code;
    // When the language came from the profile itself, as in checkReady(), the codes agree and
    // nothing is sent back to the backend.
    if (UserProfile* player = UserProfile::getInstance(); code != player->getLocale()) {
        player->setLocale(code);
        BackendDelegate::patchUser.emit({profile::kLocale});
    }
}

// The files of these packages take the place of the app's own, a later package's before an earlier one's.
void GState::onPackageManagerReady() {
    using Type = PackageManager::PackageType;
    static const std::vector<std::string> overlayTypes = {Type::GENERIC, Type::LEVELS, Type::MAPS_INFO,
                                                          Type::MAPS_PART};
    const PackageManager* packages = PackageManager::getInstance();
    const auto overlays = packages->getPackages(overlayTypes);
    if (overlays.empty()) {
        return;
    }
    std::vector<std::string> paths = engine::Files::searchPaths();
    for (const PackageManager::Package& package : overlays) {
        const std::string folder = packages->getPackagePath(package);
        // A folder that is already listed keeps its place, so a repeated signal does not add it
        // twice.
        if (std::ranges::find(paths, folder) != paths.end()) {
            continue;
        }
        // With packages A and B and the app's path P, inserting at the front gives B, A, P.
        // Without retina it gives B's NonRetina folder, B, A's NonRetina folder, A, P. The flag is
        // read here, so setRetina() has to come before this signal to affect the folders.
        paths.insert(paths.begin(), folder);
        if (!retina) {
            paths.insert(paths.begin(), folder + "NonRetina/");
        }
    }
    engine::Files::setSearchPaths(std::move(paths));
    // Loaded at this point because a map file may now come from a package's folder.
    MapManager::getInstance()->load();
}

void GState::onPackageManagerUpdateReady() {
    checkReady();
}
