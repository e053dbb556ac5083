#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

enum class HAlign { Left = 0, Center = 1, Right = 2 };
enum class VAlign { Top = 0, Center = 1, Bottom = 2 };

// How a text is set. Sizes are in points.
struct TextStyle {
    // The asset name of a .ttf file, or a family of the system. Other faces fill in what it lacks.
    std::string font;
    float fontSize = 12;
    // The text wraps at the width and is cut off at the height. A side of 0 follows the text.
    Size box;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Top;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
