/*
 * Lays locations out from left to right and finds a level's place among them.
 */
#include "map/MapStrip.h"

#include "engine/render/SpriteFrameCache.h"
#include "map/MapLocation.h"
#include "map/MapObelisk.h"

#include <algorithm>

using namespace engine;

void MapStrip::addLocations(std::uint16_t chapterId, std::span<const MapLocationData> records) {
    SpriteFrameCache::getInstance().addSheet(MapObelisk::kSheet);

    Size size = getContentSize();
    for (const MapLocationData& record : records) {
        MapLocation* location = locations.emplace_back(MapLocation::create(chapterId, record));
        // A location's origin is its centre: widths of 1000 and 800 put them at 500 and 1400, and
        // a later call goes on from 1800.
        location->setPosition(Vec2{size.width, 0} + record.size / 2.0f);
        addChild(location);
        size = {size.width + record.size.x, std::max(size.height, record.size.y)};
    }
    setContentSize(size);
}

std::optional<Vec2> MapStrip::findObelisk(std::uint16_t level) const {
    for (const MapLocation* location : locations) {
        // Searches the records, not the built content, so levels out of reach are found too.
        const auto& obelisks = location->getData().obelisks;
        const auto found = std::ranges::find(obelisks, level, &MapObeliskData::level);
        if (found != obelisks.end()) {
            return found->position + Vec2{location->getPositionX(), getContentSize().height / 2};
        }
    }
    return std::nullopt;
}
