#pragma once

#include <string>
#include <vector>

class LevelData;

namespace levels {

// What is wrong with a level, as far as can be told without playing it. Empty for a sound one.
std::vector<std::string> faultsOf(const LevelData& level);

} // namespace levels
