/*
 * Builds the map for one chapter, scrolls it, and covers the land that is still locked. The scene
 * function creates the map, hands it the requested level and then has postInit fill it. Locations,
 * clouds, lock and chests all hang on the strip and are placed in its map pixels, so they scroll
 * and scale together. The count of open locations decides where the clouds begin and whether a
 * lock is shown; the start-up code raises that count and then has the clouds moved. Drags and
 * glides both move the strip through scrollTo, which keeps it within its bounds.
 */
#include "map/MainMap.h"

#include "dialogs/Kit.h"
#include "dialogs/StageConnection.h"
#include "map/CloudBank.h"
#include "map/MapChest.h"
#include "map/MapLocation.h"
#include "map/MapLook.h"
#include "map/MapStrip.h"
#include "map/MenuBottomBar.h"
#include "map/MenuTopBar.h"
#include "state/GState.h"
#include "state/MapIds.h"
#include "state/events/ChestChallenge.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "utils/LevelManager.h"
#include "utils/MapManager.h"
#include "utils/TZSound.h"
#include "utils/TouchManager.h"
#include "windows/events/PopChestChallengeBegin.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int kLocationLevels = MapManager::LEVELS_PER_LOCATION;

// After everything that stands on the map, which takes taps without swallowing them.
constexpr int kDragPriority = 0;

// These are orders among the strip's children; the lock is one higher, so neither clouds nor
// chests can cover it.
constexpr int kCloudsZ = 11;
constexpr int kChestsZ = 11;
constexpr int kLockZ = 12;

// The share of the clouds' edge that hangs over open land.
constexpr float kCloudOverhang = 0.33f;
// In map pixels from where the clouds begin.
constexpr float kLockDistance = 400;

} // namespace

Scene* MainMap::scene(std::uint16_t mapId, std::uint16_t level) {
    auto* scene = Scene::create();
    auto* map = engine::create<MainMap>();
    // The map and level numbers are set after init has run and before postInit, which reads them
    // to choose the chapter.
    map->mapId = mapId;
    map->targetLevel = level;
    map->centreLevel = level;
    map->menuTopBar = MenuTopBar::create(scene);
    map->menuBottomBar = MenuBottomBar::create(scene);
    map->addHideEditMode(map->menuTopBar);
    map->postInit();
    scene->addChild(map);
    return scene;
}

std::uint16_t MainMap::getShownChapterId() {
    const MainMap* map = GState::getInstance()->getMapScene();
    return map ? map->getChapterId() : 0;
}

MainMap::~MainMap() {
    // The next map may have been built before this one has gone.
    if (GState::getInstance()->getMapScene() == this) {
        GState::getInstance()->setMapScene(nullptr);
    }
    TouchManager::getInstance()->freeTouchPriority(this);
}

bool MainMap::init() {
    TouchManager* touches = TouchManager::getInstance();
    touches->setMapTouchPriority(touches->registerTopTouchPriority(this));
    listenForTouches(kDragPriority, /*swallows=*/true);
    GState::getInstance()->setMapScene(this);

    // The container carries the scale and the strip inside it the scrolling, so scroll positions
    // are counted in unscaled map pixels.
    container = place(this, Node::create(), kit::kOrigin, kit::kBehind);
    strip = place(container, MapStrip::create(), kit::kOrigin, kit::kBehind);

    kit::listen(this, UserProfile::sigUpdateUnlock, &MainMap::onUnlockChanged);
    kit::listen(this, UserShop::nsPurchaseCompleted,
                [this](const std::string& key, const PurchaseStatus&) { onPurchaseCompleted(key); });
    return true;
}

void MainMap::postInit() {
    // The order matters: the chosen chapter decides the locations, the clouds and chests are
    // placed by those locations, and the last step needs the strip's final size and the level to
    // centre on.
    chooseLevels();
    loadLocations(chapterId);
    loadDarkClouds();
    loadChests();
    fitToWindow();
}

// Settles the chapter to show, the level to centre on, and whether a location waits to be opened.
void MainMap::chooseLevels() {
    const UserProfile* player = UserProfile::getInstance();
    unlocks = player->getUnlocks();
    mapLastLevel = LevelManager::getInstance()->getLastLevel(kMainMapId);

    const std::uint16_t nextLevel = player->getLastLevel() + 1;
    const bool fromElsewhere = mapId != kMainMapId || !GState::getInstance()->getActiveAdventure().empty();
    // With 37 levels done the next is 38: a request for 12 stands, while 0, 40, or any level asked
    // for from another map or an adventure becomes 38.
    if (targetLevel == 0 || targetLevel > nextLevel || fromElsewhere) {
        targetLevel = nextLevel;
    }
    // The profile may count more open locations than this map has levels for; the count then falls
    // back to the location of the map's last level.
    if (mapLastLevel < unlocks * kLocationLevels) {
        unlocks = MapManager::getLocationId(mapLastLevel);
    }

    const MapChapterData chapter =
        MapManager::getInstance()->getLastChapter(targetLevel, /*downloadedOnly=*/true);
    chapterId = chapter.getId();
    // The chapter is the last downloaded one, which may not reach the target. If it held levels 21
    // to 40, a target of 45 would be centred on 40.
    centreLevel = std::min(std::max(targetLevel, chapter.getLevelStart()), chapter.getLevelFinish());

    // Compared before the centre level is pulled back into open land below, or the waiting
    // location would go unnoticed. endStartup acts on the flag.
    portalPending = unlocks < MapManager::getLocationId(centreLevel);
    if (!isAutounlock(centreLevel)) {
        centreLevel = unlocks * kLocationLevels;
    }
}

bool MainMap::isAutounlock(std::uint16_t level) const {
    MapManager* maps = MapManager::getInstance();
    const std::uint16_t location = MapManager::getLocationId(level);
    return level == 0 || location <= unlocks || maps->isAutoUnlock(maps->getChapterByLevel(level), location);
}

void MainMap::loadLocations(std::uint16_t chapter) {
    MapManager* maps = MapManager::getInstance();
    strip->addLocations(chapter, maps->getLocationsData(maps->getChapterById(chapter)));
    locations = strip->getLocations();
}

// Fills the window's height with the strip. A strip of 5000 by 1000 in a window of 800 by 500 gets
// scale 0.5 and shows 1600 map pixels, so scrollMinX is -3400, and an obelisk at x 2000 is centred
// by a strip position of -1200.
void MainMap::fitToWindow() {
    const Size size = strip->getContentSize();
    if (size.height > 0) {
        container->setScale(winSize().height / size.height);
    }
    const float visibleWidth = winSize().width / container->getScale();
    scrollMinX = visibleWidth - size.width;
    scrollTo(visibleWidth / 2 - getObeliskPosition(centreLevel).x);
}

Vec2 MainMap::getObeliskPosition(std::uint16_t level) const {
    return strip->findObelisk(level).value_or(Vec2{0, 0});
}

void MainMap::updateLocations() {
    for (MapLocation* location : locations) {
        location->update();
    }
}

// Finds the right edge of the open land, going from left to right up to the first closed location.
// With none open the answer is 0, and the clouds begin at the strip's left end.
float MainMap::cloudBoundary() const {
    float boundary = 0;
    std::uint16_t highestId = 0;
    for (std::size_t index = 0; index < locations.size() && locations[index]->isOpen(unlocks); ++index) {
        // Ids need not rise from left to right; a location with a lower id than one already passed
        // does not move the edge.
        if (locations[index]->getData().id < highestId) {
            continue;
        }
        highestId = locations[index]->getData().id;
        // A chapter's last location clears together with the one before it.
        const MapLocation* lastClear = index + 2 == locations.size() ? locations.back() : locations[index];
        boundary = lastClear->getPositionX() + lastClear->getData().size.x / 2;
    }
    return boundary;
}

void MainMap::loadDarkClouds() {
    clouds = Node::create();
    clouds->setPositionX(cloudBoundary());
    strip->addChild(clouds, kCloudsZ, kCloudsTag);
    addHideEditMode(clouds);

    Sprite* border = place(clouds, cloud_bank::border());
    Sprite* body = place(clouds, cloud_bank::body());
    if (border && body) {
        const Size edge = border->getContentSize();
        // An edge picture 300 wide hangs over by 99: it starts at -99, and the body starts at 201,
        // just where the edge ends.
        const float overhang = std::trunc(edge.width) * kCloudOverhang;
        border->setPositionX(-overhang);
        border->setScaleY(1.05f);
        border->runAction(swaying(act::moveBy(2.2f, kit::point(0, -8)), act::moveBy(2.2f, kit::point(0, 8))));
        body->setPositionX(edge.width - overhang);
        body->setScaleX(strip->getContentSize().width / body->getContentSize().width);
        clouds->setScale(strip->getContentSize().height / edge.height);
    }
    clouds->addChild(cloud_bank::lightning());

    if (needsLock()) {
        loadLock();
    }
}

// When every open level is done and the next location does not open by itself, or there is none.
bool MainMap::needsLock() const {
    if (unlocks > LevelManager::getInstance()->getLocationCount(kMainMapId)) {
        return true;
    }
    const int lastOpenLevel = unlocks * kLocationLevels;
    // If locations had 20 levels and 3 were open, the last open level would be 60, and level 61
    // would tell whether the next location opens by itself.
    return UserProfile::getInstance()->getLastLevel() >= lastOpenLevel && !isAutounlock(lastOpenLevel + 1);
}

void MainMap::loadLock() {
    // The lock takes its place from the clouds, which therefore have to be placed first.
    lock = place(strip, Node::create(), kit::kOrigin, {.z = kLockZ, .scale = contentScale()});
    lock->setPosition({clouds->getPositionX() + kLockDistance, strip->getContentSize().height / 2});

    if (Sprite* picture = place(lock, kit::sprite("Menu/Interface/button_lock.png"))) {
        picture->runAction(swaying(act::scaleTo(1.5f, 0.8f), act::scaleTo(1.5f, 1)));
        picture->runAction(swaying(act::fadeTo(1.5f, 128), act::fadeTo(1.5f, kOpaque)));
    }
    KXButton* button = kit::dragProof(KXButton::create(Size{350, 350}, {this, &MainMap::onClickUnlock}));
    button->setPriority(TouchManager::getInstance()->getMapTouchPriority());
    lock->addChild(button);
}

void MainMap::updateDarkClouds(bool animated) {
    if (!clouds) {
        return;
    }
    if (!animated) {
        return clouds->setPositionX(cloudBoundary());
    }
    // An earlier slide would go on setting the position against the new one. The edge's swaying
    // runs on its own sprite and is not stopped.
    clouds->stopAllActions();
    clouds->runAction(act::ease(Ease::SineOut, act::moveTo(1, {cloudBoundary(), clouds->getPositionY()})));
}

// Can be called again at any time: the old chests are cleared first, so none is doubled, and an
// event that is over leaves the layer empty.
void MainMap::loadChests() {
    if (!chests) {
        chests = place(strip, Node::create(), kit::kOrigin, kChestsZ);
    }
    chests->removeAllChildren();

    const ChestChallenge* event = ChestChallenge::getInstance();
    if (!event->isActive() || event->isComplete()) {
        return;
    }
    for (const ChestChallenge::Chest& waiting : event->getChests()) {
        // A chest whose level has no obelisk in this chapter is left out.
        const std::optional<Vec2> obelisk = strip->findObelisk(waiting.level);
        MapChest* chest = obelisk ? MapChest::create(waiting.level, waiting.index) : nullptr;
        if (!chest) {
            continue;
        }
        chest->setPosition(*obelisk);
        chest->setOpacity(0);
        chest->runAction(act::fadeIn(1));
        chest->setOnClick([](MapChest*) { PopChestChallengeBegin::create({})->open(); });
        chests->addChild(chest);
    }
}

void MainMap::onEnter() {
    Layer::onEnter();
    TZSound::getInstance()->playMusic("Sounds/menu_background.mp3", /*loop=*/true);
    TZSound::getInstance()->backgroundEffectsPreload(this);
    // onExit clears the content of the locations, so it has to be brought back whenever the map
    // enters.
    updateLocations();
}

void MainMap::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    runStartup();
}

void MainMap::onExit() {
    for (MapLocation* location : locations) {
        location->clearContent();
    }
    Layer::onExit();
}

void MainMap::scrollTo(float x) {
    // At 0 the strip's left end meets the window's edge, and at scrollMinX its right end does.
    strip->setPositionX(x > scrollMaxX ? scrollMaxX : std::max(x, scrollMinX));
}

bool MainMap::onTouchBegan(const Touch& touch) {
    if (isEditMode()) {
        return false;
    }
    // A touch also halts a running glide: deaccelerateScrolling sees the drag on its next call,
    // moves nothing and unschedules itself.
    dragging = true;
    velocity = 0;
    touchLast = touch.getLocation();
    return true;
}

// A step on the screen moves the strip by as many map pixels, whatever their scale.
void MainMap::onTouchMoved(const Touch& touch) {
    if (!dragging) {
        return;
    }
    // Only the latest step is kept, and it becomes the first step of the glide after release.
    velocity = touch.getLocation().x - touchLast.x;
    touchLast = touch.getLocation();
    strip->stopAllActions();
    scrollTo(strip->getPositionX() + velocity);
    updateLocations();
}

void MainMap::onTouchEnded(const Touch&) {
    // The flag is cleared as it is read, so an end without a drag starts no glide.
    if (std::exchange(dragging, false)) {
        schedule(&MainMap::deaccelerateScrolling);
    }
}

// Moves by the last step, then shortens it. A release at 20 goes on with 19, then 18.05, and stops
// after 59 calls, some 380 map pixels further on unless a bound holds it.
void MainMap::deaccelerateScrolling() {
    if (!dragging) {
        scrollTo(strip->getPositionX() + velocity);
        velocity *= SCROLL_DEACCEL_RATE;
        updateLocations();
    }
    if (dragging || std::abs(velocity) <= SCROLL_DEACCEL_DIST) {
        unschedule(&MainMap::deaccelerateScrolling);
    }
}
