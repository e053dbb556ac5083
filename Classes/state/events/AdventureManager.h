#pragma once

#include "utils/AppVersion.h"

#include <cstdint>
#include <string>
#include <vector>

// The adventures: small maps beside the main one, listed by a catalogue package and downloaded on demand.
class AdventureManager {
public:
    static constexpr std::uint16_t kLevelCount = 15;

    // An adventure as the catalogue describes it.
    struct AdventureConfig {
        // The place in the group.
        std::uint16_t orderId = 0;
        std::uint16_t mapId = 0;
        // Also the name of its package.
        std::string name;
        std::string iconName;
        // The oldest and the newest app that may open it; an empty version sets no bound.
        AppVersion begin;
        AppVersion end;
        // The keys that earn the "passed" mark, in decimal.
        std::string goal;
    };

    // The adventures of one year.
    struct AdventureGroup {
        std::string id;
        // The year, which is also the group's folder in the catalogue package.
        std::string name;
        std::vector<AdventureConfig> bonuses;
    };

    // An adventure that is on the device and can be played.
    struct Adventure {
        std::uint16_t mapId = 0;
        // Its name.
        std::string id;
        // Its package's folder, ending in "/".
        std::string path;

        bool empty() const { return mapId == 0 || id.empty() || path.empty(); }
    };

    static AdventureManager* getInstance();

    // Reads the catalogue. False when there is none, or when it has been read already.
    bool load();
    bool empty() const { return groups.empty(); }
    // Oldest first.
    const std::vector<AdventureGroup>& getGroups() const { return groups; }

    // Each gives an empty result for an unknown name.
    AdventureConfig getAdventureConfig(const std::string& name) const;
    std::string getIconPath(const std::string& name) const;
    std::string getKeyIconPath(const std::string& name) const;
    // Also empty while its package is missing, or when it is not meant for this version of the app.
    Adventure getAdventure(const std::string& name);

    // True when the download of the adventure's package was started.
    bool tryDownload(const std::string& name);

private:
    struct Entry {
        const AdventureGroup* group = nullptr;
        const AdventureConfig* config = nullptr;
    };

    AdventureManager() = default;
    Entry find(const std::string& name) const;

    std::string infoPath;
    std::vector<AdventureGroup> groups;
    std::vector<Adventure> adventures;
};
