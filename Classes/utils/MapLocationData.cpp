/*
 * Fills a location record from its XML element, handing each obelisk and object element on to the
 * record type that reads it. Missing numbers mostly become 0 and missing texts empty. Loading
 * appends to the two lists, so each record should be loaded only once.
 */
#include "utils/MapLocationData.h"

#include "ui/KXStrings.h"
#include "utils/TextValue.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace {

constexpr int kObeliskSlots = 10;

// "50" gives 0.5; a text that is no number counts as 100 percent.
float fromPercent(const std::string& text) {
    return static_cast<float>(TextValue::parse<int>(text).value_or(100) / 100.0);
}

// One percentage for both axes, or "x;y". Anything else is the natural size.
glm::vec2 readScale(const std::string& text) {
    if (text.find(';') == std::string::npos) {
        return glm::vec2{fromPercent(text)};
    }
    // "50;120" gives 0.5 across and 1.2 up, while three parts fall back to 1 on both axes.
    const auto parts = KXStrings::SplitString(text, ";");
    return parts.size() == 2 ? glm::vec2{fromPercent(parts[0]), fromPercent(parts[1])} : glm::vec2{1, 1};
}

} // namespace

void MapObeliskData::loadFromXML(const pugi::xml_node& node) {
    index = static_cast<std::uint16_t>(node.attribute("index").as_int());
    level = static_cast<std::uint16_t>(node.attribute("level").as_int());
    position = {node.attribute("x").as_float(), node.attribute("y").as_float()};
}

void MapObjectData::loadFromXML(const pugi::xml_node& node) {
    type = node.attribute("type").value();
    // Unlike the other numbers here, a missing order becomes 1.
    order = node.attribute("order").as_int(1);
    flip = node.attribute("flip").as_int() != 0;
    skew = node.attribute("skew").as_int();
    rotate = node.attribute("rotate").as_int();
    linked = node.attribute("linked").as_int();
    scale = readScale(node.attribute("scale").value());
    params = KXStrings::SplitString(node.attribute("params").value(), ";");
    position = {node.attribute("x").as_int(), node.attribute("y").as_int()};
}

void MapLocationData::loadFromXML(const pugi::xml_node& node) {
    id = static_cast<std::uint16_t>(node.attribute("id").as_int());
    index = node.attribute("index").as_int();
    autounlock = node.attribute("autounlock").as_int();
    background = node.attribute("background").value();
    size = {node.attribute("width").as_float(), node.attribute("height").as_float()};

    // Asking for slots 0 to 9 in turn sorts the obelisks whatever their order in the file. Of two
    // with the same index only the first is taken, and an index outside that range is ignored.
    for (int slot = 0; slot < kObeliskSlots; ++slot) {
        const auto query = fmt::format(R"(obelisks/obelisk[@index="{}"])", slot);
        if (const auto obelisk = node.select_node(query.c_str()).node()) {
            obelisks.emplace_back().loadFromXML(obelisk);
        }
    }
    for (const auto& object : node.child("objects").children("object")) {
        objects.emplace_back().loadFromXML(object);
    }
}
