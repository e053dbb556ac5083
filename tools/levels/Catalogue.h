#pragma once

#include <string>
#include <vector>

class LevelData;

namespace levels {

using Levels = std::vector<const LevelData*>;

// Every level of the built content: the main map's, and those in the packages. It registers their maps, so
// call it before the game is launched.
Levels loadAll();
// The levels that the patterns name: "18" is a map, "0:7" a level and "0:1-20" a run. No pattern names all.
Levels choose(const Levels& all, const std::vector<std::string>& patterns);
// As in a pattern.
std::string nameOf(const LevelData& level);

} // namespace levels
