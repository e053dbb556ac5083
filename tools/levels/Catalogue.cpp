/*
 * Collects the levels of the main map and of the packaged maps in one list, and picks levels from
 * such a list by pattern. loadAll reads the main map from the assets beside the executable,
 * unpacks each package into a temporary folder and has LevelManager load every map; the list holds
 * the pointers that the manager returns.
 */
#include "tools/levels/Catalogue.h"

#include "state/MapIds.h"
#include "state/content/PackageManager.h"
#include "tests/support/TempFolder.h"
#include "utils/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace levels {

namespace {

namespace fs = std::filesystem;

struct PackagedMap {
    std::uint16_t mapId;
    const char* package;
    const char* file;
};

constexpr PackagedMap kPackagedMaps[] = {
    {18, "adventure_coral", "data.xml"},
    {19, "adventure_frost", "data.xml"},
    {1001, "butterfly_garden", "levels.xml"},
};

// Starts from the running executable, so the tool can be called from any directory. The path
// exists on Linux.
fs::path buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path unpack(const PackagedMap& map) {
    // Static, so that the unpacked files outlast this call and can still be read by addMap.
    static const test::TempFolder unpacked;
    const fs::path archive = buildFolder() / "server-content/packages" / fmt::format("{}.zip", map.package);
    const std::string bytes = test::readFile(archive);
    const fs::path folder = unpacked / map.package;
    if (ZipArchive zip{bytes};
        !zip.isOpen() || !zip.extractTo(folder.string() + "/", PackageManager::kUnpackBounds)) {
        throw std::runtime_error(fmt::format("cannot unpack {}", archive.string()));
    }
    return folder / map.file;
}

void addMap(Levels& all, std::uint16_t mapId, const fs::path& file) {
    LevelManager& registry = *LevelManager::getInstance();
    registry.loadLevels(mapId, file, /*levelsPerLocation=*/0);
    // The main map counts its levels from 0, the others from 1.
    for (std::uint16_t id = mapId == kMainMapId ? 0 : 1; id <= registry.getLastLevel(mapId); ++id) {
        all.push_back(registry.getLevel(mapId, id));
        // A gap in the numbers ends the load, so users of the list need not check for null.
        if (!all.back()) {
            throw std::runtime_error(fmt::format("map {} lacks level {}", mapId, id));
        }
    }
}

bool matches(const LevelData& level, const std::string& pattern) {
    static const std::regex form{R"((\d+)(?::(\d+)(?:-(\d+))?)?)"};
    std::smatch parts;
    if (!std::regex_match(pattern, parts, form) || std::stoi(parts[1]) != level.getMapId()) {
        return false;
    }
    const int id = level.getLevelId();
    // A lone number covers the whole map. With "0:7" the missing end falls back to 7, so only
    // level 7 fits; "0:1-20" takes both ends in.
    return !parts[2].matched ||
           (std::stoi(parts[2]) <= id && id <= std::stoi(parts[parts[3].matched ? 3 : 2]));
}

} // namespace

Levels loadAll() {
    Levels all;
    addMap(all, kMainMapId, buildFolder() / "assets/Data/levels.xml");
    for (const PackagedMap& map : kPackagedMaps) {
        addMap(all, map.mapId, unpack(map));
    }
    return all;
}

Levels choose(const Levels& all, const std::vector<std::string>& patterns) {
    // Each pattern has to name something, so a mistyped or malformed one is reported and not
    // quietly ignored.
    for (const std::string& pattern : patterns) {
        if (std::ranges::none_of(all, [&](const LevelData* level) { return matches(*level, pattern); })) {
            throw std::runtime_error(fmt::format("there is no level \"{}\"", pattern));
        }
    }
    Levels chosen = all;
    std::erase_if(chosen, [&](const LevelData* level) {
        return !patterns.empty() && std::ranges::none_of(patterns, [&](const std::string& pattern) {
            return matches(*level, pattern);
        });
    });
    return chosen;
}

std::string nameOf(const LevelData& level) {
    return fmt::format("{}:{}", level.getMapId(), level.getLevelId());
}

} // namespace levels
