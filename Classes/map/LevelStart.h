#pragma once

#include <cstdint>

// The two steps from a tap on the map into one of its levels.
namespace level_start {

// Makes the level the selected one. A player without a life is offered some instead, and the answer is false.
bool select(std::uint16_t level);
void playSelected();

} // namespace level_start
