// What the map does once it is on screen: the chain of windows that are due, and the opening of locations.

#include "com/analytics/Analytics.h"
#include "dialogs/Kit.h"
#include "map/ButterflyMap.h"
#include "map/MainMap.h"
#include "map/MapLocation.h"
#include "map/MapStrip.h"
#include "map/TZWindowOpenNewLocation.h"
#include "splash/StartupWindows.h"
#include "splash/TZWindowUpdateInProgress.h"
#include "state/GState.h"
#include "state/MapIds.h"
#include "state/events/ButterflyChallenge.h"
#include "state/player/InboxManager.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "utils/DepLink.h"
#include "utils/LevelManager.h"
#include "utils/MapManager.h"
#include "utils/Preloader.h"
#include "windows/adventure/AdventureSelector.h"
#include "windows/adventure/TZWindowAdventuresSelectorNew.h"
#include "windows/offers/TZDynamicSpecialOffer.h"
#include "windows/offers/TZWindowDynamicSpecialOffer.h"
#include "windows/offers/TZWindowNonPayerOffer.h"
#include "windows/shop/TZWindowBuy.h"
#include "windows/shop/TZWindowShop.h"
#include "windows/social/PopInbox.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSceneRetrySeconds = 0.2f;
constexpr float kDialogRetrySeconds = 0.1f;
// The next chapter is fetched when the player is this many levels from it.
constexpr int kDownloadLead = 5;

bool isAnyDialogOpen() {
    return KXDialog::getCountOfOpenedWindows() > 0;
}

bool startDownload(const MapChapterData& chapter) {
    const MapManager* maps = MapManager::getInstance();
    return !chapter.empty() && !maps->isChapterLoaded(chapter) && maps->tryDownload(chapter);
}

KXDialog* currencyShop(TZWindowBuySections tab, const Callback& onClosed) {
    TZWindowBuy* shop = TZWindowBuy::create(onClosed);
    shop->setOpenTab(tab);
    return shop;
}

// Null when the code names no window that the chain waits for, or the window has nothing to show.
KXDialog* linkedWindow(const std::string& code, const Callback& onClosed) {
    using namespace DepLinkCode;
    if (code == WIN_INBOX) {
        const bool hasMail = GState::getInstance()->isAuthMode(AuthMode::Facebook) &&
                             InboxManager::getInstance()->getMessageCount() > 0;
        return hasMail ? PopInbox::create(onClosed) : nullptr;
    }
    if (code == WIN_BUY_CRYSTALS) {
        return currencyShop(TZWindowBuySections::Crystals, onClosed);
    }
    if (code == WIN_BUY_COINS) {
        return currencyShop(TZWindowBuySections::Coins, onClosed);
    }
    if (code == WIN_BUY_PACKAGES) {
        return currencyShop(TZWindowBuySections::Bundles, onClosed);
    }
    if (code == WIN_SHOP) {
        return TZWindowShop::create(onClosed);
    }
    if (code == WIN_SPECIAL_OFFER && TZDynamicSpecialOffer::getInstance()->isActive("")) {
        return TZWindowDynamicSpecialOffer::create(onClosed);
    }
    return nullptr;
}

void reportUnlock() {
    const int lastLevel = UserProfile::getInstance()->getLastLevel();
    Analytics::getInstance()->event("unlock_location",
                                    {{"l", std::to_string(lastLevel)}, {"st1", "gprogress"}},
                                    {{"max_lvl", std::to_string(lastLevel + 1)},
                                     {"item", "unlock_location"},
                                     {"source_unlock", "autounlock"}});
}

} // namespace

// Windows go to the running scene, which is still the fade when the map first hears that it is over.
void MainMap::runStartup() {
    if (runningScene() == getParent()) {
        continueStartup();
    } else {
        runAfter(kSceneRetrySeconds, {this, &MainMap::runStartup});
    }
}

void MainMap::continueStartup() {
    if (awaitChapter() || showStartupWindow({this, &MainMap::continueStartup})) {
        return;
    }
    const Callback finish{this, &MainMap::endStartup};
    GState* state = GState::getInstance();
    if (state->isMapFirstStart()) {
        state->setMapFirstStart(false);
        return StartupWindows::create(finish)->run();
    }
    if (mapId == kMainMapId) {
        TZWindowNonPayerOffer::show(finish);
    }
    endStartup();
}

// True when the chain has to wait for the target level's chapter to arrive.
bool MainMap::awaitChapter() {
    MapManager* maps = MapManager::getInstance();
    if (chapterId == MapManager::getChapterId(targetLevel)) {
        startDownload(maps->getChapterByLevel(UserProfile::getInstance()->getLastLevel() + kDownloadLead));
        return false;
    }
    if (!startDownload(maps->getLastChapter(targetLevel, /*downloadedOnly=*/false))) {
        return false;
    }
    auto* window = TZWindowUpdateInProgress::create();
    window->completionCallback = [level = targetLevel] { Preloader::create()->loadMap(kMainMapId, level); };
    window->abortCallback = Callback{this, [this] {
                                         targetLevel = centreLevel;
                                         continueStartup();
                                     }};
    window->open();
    return true;
}

// Follows the pending deep link, if no window is in the way. True when the chain has to stop for it.
bool MainMap::showStartupWindow(const Callback& onClosed) {
    if (isAnyDialogOpen()) {
        return false;
    }
    const std::string code = DepLink::getInstance()->getCode();
    DepLink::getInstance()->clear();

    if (code == DepLinkCode::WIN_UNLOCK) {
        return showMagicPortal();
    }
    if (code == DepLinkCode::WIN_BONUS_LOCATION && UserProfile::getInstance()->isAdventureEnabled()) {
        AdventureSelector::create({})->open();
        return false;
    }
    KXDialog* window = linkedWindow(code, onClosed);
    if (window) {
        window->open();
    }
    return window != nullptr;
}

void MainMap::endStartup() {
    if (std::exchange(portalPending, false)) {
        showMagicPortal();
    }
    runAfter(kDialogRetrySeconds, {this, &MainMap::postEndStartup});
}

// Takes the player back to the adventure or the event whose level they have just left.
void MainMap::postEndStartup() {
    if (postEndDone) {
        return;
    }
    if (isAnyDialogOpen()) {
        runAfter(kDialogRetrySeconds, {this, &MainMap::postEndStartup});
        return;
    }
    const AdventureManager::Adventure adventure = GState::getInstance()->getActiveAdventure();
    const ButterflyChallenge* butterflies = ButterflyChallenge::getInstance();
    if (!adventure.empty()) {
        postEndDone = true;
        if (auto* window = TZWindowAdventuresSelectorNew::create(adventure)) {
            window->open();
        } else {
            GState::getInstance()->setActiveAdventure({});
        }
    } else if (isButterflyMap(mapId) && butterflies->isValid() && butterflies->isRunning()) {
        postEndDone = true;
        if (ButterflyMap* window = ButterflyMap::create()) {
            window->open();
        }
    }
}

bool MainMap::showMagicPortal() {
    if (unlockBusy || mapId != kMainMapId || !GState::getInstance()->getActiveAdventure().empty()) {
        return false;
    }
    const int location = std::min<int>(unlocks, centreLevel / MapManager::LEVELS_PER_LOCATION) + 1;
    if (location > LevelManager::getInstance()->getLocationCount(kMainMapId)) {
        if (!std::exchange(SHOW_LAST_LEVEL_MESSAGE, true)) {
            const std::string text = kit::popupTexts("pop_CLOSED_SUBLOCATION")["title_last_location"];
            TZDialogWindow::create(TZWindowType::Message, text, {})->open();
        }
        return false;
    }
    if (location <= unlocks) {
        return false;
    }
    orderUnlock();
    return true;
}

// The location itself arrives through the profile's signal.
void MainMap::orderUnlock() {
    UserShop* shop = UserShop::getInstance();
    // An order for something that the catalogue lacks is dropped, and never ends.
    unlockBusy = shop->isProductExist(ProductId::UNLOCK_LOCATION);
    reportUnlock();
    shop->purchaseInGame(ProductId::UNLOCK_LOCATION, Currency::CRYSTALS, DiscountId::FREE, /*key=*/{});
}

// Every other buyer has a key.
void MainMap::onPurchaseCompleted(const std::string& key) {
    if (key.empty()) {
        unlockBusy = false;
    }
}

void MainMap::onUnlockChanged() {
    const std::uint16_t count = UserProfile::getInstance()->getUnlocks();
    if (count > unlocks) {
        unlocks = count;
        TZWindowOpenNewLocation::create(unlocks, {this, &MainMap::onOpenLocationCallback})->open();
    }
}

void MainMap::onOpenLocationCallback() {
    strip->removeChild(std::exchange(lock, nullptr));
    for (MapLocation* location : locations) {
        if (location->getData().id == unlocks) {
            location->clearContent();
            location->update();
        }
    }
    updateDarkClouds(/*animated=*/true);
    if (unlocks < centreLevel / MapManager::LEVELS_PER_LOCATION) {
        showMagicPortal();
    }
}
