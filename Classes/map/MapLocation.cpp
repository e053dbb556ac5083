/*
 * Builds one location of the map on demand and turns a tap on an obelisk into the start of its
 * level. update() creates the landscape, obelisks and ornaments under a single content node,
 * judged by the player's progress at that moment; clearContent() drops that node so that the next
 * update() builds afresh. A tap carries its level in the button's tag to onClickObelisk, which
 * selects the level and opens a window, and the window's own tag then decides in
 * onLevelBeginCallback whether play starts.
 */
#include "map/MapLocation.h"

#include "dialogs/Kit.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextureCache.h"
#include "map/LevelStart.h"
#include "map/MapObelisk.h"
#include "map/MapObject.h"
#include "state/GState.h"
#include "state/MapIds.h"
#include "state/events/DailyChallenge.h"
#include "state/player/UserProfile.h"
#include "ui/KXSprite.h"
#include "utils/LevelManager.h"
#include "utils/MapManager.h"
#include "utils/TouchManager.h"
#include "windows/events/PopDailyChallengeSlot.h"
#include "windows/level/TZWindowLevelBegin.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kObeliskZ = 2;
// Stretches each landscape a hair under its neighbour, so that no seam opens between them.
constexpr float kOverlap = 1.0001f;

// The smallest of three limits counts: the level after the player's last one, the end of the main
// map, and the levels that the unlocked locations hold. With a last level of 30, 2 unlocks and,
// say, 15 levels to a location, the first gives 31 and the third 30, so 30 stands until the next
// unlock.
int lastReachableLevel() {
    const UserProfile* player = UserProfile::getInstance();
    return std::min<int>({player->getLastLevel() + 1, LevelManager::getInstance()->getLastLevel(kMainMapId),
                          player->getUnlocks() * MapManager::LEVELS_PER_LOCATION});
}

} // namespace

MapLocation* MapLocation::create(std::uint16_t chapterId, const MapLocationData& data) {
    return engine::create<MapLocation>(chapterId, data);
}

MapLocation::~MapLocation() {
    // The path is empty until update() has run, and it outlives clearContent(), which leaves the
    // textures in the cache.
    if (!backgroundPath.empty()) {
        TextureCache::getInstance().remove(backgroundPath);
        TextureCache::getInstance().remove(backgroundPath + kMaskFileSuffix);
    }
}

bool MapLocation::init(std::uint16_t chapter, const MapLocationData& record) {
    chapterId = chapter;
    data = record;
    return true;
}

void MapLocation::update() {
    // MapIntro calls this before each frame, so existing content must cost next to nothing.
    // Progress made since it was built shows only after clearContent().
    if (content) {
        return;
    }
    content = place(this, Node::create());
    content->setContentSize({data.size.x, data.size.y});
    batch = place(content, SpriteBatch::create(MapObelisk::kSheetPicture), kit::kOrigin, kObeliskZ);
    createBackground();

    const int lastReachable = lastReachableLevel();
    if (isOpen(UserProfile::getInstance()->getUnlocks())) {
        for (const MapObeliskData& obelisk : data.obelisks) {
            if (!obelisk.empty() && obelisk.level <= lastReachable) {
                createObelisk(obelisk);
            }
        }
    }
    for (const MapObjectData& object : data.objects) {
        if (isRevealed(object, lastReachable)) {
            createObject(object);
        }
    }
}

void MapLocation::clearContent() {
    removeChild(std::exchange(content, nullptr));
    batch = nullptr;
}

void MapLocation::createBackground() {
    backgroundPath = fmt::format("maps/map{}/sd/{}", chapterId, data.background);
    if (KXSprite* picture = place(content, KXSprite::create(backgroundPath))) {
        picture->setScaleX(data.size.x / picture->getContentSize().width * kOverlap);
        picture->setScaleY(data.size.y / picture->getContentSize().height);
    }
}

// An object that is linked to an obelisk which the location lacks stays hidden.
bool MapLocation::isRevealed(const MapObjectData& record, int lastReachable) const {
    // linked counts from 1, and anything lower means no link: 2 looks at obelisks[1]. The size is
    // checked before the index is used.
    return record.linked < 1 || (record.linked <= std::ssize(data.obelisks) &&
                                 data.obelisks[record.linked - 1].level <= lastReachable);
}

void MapLocation::createObelisk(const MapObeliskData& record) {
    const UserProfile* player = UserProfile::getInstance();
    MapObelisk* obelisk = MapObelisk::create(record.level, player->getScore(kMainMapId, record.level),
                                             record.level == player->getLastLevel() + 1);
    // No obelisk, for instance because its frame is missing, means no button either.
    if (!obelisk) {
        return;
    }
    place(batch, obelisk, kit::kOrigin, {.z = kObeliskZ, .scale = contentScale()});
    obelisk->setPosition(record.position);
    if (!playable) {
        return;
    }
    KXButton* button = kit::hitArea({128, 128}, {this, &MapLocation::onClickObelisk});
    button->dragGuard = true;
    button->setPriority(TouchManager::getInstance()->getMapTouchPriority());
    button->setPosition(record.position);
    // The button goes into content rather than the batch, which draws sprites of one sheet, and
    // its tag tells onClickObelisk the level.
    content->addChild(button, kObeliskZ, record.level);
}

// Orders below 0 stay as they are and the rest move up by one: 0 becomes 1, under the obelisks at
// 2, and 2 becomes 3, over them. An object without a picture is added all the same, as an empty
// node.
void MapLocation::createObject(const MapObjectData& record) {
    MapObject* object = MapObject::create(record.type, chapterId, record.params);
    object->setScaleX(record.flip ? -record.scale.x : record.scale.x);
    object->setScaleY(record.scale.y);
    object->setSkew({0, record.skew});
    object->setRotation(static_cast<float>(record.rotate));
    object->setPosition(record.position);
    // The landscape has z 0 to itself.
    content->addChild(object, record.order < 0 ? record.order : record.order + 1);
}

void MapLocation::onClickObelisk(Node* sender) {
    const auto level = static_cast<std::uint16_t>(sender->getTag());
    if (!level_start::select(level)) {
        return;
    }
    const Callback onClosed{this, &MapLocation::onLevelBeginCallback};
    const DailyChallenge* daily = DailyChallenge::getInstance();
    if (daily->isActive() && daily->isChallengeLevel(level)) {
        PopDailyChallengeSlot::create(onClosed)->open();
    } else {
        TZWindowLevelBegin::create(level, onClosed)->open();
    }
}

void MapLocation::onLevelBeginCallback(Node* window) {
    // playSelected relies on the choice that select() made before the window opened; a tag of 0 or
    // less starts nothing.
    if (window->getTag() > 0) {
        level_start::playSelected();
    }
}
