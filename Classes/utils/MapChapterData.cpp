/*
 * Reads a chapter's row and derives the names of its package, folder and pictures from the id, so
 * the id has to be read first.
 */
#include "utils/MapChapterData.h"

#include <fmt/format.h>
#include <pugixml.hpp>

void MapChapterData::loadFromXML(const pugi::xml_node& node) {
    id = static_cast<std::uint16_t>(node.attribute("id").as_uint(id));
    levelStart = static_cast<std::uint16_t>(node.attribute("first_level").as_uint(levelStart));
    levelCount = static_cast<std::uint16_t>(node.attribute("count_levels").as_uint(levelCount));
    // The last level is inclusive: a start of 201 with 200 levels ends at 400. A missing attribute
    // keeps the field's present value.
    levelFinish = static_cast<std::uint16_t>(levelStart + levelCount - 1);
    packageName = fmt::format("maps_part_{}", id);
    path = fmt::format("maps/map{}", id);
    icon = fmt::format("maps/info/icon_{}.png", id);
}

std::string MapChapterData::getPreview(bool locked) const {
    return empty() ? "" : fmt::format("maps/info/review_{}{}.jpg", id, locked ? "_locked" : "");
}

std::string MapChapterData::getBackground(int number) const {
    return empty() ? "" : fmt::format("{}/backgrounds/game_background_{}.jpg", path, number);
}
