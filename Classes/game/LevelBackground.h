#pragma once

#include <string>

namespace engine {
class Node;
}

class GPField;
class LevelData;

// The landscape behind a level.
namespace LevelBackground {

// The pictures that belong to each kind of map. One that is not on the device is fine to ask for.
std::string ofMainMap(const LevelData& level);
std::string ofActiveAdventure();
std::string ofButterflyMap();

// Fills the window's width, and darkens toward the sides of the field. Where the picture is missing, one of
// the first chapter stands in.
engine::Node* create(const std::string& picture, const GPField& field);

} // namespace LevelBackground
