#pragma once

#include <cstdint>

// A map's id tells its kind: the main map, then the adventures, then the butterfly events.
inline constexpr std::uint16_t kMainMapId = 0;
inline constexpr std::uint16_t kFirstButterflyMapId = 1000;

constexpr bool isAdventureMap(std::uint16_t mapId) {
    return mapId != kMainMapId && mapId < kFirstButterflyMapId;
}

constexpr bool isButterflyMap(std::uint16_t mapId) {
    return mapId >= kFirstButterflyMapId;
}

// Winning this level of the main map opens the adventures, the butterfly event and the daily challenge.
inline constexpr std::uint16_t kEventsLevel = 30;
