#pragma once

#include "utils/LevelData.h"

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

// A level file is missing or broken, or its map was never registered.
class LevelError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The registry of every map's level file. One file stays parsed at a time; records stay for the whole run.
class LevelManager {
public:
    static LevelManager* getInstance();

    // Registers a map; later calls for the same map do nothing. Throws LevelError.
    void loadLevels(std::uint16_t mapId, const std::string& path, std::uint16_t levelsPerLocation);
    // Null when the map has no such level. Throws LevelError.
    const LevelData* getLevel(std::uint16_t mapId, std::uint16_t levelId);

    // The same two for the game's screens, where a broken download must not end the game: they log the
    // error and give false or null.
    bool tryLoadLevels(std::uint16_t mapId, const std::string& path, std::uint16_t levelsPerLocation);
    const LevelData* tryGetLevel(std::uint16_t mapId, std::uint16_t levelId);

    // Each is 0 for a map that is not registered.
    std::uint16_t getLastLevel(std::uint16_t mapId) const;
    std::uint16_t getLevelsCount(std::uint16_t mapId) const;
    std::uint16_t getLocationCount(std::uint16_t mapId) const;

private:
    struct MapRecord {
        std::uint16_t lastLevel = 0;
        std::uint16_t levelCount = 0;
        std::uint16_t locationCount = 0;
        std::string path;
    };

    LevelManager() = default;

    MapRecord recordOf(std::uint16_t mapId) const;
    void makeCurrent(std::uint16_t mapId);

    std::optional<std::uint16_t> currentMapId;
    pugi::xml_document currentDocument;
    std::map<std::uint16_t, MapRecord> maps;
    // By map id and level id.
    std::map<std::pair<std::uint16_t, std::uint16_t>, LevelData> levels;
};
