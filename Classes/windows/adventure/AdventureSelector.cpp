/*
 * Browses the adventure groups as pages of tiles that slide sideways, and leads from a tapped tile
 * to that adventure's map. Opening builds the pages first and the title second, since the title
 * names the current page. A tap goes through openAdventure, which downloads the adventure if it is
 * not here yet; moveToBonusItem then fetches scores if the last level is not won, and showMap
 * swaps this screen for the map. While the scores are being fetched, screenLocker is set and
 * blocks closing and further taps.
 */
#include "windows/adventure/AdventureSelector.h"

#include "splash/TZWindowUpdateInProgress.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "ui/KXStrings.h"
#include "utils/Logger.h"
#include "utils/ScreenLocker.h"
#include "windows/adventure/TZAdventureDesc.h"
#include "windows/adventure/TZWindowAdventuresSelectorNew.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr char kBackground[] = "maps/adventure/background.jpg";
constexpr kit::Skin kPreviousArrow{"Menu/Interface/screenButtonPrevNormal.png",
                                   "Menu/Interface/screenButtonPrevPressed.png"};
constexpr kit::Skin kNextArrow{"Menu/Interface/screenButtonNextNormal.png",
                               "Menu/Interface/screenButtonNextPressed.png"};

constexpr int kTilesPerRow = 4;
// Only the tiles of these maps show progress.
constexpr std::uint16_t kFirstCountedMap = 10;
constexpr std::uint16_t kLastCountedMap = 500;

// The score of an adventure's last level, by which the code tells whether the adventure has been
// played to its end.
vyr::Score finalScore(std::uint16_t mapId) {
    return UserProfile::getInstance()->getScore(mapId, AdventureManager::kLevelCount);
}

ActionPtr slideTo(float x) {
    return act::elasticInOut(act::moveTo(0.8f, kit::point(x, 0)), 0.8f);
}

// A hidden node has to be shown before its fade can be seen, and may be hidden only after its fade
// out has ended.
void fadeArrow(Node& arrow, bool shown) {
    arrow.runAction(shown ? act::sequence(act::show(), act::fadeIn(0.9f))
                          : act::sequence(act::fadeOut(0.4f), act::hide()));
}

} // namespace

AdventureSelector* AdventureSelector::create(Callback onClosed) {
    return engine::create<AdventureSelector>(std::move(onClosed));
}

bool AdventureSelector::init(Callback onClosed) {
    initScreen(std::move(onClosed));
    kit::loadOrbs();
    texts = kit::popupTexts("bonus_location/map");
    // Both layers last as long as the screen; the update methods replace just their children.
    contentLayer = place(this, kit::group(), kit::kOrigin, kit::kAbovePlate);
    titleLayer = place(this, kit::group(), kit::kOrigin, {.z = kit::kFront, .scale = kTitleScale});
    return true;
}

AdventureSelector::~AdventureSelector() {
    // The fetch callback normally closes the locker. This covers a selector that is destroyed
    // before the callback has run.
    if (screenLocker) {
        screenLocker->close();
    }
}

void AdventureSelector::open() {
    if (getIsOpen()) {
        return;
    }
    MapScreen::open();
    updateContent();
    updateTitle();
}

void AdventureSelector::close() {
    if (getIsOpen() && !isBusy()) {
        MapScreen::close();
    }
}

bool AdventureSelector::isBusy() const {
    // The locker doubles as the busy flag: moveToBonusItem sets it, and the fetch callback resets
    // it.
    return screenLocker.get() != nullptr;
}

void AdventureSelector::updateContent() {
    contentLayer->removeAllChildren();
    // The pages were children of the layer just emptied, so their pointers must go with them.
    pages.clear();
    Sprite* picture = place(contentLayer, kit::sprite(kBackground));
    extendSideways(picture, kBackground);

    for (const AdventureManager::AdventureGroup& group : AdventureManager::getInstance()->getGroups()) {
        Node* page = place(contentLayer, kit::group(), kit::kOrigin, kit::kAbovePlate);
        if (addPageContent(page, group, kit::designSize(picture))) {
            // Taken before the push, the size is the index that this page is about to get. If no
            // page holds the adventure opened last, currentPage keeps its value, which is 0 at
            // first.
            currentPage = static_cast<int>(pages.size());
        }
        pages.push_back(page);
    }
    // A hidden page's tiles still take touches, so it waits beside the screen.
    for (int index = 0; hasPage(index); ++index) {
        // With page 2 of five current, pages 0 and 1 wait one screen width to the left, and pages
        // 3 and 4 one to the right.
        const int side = std::clamp(index - currentPage, -1, 1);
        pages[index]->setPositionX(kit::toPoints(static_cast<float>(side) * screen().width));
        pages[index]->setVisible(side == 0);
    }
    // The arrows come last because their visibility depends on the finished page list and on
    // currentPage.
    addArrows(kit::designSize(picture).width);
}

bool AdventureSelector::addPageContent(Node* page, const AdventureManager::AdventureGroup& group, Size area) {
    const auto opener = [this](const std::string& name) { openAdventure(name); };
    bool isCurrent = false;
    for (int index = 0; const AdventureManager::AdventureConfig& config : group.bonuses) {
        // Month texts count from 1, so the first adventure of a group gets "month_1".
        TZAdventureDesc* tile =
            TZAdventureDesc::create(config, texts[fmt::format("month_{}", index + 1)], opener);
        if (tile->hasIcon()) {
            const bool openedLast = config.mapId == UserProfile::getInstance()->getLastOpenAdventure();
            isCurrent = isCurrent || openedLast;
            tile->setLocked(false);
            tile->setIconType(openedLast ? TZAdventureIconType::LastOpened : TZAdventureIconType::Available);
            tile->setTextType(TZAdventureTextType::Keys);
        } else {
            tile->setIconType(TZAdventureIconType::NoIcon);
            tile->setTextType(TZAdventureTextType::Title);
        }
        const Vec2 cell{index % kTilesPerRow, index / kTilesPerRow};
        // Index 5 falls in column 1 of row 1, which gives the shares -0.1 and about -0.03 of the
        // area, measured from its centre.
        place(page, tile, area.at(-0.3f + cell.x / 5, 0.25f - cell.y / 3.6f));
        // Has to follow the icon choice above, because it may replace that icon with the passed
        // one.
        loadAdventure(*tile);
        ++index;
    }
    return isCurrent;
}

void AdventureSelector::loadAdventure(TZAdventureDesc& tile) {
    const std::uint16_t mapId = tile.getMapId();
    // Other maps keep the icon and text that addPageContent gave them, and their key count stays
    // 0.
    if (mapId < kFirstCountedMap || mapId > kLastCountedMap) {
        return;
    }
    const int keys = UserProfile::getInstance()->getKeysPresent(mapId);
    tile.setKeys(keys);
    // Both conditions must hold. With a goal of 30, a player with 29 keys does not get the passed
    // icon, even with keys earned on the last level.
    if (finalScore(mapId).earned > 0 && keys >= tile.getGoal()) {
        tile.setIconType(TZAdventureIconType::Passed);
        tile.setLocked(false);
    }
    if (!tile.isLocked()) {
        // setKeys only stores the number. Setting the text again writes the real count over the 0
        // that was drawn before.
        tile.setTextType(TZAdventureTextType::Keys);
    }
}

void AdventureSelector::addArrows(float backgroundWidth) {
    constexpr float kScale = 0.5f;
    const Callback onClick{this, &AdventureSelector::buttonArrowOnClick};
    previousArrow = claim(kit::button(kPreviousArrow, onClick));
    nextArrow = claim(kit::button(kNextArrow, onClick));

    // Beside the background where the screen has room for them, and else at its edges.
    const auto [width, height] = kit::designSize(previousArrow) * kScale;
    // For an arrow 100 wide and a background of 800, a screen of 1200 gives -475 and 375, both set
    // by the background. On a screen of 900 the screen's edges decide, with -425 and 325.
    const float left = std::max(-screen().width / 2 + width / 4, -backgroundWidth / 2 - 0.75f * width);
    const float right = std::min(screen().width / 2 - 1.25f * width, backgroundWidth / 2 - width / 4);
    fadeIn(
        place(contentLayer, previousArrow, {left, -height / 2},
              {.z = kit::kFront, .tag = kPreviousTag, .scale = kScale, .hidden = !hasPage(currentPage - 1)}));
    fadeIn(place(contentLayer, nextArrow, {right, -height / 2},
                 {.z = kit::kFront, .tag = kNextTag, .scale = kScale, .hidden = !hasPage(currentPage + 1)}));
}

void AdventureSelector::updateTitle() {
    titleLayer->removeAllChildren();
    Sprite* plate = place(titleLayer, kit::sprite("Dialogs/AdventuresSelectorNew/plashka.png"), {0, -5},
                          {.z = kit::kBehind, .scale = 1.2f});
    // Emptying the layer removed the old label, so the pointer that updateTitleYear uses must be
    // renewed here.
    titleLabel = place(titleLayer, makeTitle(titleOfPage()), kit::kOrigin, kit::kAbovePlate);
    hangTitleBar(titleLayer, plate);
    addBackButton(titleLayer, texts["button_back"], {this, &AdventureSelector::buttonCloseOnClick});
    fadeIn(plate);
    fadeIn(titleLabel);
}

void AdventureSelector::updateTitleYear() {
    titleLabel->setString(titleOfPage());
    // Starting from 0 with the old fade stopped, each turn of a page gets a full fade of its own.
    titleLabel->setOpacity(0);
    titleLabel->stopAllActions();
    titleLabel->runAction(act::fadeIn(1.3f));
}

std::string AdventureSelector::titleOfPage() const {
    const auto& groups = AdventureManager::getInstance()->getGroups();
    return KXStrings::ReplaceAll(texts["title"], "@YEAR@",
                                 hasPage(currentPage) ? groups[currentPage].name : "");
}

void AdventureSelector::buttonArrowOnClick(Node* sender) {
    const int direction = sender->getTag() == kNextTag ? 1 : -1;
    if (hasPage(currentPage + direction)) {
        // While the current page is still sliding, the press is dropped whole, so that two slides
        // never move the same page at once. At the last page there is no turn, but the arrows and
        // title are still refreshed.
        if (pages[currentPage]->getRunningActionCount() > 0) {
            return;
        }
        turnPage(direction);
    }
    fadeArrow(*previousArrow, hasPage(currentPage - 1));
    fadeArrow(*nextArrow, hasPage(currentPage + 1));
    updateTitleYear();
}

void AdventureSelector::turnPage(int direction) {
    // Going forward, the old page slides one screen width to the left while the new one comes in
    // from the right. Going back, the sign turns both around.
    const float distance = static_cast<float>(direction) * screen().width;
    pages[currentPage]->runAction(act::sequence(slideTo(-distance), act::hide()));
    currentPage += direction;
    Node* page = pages[currentPage];
    page->setPositionX(kit::toPoints(distance));
    page->setVisible(true);
    page->runAction(slideTo(0));
}

// Only the player's own way back leaves the adventure; the back key and an opening map keep it.
void AdventureSelector::buttonCloseOnClick() {
    if (!isBusy()) {
        GState::getInstance()->setActiveAdventure({});
        kit::playClick();
        close();
    }
}

void AdventureSelector::openAdventure(const std::string& name) {
    // A second tap during a fetch would start another fetch and replace the locker.
    if (name.empty() || isBusy()) {
        return;
    }
    // An empty result means that the adventure cannot be opened from this device yet, so it has to
    // be downloaded, which needs a connection.
    if (const auto adventure = AdventureManager::getInstance()->getAdventure(name); !adventure.empty()) {
        Logger::info("moveToBonusItem [%s]", adventure.id.c_str());
        moveToBonusItem(adventure);
    } else if (GState::getInstance()->isOnline()) {
        download(name);
    } else {
        kit::showNoNetwork();
    }
}

void AdventureSelector::download(const std::string& name) {
    // If no download could be started, no progress window appears.
    if (!AdventureManager::getInstance()->tryDownload(name)) {
        return;
    }
    Logger::info("download adventure: [%s]", name.c_str());
    TZWindowUpdateInProgress* progress = TZWindowUpdateInProgress::create();
    progress->completionCallback =
        Callback{this, [this, name] {
                     // The adventure is looked up again by name once the progress window reports
                     // completion. If it is still empty then, nothing opens and the player stays
                     // in the browser.
                     if (const auto adventure = AdventureManager::getInstance()->getAdventure(name);
                         !adventure.empty()) {
                         Logger::info("moveToBonusItem [%s], preloader", adventure.id.c_str());
                         moveToBonusItem(adventure);
                     }
                 }};
    progress->open();
}

// An adventure that is unfinished here may have been played further on another device.
void AdventureSelector::moveToBonusItem(const AdventureManager::Adventure& adventure) {
    // Once the last level is won, the map opens at once without asking for scores.
    if (finalScore(adventure.mapId).score > 0) {
        return showMap(adventure);
    }
    screenLocker = ScreenLocker::create();
    screenLocker->show();
    Logger::info("show preloader");
    // The adventure is captured by copy, because the caller's object may be gone when the fetch
    // ends. The locker goes before the map opens.
    const Callback onFetched{this, [this, adventure] {
                                 Logger::info("close preloader");
                                 screenLocker->close();
                                 screenLocker.reset();
                                 showMap(adventure);
                             }};
    // The result flag is ignored: after a failed fetch the map still opens, with the scores known
    // here.
    UserProfile::getInstance()->fetchScores(adventure.mapId, [onFetched](bool /*ok*/) { onFetched(); });
}

void AdventureSelector::showMap(const AdventureManager::Adventure& adventure) {
    UserProfile::getInstance()->setLastOpenAdventure(adventure.mapId);
    // The map is created before this screen closes. A package that cannot be loaded gives no map,
    // and the browser then stays open.
    if (auto* map = TZWindowAdventuresSelectorNew::create(adventure)) {
        MapScreen::close();
        map->open();
    }
}
