#pragma once

#include "utils/MapChapterData.h"
#include "utils/MapLocationData.h"

#include <cstdint>
#include <vector>

// The chapters of the main map. A lookup that finds nothing gives an empty chapter.
class MapManager {
public:
    static constexpr int LEVELS_PER_CHAPTER = 200;
    static constexpr int LEVELS_PER_LOCATION = 10;

    static MapManager* getInstance();

    // By the fixed sizes above, whatever the table says. Chapters count from 0, locations from 1.
    static std::uint16_t getChapterId(std::uint16_t level);
    static std::uint16_t getLocationId(std::uint16_t level);
    // A level of a chapter on the device, at least `from` and below `to`, and never a chapter's last.
    // Gives `from` when there is none.
    static std::uint16_t getRandomLevelId(std::uint16_t from, std::uint16_t to);

    // Reads the chapter table again. Lookups do so themselves while the list is empty.
    void load();

    const std::vector<MapChapterData>& getChapters();
    MapChapterData getChapterById(std::uint16_t id);
    MapChapterData getChapterByLevel(std::uint16_t level);
    // The level's chapter or the nearest usable one below it, down to chapter 0.
    MapChapterData getLastChapter(std::uint16_t level, bool downloadedOnly);

    // Whether the chapter's files are on the device.
    bool isChapterLoaded(const MapChapterData& chapter) const;
    // True when the download of the chapter's package was started.
    bool tryDownload(const MapChapterData& chapter) const;

    // From left to right. These two read the chapter's file on every call.
    std::vector<MapLocationData> getLocationsData(const MapChapterData& chapter) const;
    bool isAutoUnlock(const MapChapterData& chapter, int locationId) const;

private:
    MapManager() = default;

    std::vector<MapChapterData> chapters;
};
