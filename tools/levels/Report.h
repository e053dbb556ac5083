#pragma once

#include "tools/levels/Attempt.h"
#include "tools/levels/Catalogue.h"

namespace levels {

// Prints a line on each level, and then on each block of twenty. There is a list of outcomes for each level.
void printReport(const Levels& levels, const std::vector<std::vector<Outcome>>& outcomes);

} // namespace levels
