#pragma once

#include "tools/levels/Attempt.h"

#include <map>
#include <string>

namespace levels {

// The recorded win of each level, by the level's name. They are kept beside the tool's sources.
using Wins = std::map<std::string, Recording>;

Wins readWins();
// Only the wins of these levels are kept, in their order.
void writeWins(const Wins& wins, const std::vector<const LevelData*>& levels);

} // namespace levels
