#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class MapLocation;
struct MapLocationData;

// Locations side by side, from its origin to the right. It is as large as they are together, in map pixels.
class MapStrip : public engine::Node {
public:
    static MapStrip* create() { return engine::make<MapStrip>(); }

    void addLocations(std::uint16_t chapterId, std::span<const MapLocationData> records);
    const std::vector<MapLocation*>& getLocations() const { return locations; }
    std::optional<engine::Vec2> findObelisk(std::uint16_t level) const;

private:
    std::vector<MapLocation*> locations;
};
