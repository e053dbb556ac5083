/*
 * Turns one level element into plain values and answers lookups on them. The constructor copies
 * all it needs out of the element, so the object does not depend on the document afterwards. The
 * number lists share one parser, and the lookups by key share one bounds check.
 */
#include "utils/LevelData.h"

#include "ui/KXStrings.h"

#include <pugixml.hpp>

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kLevelsPerLocation = 10;

// Numbers between colons. A piece that does not begin with digits counts as 0.
LevelData::Numbers readNumbers(const pugi::xml_attribute& attribute) {
    LevelData::Numbers numbers;
    for (const auto& piece : KXStrings::SplitString(attribute.value(), ":")) {
        // strtoul alone would skip blanks and wrap a minus sign round to a huge number.
        const bool startsWithDigit = std::isdigit(static_cast<unsigned char>(piece.front())) != 0;
        // A bad piece still takes its place, so the later entries keep their index: "5:x:7" gives
        // 5, 0, 7. Digits before other characters count, so "12a" gives 12.
        numbers.push_back(
            startsWithDigit ? static_cast<std::uint32_t>(std::strtoul(piece.c_str(), nullptr, 10)) : 0);
    }
    return numbers;
}

std::string withoutWhiteSpace(std::string text) {
    std::erase_if(text,
                  [](char c) { return std::string_view{" \r\n\t\b"}.find(c) != std::string_view::npos; });
    return text;
}

std::uint32_t entryOrZero(const LevelData::Numbers& numbers, int index) {
    // The sign is tested first, so a negative index never reaches the subscript.
    return index >= 0 && index < std::ssize(numbers) ? numbers[index] : 0;
}

} // namespace

// An element without the attributes still gives a level: no moves, and version "1.0".
LevelData::LevelData(std::uint16_t mapId, std::uint16_t levelId, const pugi::xml_node& element)
    : mapId(mapId), levelId(levelId),
      moves(static_cast<std::uint16_t>(element.attribute("killer_count").as_uint())),
      value(withoutWhiteSpace(element.child_value())), version(element.attribute("ver").as_string("1.0")),
      recomended(readNumbers(element.attribute("rec"))), scores(readNumbers(element.attribute("scores"))),
      tutorials(readNumbers(element.attribute("tutorial"))), coins(readNumbers(element.attribute("coins"))) {}

std::uint16_t LevelData::getLocationId() const {
    // Levels count from 1, so one is taken off before the division: 10 gives location 1 and 11
    // gives location 2.
    return static_cast<std::uint16_t>((levelId - 1) / kLevelsPerLocation + 1);
}

std::uint32_t LevelData::getScoreByKey(int index) const {
    return entryOrZero(scores, index);
}

std::uint32_t LevelData::getCoinsByKey(int index) const {
    return entryOrZero(coins, index);
}
