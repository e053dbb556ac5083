/*
 * Registers the level file of each map, then builds single levels from it when they are asked for.
 * Only one parsed document is held at a time, that of the current map; a request for another map
 * parses that map's file again. Levels once built are kept and served without the document. A map
 * must be loaded before its levels are requested, while the counts come from its record alone.
 */
#include "utils/LevelManager.h"

#include "utils/FileHelper.h"
#include "utils/Logger.h"
#include "utils/XmlUtils.h"

#include <fmt/format.h>

#include <algorithm>

LevelManager* LevelManager::getInstance() {
    static LevelManager instance;
    return &instance;
}

void LevelManager::loadLevels(std::uint16_t mapId, const std::string& path, std::uint16_t levelsPerLocation) {
    // The first registration of a map stands: a repeated call changes nothing, even with another
    // path.
    if (maps.contains(mapId)) {
        return;
    }
    const std::string text = FileHelper::getFileContent(path);
    pugi::xml_document document;
    if (!XmlUtils::parse(text, document)) {
        throw LevelError{fmt::format("Error: failed parsing levels - mapId:{}, filePath:{}, empty:{}", mapId,
                                     path, text.empty())};
    }
    const auto elements = document.select_nodes("container/levels/level");
    if (elements.empty()) {
        throw LevelError{fmt::format("Error: failed - mapId:{}, filePath:{}", mapId, path)};
    }

    MapRecord record{.levelCount = static_cast<std::uint16_t>(elements.size()), .path = path};
    for (const auto& element : elements) {
        const auto level = static_cast<std::uint16_t>(element.node().attribute("level").as_uint());
        // The highest number is taken from the attributes, so neither the order of the elements
        // nor gaps between them matter: levels 1, 2 and 5 give a last level of 5 and a count of 3.
        record.lastLevel = std::max(record.lastLevel, level);
    }
    // 0 levels per location makes the whole map one location; otherwise 100 levels at 20 each give
    // 5.
    record.locationCount = levelsPerLocation == 0 ? 1 : record.lastLevel / levelsPerLocation;

    // The manager changes only from here on, after every check that throws, so a failed load
    // leaves the earlier map current and may be repeated.
    maps.emplace(mapId, std::move(record));
    currentMapId = mapId;
    currentDocument = std::move(document);
}

const LevelData* LevelManager::getLevel(std::uint16_t mapId, std::uint16_t levelId) {
    const std::pair key{mapId, levelId};
    if (const auto built = levels.find(key); built != levels.end()) {
        return &built->second;
    }
    // The query below names only the level, so the document must belong to the right map by then.
    makeCurrent(mapId);
    const auto query = fmt::format("container/levels/level[@level={}]", levelId);
    const auto element = currentDocument.select_node(query.c_str()).node();
    // A level that the map lacks gives null and is not remembered, so it is searched for again at
    // the next request.
    return element ? &levels.try_emplace(key, mapId, levelId, element).first->second : nullptr;
}

// Requests that alternate between two maps read and parse a file at every switch, except for
// levels already built.
void LevelManager::makeCurrent(std::uint16_t mapId) {
    if (currentMapId == mapId) {
        return;
    }
    if (!maps.contains(mapId)) {
        throw LevelError{fmt::format("Error: The levels with mapId:{} was not preloaded.", mapId)};
    }
    const std::string& path = maps.at(mapId).path;
    // Parsed into a local first: if that fails, the current map and its document still match.
    pugi::xml_document document;
    if (!XmlUtils::parse(FileHelper::getFileContent(path), document)) {
        throw LevelError{fmt::format("Error: Failed parsing levels - mapId:{}, filePath:{}", mapId, path)};
    }
    currentMapId = mapId;
    currentDocument = std::move(document);
}

// Turns a LevelError into a log entry and false; other exceptions pass through.
bool LevelManager::tryLoadLevels(std::uint16_t mapId, const std::string& path,
                                 std::uint16_t levelsPerLocation) {
    try {
        loadLevels(mapId, path, levelsPerLocation);
        return true;
    } catch (const LevelError& error) {
        Logger::error("LevelManager:loadLevels", "%s", error.what());
        return false;
    }
}

// Null means either that the map has no such level or that its document could not be had; only the
// second is logged.
const LevelData* LevelManager::tryGetLevel(std::uint16_t mapId, std::uint16_t levelId) {
    try {
        return getLevel(mapId, levelId);
    } catch (const LevelError& error) {
        Logger::error("LevelManager:getLevel", "%s", error.what());
        return nullptr;
    }
}

std::uint16_t LevelManager::getLastLevel(std::uint16_t mapId) const {
    return recordOf(mapId).lastLevel;
}

std::uint16_t LevelManager::getLevelsCount(std::uint16_t mapId) const {
    return recordOf(mapId).levelCount;
}

std::uint16_t LevelManager::getLocationCount(std::uint16_t mapId) const {
    return recordOf(mapId).locationCount;
}

// An unknown map gives a default record instead of an error, unlike a request for one of its
// levels.
LevelManager::MapRecord LevelManager::recordOf(std::uint16_t mapId) const {
    const auto found = maps.find(mapId);
    return found == maps.end() ? MapRecord{} : found->second;
}
