#pragma once

#include "game/bubble/BubbleColor.h"

#include <cstdint>
#include <vector>

// One cell of a level's body, as written: "3" or "(x1:2)".
struct CellData {
    // The cell's character: a BubbleType, a colour's digit, '*' for any colour, or '0' or '?' for nothing.
    std::int16_t code = 0;
    // Filled in when the grid loads the cell.
    BubbleColor color = BubbleColor::None;
    std::vector<std::int16_t> parameters;

    bool operator==(const CellData&) const = default;
};
