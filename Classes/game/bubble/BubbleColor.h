#pragma once

#include <cstdint>
#include <map>
#include <string>

// The colours that bubbles match by. A bubble of no colour matches nothing.
enum class BubbleColor : std::int16_t { None = 0, Blue = 1, Green = 2, Violet = 3, Red = 4, Orange = 5 };

inline constexpr int kBubbleColorCount = 5;

// The colour of that number, or none when the number is outside 1 to 5.
constexpr BubbleColor toBubbleColor(int number) {
    return number >= 1 && number <= kBubbleColorCount ? static_cast<BubbleColor>(number) : BubbleColor::None;
}

// The word for each colour in the names of pictures.
const std::map<BubbleColor, std::string>& BubbleColors();
// "unknown" for a colour that the table lacks.
std::string bubbleColorName(BubbleColor color);
// The sprite frame of a plain bubble of that colour.
std::string bubbleFrameName(BubbleColor color);
