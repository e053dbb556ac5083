#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

// The read-only description of one level.
class LevelData {
public:
    using Numbers = std::vector<std::uint32_t>;

    // Reads a <level> element.
    LevelData(std::uint16_t mapId, std::uint16_t levelId, const pugi::xml_node& element);

    std::uint16_t getMapId() const { return mapId; }
    std::uint16_t getLevelId() const { return levelId; }
    // Counts ten levels to a location on every map, whatever the map was registered with.
    std::uint16_t getLocationId() const;
    // The number of shots.
    std::uint16_t getMoves() const { return moves; }
    // The layout of the field, without white space.
    const std::string& getValue() const { return value; }
    const std::string& getVersion() const { return version; }
    const Numbers& getRecomended() const { return recomended; }
    const Numbers& getTutorials() const { return tutorials; }

    // The score that earns each key, and the coins that it pays; the first key comes first.
    const Numbers& getScores() const { return scores; }
    const Numbers& getCoins() const { return coins; }
    // The index counts from 0. One outside the list gives 0.
    std::uint32_t getScoreByKey(int index) const;
    std::uint32_t getCoinsByKey(int index) const;

private:
    std::uint16_t mapId;
    std::uint16_t levelId;
    std::uint16_t moves;
    std::string value;
    std::string version;
    Numbers recomended;
    Numbers scores;
    Numbers tutorials;
    Numbers coins;
};
