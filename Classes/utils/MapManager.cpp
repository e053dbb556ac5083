/*
 * Answers questions about chapters from two kinds of file: the chapter table, kept in memory once
 * read, and each chapter's own map.xml, parsed anew when its locations are asked for. Ids of
 * chapters and locations come from a level by arithmetic alone, while getChapterByLevel() goes by
 * the ranges in the table. A chapter counts as loaded when its map.xml exists, which steers both
 * the random level and the fallback to a lower chapter.
 */
#include "utils/MapManager.h"

#include "state/content/PackageManager.h"
#include "utils/FileHelper.h"
#include "utils/XmlUtils.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Location ids have 16 bits, so a larger count in a downloaded file is damage, not a chapter.
constexpr int kMostLocations = std::numeric_limits<std::uint16_t>::max();

std::string descriptionFile(const MapChapterData& chapter) {
    return chapter.getPath() + "/map.xml";
}

// The chapter's <map> element, which lives in the document; null when the file does not give one.
pugi::xml_node readDescription(const MapChapterData& chapter, pugi::xml_document& document) {
    if (chapter.empty() || !XmlUtils::parse(FileHelper::getFileContent(descriptionFile(chapter)), document)) {
        return {};
    }
    // The id is compared as text, so "01" in the file would not match chapter 1.
    return document.find_child_by_attribute("map", "id", std::to_string(chapter.getId()).c_str());
}

pugi::xml_node locationAt(const pugi::xml_node& map, int index) {
    return map.find_child_by_attribute("location", "index", std::to_string(index).c_str());
}

// Level 0, the tutorial, belongs where level 1 does.
int onMap(std::uint16_t level) {
    return std::max<int>(level, 1);
}

// Gives a copy, so a result stays valid after load() rebuilds the list.
template <class Predicate>
MapChapterData firstOrEmpty(const std::vector<MapChapterData>& chapters, Predicate matches) {
    const auto found = std::ranges::find_if(chapters, matches);
    return found == chapters.end() ? MapChapterData{} : *found;
}

} // namespace

MapManager* MapManager::getInstance() {
    static MapManager instance;
    return &instance;
}

std::uint16_t MapManager::getChapterId(std::uint16_t level) {
    // Levels 1 to 200 give chapter 0, and level 201 gives chapter 1.
    return static_cast<std::uint16_t>((onMap(level) - 1) / LEVELS_PER_CHAPTER);
}

std::uint16_t MapManager::getLocationId(std::uint16_t level) {
    // Levels 1 to 10 give location 1, and level 11 gives location 2.
    return static_cast<std::uint16_t>((onMap(level) - 1) / LEVELS_PER_LOCATION + 1);
}

std::uint16_t MapManager::getRandomLevelId(std::uint16_t from, std::uint16_t to) {
    const MapManager& manager = *getInstance();
    std::vector<std::uint16_t> candidates;
    // Goes over the list as it stands without reading the table, so an empty list gives `from`.
    for (const auto& chapter : manager.chapters) {
        if (!manager.isChapterLoaded(chapter)) {
            continue;
        }
        // With a loaded chapter of levels 1 to 200, a `from` of 150 and a `to` of 300, the
        // candidates are 150 to 199.
        const auto end = std::min(chapter.getLevelFinish(), to);
        for (auto level = std::max(from, chapter.getLevelStart()); level < end; ++level) {
            candidates.push_back(level);
        }
    }
    return candidates.empty() ? from : candidates[std::rand() % candidates.size()];
}

void MapManager::load() {
    // This ends the life of references into the list from getChapters(). If the table gives no
    // rows, the list stays empty and the next lookup reads the file again.
    chapters.clear();
    pugi::xml_document document;
    XmlUtils::parse(FileHelper::getFileContent("maps/info/config.xml"), document);
    for (const auto& row : document.child("maps").children("map")) {
        chapters.emplace_back().loadFromXML(row);
    }
}

const std::vector<MapChapterData>& MapManager::getChapters() {
    if (chapters.empty()) {
        load();
    }
    return chapters;
}

MapChapterData MapManager::getChapterById(std::uint16_t id) {
    return firstOrEmpty(getChapters(), [id](const MapChapterData& chapter) { return chapter.getId() == id; });
}

MapChapterData MapManager::getChapterByLevel(std::uint16_t level) {
    return firstOrEmpty(getChapters(), [wanted = onMap(level)](const MapChapterData& chapter) {
        return chapter.getLevelStart() <= wanted && wanted <= chapter.getLevelFinish();
    });
}

MapChapterData MapManager::getLastChapter(std::uint16_t level, bool downloadedOnly) {
    // Level 450 starts at chapter 2, then tries chapter 1. The loop stops before 0, and chapter 0
    // is returned below without a test, even when it is not on the device.
    for (auto id = getChapterId(level); id > 0; --id) {
        MapChapterData chapter = getChapterById(id);
        if (downloadedOnly ? isChapterLoaded(chapter) : !chapter.empty()) {
            return chapter;
        }
    }
    return getChapterById(0);
}

bool MapManager::isChapterLoaded(const MapChapterData& chapter) const {
    return !chapter.empty() && FileHelper::isFileExist(descriptionFile(chapter));
}

bool MapManager::tryDownload(const MapChapterData& chapter) const {
    auto* packages = PackageManager::getInstance();
    const auto package = packages->getRemotePackage(chapter.getPackageName());
    // An unknown package or one of another type is turned down before any download is asked for.
    if (package.id.empty() || package.type != PackageManager::PackageType::MAPS_PART) {
        return false;
    }
    packages->download(package);
    return true;
}

std::vector<MapLocationData> MapManager::getLocationsData(const MapChapterData& chapter) const {
    // The nodes point into this document, so it has to outlive them.
    pugi::xml_document document;
    const auto map = readDescription(chapter, document);
    const int count = map.attribute("locations").as_int();

    std::vector<MapLocationData> locations;
    // The order comes from the index attribute, not from the place in the file. An index without
    // an element still adds a blank record, so the list is as long as the stated count. A count
    // above the limit gives no locations at all.
    for (int index = 0; index < count && count <= kMostLocations; ++index) {
        locations.emplace_back().loadFromXML(locationAt(map, index));
    }
    return locations;
}

bool MapManager::isAutoUnlock(const MapChapterData& chapter, int locationId) const {
    pugi::xml_document document;
    const auto map = readDescription(chapter, document);
    // Ends at the first missing index, whatever count the file states, so indexes must run from 0
    // without gaps. An id that is not found gives false.
    for (int index = 0; const auto location = locationAt(map, index); ++index) {
        if (location.attribute("id").as_int() == locationId) {
            return location.attribute("autounlock").as_int() > 0;
        }
    }
    return false;
}
