#pragma once

#include "game/bubble/BubbleContext.h"

#include <vector>

// The grid, as a rewind brings it back.
struct GPMatrixContext {
    std::vector<BubbleContext> cells;
    std::int16_t multiplierCycle = 0;
    std::int16_t matchCounter = 0;
};
