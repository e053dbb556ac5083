#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

// Positions in these records are map pixels from the centre of the location's background, y up.

// A level button of a location.
struct MapObeliskData {
    void loadFromXML(const pugi::xml_node& node);
    bool empty() const { return level == 0; }

    std::uint16_t index = 0;
    std::uint16_t level = 0;
    glm::vec2 position{};
};

// An animated ornament of a location.
struct MapObjectData {
    void loadFromXML(const pugi::xml_node& node);

    std::string type;
    int order = 1;
    bool flip = false;
    // Degrees.
    int skew = 0;
    int rotate = 0;
    // From 1: shown only once that entry of the location's obelisks is reachable. Otherwise always shown.
    int linked = 0;
    glm::vec2 scale{1, 1};
    std::vector<std::string> params;
    glm::vec2 position{};
};

// One screen of a chapter: its background, its level buttons and its ornaments.
struct MapLocationData {
    void loadFromXML(const pugi::xml_node& node);

    // The place on the whole map, from 1.
    std::uint16_t id = 0;
    // The place in the chapter, from 0.
    int index = 0;
    // Above 0, the location opens by itself when the player reaches it.
    int autounlock = 0;
    std::string background;
    glm::vec2 size{};
    // At most ten, in the order of their slots; a slot that the file leaves out has no entry.
    std::vector<MapObeliskData> obelisks;
    std::vector<MapObjectData> objects;
};
